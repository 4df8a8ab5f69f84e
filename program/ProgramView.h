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
    /* Slider positions, index: the Parameter. */                                                  \
    FIELD(SliderPositionArray, Sliders, {})                                                        \
    /* Readout texts: eccentricity, periastron angle, period, planet mass                          \
       (index: the Parameter), velocity amplitude, semi-major axis, sum of                         \
       squares. */                                                                                 \
    FIELD(ReadoutArray, Readouts, {})                                                              \
    /* The time offset's position as a decimal integer (a hidden edit). */                         \
    FIELD(std::string, OffsetText, "Edit8")                                                        \
    /* The caption beside the mass slider: text and font colour. */                                \
    FIELD(std::string, MassCaption, {})                                                            \
    FIELD(Rgb, MassCaptionColour, MakeRgb(255, 255, 255))                                          \
    /* The accessible name of the mass slider and its readout: the caption,                        \
       with the unit beside it unless the caption covers the unit. */                              \
    FIELD(std::string, MassName, "Planetenmasse (MJupiter)")                                       \
    /* Seconds per position of the time-offset slider (1, or 10 for the                            \
       entries with the longest diagrams). */                                                      \
    FIELD(int32_t, OffsetStepSeconds, 1)                                                           \
    /* The title strip: the chosen planet's title. */                                              \
    FIELD(std::string, Title, {})                                                                  \
    /* The diagram's accessible description: "Messwerte von " and the                              \
       chosen planet's title, "keine Daten" without one. */                                        \
    FIELD(std::string, DiagramDescription, "keine Daten")                                          \
    /* The chosen catalogue entry ("keine Daten" at start). */                                     \
    FIELD(Entry, ChosenEntry, Entry::NoData)                                                       \
    /* The data panel (info card and table) and the info panel. */                                 \
    FIELD(bool, DataPanelShown, false)                                                             \
    FIELD(bool, InfoPanelShown, false)                                                             \
    /* "Daten ", enabled while a planet is chosen; "Diagramm" in its place                         \
       while the data panel is open. */                                                            \
    FIELD(bool, DataButtonShown, true)                                                             \
    FIELD(bool, DataButtonEnabled, false)                                                          \
    FIELD(bool, DiagramButtonShown, false)                                                         \
    /* The planet whose info card the data panel shows; the last planet's                          \
       card stays when "keine Daten" is chosen; NoData before any planet was                       \
       chosen (the cards as laid out). */                                                          \
    FIELD(Entry, CardEntry, Entry::NoData)                                                         \
    /* The diagram shows the overlay bitmap (the curve). */                                        \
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

    bool operator==(const ProgramView&) const = default;

    // visit(name, field) for every field, in the list's order.
    template <typename Visitor> void Visit(Visitor&& visit) const
    {
#define SW_VISIT_FIELD(type, name, initial) visit(#name, name);
        SW_PROGRAM_VIEW_FIELDS(SW_VISIT_FIELD)
#undef SW_VISIT_FIELD
    }
};

} // namespace sw
