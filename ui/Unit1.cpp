#include "Unit1.h"

#include "ApplicationSetup.h"
#include "AutoSizeLabel.h"
#include "BevelPanel.h"
#include "ClipboardExport.h"
#include "PaintBox.h"
#include "PictureBox.h"
#include "ReadoutEdit.h"
#include "StringGrid.h"
#include "WindowBuilder.h"
#include "diagram/CurveOverlay.h"
#include "model/OrbitModel.h"
#include "program/KeyboardAccess.h"
#include "program/MeasurementGrid.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <string>

namespace sw {

namespace {

// A copy of picture drawn at (0, 0) into a new bitmap of the given size
// (pixels); what the picture does not cover stays white.
QImage BitmapOf(const QImage& picture, int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

// The control of the window definition that shows the view field.
const ControlDefinition& Showing(ViewField field)
{
    for (const ControlDefinition& control : Form1().Controls) {
        if (control.Shows.Field == field)
            return control;
    }
    return Form1().Controls.front();
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    const WindowDefinition& window = Form1();
    setObjectName(Text(window.Name));
    setWindowTitle(Text(window.Title));
    setWindowIcon(ProgramIcon());
    setFont(FontOf(window.Font));
    SetColour(this, QPalette::Window, ColourOf(window.Background));
    SetColour(this, QPalette::WindowText, ColourOf(window.Text));

    CreateClientArea();
    // Every control in painting order, so each parent's children stack as
    // laid out.
    const WindowBuilder built(window, Client);
    FindControls(built);
    built.ApplyTabOrder();
    for (const ControlDefinition& control : window.Controls) {
        if (QWidget* widget = built.Control(control.Name); widget && control.TabIndex >= 0)
            tabStops_.push_back({control.Name, widget, widget->focusPolicy()});
    }
    ConnectEvents(built);
    exporter_ = std::make_unique<ClipboardExport>(this);

    // Bounds when restored; the window opens maximised.
    move(RestoredLeft, RestoredTop);
    resize(RestoredWidth, RestoredHeight);
    setWindowState(Qt::WindowMaximized);

    FormCreate();
}

TForm1::~TForm1()
{
    // The paint box may still show the overlay bitmap, which goes first.
    PaintBox1->Clear();
}

void TForm1::CreateClientArea()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);

    const QColor background = ColourOf(Form1().Background);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox->horizontalScrollBar()->setPalette(SystemPalette());
    ScrollBox->verticalScrollBar()->setPalette(SystemPalette());
    SetColour(ScrollBox->viewport(), QPalette::Window, background);
    ScrollBox->viewport()->setAutoFillBackground(true);
    frame->addWidget(ScrollBox);

    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->setMinimumSize(ClientWidth, ClientHeight);
    SetColour(Client, QPalette::Window, background);
    Client->setAutoFillBackground(true);
    ScrollBox->setWidget(Client);
}

void TForm1::FindControls(const WindowBuilder& built)
{
    const auto shows = [&built](ViewField field) { return built.Control(Showing(field).Name); };
    Image1 = static_cast<PictureBox*>(shows(ViewField::DiagramPicture));
    PaintBox1 = static_cast<PaintBox*>(shows(ViewField::Curve));
    Panel1 = static_cast<BevelPanel*>(shows(ViewField::DataPanelShown));
    Panel3 = static_cast<BevelPanel*>(shows(ViewField::InfoPanelShown));
    Label4 = static_cast<AutoSizeLabel*>(shows(ViewField::MassCaption));
    Label9 = static_cast<AutoSizeLabel*>(shows(ViewField::Title));
    Edit8 = static_cast<QLineEdit*>(shows(ViewField::TimeOffsetText));
    Button6 = static_cast<QPushButton*>(shows(ViewField::DataButton));
    Button10 = static_cast<QPushButton*>(shows(ViewField::DiagramButtonShown));
    StringGrid1 = static_cast<StringGrid*>(shows(ViewField::Table));

    // One exclusive group of the radio buttons, each with its entry as id;
    // "keine Daten" is selected as laid out, before any handler is connected.
    PlanetGroup = new QButtonGroup(this);
    PlanetGroup->setObjectName(QStringLiteral("PlanetGroup"));
    PlanetGroup->setExclusive(true);
    for (const ControlDefinition& control : Form1().Controls) {
        QWidget* widget = built.Control(control.Name);
        if (control.Has(ControlFlags::MassName))
            massNamed_.push_back(widget);
        const auto index = static_cast<std::size_t>(control.Shows.Index);
        switch (control.Shows.Field) {
        case ViewField::SliderPosition:
            sliders_.at(index) = static_cast<QScrollBar*>(widget);
            break;
        case ViewField::Readout:
            readouts_.at(index) = static_cast<ReadoutEdit*>(widget);
            break;
        case ViewField::InfoCard:
            cards_.push_back(
                {static_cast<Entry>(control.Shows.Index), static_cast<PictureBox*>(widget)});
            break;
        case ViewField::CheckedEntry:
            PlanetGroup->addButton(static_cast<QAbstractButton*>(widget), control.Shows.Index);
            break;
        default:
            break;
        }
    }
    PlanetGroup->button(static_cast<int>(ProgramView{}.ChosenEntry))->setChecked(true);
}

void TForm1::ConnectEvents(const WindowBuilder& built)
{
    // Each control's event runs the handler named after the control and the
    // event (ScrollBar1Change, Button7Click).
    for (const ControlDefinition& control : Form1().Controls) {
        const bool slider = control.Event.Kind == EventKind::Slider;
        if (!slider && control.Event.Kind != EventKind::Command)
            continue;
        const QByteArray handler = Text(control.Name).toLatin1() + (slider ? "Change" : "Click");
        const auto run = [this, handler] { QMetaObject::invokeMethod(this, handler.constData()); };
        QWidget* widget = built.Control(control.Name);
        if (slider)
            connect(static_cast<QScrollBar*>(widget), &QScrollBar::valueChanged, this, run);
        else
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, run);
    }

