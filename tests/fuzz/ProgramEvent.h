// The events a front end sends to the Program, decoded from fuzzer bytes.
// This is the one place that knows how Program's events are called: a new
// or renamed event changes this file only.
//
// Each event takes one kind byte and up to five argument bytes. The bytes
// name controls by their designer numbers, as a front end's controls are
// named, and the window definition gives the event each control sends:
//   kind % 6 = 0  a slider: ScrollBar<n>, n = 0 .. 6 (1 .. 5 exist), then
//                 how its position is chosen (within the range, one of the
//                 range's edges or one step beyond it, the selected entry's
//                 suggestion, or any 32-bit number) and 4 bytes
//   kind % 6 = 1  a radio button: RadioButton<n>, n = 0 .. 16 (1 .. 13 and
//                 15 exist), choosing its entry
//   kind % 6 = 2  a button: Button<n>, n = 0 .. 13 (1 .. 12 exist; 3 and 4
//                 are the exports, which the core leaves to the front end)
//   kind % 6 = 3  the front end's repaint step is done: DrawCurveOverlay()
//   kind % 6 = 4  Finish()
//   kind % 6 = 5  a button the front end allows now (see Allowed), chosen
//                 by number, so that short inputs reach every state
// Missing bytes read as zero. A number that names no control sends an
// event value that names nothing, which the core must ignore.
#pragma once

#include "catalogue/PlanetProfile.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace sw::fuzz {

class ByteReader
{
public:
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return next_ >= size_; }
    uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
    int32_t Int32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | Byte();
        }
        return static_cast<int32_t>(value);
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

struct Event
{
    enum class Kind
    {
        Slider,
        Choice,
        Command,
        DrawCurve,
        Finish,
    } kind = Kind::Finish;
    int32_t value = 0;    // the Parameter, Entry or Command; NoControl for none
    int32_t position = 0; // slider position
};

// The event value of a number that names no control.
inline constexpr int32_t NoControl = -1;

// The event value the control sends, if it is one of this kind.
inline int32_t EventOf(const std::string& name, EventKind kind)
{
    const ControlDefinition* control = Form1().Find(name);
    return control && control->Event.Kind == kind ? control->Event.Value : NoControl;
}

inline bool IsParameter(int32_t value)
{
    return value >= 0 && value < SliderCount;
}

// Whether a front end passes a click on this control on now: the control is
// shown and enabled, and so is every panel it lies on. After "Ende" a front
// end sends nothing; the fuzzer sends everything then, and the core must
// ignore it.
inline bool Allowed(const ProgramView& view, const std::string& name)
{
    if (view.Closed) {
        return true;
    }
    for (const ControlDefinition* c = Form1().Find(name); c; c = Form1().Find(c->Parent)) {
        switch (c->Shows.Field) {
        case ViewField::DataButton:
            if (!view.DataButtonShown || !view.DataButtonEnabled) {
                return false;
            }
            break;
        case ViewField::DiagramButtonShown:
            if (!view.DiagramButtonShown) {
                return false;
            }
            break;
        case ViewField::DataPanelShown:
            if (!view.DataPanelShown) {
                return false;
            }
            break;
        case ViewField::InfoPanelShown:
            if (!view.InfoPanelShown) {
                return false;
            }
            break;
        default:
            break;
        }
    }
    return true;
}

