#include "program/Program.h"

#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "diagram/DiagramColours.h"
#include "diagram/MeasurementPlot.h"
#include "diagram/MeasurementTableFormat.h"
#include "diagram/OpaqueText.h"
#include "model/DiagramFrame.h"
#include "model/OrbitModel.h"
#include "program/WindowDefinition.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace sw {

namespace {

// Font colour of Label4: white or yellow.
Rgb CaptionColour(MassCaptionColour colour)
{
    return colour == MassCaptionColour::Yellow ? MakeRgb(255, 255, 0) : MakeRgb(255, 255, 255);
}

bool IsRadioNumber(int32_t radio)
{
    return (radio >= 1 && radio <= 13) || radio == 15;
}

// The number of an entry's radio button: 5 for "RadioButton5".
int32_t RadioNumberOf(const PlanetProfile& entry)
{
    const std::string_view selector = entry.Selector;
    const std::string_view prefix = "RadioButton";
    int32_t number = 0;
    if (selector.starts_with(prefix)) {
        std::from_chars(selector.data() + prefix.size(), selector.data() + selector.size(), number);
    }
    return number;
}

// The text without leading and trailing blanks.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The diagram in words, for screen readers: the entry, its points and the
// axes' ranges, e.g. "Messwerte von Kepler 5: 8 Messpunkte; Zeitachse 0 bis
// 5 Tage, Radialgeschwindigkeit −400 bis 400 m/s". The velocity axis reaches
// 250 pixels / VelocityScale above and below the zero line (m/s), written
// with at most two decimals.
std::string DiagramDescription(const PlanetProfile& entry, std::string_view title,
                               std::string_view separator)
{
    const long hundredths = std::lround(250.0 / entry.VelocityScale * 100.0);
    std::string velocity = std::to_string(hundredths / 100);
    if (const long fraction = hundredths % 100; fraction != 0) {
        velocity += separator;
        velocity += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            velocity += static_cast<char>('0' + fraction % 10);
        }
    }
    const std::string axes = "Zeitachse 0 bis " + std::to_string(entry.SpanDays) +
                             " Tage, Radialgeschwindigkeit \u2212" + velocity + " bis " + velocity +
                             " m/s";
    if (title.empty()) {
        return "keine Daten; " + axes;
    }
    const int32_t points = entry.PointCount;
    return "Messwerte von " + std::string(title) + ": " + std::to_string(points) +
           (points == 1 ? " Messpunkt; " : " Messpunkte; ") + axes;
}

std::string DecimalText(int32_t value)
{
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return std::string(digits, result.ptr);
}

} // namespace

Program::Program(PixelImage diagramBackground, std::string decimalSeparator)
    : separator_(std::move(decimalSeparator)), model_(std::make_unique<OrbitModel>())
{
    for (int32_t i = 0; i < SliderCount; ++i) {
        view_.Sliders[static_cast<std::size_t>(i)] =
            SliderRanges[static_cast<std::size_t>(i)].Start;
    }

    // Image1's picture; without one the diagram still needs a surface.
    picture_ = diagramBackground.IsNull() ? PixelImage(DiagramFrame::Width, DiagramFrame::Height,
                                                       DiagramColours::Background)
                                          : std::move(diagramBackground);

    // FormCreate. 1.-4. The off-screen bitmaps from Image1's picture: the
    // overlay and the clean diagram (the two exports belong to the front end).
    overlay_ = std::make_unique<CurveOverlay>(picture_);
    backgroundBitmap_ = PixelImage(picture_.Width(), picture_.Height(), MakeRgb(255, 255, 255));
    backgroundBitmap_.DrawPicture(0, 0, picture_);

    // 5. "keine Daten", as its radio button's handler selects it.
    view_.CheckedRadio = RadioNumberOf(Entry(NoDataEntry));
    selected_ = &Entry(NoDataEntry);
    SelectEntry(*selected_);

    // 7. The table headers.
    table_.SetCell(1, 0, "Zeit (Tage)");
    table_.SetCell(2, 0, "Radialgeschwindigkeit (m/s)");
    table_.SetCell(3, 0, "Messfehler (m/s)");
    ++view_.TableVersion;

    // 8. The info panel covers the layout until the user leaves it.
    view_.Panel3Visible = true;
}

Program::~Program() = default;

const PixelImage& Program::OverlayBitmap() const
{
    static const PixelImage released;
    return overlay_ ? overlay_->Bitmap() : released;
}

