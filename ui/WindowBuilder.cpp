#include "WindowBuilder.h"

#include "AutoSizeLabel.h"
#include "BevelPanel.h"
#include "EtchedGroupBox.h"
#include "PaintBox.h"
#include "PictureBox.h"
#include "PushButton.h"
#include "ReadoutEdit.h"
#include "Slider.h"
#include "StringGrid.h"
#include "SystemColors.h"
#include "WrapButton.h"
#include "assets/AssetLibrary.h"
#include "assets/InfoPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace sw {

QFont FontOf(const FontSpec& f)
{
    QFont font(f.Face == FontFace::Rounded ? Assets::RoundedFamily() : Assets::SansFamily());
    font.setPixelSize(f.Pixels);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QColor ColourOf(WindowColour colour)
{
    return QColor(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>(colour & 0xFF));
}

QPalette SystemPalette()
{
    const QPalette system = QApplication::palette();
    QPalette palette;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            palette.setBrush(group, role, system.brush(group, role));
        }
    }
    return palette;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        palette.setColor(static_cast<QPalette::ColorGroup>(g), role, colour);
    widget->setPalette(palette);
}

namespace {

QString NameOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QRect RectOf(const Bounds& bounds)
{
    return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
}

// Image1's picture: the clean diagram as 32-bit RGB; without its file the
// diagram still needs a surface to draw on.
QImage DiagramPicture(const QString& name, const Bounds& bounds)
{
    QImage diagram = Assets::Picture(name);
    if (diagram.isNull()) {
        diagram = QImage(bounds.Width, bounds.Height, QImage::Format_RGB32);
        diagram.fill(ColourOf(WindowColours::Diagram));
    }
    if (diagram.format() != QImage::Format_RGB32)
        diagram = diagram.convertToFormat(QImage::Format_RGB32);
    return diagram;
}

} // namespace

WindowBuilder::WindowBuilder(const WindowDefinition& definition, QWidget* client,
                             Arrangement arrangement)
    : definition_(definition), arrangement_(arrangement)
{
    for (const ControlDefinition& control : definition.Controls) {
        QWidget* parent = control.Parent.empty() ? client : Control(control.Parent);
        QWidget* widget = Build(control, parent);
        widget->setObjectName(NameOf(control.Name));
        if (!control.AccessibleName.empty())
            widget->setAccessibleName(NameOf(control.AccessibleName));
        if (!control.AccessibleDescription.empty())
            widget->setAccessibleDescription(NameOf(control.AccessibleDescription));
        // The explanatory page is a picture of text; its text, with the
        // formulas written out, is what a screen reader reads.
        if (control.Has(ControlFlags::InfoPage))
            widget->setAccessibleDescription(QString::fromStdString(AssetData::InfoPageText()));
        // The info cards are each shown or hidden; the others are hidden only
        // when they start hidden.
        if (control.Has(ControlFlags::InfoCard))
            widget->setVisible(!control.Has(ControlFlags::Hidden));
        else if (control.Has(ControlFlags::Hidden))
            widget->hide();
        controls_.insert(widget->objectName(), widget);
    }
    for (const ControlDefinition& control : definition.Controls) {
        if (!control.Covers.empty())
            static_cast<AutoSizeLabel*>(Control(control.Name))
                ->SetCoveredLabel(Control(control.Covers));
    }
}

QWidget* WindowBuilder::Control(std::string_view name) const
{
    return controls_.value(NameOf(name), nullptr);
}

