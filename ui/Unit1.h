// The program's one window, Form1: the velocity-time diagram with the data
// panel and the info panel over it, the parameter sliders and their readouts,
// the results, the planet selection, the curve and program buttons and the
// clipboard buttons. Every control has a fixed position and size in pixels
// (designed at 96 dpi); nothing is laid out at run time. When the window's
// client area is smaller than the layout (ClientWidth x ClientHeight), the
// layout scrolls instead of moving or shrinking.
//
// The controls are built from the window definition (program/
// WindowDefinition.h) by one generic builder (WindowBuilder): they carry
// their designer names as object names (ScrollBar1, Edit7, Image1,
// PaintBox1, StringGrid1, ...). Event handlers are named after the control
// and the event (FormCreate, ScrollBar1Change, RadioButton7Click,
// Button2Click) and send the event the definition gives the control;
// FormCreate runs once, at the end of the constructor, before the window is
// first shown.
//
// What the window shows and does is decided by the Program (program/), the
// window's behaviour in plain C++: it owns the single instances of the
// running program (the orbit model, the measurement set, LineWidthMode, the
// diagram picture, the off-screen bitmaps and the table's texts) and carries
// out every event. TForm1 draws the controls, forwards each event to the
// Program and shows the Program's state; it shows the Program's pictures
// without copying them. The clipboard exports stay here: they need the
// toolkit's clipboard and screen.
//
// The recompute pipeline (a slider change, a curve-width button, closing a
// panel): the model step (ReadOrbitParameters, reset of the integration,
// SynthesizeCurve with the fit) from the five sliders and the selected entry,
// the readouts Edit1 .. Edit7 from the model's texts, then DrawCurveOverlay:
// the overlay bitmap redrawn from Image1's picture with the curve and painted
// into PaintBox1 at (-40, 0), synchronously, on every slider position. The
// variant "with repaint first" (closing a panel) dispatches the pending
// events between the model step and the drawing, so the uncovered diagram is
// painted before the curve goes over it.
//
// The curve belongs to the window's state: it shows from a pipeline run
// until a selection changes the diagram picture or "Kurve --> aus" removes
// it, and survives anything that merely repaints the window (another window
// passing over it, minimising and restoring).
//
// Keyboard: what the Program's KeyboardAccess decides, applied after every
// event. A control that a shown panel covers takes no focus (Qt::NoFocus),
// so no key reaches it; an opened panel takes the focus, and the button that
// opened it gets it back when the panel closes; Escape closes the data
// panel. The message boxes are Qt's modal ones.
//
// Assistive technology: the sliders, readouts, radio buttons, push buttons,
// groups, the table and the diagram carry German accessible names taken from
// their captions and labels; the diagram's description names the selected
// planet. The window carries the program's icon.
#pragma once

#include "catalogue/Measurement.h"
#include "numeric/Backend.h"
#include "program/ProgramView.h"
#include "program/WindowDefinition.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <string_view>
#include <vector>

class QButtonGroup;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace sw {

class AutoSizeLabel;
class BevelPanel;
class ClipboardExport;
class Program;
inline namespace SW_BACKEND_NAMESPACE {
class OrbitModel;
struct PlanetProfile;
} // namespace SW_BACKEND_NAMESPACE
class PaintBox;
class PictureBox;
class ReadoutEdit;
class StringGrid;
class WindowBuilder;
struct ControlDefinition;

class TForm1 : public QWidget
{
    Q_OBJECT
    // Runs of the recompute pipeline since the window was created.
    Q_PROPERTY(int PipelineRuns READ PipelineRuns)
public:
    // Extent of the layout in the client area (pixels): the info panel
    // reaches x = 1025, the lowest groups y = 705.
    static constexpr int ClientWidth = Form1Client.Width;
    static constexpr int ClientHeight = Form1Client.Height;

