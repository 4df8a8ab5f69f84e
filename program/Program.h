// The running program without its window: the single instances (orbit
// model, measurement set, LineWidthMode, the diagram picture and the four
// off-screen bitmaps, the table's texts) and every event of the window,
// carried out in plain C++. A front end forwards the user's events here and
// shows View(), the pictures and the table; it draws controls and nothing
// else. The Qt window TForm1 and the browser page are such front ends.
//
// Events (each does nothing once "Ende" has been pressed):
//   construction        FormCreate: the bitmaps from the diagram background,
//                       the selection of "keine Daten", the table headers,
//                       the info panel shown; no curve yet
//   Move(s, p)          a slider's change when the clamped position p
//                       differs from the slider's: the time offset writes
//                       OffsetText first, then the recompute pipeline runs
//                       (plain)
//   Choose(e)           a catalogue entry chosen when it is not the chosen
//                       one: the selection sequence for it, no pipeline
//   Press(c)            a command button (see WindowEvents.h):
//                       HideCurve    the curve leaves PaintBox1
//                       Quit         "Ende": releases the bitmaps, Closed
//                       ShowInfo     shows the info panel
//                       ShowData     row count, data panel, button swap
//                       Suggest      the suggestion, one pipeline run per
//                                    slider that moves
//                       CloseData    "X" or "Diagramm": closes the data panel
//                                    (pipeline with repaint first)
//                       ThinCurve, BoldCurve  LineWidthMode, pipeline
//                       CloseInfo    "zum Programm": hides the info panel
//                                    (pipeline with repaint first)
//                       CopyDiagram and CopySurface (the clipboard exports)
//                       belong to the front end and do nothing here.
// Like a toolkit's controls, the front end passes on only what the user can
// do: a click on a button it shows and enables, an entry it shows. The view
// says which those are ("Daten " shown and enabled, or "Diagramm" in its
// place, the panels with their buttons).
//
// The recompute pipeline: the model step from the five sliders and the
// selected entry (ReadOrbitParameters, reset, SynthesizeCurve with the fit),
// the seven readouts, then DrawCurveOverlay: the overlay bitmap
// redrawn from Image1's picture with the curve, and CurveShown. The variant
// "with repaint first" (closing a panel) stops after the readouts and leaves
// CurveDrawPending() set: the front end first paints what the panel
// uncovered, lets waiting events run, and then calls DrawCurveOverlay(). A
// front end with nothing to repaint calls it at once (Finish() does both).
#pragma once

#include "catalogue/Measurement.h"
#include "numeric/Backend.h"
#include "pixels/PixelImage.h"
#include "pixels/PixelRect.h"
#include "program/MeasurementGrid.h"
#include "program/ProgramView.h"
#include "program/WindowDefinition.h"
#include "program/WindowEvents.h"

#include <cstdint>
#include <memory>
#include <string>

namespace sw {

class CurveOverlay;
inline namespace SW_BACKEND_NAMESPACE {
class OrbitModel;
struct PlanetProfile;
} // namespace SW_BACKEND_NAMESPACE

class Program
{
public:
    // diagramBackground: Image1's picture, the clean diagram (740 x 500); a
    // null picture gives a plain one in the diagram's background colour.
    // decimalSeparator: the user's locale's decimal separator for readouts
    // and table texts ("," in German).
    explicit Program(PixelImage diagramBackground, std::string decimalSeparator = ",");
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // --- events ---------------------------------------------------------
    // The slider to a position (clamped into its range).
    void Move(Parameter slider, int32_t position);
    // A command button pressed.
    void Press(Command command);
    // A catalogue entry chosen.
    void Choose(Entry entry);

    // Set after a pipeline run with repaint first until DrawCurveOverlay().
    bool CurveDrawPending() const { return curveDrawPending_; }
    // The pipeline's last step: redraws the overlay bitmap from Image1's
    // picture with the model's curve and shows it. Does nothing after "Ende".
    void DrawCurveOverlay();
    // For front ends without a repaint step: draws a pending curve.
    void Finish();

    // --- what the window shows -----------------------------------------
    const ProgramView& View() const { return view_; }
    // Image1's picture (740 x 500): the diagram with axes and measurements.
    const PixelImage& DiagramPicture() const { return picture_; }
    // The overlay bitmap (740 x 500): Image1's picture with the curve;
    // PaintBox1 shows it at (-40, 0) while View().CurveShown. Null after "Ende".
    const PixelImage& OverlayBitmap() const;
    // For a front end that shows a copy of the overlay bitmap and brings it
    // up to date: the rectangle of the bitmap that may have changed since
    // the previous call (the whole bitmap at the first call; empty after
    // "Ende"). Pixels outside it are as they were then.
    PixelRect TakeOverlayChanges();
    // The clean diagram (BackgroundBitmap, 740 x 500); null after "Ende".
    const PixelImage& BackgroundBitmap() const { return backgroundBitmap_; }
    // The diagram export ("Diagramm" in the clipboard group, the window
    // definition's DiagramExport): the diagram as shown from PaintBox1's
    // corner on (its column ExportLeft, row 0), ExportWidth x ExportHeight
    // pixels, with ExportCaption() on its opaque box at (ExportCaptionLeft,
    // ExportCaptionTop).
    static constexpr int32_t ExportLeft = DiagramExport.Left;
    static constexpr int32_t ExportWidth = DiagramExport.Width;
    static constexpr int32_t ExportHeight = DiagramExport.Height;
    static constexpr int32_t ExportCaptionLeft = DiagramExport.CaptionLeft;
    static constexpr int32_t ExportCaptionTop = DiagramExport.CaptionTop;
    // "Rv (m/s) " on its opaque box in the diagram's background colour, in
    // the default face, black: the same pixels for every front end.
    static PixelImage ExportCaption();
    const MeasurementGrid& Table() const { return table_; }

    // --- the single instances, read-only ---------------------------------
    const OrbitModel& Model() const { return *model_; }
    const MeasurementSet& Measurements() const { return measurements_; }
    int32_t LineWidthMode() const { return lineWidthMode_; }
    // The profile of the chosen entry.
    const PlanetProfile& SelectedEntry() const;
    const std::string& DecimalSeparator() const { return separator_; }

    // The catalogue's profile of the entry.
    static const PlanetProfile& ProfileOf(Entry entry);

private:
    void SelectEntry(const PlanetProfile& entry);
    void ShowMeasurements(const PlanetProfile& entry);
    void ApplySuggestion();
    enum class Repaint
    {
        Plain,
        First
    };
    void RecomputePipeline(Repaint variant);
    void CloseDataPanel();
    void Close();

    std::string separator_;
    std::unique_ptr<OrbitModel> model_; // large: its curve table holds 50000 samples
    MeasurementSet measurements_{};
    const PlanetProfile* selected_ = nullptr; // the chosen entry's profile
    int32_t lineWidthMode_ = 0;
    PixelImage picture_;
    PixelImage backgroundBitmap_;
    std::unique_ptr<CurveOverlay> overlay_;
    MeasurementGrid table_;
    ProgramView view_;
    bool curveDrawPending_ = false;
};

} // namespace sw