inline int32_t SliderPosition(ByteReader& in, int32_t parameter, const PlanetProfile& selected)
{
    const SliderRange range = IsParameter(parameter)
                                  ? SliderRanges[static_cast<std::size_t>(parameter)]
                                  : SliderRanges[0];
    const uint8_t how = in.Byte();
    const int32_t raw = in.Int32();
    switch (how % 4) {
    case 0: { // within the range
        const uint32_t span = static_cast<uint32_t>(range.Maximum - range.Minimum) + 1u;
        return range.Minimum + static_cast<int32_t>(static_cast<uint32_t>(raw) % span);
    }
    case 1: { // an edge, one step beyond it, or the ends of int32_t
        const std::array<int32_t, 8> edges{range.Minimum,
                                           range.Maximum,
                                           range.Minimum - 1,
                                           range.Maximum + 1,
                                           range.Start,
                                           std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max(),
                                           0};
        return edges[static_cast<std::size_t>(static_cast<uint32_t>(raw) % edges.size())];
    }
    case 2: { // the selected entry's suggestion for this slider
        // Suggestion holds period, planet mass, eccentricity, periastron
        // angle and time offset; by Parameter:
        constexpr std::array<std::size_t, SliderCount> slot{2, 3, 0, 1, 4};
        return IsParameter(parameter)
                   ? selected.Suggestion[slot[static_cast<std::size_t>(parameter)]]
                   : raw;
    }
    default: // any number
        return raw;
    }
}

// The next event for the program in its present state.
inline Event NextEvent(ByteReader& in, const Program& program)
{
    const ProgramView& view = program.View();
    const PlanetProfile& selected = program.SelectedEntry();
    const uint8_t kind = in.Byte();
    Event event;
    switch (kind % 6) {
    case 0:
        event.kind = Event::Kind::Slider;
        event.value = EventOf("ScrollBar" + std::to_string(in.Byte() % 7), EventKind::Slider);
        event.position = SliderPosition(in, event.value, selected);
        break;
    case 1:
        event.kind = Event::Kind::Choice;
        event.value = EventOf("RadioButton" + std::to_string(in.Byte() % 17), EventKind::Choose);
        break;
    case 2: {
        const std::string button = "Button" + std::to_string(in.Byte() % 14);
        event.kind = Event::Kind::Command;
        event.value = EventOf(button, EventKind::Command);
        if (!Allowed(view, button)) {
            event.kind = Event::Kind::Finish;
        }
        break;
    }
    case 3:
        // A front end draws the curve once it has repainted after a panel closed.
        event.kind = view.Closed || program.CurveDrawPending() ? Event::Kind::DrawCurve
                                                               : Event::Kind::Finish;
        break;
    case 4:
        event.kind = Event::Kind::Finish;
        break;
    default: {
        // Every button but the exports and "Ende".
        constexpr std::array<int32_t, 10> buttons{1, 2, 5, 6, 7, 8, 9, 10, 11, 12};
        int32_t n = in.Byte();
        event.kind = Event::Kind::Finish;
        for (std::size_t tried = 0; tried < buttons.size(); ++tried, ++n) {
            const std::string button =
                "Button" + std::to_string(buttons[static_cast<std::size_t>(n) % buttons.size()]);
            const int32_t command = EventOf(button, EventKind::Command);
            if (Allowed(view, button) && command != static_cast<int32_t>(Command::Quit)) {
                event.kind = Event::Kind::Command;
                event.value = command;
                break;
            }
        }
        break;
    }
    }
    return event;
}

// Carries the event out the way a front end forwards it.
inline void Send(Program& program, const Event& event)
{
    switch (event.kind) {
    case Event::Kind::Slider:
        program.Move(static_cast<Parameter>(event.value), event.position);
        break;
    case Event::Kind::Choice:
        program.Choose(static_cast<Entry>(event.value));
        break;
    case Event::Kind::Command:
        program.Press(static_cast<Command>(event.value));
        break;
    case Event::Kind::DrawCurve:
        program.DrawCurveOverlay();
        break;
    case Event::Kind::Finish:
        program.Finish();
        break;
    }
}

// Whether the event's number named no control.
inline bool NamesNoControl(const Event& event)
{
    switch (event.kind) {
    case Event::Kind::Slider:
    case Event::Kind::Choice:
    case Event::Kind::Command:
        return event.value == NoControl;
    default:
        return false;
    }
}

// A pipeline run that changes no entry and no slider ("Kurve --> dünn").
inline void RunPipeline(Program& program)
{
    program.Press(Command::ThinCurve);
}

} // namespace sw::fuzz
