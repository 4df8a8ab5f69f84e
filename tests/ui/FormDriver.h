// Driving a shown window by its controls' object names, and the independent
// expectations the interaction tests compare it with: a fresh orbit model for
// the current sliders and entry, the overlay that model's curve gives, and the
// diagram picture an entry's selection should leave.
#pragma once

#include "FormFixture.h"
#include "assets/AssetLibrary.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "diagram/MeasurementPlot.h"
#include "model/OrbitModel.h"
#include "pixels/PixelImage.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include <memory>
#include <optional>
#include <string>

namespace sw::test {

inline constexpr QRgb CurveRgb = qRgb(180, 0, 0);

// The paint box's place in the window's client area and its size (pixels).
inline const QRect PaintBoxArea(48, 8, 698, 500);
// The title strip (Panel2) over the diagram, in paint-box coordinates.
inline const QRect TitleStrip(320 - 48, 16 - 8, 121, 25);

// Sets the default locale for the lifetime of the object.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale previous_;
};

// One step a user takes: a click on a button or radio button, or a slider
// moved to a position.
struct Step
{
    std::string target;
    std::optional<int> position; // for sliders
};

// A window that is shown, so painting happens as on the screen.
class FormDriver
{
public:
    FormDriver()
    {
        form.show();
        QApplication::processEvents();
    }

    template <typename T = QWidget> T* Get(const std::string& name) const
    {
        T* w = Find<T>(form, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // A click the user can make: the control is visible and enabled.
    ::testing::AssertionResult Click(const std::string& name)
    {
        auto* button = Find<QAbstractButton>(form, name);
        if (!button)
            return ::testing::AssertionFailure() << name << " not found";
        if (!button->isVisible() || !button->isEnabled())
            return ::testing::AssertionFailure() << name << " cannot be clicked";
        button->click();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult Take(const Step& step)
    {
        if (!step.position)
            return Click(step.target);
        auto* slider = Find<QScrollBar>(form, step.target);
        if (!slider)
            return ::testing::AssertionFailure() << step.target << " not found";
        slider->setValue(*step.position);
        return ::testing::AssertionSuccess();
    }

    QString Text(const std::string& name) const { return Get<QLineEdit>(name)->text(); }

    SliderPositions Sliders() const
    {
        const auto at = [this](const char* name) { return Get<QScrollBar>(name)->value(); };
        return {at("ScrollBar1"), at("ScrollBar2"), at("ScrollBar3"), at("ScrollBar4"),
                at("ScrollBar5")};
    }

    PaintBox& PaintBox1() const { return *Get<PaintBox>("PaintBox1"); }
    const QImage& Picture() const { return Get<PictureBox>("Image1")->Picture(); }
    StringGrid& Grid() const { return *Get<StringGrid>("StringGrid1"); }

    // What the window shows over the paint box's area, 698 x 500.
    QImage Shown() const
    {
        return Get<QWidget>("Client")
            ->grab(PaintBoxArea)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    TForm1 form;
};

// The model state a pipeline run should leave for these sliders and entry.
inline std::unique_ptr<OrbitModel> FreshModel(const PlanetProfile& entry,
                                              const SliderPositions& sliders)
{
    auto model = std::make_unique<OrbitModel>();
    MeasurementSet set;
    set.Count = entry.PointCount;
    LoadMeasurementSet(entry, set);
    model->SelectEntry(entry);
    model->Recompute(sliders, entry, set, QLocale().decimalPoint().toStdString());
    return model;
}

// A picture's pixels as the diagram layer's picture, and back (copies).
inline PixelImage ToPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    PixelImage pixels(image.width(), image.height(), 0xff000000u);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const sw::Rgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.Line(y)[x] = line[x] | 0xff000000u;
    }
    return pixels;
}

inline QImage ToQImage(const PixelImage& pixels)
{
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.BytesPerLine()), QImage::Format_RGB32)
        .copy();
}

// The overlay bitmap for a curve on a diagram picture, drawn with the pen
// width of the mode (a mode other than 1 and 2 draws 1 pixel wide).
inline QImage ExpectedOverlay(const QImage& picture, const CurveTable& curve, int32_t mode)
{
    const PixelImage pixels = ToPixels(picture);
    CurveOverlay overlay(pixels);
    overlay.Draw(pixels, curve, mode);
    return ToQImage(overlay.Bitmap());
}

// The diagram picture after selecting the entry: the clean picture, the
// entry's axes and, for a planet, its points.
inline QImage ExpectedDiagram(const PlanetProfile& entry)
{
    PixelImage picture = ToPixels(Assets::Picture(QStringLiteral("Image1")));
    DrawAxes(picture, entry.Axes);
    if (entry.HasData) {
        MeasurementSet set;
        set.Count = entry.PointCount;
        LoadMeasurementSet(entry, set);
        PlotMeasurements(picture, set, entry);
    }
    return ToQImage(picture);
}

// Pixels of `shown` (paint-box coordinates) that differ from the picture's
// columns 40 onwards, outside the title strip.
inline int DifferingPixels(const QImage& shown, const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!TitleStrip.contains(x, y) &&
                (shown.pixel(x, y) | 0xff000000u) != (picture.pixel(x + 40, y) | 0xff000000u))
                ++count;
    return count;
}

inline int PixelsOfColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == colour)
                ++count;
    return count;
}

} // namespace sw::test