    // A radio button's handler runs only when it becomes selected; the
    // button's id in the group is its entry.
    connect(PlanetGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        QAbstractButton* radio = PlanetGroup->button(id);
        if (!radio)
            return;
        // Of the radio buttons only the selected one is a tab stop.
        ApplyKeyboard(program_->View());
        if (checked) {
            const QByteArray handler = radio->objectName().toLatin1() + "Click";
            QMetaObject::invokeMethod(this, handler.constData());
        }
    });

    // A change of the diagram picture (a selection) removes the curve. The
    // curve is part of the window's state otherwise: PaintBox1 keeps it, so
    // hiding a panel, another window uncovering the diagram or restoring the
    // window from minimised paint it again instead of wiping it, as a paint
    // box that keeps nothing would (the curve would vanish from an unchanged
    // diagram until the next slider move).
    connect(Image1, &PictureBox::PictureChanged, PaintBox1, &PaintBox::Clear);
}

void TForm1::UpdateMassNames()
{
    const QString name = QString::fromStdString(program_->View().MassName);
    for (QWidget* control : massNamed_)
        control->setAccessibleName(name);
}

void TForm1::DescribeDiagram()
{
    const QString description = QString::fromStdString(program_->View().DiagramDescription);
    Image1->setAccessibleDescription(description);
    PaintBox1->setAccessibleDescription(description);
}

namespace {

// The decimal separator of the user's locale, for readouts and table texts.
std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

QColor ColourOfRgb(Rgb colour)
{
    return QColor(static_cast<int>(RedOf(colour)), static_cast<int>(GreenOf(colour)),
                  static_cast<int>(BlueOf(colour)));
}

// A QImage that shows the picture's pixels without copying them; null for a
// null picture. It must not outlive the picture's buffer.
QImage SharedView(const PixelImage& picture)
{
    if (picture.IsNull())
        return {};
    return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                  static_cast<qsizetype>(picture.BytesPerLine()), QImage::Format_RGB32);
}

// The picture's pixels as a plain picture (the diagram's background).
PixelImage PixelsOf(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    PixelImage pixels(rgb.width(), rgb.height(), 0xff000000u);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            pixels.Line(y)[x] = 0xff000000u | line[x];
    }
    return pixels;
}

// A readout's new text; an edit whose text stays the same is left alone (no
// new text layout, no repaint).
void ShowReadout(QLineEdit* edit, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown)
        edit->setText(shown);
}

} // namespace

const OrbitModel& TForm1::Model() const
{
    return program_->Model();
}

