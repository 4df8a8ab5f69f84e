// The browser page's layout table, written from the window definition: a
// script that declares Colours, StageWidth, StageHeight, GridColumnWidths,
// ExportArea, SliderRanges, Commands, Entries, Layout (every control with
// its designer name, kind, parent, bounds, caption, font, colours,
// accessible name, event, the entry a radio button chooses or a card shows),
// Arrangements (each arrangement's stage size and every control's bounds in
// it, by name), TabOrder and DocumentOrder, as the page's scripts read them.
// The build runs it through the compiled core (web/tools/build-page.mjs), so
// the page has no copy of the layout of its own.
#pragma once

#include "program/WindowDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The order in which the page puts the controls into the document, parents
// first: within each parent the painting order, except that the children
// that hold tab stops take their places in tab order. So the page's Tab key
// follows the document and reaches the controls in the desktop's tab order,
// while every child that holds no tab stop keeps its place in the stacking.
std::vector<std::string_view> DocumentOrder(const WindowDefinition& window);

std::string LayoutScript(const WindowDefinition& window,
                         Arrangement arrangement = Arrangement::Desktop);

} // namespace sw