QWidget* WindowBuilder::Build(const ControlDefinition& control, QWidget* parent) const
{
    const Bounds& bounds = control.BoundsIn(arrangement_);
    const QString caption = NameOf(control.Caption);
    const QString name = NameOf(control.Name);
    switch (control.Kind) {
    case ControlKind::Group: {
        auto* group =
            new EtchedGroupBox(caption, FontOf(control.Font), ColourOf(control.Text), parent);
        SetColour(group, QPalette::Window, ColourOf(control.Background));
        group->setGeometry(RectOf(bounds));
        return group;
    }
    case ControlKind::Label: {
        auto* label = new AutoSizeLabel(caption, bounds.Left, bounds.Top, bounds.Height,
                                        FontOf(control.Font), parent);
        SetColour(label, QPalette::WindowText, ColourOf(control.Text));
        SetColour(label, QPalette::Window,
                  control.Background == Inherited ? parent->palette().color(QPalette::Window)
                                                  : ColourOf(control.Background));
        return label;
    }
    case ControlKind::Slider: {
        const SliderRange& range = SliderRanges[static_cast<std::size_t>(control.Event.Value)];
        auto* slider = new Slider(parent);
        slider->setRange(range.Minimum, range.Maximum);
        slider->setValue(range.Start);
        slider->setSingleStep(range.ArrowStep);
        slider->setPageStep(range.PageStep);
        slider->setTracking(true);
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setGeometry(RectOf(bounds));
        return slider;
    }
    case ControlKind::Readout:
        return new ReadoutEdit(RectOf(bounds), FontOf(control.Font), ColourOf(control.Text),
                               ColourOf(control.Background), parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(caption, parent);
        edit->setPalette(SystemPalette());
        SetColour(edit, QPalette::Text, ColourOf(control.Text));
        edit->setFont(FontOf(control.Font));
        edit->setGeometry(RectOf(bounds));
        return edit;
    }
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setPalette(SystemPalette());
        SetColour(radio, QPalette::Window, ColourOf(control.Background));
        SetColour(radio, QPalette::WindowText, ColourOf(control.Text));
        radio->setBackgroundRole(QPalette::Window);
        radio->setAutoFillBackground(true);
        radio->setFont(FontOf(control.Font));
        radio->setGeometry(RectOf(bounds));
        return radio;
    }
    case ControlKind::Button: {
        QPushButton* button = control.Has(ControlFlags::Wrap)
                                  ? static_cast<QPushButton*>(new WrapButton(caption, parent))
                                  : new PushButton(caption, parent);
        button->setPalette(SystemPalette());
        button->setFont(FontOf(control.Font));
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(RectOf(bounds));
        return button;
    }
    case ControlKind::Diagram: {
        auto* picture = new PictureBox(Assets::Picture(name), RectOf(bounds), parent);
        picture->SetPicture(DiagramPicture(name, bounds));
        return picture;
    }
    case ControlKind::PaintBox:
        return new PaintBox(RectOf(bounds), parent);
    case ControlKind::Picture:
        return new PictureBox(Assets::Picture(name), RectOf(bounds), parent);
    case ControlKind::Panel: {
        const bool flat = control.Has(ControlFlags::Flat);
        auto* panel = new BevelPanel(
            flat ? BevelPanel::Bevel::None : BevelPanel::Bevel::Raised,
            flat ? SystemColors::ButtonFace() : ColourOf(control.Background), parent);
        panel->setGeometry(RectOf(bounds));
        return panel;
    }
    case ControlKind::Grid: {
        const auto& widths = definition_.GridColumnWidths;
        auto* grid = new StringGrid({widths[0], widths[1], widths[2], widths[3]},
                                    definition_.GridRows, definition_.GridRowHeight, parent);
        grid->setPalette(SystemPalette());
        SetColour(grid, QPalette::Text, ColourOf(control.Text));
        SetColour(grid, QPalette::ButtonText, ColourOf(control.Text));
        grid->setFont(FontOf(control.Font));
        grid->setGeometry(RectOf(bounds));
        return grid;
    }
    }
    return new QWidget(parent);
}

void WindowBuilder::ApplyTabOrder() const
{
    std::vector<const ControlDefinition*> stops;
    for (const ControlDefinition& control : definition_.Controls) {
        if (control.TabIndex >= 0)
            stops.push_back(&control);
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto* a, const auto* b) { return a->TabIndex < b->TabIndex; });
    QWidget* previous = nullptr;
    for (const ControlDefinition* control : stops) {
        QWidget* widget = Control(control->Name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace sw
