// The browser page's layout table, written from the window definition: a
// script that declares Colours, StageWidth, StageHeight, GridColumnWidths,
// ExportArea, SliderRanges, Commands, Entries, Layout (every control with
// its designer name, kind, parent, bounds, caption, font, colours,
// accessible name, event, the entry a radio button chooses or a card shows),
// Arrangements (each arrangement's stage size and every control's bounds in
// it, by name) and TabOrder, as the page's scripts read them. The build runs
// it through the compiled core (web/tools/build-page.mjs), so the page has no
// copy of the layout of its own.
#pragma once

#include "program/WindowDefinition.h"

#include <string>

namespace sw {

std::string LayoutScript(const WindowDefinition& window,
                         Arrangement arrangement = Arrangement::Desktop);

} // namespace sw