    // Window bounds when restored from maximised (pixels).
    static constexpr int RestoredLeft = Form1Restored.Left;
    static constexpr int RestoredTop = Form1Restored.Top;
    static constexpr int RestoredWidth = Form1Restored.Width;
    static constexpr int RestoredHeight = Form1Restored.Height;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The off-screen bitmaps made by FormCreate: two copies of the clean
    // diagram picture (740 x 500), the diagram export (700 x 500) and the
    // screen grab (1040 x 740). "Ende" releases them: then they are null.
    const QImage& OverlayBitmap() const { return overlayView_; }
    const QImage& BackgroundBitmap() const { return backgroundView_; }
    const QImage& ExportBitmap() const { return exportBitmap_; }
    const QImage& ScreenBitmap() const { return screenBitmap_; }

    // The single instances, read-only.
    const Program& State() const { return *program_; }
    const OrbitModel& Model() const;
    const MeasurementSet& Measurements() const;
    // The curve's pen mode: 0 at start, 1 thin, 2 bold.
    int32_t LineWidthMode() const;
    // The profile of the chosen entry.
    const PlanetProfile& SelectedEntry() const;

    int PipelineRuns() const;

    // The clipboard exports of "Diagramm" and "Oberfäche"; their clipboard,
    // screen and error report can be replaced (tests).
    ClipboardExport& Exporter() { return *exporter_; }

protected:
    // Escape: the command the Program's keyboard rule gives it (closing the
    // data panel); other keys that no control took go on as before.
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void FormCreate();

    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void RadioButton13Click();
    void RadioButton15Click();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();

private:
    void CreateClientArea();
    // The controls the window itself reads or writes, looked up by the
    // view field they show; the events of all controls connected to their
    // handlers.
    void FindControls(const WindowBuilder& built);
    void ConnectEvents(const WindowBuilder& built);
    // The accessible names of the mass slider and readout: the view's
    // MassName, "Planetenmasse (MJupiter)" or the Earth-like caption.
    void UpdateMassNames();
    // The diagram's accessible description: the selected planet's title.
    void DescribeDiagram();

    // A handler sends the event its control has in the window definition:
    // a slider's new position, a radio button chosen, a command button
    // pressed; each shows the Program's state afterwards. A command that
    // closes a panel lets the uncovered area repaint before the curve is
    // drawn. "Ende" and the clipboard exports are the window's own.
    void ForwardEventOf(const char* control);
    void ForwardSlider(Parameter slider, int32_t position);
    void ForwardChoice(Entry entry);
    void ForwardCommand(Command command);
    void Quit();
    // Copies the Program's state into the controls: only what changed.
    void ShowState();
    void ShowTable();
    void ShowCurve();
    // Which controls take the focus and where it goes, after the view has
    // changed from before (what the controls showed).
    void ApplyKeyboard(const ProgramView& before);

    QScrollArea* ScrollBox = nullptr;
    QWidget* Client = nullptr;

    PictureBox* Image1 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    BevelPanel* Panel1 = nullptr;
    BevelPanel* Panel3 = nullptr;
    AutoSizeLabel* Label4 = nullptr; // the mass caption
    AutoSizeLabel* Label9 = nullptr; // the title
    QLineEdit* Edit8 = nullptr;
    QPushButton* Button6 = nullptr;  // "Daten "
    QPushButton* Button10 = nullptr; // "Diagramm"
    StringGrid* StringGrid1 = nullptr;
    QButtonGroup* PlanetGroup = nullptr;
    // By the view's index: the sliders (Parameter), the readouts Edit1 .. Edit7.
    std::array<QScrollBar*, SliderCount> sliders_{};
    std::array<ReadoutEdit*, 7> readouts_{};
    // The controls named after the mass caption (the slider and its readout).
    std::vector<QWidget*> massNamed_;
    // The info cards with the entry each shows, in painting order.
    std::vector<std::pair<Entry, PictureBox*>> cards_;
    // The controls with a tab position and the focus policy each was built
    // with (a radio button's follows its check).
    struct TabStop
    {
        std::string_view Name;
        QWidget* Widget;
        Qt::FocusPolicy Policy;
    };
    std::vector<TabStop> tabStops_;

    std::unique_ptr<Program> program_;
    // The Program's state as the controls show it.
    ProgramView shown_;
    // The Program's pictures as QImages that share its pixels.
    QImage pictureView_;
    QImage overlayView_;
    QImage backgroundView_;

    std::unique_ptr<ClipboardExport> exporter_;
    QImage exportBitmap_;
    QImage screenBitmap_;
};

} // namespace sw