const MeasurementSet& TForm1::Measurements() const
{
    return program_->Measurements();
}

int32_t TForm1::LineWidthMode() const
{
    return program_->LineWidthMode();
}

const PlanetProfile& TForm1::SelectedEntry() const
{
    return program_->SelectedEntry();
}

int TForm1::PipelineRuns() const
{
    return program_->View().PipelineRuns;
}

void TForm1::FormCreate()
{
    // The Program does what the window's creation does: the off-screen
    // bitmaps from Image1's picture, "keine Daten", the table headers and the
    // info panel.
    // The two export bitmaps belong to the exports; they start as the clean
    // diagram picture too.
    exportBitmap_ = BitmapOf(Image1->Picture(), Program::ExportWidth, Program::ExportHeight);
    const Bounds& stage = Form1().Stage[static_cast<std::size_t>(Arrangement::Desktop)];
    screenBitmap_ = QImage(stage.Width, stage.Height, QImage::Format_RGB32);
    screenBitmap_.fill(Qt::white);

    program_ = std::make_unique<Program>(PixelsOf(Image1->Picture()), DecimalSeparator());
    pictureView_ = SharedView(program_->DiagramPicture());
    overlayView_ = SharedView(program_->OverlayBitmap());
    backgroundView_ = SharedView(program_->BackgroundBitmap());
    Image1->SetPicture(pictureView_);

    // The controls show the designer's state: everything that differs from
    // it is shown once.
    shown_ = ProgramView{};
    shown_.DataPanelShown = !Panel1->isHidden();
    shown_.InfoPanelShown = !Panel3->isHidden();
    shown_.DataButtonShown = !Button6->isHidden();
    shown_.DataButtonEnabled = Button6->isEnabled();
    shown_.DiagramButtonShown = !Button10->isHidden();
    shown_.PictureVersion = ~program_->View().PictureVersion;
    shown_.TableVersion = ~program_->View().TableVersion;
    shown_.MassCaption = "\n"; // never a caption: the label is written
    shown_.MassName = "\n";
    shown_.Title = "\n";
    shown_.DiagramDescription = "\n";
    ShowState();
}

void TForm1::ForwardEventOf(const char* name)
{
    // After "Ende" every handler returns at once, so events still queued (a
    // second click, a held key, a pending slider change) meet no released
    // bitmap.
    if (program_->View().Closed)
        return;
    const ControlDefinition* control = Form1().Find(name);
    if (!control)
        return;
    const EventSpec& event = control->Event;
    switch (event.Kind) {
    case EventKind::Slider:
        ForwardSlider(static_cast<Parameter>(event.Value),
                      sliders_[static_cast<std::size_t>(event.Value)]->value());
        break;
    case EventKind::Choose:
        ForwardChoice(static_cast<Entry>(event.Value));
        break;
    case EventKind::Command:
        ForwardCommand(static_cast<Command>(event.Value));
        break;
    case EventKind::None:
        break;
    }
}

void TForm1::ForwardSlider(Parameter slider, int32_t position)
{
    program_->Move(slider, position);
    ShowState();
}

void TForm1::ForwardChoice(Entry entry)
{
    program_->Choose(entry);
    ShowState();
}

void TForm1::ForwardCommand(Command command)
{
    switch (command) {
    case Command::Quit:
        Quit();
        return;
    case Command::CopyDiagram:
        // What the window shows from PaintBox1's corner on, with the
        // velocity caption, onto the clipboard.
        exporter_->ExportDiagram(*Client, PaintBox1->geometry().topLeft(), Image1->Picture(),
                                 exportBitmap_);
        return;
    case Command::CopySurface:
        // GrabScreen(ScreenBitmap), then onto the clipboard.
        exporter_->ExportScreen(screenBitmap_);
        return;
    default:
        break;
    }
    program_->Press(command);
    ShowState();
    if (!program_->CurveDrawPending())
        return;
    // A panel has just been hidden: the area it uncovered is painted before
    // the curve goes over it. Whatever else was waiting runs now, to its end;
    // if that was "Ende", the bitmaps are gone and nothing is drawn.
    QCoreApplication::processEvents();
    if (program_->View().Closed)
        return;
    program_->DrawCurveOverlay();
    ShowState();
}

