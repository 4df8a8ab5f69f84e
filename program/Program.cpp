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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace sw {

namespace {

// Font colour of the mass caption: white or yellow.
Rgb CaptionColour(MassCaptionColour colour)
{
    return colour == MassCaptionColour::Yellow ? MakeRgb(255, 255, 0) : MakeRgb(255, 255, 255);
}

static_assert(EntryChoices == EntryCount && IndexOf(Entry::NoData) == NoDataEntry,
              "the entries in the catalogue's order");

bool IsEntry(Entry entry)
{
    return IndexOf(entry) < static_cast<std::size_t>(EntryChoices);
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

// The caption of the unit's label that a padded mass caption covers:
// "(  MJupiter )".
std::string_view MassUnitCaption()
{
    const WindowDefinition& window = Form1();
    for (const ControlDefinition& control : window.Controls) {
        if (control.Shows.Field == ViewField::MassCaption) {
            const ControlDefinition* unit = window.Find(control.Covers);
            return unit ? unit->Caption : std::string_view{};
        }
    }
    return {};
}

// The accessible name of the mass slider and its readout. A caption padded
// with blanks reaches over the unit's label beside it (Covers in the window
// definition) and names the quantity alone, "m*sin(i) in Erdmassen"; one
// without blanks is read with the unit, its blanks inside the parentheses
// left out: "Planetenmasse" and "(  MJupiter )" give
// "Planetenmasse (MJupiter)".
std::string MassName(std::string_view caption)
{
    const auto words = [](std::string_view text) {
        std::string out;
        for (std::size_t k = 0; k < text.size();) {
            const std::size_t start = text.find_first_not_of(' ', k);
            if (start == std::string_view::npos) {
                break;
            }
            const std::size_t end = std::min(text.find(' ', start), text.size());
            out += (out.empty() ? "" : " ") + std::string(text.substr(start, end - start));
            k = end;
        }
        return out;
    };
    std::string name = words(caption);
    if (caption.ends_with(' ')) {
        return name;
    }
    std::string unit = words(MassUnitCaption());
    for (const std::string_view pad : {"( ", " )"}) {
        for (std::size_t at = unit.find(pad); at != std::string::npos; at = unit.find(pad)) {
            unit.erase(pad.front() == '(' ? at + 1 : at, 1);
        }
    }
    return unit.empty() ? name : name + " " + unit;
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
    view_.ChosenEntry = Entry::NoData;
    selected_ = &ProfileOf(Entry::NoData);
    SelectEntry(*selected_);

    // 7. The table headers.
    table_.SetCell(1, 0, "Zeit (Tage)");
    table_.SetCell(2, 0, "Radialgeschwindigkeit (m/s)");
    table_.SetCell(3, 0, "Messfehler (m/s)");
    ++view_.TableVersion;

    // 8. The info panel covers the layout until the user leaves it.
    view_.InfoPanelShown = true;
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

const PlanetProfile& Program::ProfileOf(Entry entry)
{
    return EntryProfile(IsEntry(entry) ? static_cast<int>(IndexOf(entry)) : NoDataEntry);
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

void Program::Move(Parameter slider, int32_t position)
{
    if (view_.Closed || IndexOf(slider) >= static_cast<std::size_t>(SliderCount)) {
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
        view_.OffsetText = DecimalText(clamped);
    }
    RecomputePipeline(Repaint::Plain);
}

void Program::Choose(Entry entry)
{
    // A radio button's handler runs only when it becomes selected.
    if (view_.Closed || !IsEntry(entry) || entry == view_.ChosenEntry) {
        return;
    }
    view_.ChosenEntry = entry;
    selected_ = &ProfileOf(entry);
    SelectEntry(*selected_);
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
        view_.InfoPanelShown = true;
        break;
    case Command::ShowData: // nothing is recomputed
        table_.SetRowCount(measurements_.Count + 1);
        ++view_.TableVersion;
        view_.DataPanelShown = true;
        view_.DataButtonShown = false;
        view_.DiagramButtonShown = true;
        break;
    case Command::Suggest:
        ApplySuggestion();
        break;
    case Command::CloseData:
        CloseDataPanel();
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
        view_.InfoPanelShown = false;
        RecomputePipeline(Repaint::First);
        break;
    case Command::CopyDiagram: // the clipboard exports belong to the front end
    case Command::CopySurface:
        break;
    }
}

void Program::CloseDataPanel()
{
    // After "keine Daten" was chosen with the panel open, this brings back a
    // disabled "Daten ".
    view_.DataPanelShown = false;
    view_.DiagramButtonShown = false;
    view_.DataButtonShown = true;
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
    view_.MassCaptionColour = CaptionColour(entry.MassCaptionColor);
    view_.MassCaption = entry.MassCaption;
    view_.MassName = MassName(view_.MassCaption);
    view_.OffsetStepSeconds = entry.OffsetFactor;
    if (entry.HasData) {
        // 2. Exactly the entry's card; the data panel keeps its visibility.
        view_.CardEntry = view_.ChosenEntry;
        // 3. "Daten ".
        view_.DataButtonEnabled = true;
    } else {
        view_.DataPanelShown = false;
        view_.InfoPanelShown = false;
        view_.Readouts[6] = std::string(10, ' ');
        view_.DataButtonEnabled = false;
    }
    // The model constants.
    model_->SelectEntry(entry);
    measurements_.Count = entry.PointCount;
    // The title, and the diagram's description after it.
    view_.Title = entry.Title;
    const std::string_view title = Trimmed(view_.Title);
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