PixelRect Program::TakeOverlayChanges()
{
    return overlay_ ? overlay_->TakeChanges() : PixelRect{};
}

const PlanetProfile& Program::EntryOfRadio(int32_t radio)
{
    if (IsRadioNumber(radio)) {
        const int index = EntryIndexBySelector("RadioButton" + DecimalText(radio));
        if (index >= 0) {
            return Entry(index);
        }
    }
    return Entry(NoDataEntry);
}

PixelImage Program::ExportCaption()
{
    const std::string caption = "Rv (m/s) ";
    const TextBoxSize size = OpaqueTextSize(caption, TextFace::ExportCaption);
    PixelImage box(size.Width, size.Height, DiagramColours::Background);
    DrawOpaqueText(box, caption, 0, 0, TextFace::ExportCaption);
    return box;
}

const PlanetProfile& Program::SelectedEntry() const
{
    return *selected_;
}

void Program::SetSlider(int32_t slider, int32_t position)
{
    if (slider >= 1 && slider <= SliderCount) {
        Move(static_cast<Parameter>(slider - 1), position);
    }
}

void Program::Move(Parameter slider, int32_t position)
{
    if (view_.Closed) {
        return;
    }
    const std::size_t index = IndexOf(slider);
    const int32_t clamped = RangeOf(slider).Clamp(position);
    // A slider reports only real changes of its position.
    if (clamped == view_.Sliders[index]) {
        return;
    }
    view_.Sliders[index] = clamped;
    if (slider == Parameter::TimeOffset) {
        view_.Edit8 = DecimalText(clamped);
    }
    RecomputePipeline(Repaint::Plain);
}

void Program::ClickRadio(int32_t radio)
{
    // A radio button's handler runs only when it becomes selected.
    if (view_.Closed || !IsRadioNumber(radio) || radio == view_.CheckedRadio) {
        return;
    }
    view_.CheckedRadio = radio;
    selected_ = &EntryOfRadio(radio);
    SelectEntry(*selected_);
}

void Program::ClickButton(int32_t button)
{
    // The designer's button numbers 1 .. 12.
    static constexpr Command Commands[] = {
        Command::HideCurve, Command::Quit,      Command::CopyDiagram, Command::CopySurface,
        Command::ShowInfo,  Command::ShowData,  Command::Suggest,     Command::CloseData,
        Command::ThinCurve, Command::CloseData, Command::BoldCurve,   Command::CloseInfo};
    if (button >= 1 && button <= static_cast<int32_t>(std::size(Commands))) {
        Press(Commands[button - 1]);
    }
}

void Program::Press(Command command)
{
    if (view_.Closed) {
        return;
    }
    switch (command) {
    case Command::HideCurve: // the paint box shows the diagram without the curve
        view_.CurveShown = false;
        break;
    case Command::Quit:
        Close();
        break;
    case Command::ShowInfo: // an open data panel stays open beneath the info panel
        view_.Panel3Visible = true;
        break;
    case Command::ShowData: // nothing is recomputed
        table_.SetRowCount(measurements_.Count + 1);
        ++view_.TableVersion;
        view_.Panel1Visible = true;
        view_.Button6Visible = false;
        view_.Button10Visible = true;
        break;
    case Command::Suggest:
        ApplySuggestion();
        break;
    case Command::CloseData:
        ClosePanel1();
        break;
    case Command::ThinCurve:
        lineWidthMode_ = 1;
        RecomputePipeline(Repaint::Plain);
        break;
    case Command::BoldCurve:
        lineWidthMode_ = 2;
        RecomputePipeline(Repaint::Plain);
        break;
    case Command::CloseInfo:
        view_.Panel3Visible = false;
        RecomputePipeline(Repaint::First);
        break;
    case Command::CopyDiagram: // the clipboard exports belong to the front end
    case Command::CopySurface:
        break;
    }
}

void Program::ClosePanel1()
{
    // After "keine Daten" was chosen with the panel open, this brings back a
    // disabled "Daten ".
    view_.Panel1Visible = false;
    view_.Button10Visible = false;
    view_.Button6Visible = true;
    RecomputePipeline(Repaint::First);
}

void Program::Close()
{
    // "Ende": the bitmaps are released; every later event returns at once.
    view_.Closed = true;
    view_.CurveShown = false;
    curveDrawPending_ = false;
    overlay_.reset();
    backgroundBitmap_ = PixelImage();
}

