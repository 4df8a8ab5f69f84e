// What the window shows, as plain values: a front end (the Qt window, the
// browser page) copies these into its controls after every event it has
// forwarded to the Program. The window definition says which control shows
// which field (ControlDefinition::Shows).
//
// The fields are listed once, in SW_PROGRAM_VIEW_FIELDS: the struct is
// declared from the list, and ProgramView::Visit hands each field with its
// name to a visitor (the page's message is written that way), so a new field
// is one line of the list.
#pragma once

#include "pixels/PixelImage.h"
#include "program/WindowEvents.h"

#include <array>
#include <cstdint>
#include <string>

namespace sw {

using SliderPositionArray = std::array<int32_t, SliderCount>;
using ReadoutArray = std::array<std::string, 7>;

// FIELD(type, name, initial value)
#define SW_PROGRAM_VIEW_FIELDS(FIELD)                                                              \
    /* Slider positions, index: the Parameter (0 = ScrollBar1 .. 4 = ScrollBar5). */               \
    FIELD(SliderPositionArray, Sliders, {})                                                        \
    /* Readout texts, index 0 = Edit1 .. index 6 = Edit7. */                                       \
    FIELD(ReadoutArray, Readouts, {})                                                              \
    /* Edit8, the hidden edit that holds the time offset's position as a                           \
       decimal integer. */                                                                         \
    FIELD(std::string, Edit8, "Edit8")                                                             \
    /* Label4, the mass caption beside the mass slider: text and font colour. */                   \
    FIELD(std::string, Label4Caption, {})                                                          \
    FIELD(Rgb, Label4Colour, MakeRgb(255, 255, 255))                                               \
    /* Label9, the title strip: the selected planet's title. */                                    \
    FIELD(std::string, Label9Caption, {})                                                          \
    /* The diagram's accessible description: "Messwerte von " and the                              \
       selected planet's title, "keine Daten" without one. */                                      \
    FIELD(std::string, DiagramDescription, "keine Daten")                                          \
    /* The checked radio button's number, 1 .. 13 or 15 (5 is "keine Daten",                       \
       checked at start). */                                                                       \
    FIELD(int32_t, CheckedRadio, 5)                                                                \
    /* The data panel (info card and table) and the info panel. */                                 \
    FIELD(bool, Panel1Visible, false)                                                              \
    FIELD(bool, Panel3Visible, false)                                                              \
    /* "Daten ", enabled while a planet is selected; "Diagramm" in its place                       \
       while the data panel is open. */                                                            \
    FIELD(bool, Button6Visible, true)                                                              \
    FIELD(bool, Button6Enabled, false)                                                             \
    FIELD(bool, Button10Visible, false)                                                            \
    /* The control name of the info card on the data panel ("Image2" ..                            \
       "Image15", never "Image7"); the last planet's card stays when "keine                        \
       Daten" is chosen; empty before any planet was chosen. */                                    \
    FIELD(std::string, InfoCard, {})                                                               \
    /* PaintBox1 shows the overlay bitmap (the curve) over the diagram. */                         \
    FIELD(bool, CurveShown, false)                                                                 \
    /* Counters that change when the thing they name changes, so a front end                       \
       can skip work: the diagram picture was redrawn (a selection), the                           \
       overlay bitmap was redrawn (a pipeline run), the table's texts or row                       \
       count changed, the table was emptied (scroll it back to its first row). */                  \
    FIELD(uint64_t, PictureVersion, 0)                                                             \
    FIELD(uint64_t, OverlayVersion, 0)                                                             \
    FIELD(uint64_t, TableVersion, 0)                                                               \
    FIELD(uint64_t, TableResets, 0)                                                                \
    /* Runs of the recompute pipeline so far. */                                                   \
    FIELD(int32_t, PipelineRuns, 0)                                                                \
    /* "Ende" was pressed: the bitmaps are released and every event is ignored. */                 \
    FIELD(bool, Closed, false)

struct ProgramView
{
#define SW_DECLARE_FIELD(type, name, initial) type name = initial;
    SW_PROGRAM_VIEW_FIELDS(SW_DECLARE_FIELD)
#undef SW_DECLARE_FIELD

    // visit(name, field) for every field, in the list's order.
    template <typename Visitor> void Visit(Visitor&& visit) const
    {
#define SW_VISIT_FIELD(type, name, initial) visit(#name, name);
        SW_PROGRAM_VIEW_FIELDS(SW_VISIT_FIELD)
#undef SW_VISIT_FIELD
    }
};

} // namespace sw
