// What the window shows, as plain values: a front end (the Qt window, the
// browser page) copies these into its controls after every event it has
// forwarded to the Program. Control names are the designer names.
#pragma once

#include "pixels/PixelImage.h"

#include <array>
#include <cstdint>
#include <string>

namespace sw {

struct ProgramView
{
    // Slider positions, index 0 = ScrollBar1 .. index 4 = ScrollBar5.
    std::array<int32_t, 5> Sliders{};

    // Readout texts, index 0 = Edit1 .. index 6 = Edit7; Edit8 is the hidden
    // edit that holds ScrollBar5's position as a decimal integer.
    std::array<std::string, 7> Readouts{};
    std::string Edit8 = "Edit8";

    // Label4, the mass caption beside ScrollBar4: text and font colour.
    std::string Label4Caption;
    Rgb Label4Colour = MakeRgb(255, 255, 255);
    // Label9, the title strip: the selected planet's title.
    std::string Label9Caption;

    // The checked radio button's number, 1 .. 13 or 15 (RadioButton5 is
    // "keine Daten", checked at start).
    int32_t CheckedRadio = 5;

    bool Panel1Visible = false;  // the data panel (info card and table)
    bool Panel3Visible = false;  // the info panel (explanatory page)
    bool Button6Visible = true;  // "Daten "
    bool Button6Enabled = false; // "Daten " is enabled while a planet is selected
    bool Button10Visible = false; // "Diagramm", in Button6's place while the panel is open

    // The control name of the info card on the data panel ("Image2" ..
    // "Image15", never "Image7"); the last planet's card stays when "keine
    // Daten" is chosen; empty before any planet was chosen.
    std::string InfoCard;

    // PaintBox1 shows the overlay bitmap (the curve) over the diagram.
    bool CurveShown = false;

    // Counters that change when the thing they name changes, so a front end
    // can skip work: Image1's picture was redrawn (a selection), the overlay
    // bitmap was redrawn (a pipeline run), the table's texts or row count
    // changed, the table was emptied (scroll it back to its first row).
    uint64_t PictureVersion = 0;
    uint64_t OverlayVersion = 0;
    uint64_t TableVersion = 0;
    uint64_t TableResets = 0;

    // Runs of the recompute pipeline so far.
    int32_t PipelineRuns = 0;

    // "Ende" was pressed: the bitmaps are released and every event is ignored.
    bool Closed = false;
};

} // namespace sw
