// What the user can do in the window, named by what it means: move one of
// the five parameter sliders, choose a catalogue entry, press a command
// button. The window definition says which control sends which event; a
// front end forwards it to the Program.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sw {

// The five parameter sliders, in the order of their positions in the view.
enum class Parameter : int32_t
{
    Eccentricity,    // 0 .. 950, 0.001 per position
    PeriastronAngle, // 0 .. 3600, 0.1 degree per position
    Period,          // 100 .. 120000, 0.001 day per position
    PlanetMass,      // 100 .. 15000, 0.001 mass unit per position
    TimeOffset,      // -900000 .. 600000, OffsetFactor seconds per position
};

inline constexpr int32_t SliderCount = 5;

constexpr std::size_t IndexOf(Parameter slider)
{
    return static_cast<std::size_t>(slider);
}

// The command buttons.
enum class Command : int32_t
{
    HideCurve,   // "Kurve --> aus": the curve leaves the diagram
    Quit,        // "Ende": releases the bitmaps; every later event is ignored
    CopyDiagram, // "Diagramm" (clipboard): the front end's own export
    CopySurface, // "Oberfäche" (clipboard): the front end's own export
    ShowInfo,    // "Info": shows the info panel
    ShowData,    // "Daten ": the data panel with the table
    Suggest,     // "Vorschlag für Kurvenanpassung": the entry's suggested sliders
    CloseData,   // "X" and "Diagramm": closes the data panel
    ThinCurve,   // "Kurve --> dünn"
    BoldCurve,   // "Kurve --> fett"
    CloseInfo,   // "zum Programm": hides the info panel
};

inline constexpr int32_t CommandCount = 11;

// The catalogue's fourteen entries: the thirteen planets in the reading
// order of their radio buttons (eight Jupiter-like, five Earth-like), then
// "keine Daten", the entry without measurements. The order is the
// catalogue's (Kepler 5b is its entry 0, "keine Daten" its entry 13).
enum class Entry : int32_t
{
    Kepler5b,
    HD17156b,
    XO3b,
    Corot10b,
    HATP14b,
    HATP2b,
    HD80606b,
    Corot9b,
    ProximaCentaurib,
    Gliese581c,
    HD85512b,
    Gliese686b,
    LHS1140b,
    NoData, // "keine Daten"
};

inline constexpr int32_t EntryChoices = 14;

constexpr std::size_t IndexOf(Entry entry)
{
    return static_cast<std::size_t>(entry);
}

// What a control sends: nothing, a slider's new position, the choice of a
// catalogue entry, or a command.
enum class EventKind : int32_t
{
    None,
    Slider,
    Choose,
    Command,
};

struct EventSpec
{
    EventKind Kind = EventKind::None;
    int32_t Value = 0; // the Parameter, the Entry or the Command

    constexpr bool operator==(const EventSpec&) const = default;
};

constexpr EventSpec Sends(Parameter slider)
{
    return {EventKind::Slider, static_cast<int32_t>(slider)};
}

constexpr EventSpec Sends(Command command)
{
    return {EventKind::Command, static_cast<int32_t>(command)};
}

constexpr EventSpec Sends(Entry entry)
{
    return {EventKind::Choose, static_cast<int32_t>(entry)};
}

} // namespace sw