void Program::SelectEntry(const PlanetProfile& entry)
{
    view_.Label4Colour = CaptionColour(entry.MassCaptionColor);
    view_.Label4Caption = entry.MassCaption;
    if (entry.HasData) {
        // 2. Exactly the entry's card; the data panel keeps its visibility.
        view_.InfoCard = entry.InfoCard ? entry.InfoCard : "";
        // 3. "Daten ".
        view_.Button6Enabled = true;
    } else {
        view_.Panel1Visible = false;
        view_.Panel3Visible = false;
        view_.Readouts[6] = std::string(10, ' ');
        view_.Button6Enabled = false;
    }
    // The model constants.
    model_->SelectEntry(entry);
    measurements_.Count = entry.PointCount;
    // The title, and the diagram's description after it.
    view_.Label9Caption = entry.Title;
    const std::string_view title = Trimmed(view_.Label9Caption);
    view_.DiagramDescription = DiagramDescription(entry, title, separator_);
    // The clean diagram; a new picture also removes the curve.
    picture_.DrawPicture(0, 0, backgroundBitmap_);
    ++view_.PictureVersion;
    view_.CurveShown = false;
    // Axes, points and table rows.
    ShowMeasurements(entry);
    // One header row and one row per point; "keine Daten" keeps the count.
    if (entry.HasData) {
        table_.SetRowCount(entry.PointCount + 1);
    }
    ++view_.TableVersion;
}

void Program::ShowMeasurements(const PlanetProfile& entry)
{
    LoadMeasurementSet(entry, measurements_);
    table_.ClearRows();
    ++view_.TableResets;
    DrawAxes(picture_, entry.Axes);
    if (!entry.HasData) {
        return;
    }
    PlotMeasurements(picture_, measurements_, entry);
    // Rows beyond the current row count are kept and show once the selection
    // has set the new count.
    for (int32_t k = 1; k <= measurements_.Count; ++k) {
        MeasurementRowTexts row =
            FormatMeasurementRow(k, measurements_.Record(k), entry, separator_);
        table_.SetCell(0, k, std::move(row.Number));
        table_.SetCell(1, k, std::move(row.Time));
        table_.SetCell(2, k, std::move(row.Velocity));
        table_.SetCell(3, k, std::move(row.Sigma));
    }
}

void Program::ApplySuggestion()
{
    // Each slider that moves runs its change handler, and with it the
    // pipeline, before the next one is set; a slider already in place runs
    // nothing.
    const auto& s = SelectedEntry().Suggestion;
    Move(Parameter::Period, s[0]);
    Move(Parameter::PlanetMass, s[1]);
    Move(Parameter::Eccentricity, s[2]);
    Move(Parameter::PeriastronAngle, s[3]);
    Move(Parameter::TimeOffset, s[4]);
}

void Program::RecomputePipeline(Repaint variant)
{
    // 1.-3. The model step: orbit parameters, reset of the integration, the
    // curve with the fit (or the blank fit of "keine Daten").
    const auto& p = view_.Sliders;
    model_->Recompute(SliderPositions{p[0], p[1], p[2], p[3], p[4]}, SelectedEntry(), measurements_,
                      separator_);
    const ParameterTexts& parameters = model_->ParameterReadouts;
    view_.Readouts[0] = parameters.Edit1;
    view_.Readouts[1] = parameters.Edit2;
    view_.Readouts[2] = parameters.Edit3;
    view_.Readouts[3] = parameters.Edit4;
    const CurveTexts& curve = model_->CurveReadouts;
    view_.Readouts[4] = curve.Edit5;
    view_.Readouts[5] = curve.Edit6;
    view_.Readouts[6] = curve.Edit7;
    ++view_.PipelineRuns;

    // 4. With repaint first, the front end paints what the panel uncovered
    // before it asks for the curve.
    curveDrawPending_ = true;
    if (variant == Repaint::Plain) {
        DrawCurveOverlay();
    }
}

void Program::DrawCurveOverlay()
{
    curveDrawPending_ = false;
    if (view_.Closed || !overlay_) {
        return;
    }
    // 5. The overlay bitmap is redrawn in place from Image1's picture.
    // Image1's picture changes only with PictureVersion, so while that stays
    // the overlay copies back only the previous curve's part of it.
    overlay_->Draw(picture_, model_->Curve, lineWidthMode_, view_.PictureVersion);
    ++view_.OverlayVersion;
    view_.CurveShown = true;
}

void Program::Finish()
{
    if (curveDrawPending_) {
        DrawCurveOverlay();
    }
}

} // namespace sw