void TForm1::Quit()
{
    // "Ende": the paint box lets go of the overlay bitmap, the Program
    // releases its bitmaps and is closed, then the window closes.
    PaintBox1->Clear();
    program_->Press(Command::Quit);
    ApplyKeyboard(shown_);
    overlayView_ = QImage();
    backgroundView_ = QImage();
    exportBitmap_ = QImage();
    screenBitmap_ = QImage();
    close();
}

void TForm1::ShowState()
{
    const ProgramView& view = program_->View();

    // The sliders: the suggestion moves them. Each one reports its change to
    // the Program, which already stands there and does nothing.
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        if (sliders_[i]->value() != view.Sliders[i])
            sliders_[i]->setValue(view.Sliders[i]);
    }

    for (std::size_t i = 0; i < readouts_.size(); ++i)
        ShowReadout(readouts_[i], view.Readouts[i]);
    ShowReadout(Edit8, view.OffsetText);

    if (view.MassCaption != shown_.MassCaption ||
        view.MassCaptionColour != shown_.MassCaptionColour) {
        SetColour(Label4, QPalette::WindowText, ColourOfRgb(view.MassCaptionColour));
        Label4->setText(QString::fromUtf8(view.MassCaption));
    }
    if (view.MassName != shown_.MassName)
        UpdateMassNames();
    if (view.Title != shown_.Title)
        Label9->setText(QString::fromUtf8(view.Title));
    if (view.DiagramDescription != shown_.DiagramDescription)
        DescribeDiagram();

    if (QAbstractButton* radio = PlanetGroup->button(static_cast<int>(view.ChosenEntry));
        radio && !radio->isChecked())
        radio->setChecked(true);

    // Exactly the chosen planet's card; until a planet is chosen the cards
    // keep the designer's visibility.
    if (view.CardEntry != Entry::NoData && view.CardEntry != shown_.CardEntry) {
        for (const auto& [entry, card] : cards_)
            card->setVisible(entry == view.CardEntry);
    }

    if (view.DataButtonEnabled != shown_.DataButtonEnabled)
        Button6->setEnabled(view.DataButtonEnabled);
    if (view.DataPanelShown != shown_.DataPanelShown)
        Panel1->setVisible(view.DataPanelShown);
    if (view.InfoPanelShown != shown_.InfoPanelShown)
        Panel3->setVisible(view.InfoPanelShown);
    if (view.DataButtonShown != shown_.DataButtonShown)
        Button6->setVisible(view.DataButtonShown);
    if (view.DiagramButtonShown != shown_.DiagramButtonShown)
        Button10->setVisible(view.DiagramButtonShown);

    // A new diagram picture (a selection) also wipes the curve (PictureChanged).
    if (view.PictureVersion != shown_.PictureVersion)
        Image1->SetPicture(pictureView_);
    if (view.TableVersion != shown_.TableVersion || view.TableResets != shown_.TableResets)
        ShowTable();
    ShowCurve();

    ApplyKeyboard(shown_);
    shown_ = view;
}

