// The events a front end sends to the Program, decoded from fuzzer bytes.
// This is the one place that knows how Program's events are called: a new
// or renamed event changes this file only.
//
// Each event takes one kind byte and up to five argument bytes:
//   kind % 6 = 0  a slider: slider number (0 .. 6, 1 .. 5 are the sliders),
//                 then how its position is chosen (within the range, one of
//                 the range's edges or one step beyond it, the selected
//                 entry's suggestion, or any 32-bit number) and 4 bytes
//   kind % 6 = 1  a radio button: number 0 .. 16 (1 .. 13 and 15 exist)
//   kind % 6 = 2  a button: number 0 .. 13 (1 .. 12 exist; 3 and 4 are the
//                 exports, which the core leaves to the front end)
//   kind % 6 = 3  the front end's repaint step is done: DrawCurveOverlay()
//   kind % 6 = 4  Finish()
//   kind % 6 = 5  a button the front end allows now (see Allowed), chosen
//                 by number, so that short inputs reach every state
// Missing bytes read as zero.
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
        Radio,
        Button,
        DrawCurve,
        Finish,
    } kind = Kind::Finish;
    int32_t number = 0;   // slider, radio button or button number
    int32_t position = 0; // slider position
};

inline bool IsSliderNumber(int32_t n)
{
    return n >= 1 && n <= SliderCount;
}
inline bool IsRadioNumber(int32_t n)
{
    return (n >= 1 && n <= 13) || n == 15;
}
inline bool IsButtonNumber(int32_t n)
{
    return n >= 1 && n <= 12 && n != 3 && n != 4;
}

// Whether a front end passes this button's click on now: the button is
// shown (its panel too) and enabled. After "Ende" a front end sends
// nothing; the fuzzer sends everything then, and the core must ignore it.
inline bool Allowed(const ProgramView& view, int32_t button)
{
    if (view.Closed) {
        return true;
    }
    switch (button) {
    case 6:
        return view.Button6Visible && view.Button6Enabled;
    case 10:
        return view.Button10Visible;
    case 8: // on the data panel
        return view.Panel1Visible;
    case 12: // on the info panel
        return view.Panel3Visible;
    default:
        return true;
    }
}

inline int32_t SliderPosition(ByteReader& in, int32_t slider, const PlanetProfile& selected)
{
    const SliderRange range = IsSliderNumber(slider)
                                  ? SliderRanges[static_cast<std::size_t>(slider - 1)]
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
        // Suggestion holds ScrollBar3, ScrollBar4, ScrollBar1, ScrollBar2, ScrollBar5.
        constexpr std::array<std::size_t, 6> slot{0, 2, 3, 0, 1, 4};
        return IsSliderNumber(slider) ? selected.Suggestion[slot[static_cast<std::size_t>(slider)]]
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
        event.number = in.Byte() % 7;
        event.position = SliderPosition(in, event.number, selected);
        break;
    case 1:
        event.kind = Event::Kind::Radio;
        event.number = in.Byte() % 17;
        break;
    case 2:
        event.kind = Event::Kind::Button;
        event.number = in.Byte() % 14;
        if (!Allowed(view, event.number)) {
            event.kind = Event::Kind::Finish;
        }
        break;
    case 3:
        // A front end draws the curve once it has repainted after a panel closed.
        event.kind = view.Closed || program.CurveDrawPending() ? Event::Kind::DrawCurve
                                                               : Event::Kind::Finish;
        break;
    case 4:
        event.kind = Event::Kind::Finish;
        break;
    default: {
        constexpr std::array<int32_t, 10> buttons{1, 2, 5, 6, 7, 8, 9, 10, 11, 12};
        int32_t n = in.Byte();
        event.kind = Event::Kind::Finish;
        for (std::size_t tried = 0; tried < buttons.size(); ++tried, ++n) {
            const int32_t button = buttons[static_cast<std::size_t>(n) % buttons.size()];
            if (Allowed(view, button) && button != 2) {
                event.kind = Event::Kind::Button;
                event.number = button;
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
        program.SetSlider(event.number, event.position);
        break;
    case Event::Kind::Radio:
        program.ClickRadio(event.number);
        break;
    case Event::Kind::Button:
        program.ClickButton(event.number);
        break;
    case Event::Kind::DrawCurve:
        program.DrawCurveOverlay();
        break;
    case Event::Kind::Finish:
        program.Finish();
        break;
    }
}

// Brings a fresh program to an entry and slider positions, as a user would.
inline void Select(Program& program, int32_t radio)
{
    program.ClickRadio(radio);
}
inline void MoveSlider(Program& program, int32_t slider, int32_t position)
{
    program.SetSlider(slider, position);
}
// A pipeline run that changes no entry and no slider ("Kurve --> dünn").
inline void RunPipeline(Program& program)
{
    program.ClickButton(9);
}

} // namespace sw::fuzz