void TForm1::ApplyKeyboard(const ProgramView& before)
{
    const KeyboardAccess access(Form1(), program_->View());
    QWidget* focus = QApplication::focusWidget();
    std::string_view focused;
    for (const TabStop& stop : tabStops_) {
        Qt::FocusPolicy policy = Qt::NoFocus;
        if (access.TakesKeys(stop.Name)) {
            const auto* radio = qobject_cast<QRadioButton*>(stop.Widget);
            policy = !radio ? stop.Policy : radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus;
        }
        if (stop.Widget->focusPolicy() != policy)
            stop.Widget->setFocusPolicy(policy);
        if (focus && (focus == stop.Widget || stop.Widget->isAncestorOf(focus)))
            focused = stop.Name;
    }
    const std::string_view target = access.FocusAfter(before, focused);
    for (const TabStop& stop : tabStops_) {
        if (stop.Name == target && !stop.Widget->hasFocus())
            stop.Widget->setFocus(Qt::OtherFocusReason);
    }
    // A control that no longer takes keys keeps none it still holds.
    if (target.empty() && focus && !focused.empty() && !access.TakesKeys(focused))
        focus->clearFocus();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers plain = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && plain == Qt::NoModifier && !program_->View().Closed) {
        if (const auto command = KeyboardAccess(Form1(), program_->View()).EscapeCommand()) {
            event->accept();
            ForwardCommand(*command);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm1::ShowTable()
{
    const MeasurementGrid& table = program_->Table();
    if (StringGrid1->RowCount() != table.RowCount())
        StringGrid1->SetRowCount(table.RowCount());
    for (int32_t row = 0; row < MeasurementGrid::RowCapacity; ++row) {
        for (int32_t col = 0; col < MeasurementGrid::ColumnCount; ++col) {
            const QString text = QString::fromStdString(table.Cell(col, row));
            if (StringGrid1->Cell(col, row) != text)
                StringGrid1->SetCell(col, row, text);
        }
    }
    if (program_->View().TableResets != shown_.TableResets)
        StringGrid1->ScrollToTop();
}

void TForm1::ShowCurve()
{
    const ProgramView& view = program_->View();
    if (view.CurveShown && view.OverlayVersion != shown_.OverlayVersion) {
        // The overlay bitmap is painted in place, never copied: the next run
        // draws into the same buffer without allocating.
        PaintBox1->DrawBorrowed(-CurveOverlay::CurveOffset, 0, overlayView_);
    } else if (!view.CurveShown && PaintBox1->HasDrawing()) {
        // "Kurve --> aus": the paint box repaints at once without the curve.
        PaintBox1->Invalidate();
    }
}

// The handlers, one per control and event.

void TForm1::ScrollBar1Change()
{
    ForwardEventOf("ScrollBar1");
}

void TForm1::ScrollBar2Change()
{
    ForwardEventOf("ScrollBar2");
}

void TForm1::ScrollBar3Change()
{
    ForwardEventOf("ScrollBar3");
}

void TForm1::ScrollBar4Change()
{
    ForwardEventOf("ScrollBar4");
}

void TForm1::ScrollBar5Change()
{
    ForwardEventOf("ScrollBar5");
}

void TForm1::RadioButton1Click()
{
    ForwardEventOf("RadioButton1");
}

void TForm1::RadioButton2Click()
{
    ForwardEventOf("RadioButton2");
}

void TForm1::RadioButton3Click()
{
    ForwardEventOf("RadioButton3");
}

void TForm1::RadioButton4Click()
{
    ForwardEventOf("RadioButton4");
}

void TForm1::RadioButton5Click()
{
    ForwardEventOf("RadioButton5");
}

void TForm1::RadioButton6Click()
{
    ForwardEventOf("RadioButton6");
}

void TForm1::RadioButton7Click()
{
    ForwardEventOf("RadioButton7");
}

void TForm1::RadioButton8Click()
{
    ForwardEventOf("RadioButton8");
}

void TForm1::RadioButton9Click()
{
    ForwardEventOf("RadioButton9");
}

void TForm1::RadioButton10Click()
{
    ForwardEventOf("RadioButton10");
}

void TForm1::RadioButton11Click()
{
    ForwardEventOf("RadioButton11");
}

void TForm1::RadioButton12Click()
{
    ForwardEventOf("RadioButton12");
}

void TForm1::RadioButton13Click()
{
    ForwardEventOf("RadioButton13");
}

void TForm1::RadioButton15Click()
{
    ForwardEventOf("RadioButton15");
}

void TForm1::Button1Click()
{
    ForwardEventOf("Button1");
}

void TForm1::Button2Click()
{
    ForwardEventOf("Button2");
}

void TForm1::Button3Click()
{
    ForwardEventOf("Button3");
}

void TForm1::Button4Click()
{
    ForwardEventOf("Button4");
}

void TForm1::Button5Click()
{
    ForwardEventOf("Button5");
}

void TForm1::Button6Click()
{
    ForwardEventOf("Button6");
}

void TForm1::Button7Click()
{
    ForwardEventOf("Button7");
}

void TForm1::Button8Click()
{
    ForwardEventOf("Button8");
}

void TForm1::Button9Click()
{
    ForwardEventOf("Button9");
}

void TForm1::Button10Click()
{
    ForwardEventOf("Button10");
}

void TForm1::Button11Click()
{
    ForwardEventOf("Button11");
}

void TForm1::Button12Click()
{
    ForwardEventOf("Button12");
}

} // namespace sw
