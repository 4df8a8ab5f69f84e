#include "Unit1.h"

#include "ApplicationSetup.h"
#include "AutoSizeLabel.h"
#include "BevelPanel.h"
#include "ClipboardExport.h"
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
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "diagram/MeasurementPlot.h"
#include "diagram/MeasurementTableFormat.h"
#include "model/OrbitModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <initializer_list>
#include <iterator>
#include <string>

namespace sw {

namespace {

// Colours of the layout (RGB).
const QColor WindowColor(89, 89, 89); // window background
const QColor GroupColor(65, 65, 65);  // groups, data panel, info panel
const QColor GroupCaptionColor(151, 255, 255);
const QColor DiagramColor(238, 238, 238); // diagram picture, title label
const QColor White(255, 255, 255);        // label and radio button text
const QColor Black(0, 0, 0);              // readouts, table, title label text
const QColor Aqua(0, 255, 255);           // "keine Daten"
const QColor Navy(0, 0, 128);             // sum-of-squares readout text
const QColor Silver(192, 192, 192);       // sum-of-squares readout background

// The bundled substitute for "MS Sans Serif" at a character height in
// pixels: 11 px (8 pt), 13 px (10 pt), 16 px (12 pt).
QFont SansFont(int pixels, bool bold)
{
    QFont font(Assets::SansFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// Group captions: the rounded face, 15 px (11 pt), italic.
QFont GroupCaptionFont()
{
    QFont font(Assets::RoundedFamily());
    font.setPixelSize(15);
    font.setBold(false);
    font.setItalic(true);
    return font;
}

// The platform's palette with every role set, so a standard control keeps
// the system's look whatever colours its parents have.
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

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        palette.setColor(static_cast<QPalette::ColorGroup>(g), role, color);
    widget->setPalette(palette);
}

template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

EtchedGroupBox* MakeGroup(QWidget* parent, const char* name, const QRect& bounds,
                          const QString& caption)
{
    auto* group =
        Named(new EtchedGroupBox(caption, GroupCaptionFont(), GroupCaptionColor, parent), name);
    SetColor(group, QPalette::Window, GroupColor);
    group->setGeometry(bounds);
    return group;
}

// A label at (x, y) with the given height; its width follows the caption.
AutoSizeLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, int height,
                         const QString& caption, const QFont& font, const QColor& text)
{
    auto* label = Named(new AutoSizeLabel(caption, x, y, height, font, parent), name);
    SetColor(label, QPalette::WindowText, text);
    SetColor(label, QPalette::Window, parent->palette().color(QPalette::Window));
    return label;
}

QScrollBar* MakeSlider(QWidget* parent, const char* name, const QRect& bounds, int min, int max,
                       int position, int arrowStep, int pageStep)
{
    auto* slider = Named(new Slider(parent), name);
    slider->setPalette(SystemPalette());
    slider->setRange(min, max);
    slider->setValue(position);
    slider->setSingleStep(arrowStep);
    slider->setPageStep(pageStep);
    slider->setTracking(true);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setGeometry(bounds);
    return slider;
}

ReadoutEdit* MakeReadout(QWidget* parent, const char* name, const QRect& bounds, const QFont& font,
                         const QColor& text = Black, const QColor& background = White)
{
    return Named(new ReadoutEdit(bounds, font, text, background, parent), name);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QRect& bounds,
                        const QString& caption, const QColor& text = White)
{
    auto* radio = Named(new QRadioButton(caption, parent), name);
    radio->setPalette(SystemPalette());
    SetColor(radio, QPalette::Window, GroupColor);
    SetColor(radio, QPalette::WindowText, text);
    radio->setBackgroundRole(QPalette::Window);
    radio->setAutoFillBackground(true);
    radio->setFont(SansFont(13, true));
    radio->setGeometry(bounds);
    return radio;
}

template <typename Button = PushButton>
Button* MakeButton(QWidget* parent, const char* name, const QRect& bounds, const QString& caption,
                   const QFont& font)
{
    auto* button = Named(new Button(caption, parent), name);
    button->setPalette(SystemPalette());
    button->setFont(font);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(bounds);
    return button;
}

PictureBox* MakePicture(QWidget* parent, const char* name, const QRect& bounds)
{
    return Named(new PictureBox(Assets::Picture(QString::fromLatin1(name)), bounds, parent), name);
}

// Pictures, labels and the paint box lie beneath the controls that are
// windows of their own; among themselves they keep the given painting order
// (the first is painted first).
void StackBeneath(std::initializer_list<QWidget*> paintingOrder)
{
    for (auto it = std::rbegin(paintingOrder); it != std::rend(paintingOrder); ++it)
        (*it)->lower();
}

// A picture's pixels drawn at (0, 0) into the pixel buffer, clipped; what
// it does not cover keeps its pixels.
void CopyPixels(const QImage& picture, PixelImage& target)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(source.width(), static_cast<int>(target.Width()));
    for (int y = 0; y < std::min(source.height(), static_cast<int>(target.Height())); ++y) {
        const auto* from = reinterpret_cast<const Rgb*>(source.constScanLine(y));
        Rgb* to = target.Line(y);
        for (int x = 0; x < width; ++x)
            to[x] = from[x] | 0xff000000u;
    }
}

// QImages on a pixel buffer, without copying: one that draws into it and one
// that only reads it. The buffer must stay in place while they live.
QImage WritableView(PixelImage& pixels)
{
    return QImage(reinterpret_cast<uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.BytesPerLine()), QImage::Format_RGB32);
}

QImage ReadOnlyView(const PixelImage& pixels)
{
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.BytesPerLine()), QImage::Format_RGB32);
}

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

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), model_(std::make_unique<OrbitModel>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sternwippe"));
    setWindowIcon(ProgramIcon());
    setFont(SansFont(11, false));
    SetColor(this, QPalette::Window, WindowColor);
    SetColor(this, QPalette::WindowText, White);

    CreateClientArea();
    CreateDiagram();
    CreateParameterGroup();
    CreateResultGroup();
    CreatePlanetGroup();
    CreateControlGroup();
    CreateDataPanel();
    CreateClipboardGroup();
    CreateInfoPanel();
    CreateTitlePanel();
    ApplyStackingOrder();
    ApplyTabOrder();
    ApplyAccessibleNames();
    ConnectEvents();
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

    ScrollBox = Named(new QScrollArea(this), "ScrollBox");
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox->horizontalScrollBar()->setPalette(SystemPalette());
    ScrollBox->verticalScrollBar()->setPalette(SystemPalette());
    SetColor(ScrollBox->viewport(), QPalette::Window, WindowColor);
    ScrollBox->viewport()->setAutoFillBackground(true);
    frame->addWidget(ScrollBox);

    Client = Named(new QWidget, "Client");
    Client->setMinimumSize(ClientWidth, ClientHeight);
    SetColor(Client, QPalette::Window, WindowColor);
    Client->setAutoFillBackground(true);
    ScrollBox->setWidget(Client);
}

void TForm1::CreateDiagram()
{
    Image1 = MakePicture(Client, "Image1", {8, 8, 740, 500});
    QImage diagram = Image1->Picture();
    if (diagram.isNull()) {
        // Without its picture the diagram still needs a surface to draw on.
        diagram = QImage(740, 500, QImage::Format_RGB32);
        diagram.fill(DiagramColor);
    }
    if (diagram.format() != QImage::Format_RGB32)
        diagram = diagram.convertToFormat(QImage::Format_RGB32);
    diagram_ = PixelImage(diagram.width(), diagram.height(), DiagramColor.rgb());
    CopyPixels(diagram, diagram_);
    Image1->SetPicture(WritableView(diagram_));

    // Over the diagram's columns 40 to 737 and all its rows.
    PaintBox1 = Named(new PaintBox({48, 8, 698, 500}, Client), "PaintBox1");
}

void TForm1::CreateParameterGroup()
{
    GroupBox1 = MakeGroup(Client, "GroupBox1", {8, 512, 740, 193}, QStringLiteral(" Parameter "));
    QWidget* g = GroupBox1;
    const QFont caption = SansFont(13, true);
    const QFont unit = SansFont(11, false);
    const QFont readout = SansFont(11, true);

    Label3 = MakeLabel(g, "Label3", 32, 25, 16, QStringLiteral("Umlaufzeit  T"), caption, White);
    Label12 = MakeLabel(g, "Label12", 128, 27, 13, QStringLiteral("( Tage )"), unit, White);
    ScrollBar3 = MakeSlider(g, "ScrollBar3", {208, 29, 409, 12}, 100, 120000, 4000, 1, 100);
    Edit3 = MakeReadout(g, "Edit3", {632, 26, 65, 19}, readout);

    Label4 = MakeLabel(g, "Label4", 32, 57, 16, QStringLiteral("Planetenmasse "), caption, White);
    Label13 = MakeLabel(g, "Label13", 144, 59, 13, QStringLiteral("(  MJupiter )"), unit, White);
    Label4->SetCoveredLabel(Label13);
    ScrollBar4 = MakeSlider(g, "ScrollBar4", {208, 61, 409, 12}, 100, 15000, 1000, 1, 10);
    Edit4 = MakeReadout(g, "Edit4", {632, 58, 65, 19}, readout);

    Label1 = MakeLabel(g, "Label1", 32, 89, 16, QStringLiteral("Exzentrizität"), caption, White);
    ScrollBar1 = MakeSlider(g, "ScrollBar1", {208, 93, 409, 12}, 0, 950, 0, 1, 10);
    Edit1 = MakeReadout(g, "Edit1", {632, 90, 65, 19}, readout);

    Label2 =
        MakeLabel(g, "Label2", 32, 121, 16, QStringLiteral("Periastronwinkel"), caption, White);
    Label11 = MakeLabel(g, "Label11", 152, 123, 13, QStringLiteral("( Grad )"), unit, White);
    ScrollBar2 = MakeSlider(g, "ScrollBar2", {208, 125, 409, 12}, 0, 3600, 0, 1, 10);
    Edit2 = MakeReadout(g, "Edit2", {632, 122, 65, 19}, readout);

    Label5 = MakeLabel(g, "Label5", 32, 153, 16, QStringLiteral("Offset - Zeit"), caption, White);
    ScrollBar5 = MakeSlider(g, "ScrollBar5", {208, 157, 409, 12}, -900000, 600000, 0, 200, 1000);

    // The time offset's position as text; never shown.
    Edit8 = Named(new QLineEdit(QStringLiteral("Edit8"), g), "Edit8");
    Edit8->setPalette(SystemPalette());
    SetColor(Edit8, QPalette::Text, Black);
    Edit8->setFont(SansFont(13, true));
    Edit8->setGeometry(624, 160, 97, 24);
    Edit8->hide();
}

void TForm1::CreateResultGroup()
{
    GroupBox2 =
        MakeGroup(Client, "GroupBox2", {752, 512, 265, 193}, QStringLiteral(" Ergebnisse "));
    QWidget* g = GroupBox2;
    const QFont caption = SansFont(13, true);
    const QFont readout = SansFont(11, true);

    Label8 = MakeLabel(g, "Label8", 16, 25, 16, QStringLiteral("Summe der Abweichungsquadrate"),
                       caption, White);
    Edit7 = MakeReadout(g, "Edit7", {72, 45, 105, 26}, SansFont(16, true), Navy, Silver);
    Label6 = MakeLabel(g, "Label6", 40, 89, 16, QStringLiteral("große Halbachse (in AU)"), caption,
                       White);
    Edit6 = MakeReadout(g, "Edit6", {88, 108, 73, 19}, readout);
    Label7 = MakeLabel(g, "Label7", 16, 140, 16, QStringLiteral("Geschwindigkeitsamplitude (m/s)"),
                       caption, White);
    Edit5 = MakeReadout(g, "Edit5", {88, 160, 73, 19}, readout);
}

void TForm1::CreatePlanetGroup()
{
    GroupBox3 =
        MakeGroup(Client, "GroupBox3", {752, 176, 265, 332}, QStringLiteral(" Exoplaneten "));
    QWidget* g = GroupBox3;
    const QFont caption = SansFont(13, true);

    Label10 = MakeLabel(g, "Label10", 72, 24, 16, QStringLiteral("Jupiterähnlich"), caption, White);
    RadioButton1 = MakeRadio(g, "RadioButton1", {16, 52, 113, 17}, QStringLiteral("Kepler 5b"));
    RadioButton2 = MakeRadio(g, "RadioButton2", {144, 52, 113, 17}, QStringLiteral("HD 17156 b"));
    RadioButton3 = MakeRadio(g, "RadioButton3", {16, 78, 113, 17}, QStringLiteral("XO-3b"));
    RadioButton4 = MakeRadio(g, "RadioButton4", {144, 78, 113, 17}, QStringLiteral("Corot-10b"));
    RadioButton6 = MakeRadio(g, "RadioButton6", {16, 104, 113, 17}, QStringLiteral("HAT-P-14b"));
    RadioButton7 = MakeRadio(g, "RadioButton7", {144, 104, 105, 17}, QStringLiteral("HAT-P-2b"));
    RadioButton8 = MakeRadio(g, "RadioButton8", {16, 130, 113, 17}, QStringLiteral("HD 80606"));
    RadioButton9 = MakeRadio(g, "RadioButton9", {144, 130, 97, 17}, QStringLiteral("Corot-9b"));

    Label14 = MakeLabel(g, "Label14", 88, 168, 16, QStringLiteral("Erdähnlich"), caption, White);
    RadioButton10 =
        MakeRadio(g, "RadioButton10", {16, 196, 113, 17}, QStringLiteral("Proxima C.-b"));
    RadioButton11 =
        MakeRadio(g, "RadioButton11", {144, 196, 105, 17}, QStringLiteral("Gliese 581 c"));
    RadioButton12 = MakeRadio(g, "RadioButton12", {16, 220, 113, 17}, QStringLiteral("HD 85512 b"));
    RadioButton15 =
        MakeRadio(g, "RadioButton15", {144, 220, 113, 17}, QStringLiteral("Gliese 686 b"));
    RadioButton13 = MakeRadio(g, "RadioButton13", {16, 244, 113, 17}, QStringLiteral("LHS 1140 b"));
    RadioButton5 =
        MakeRadio(g, "RadioButton5", {144, 244, 113, 17}, QStringLiteral("keine Daten"), Aqua);

    // One exclusive group; "keine Daten" is selected as laid out, before any
    // handler is connected.
    PlanetGroup = Named(new QButtonGroup(this), "PlanetGroup");
    PlanetGroup->setExclusive(true);
    const std::initializer_list<std::pair<QRadioButton*, int>> entries = {
        {RadioButton1, 1},   {RadioButton2, 2},   {RadioButton3, 3},   {RadioButton4, 4},
        {RadioButton5, 5},   {RadioButton6, 6},   {RadioButton7, 7},   {RadioButton8, 8},
        {RadioButton9, 9},   {RadioButton10, 10}, {RadioButton11, 11}, {RadioButton12, 12},
        {RadioButton13, 13}, {RadioButton15, 15}};
    for (const auto& [radio, id] : entries)
        PlanetGroup->addButton(radio, id);
    RadioButton5->setChecked(true);

    Button6 =
        MakeButton(g, "Button6", {16, 288, 97, 24}, QStringLiteral("Daten "), SansFont(13, true));
    Button10 = MakeButton(g, "Button10", {16, 288, 97, 25}, QStringLiteral("Diagramm"),
                          SansFont(13, true));
    Button10->hide();
    Button7 = MakeButton<WrapButton>(g, "Button7", {128, 282, 121, 33},
                                     QStringLiteral("Vorschlag für Kurvenanpassung"),
                                     SansFont(11, false));
}

void TForm1::CreateControlGroup()
{
    GroupBox4 = MakeGroup(Client, "GroupBox4", {752, 8, 265, 97}, QStringLiteral(" Steuerung "));
    QWidget* g = GroupBox4;
    Button1 = MakeButton(g, "Button1", {24, 24, 105, 17}, QStringLiteral("Kurve --> aus"),
                         SansFont(11, true));
    Button9 = MakeButton(g, "Button9", {24, 48, 105, 17}, QStringLiteral("Kurve --> dünn"),
                         SansFont(11, true));
    Button11 = MakeButton(g, "Button11", {24, 72, 105, 17}, QStringLiteral("Kurve --> fett"),
                          SansFont(11, true));
    Button5 =
        MakeButton(g, "Button5", {168, 24, 73, 25}, QStringLiteral("Info"), SansFont(13, true));
    Button2 =
        MakeButton(g, "Button2", {168, 64, 73, 25}, QStringLiteral("Ende"), SansFont(13, true));
}

void TForm1::CreateClipboardGroup()
{
    GroupBox5 =
        MakeGroup(Client, "GroupBox5", {752, 107, 265, 65}, QStringLiteral(" Zwischenspeicher "));
    QWidget* g = GroupBox5;
    Button3 =
        MakeButton(g, "Button3", {18, 29, 103, 20}, QStringLiteral("Diagramm"), SansFont(11, true));
    Button4 = MakeButton(g, "Button4", {138, 29, 103, 20}, QStringLiteral("Oberfäche"),
                         SansFont(11, true));
}

void TForm1::CreateDataPanel()
{
    Panel1 = Named(new BevelPanel(BevelPanel::Bevel::Raised, GroupColor, Client), "Panel1");
    Panel1->setGeometry(8, 8, 740, 500);
    QWidget* p = Panel1;

    // The info cards at (168, 16), in painting order: where several are
    // visible, the later one is seen.
    const auto card = [p](const char* name, int height, bool visible) {
        PictureBox* picture = MakePicture(p, name, {168, 16, 445, height});
        picture->setVisible(visible);
        return picture;
    };
    Image2 = card("Image2", 161, true);
    Image3 = card("Image3", 161, true);
    Image4 = card("Image4", 161, true);
    Image5 = card("Image5", 161, true);
    Image6 = card("Image6", 161, true);
    Image8 = card("Image8", 161, true);
    Image10 = card("Image10", 159, false);
    Image11 = card("Image11", 160, false);
    Image9 = card("Image9", 160, true);
    Image12 = card("Image12", 160, true);
    Image13 = card("Image13", 160, true);
    Image14 = card("Image14", 160, true);
    Image15 = card("Image15", 160, false);

    StringGrid1 = Named(new StringGrid({40, 89, 184, 105}, 186, 24, p), "StringGrid1");
    StringGrid1->setPalette(SystemPalette());
    SetColor(StringGrid1, QPalette::Text, Black);
    SetColor(StringGrid1, QPalette::ButtonText, Black);
    StringGrid1->setFont(SansFont(13, false));
    StringGrid1->setGeometry(168, 184, 445, 300);

    Button8 = MakeButton(p, "Button8", {704, 8, 25, 25}, QStringLiteral("X"), SansFont(13, true));
    Panel1->hide();
}

void TForm1::CreateInfoPanel()
{
    Panel3 = Named(new BevelPanel(BevelPanel::Bevel::Raised, GroupColor, Client), "Panel3");
    Panel3->setGeometry(8, 8, 1017, 697);
    QWidget* p = Panel3;
    Image7 = MakePicture(p, "Image7", {8, 8, 1000, 650});
    Button12 = MakeButton(p, "Button12", {448, 664, 153, 25}, QStringLiteral("zum Programm"),
                          SansFont(13, true));
    Label15 = MakeLabel(p, "Label15", 776, 668, 13,
                        QStringLiteral("Sternwippe – Lernprogramm Exoplaneten"),
                        SansFont(11, false), White);
}

void TForm1::CreateTitlePanel()
{
    Panel2 = Named(new BevelPanel(BevelPanel::Bevel::None, SystemColors::ButtonFace(), Client),
                   "Panel2");
    Panel2->setGeometry(320, 16, 121, 25);
    // Grows to the right with the title; the panel cuts it at its edge.
    Label9 = MakeLabel(Panel2, "Label9", 0, 2, 16, QString(), SansFont(13, true), Black);
    SetColor(Label9, QPalette::Window, DiagramColor);
}

void TForm1::ApplyStackingOrder()
{
    // The window's own controls, bottom to top.
    const std::initializer_list<QWidget*> bottomToTop = {GroupBox1, GroupBox2, GroupBox3, GroupBox4,
                                                         Panel1,    GroupBox5, Panel3,    Panel2};
    for (QWidget* w : bottomToTop)
        w->raise();
    StackBeneath({Image1, PaintBox1});
    StackBeneath({Label3, Label12, Label13, Label4, Label1, Label2, Label11, Label5});
    StackBeneath({Label8, Label6, Label7});
    StackBeneath({Label10, Label14});
    StackBeneath({Image2, Image3, Image4, Image5, Image6, Image8, Image10, Image11, Image9, Image12,
                  Image13, Image14, Image15});
    StackBeneath({Image7, Label15});
}

void TForm1::ApplyTabOrder()
{
    // Each parent's controls by their tab value; groups and panels hand the
    // focus on to their children, in the window's order GroupBox1 (0),
    // GroupBox2, GroupBox3, GroupBox4, Panel1, Panel3, GroupBox5 (6).
    const std::initializer_list<QWidget*> order = {
        // GroupBox1
        ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, Edit1, Edit2, Edit3, Edit4,
        Edit8,
        // GroupBox2
        Edit6, Edit7, Edit5,
        // GroupBox3
        RadioButton1, RadioButton2, RadioButton3, RadioButton4, Button6, RadioButton5, RadioButton6,
        RadioButton7, RadioButton8, RadioButton9, Button10, RadioButton10, RadioButton11, Button7,
        RadioButton12, RadioButton15, RadioButton13,
        // GroupBox4
        Button1, Button2, Button5, Button9, Button11,
        // Panel1
        StringGrid1, Button8,
        // Panel3
        Button12,
        // GroupBox5
        Button3, Button4};
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    // Of the radio buttons only the selected one is a tab stop.
    for (QAbstractButton* radio : PlanetGroup->buttons())
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

namespace {

void Name(QWidget* widget, const QString& name)
{
    widget->setAccessibleName(name);
}

} // namespace

void TForm1::ApplyAccessibleNames()
{
    // Groups, by their captions without the framing blanks.
    for (EtchedGroupBox* group : {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        Name(group, group->title().trimmed());

    // Sliders and their readouts, after the captions beside them.
    const QString period = QStringLiteral("Umlaufzeit T (Tage)");
    const QString eccentricity = QStringLiteral("Exzentrizität");
    const QString angle = QStringLiteral("Periastronwinkel (Grad)");
    Name(ScrollBar3, period);
    Name(Edit3, period);
    Name(ScrollBar1, eccentricity);
    Name(Edit1, eccentricity);
    Name(ScrollBar2, angle);
    Name(Edit2, angle);
    Name(ScrollBar5, QStringLiteral("Offset-Zeit"));
    UpdateMassNames();

    // The results.
    Name(Edit7, QStringLiteral("Summe der Abweichungsquadrate"));
    Name(Edit6, QStringLiteral("große Halbachse (in AU)"));
    Name(Edit5, QStringLiteral("Geschwindigkeitsamplitude (m/s)"));

    // Radio buttons by their captions.
    for (QAbstractButton* radio : PlanetGroup->buttons())
        Name(radio, radio->text().trimmed());

    // Push buttons: the caption, where it says what the button does; the
    // arrows of the curve buttons are not read out.
    Name(Button1, QStringLiteral("Kurve aus"));
    Name(Button9, QStringLiteral("Kurve dünn"));
    Name(Button11, QStringLiteral("Kurve fett"));
    Name(Button5, QStringLiteral("Info"));
    Name(Button2, QStringLiteral("Ende"));
    Name(Button3, QStringLiteral("Diagramm in die Zwischenablage"));
    Name(Button4, QStringLiteral("Oberfläche in die Zwischenablage"));
    Name(Button6, QStringLiteral("Daten"));
    Name(Button10, QStringLiteral("Diagramm"));
    Name(Button7, QStringLiteral("Vorschlag für Kurvenanpassung"));
    Name(Button8, QStringLiteral("Daten schließen"));
    Name(Button12, QStringLiteral("zum Programm"));

    // The diagram, the table and the explanatory page.
    Name(Image1, QStringLiteral("Diagramm: Radialgeschwindigkeit (m/s) über der Zeit (Tage)"));
    Name(PaintBox1, QStringLiteral("Diagramm: Messwerte und Geschwindigkeitskurve"));
    Name(StringGrid1, QStringLiteral("Messwerte"));
    Name(Image7,
         QStringLiteral("Erklärung: Kurvenanpassung mit der Radialgeschwindigkeitsmethode"));
    Name(Panel2, QStringLiteral("Planet"));
}

void TForm1::UpdateMassNames()
{
    // Label4 alone when its padded caption covers Label13, otherwise both:
    // "Planetenmasse" with "(  MJupiter )" reads "Planetenmasse (MJupiter)".
    QString name = Label4->text().simplified();
    const bool covered = Label4->geometry().right() >= Label13->geometry().right();
    if (!covered) {
        QString unit = Label13->text().simplified();
        unit.replace(QStringLiteral("( "), QStringLiteral("("))
            .replace(QStringLiteral(" )"), QStringLiteral(")"));
        name += QLatin1Char(' ') + unit;
    }
    Name(ScrollBar4, name);
    Name(Edit4, name);
}

void TForm1::DescribeDiagram()
{
    const QString title = Label9->text().trimmed();
    const QString description =
        title.isEmpty() ? QStringLiteral("keine Daten") : QStringLiteral("Messwerte von ") + title;
    Image1->setAccessibleDescription(description);
    PaintBox1->setAccessibleDescription(description);
}

void TForm1::ConnectEvents()
{
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);

    // A radio button's handler runs only when it becomes selected; the
    // button's id in the group is its number.
    using Handler = void (TForm1::*)();
    static constexpr Handler PlanetHandlers[] = {nullptr,
                                                 &TForm1::RadioButton1Click,
                                                 &TForm1::RadioButton2Click,
                                                 &TForm1::RadioButton3Click,
                                                 &TForm1::RadioButton4Click,
                                                 &TForm1::RadioButton5Click,
                                                 &TForm1::RadioButton6Click,
                                                 &TForm1::RadioButton7Click,
                                                 &TForm1::RadioButton8Click,
                                                 &TForm1::RadioButton9Click,
                                                 &TForm1::RadioButton10Click,
                                                 &TForm1::RadioButton11Click,
                                                 &TForm1::RadioButton12Click,
                                                 &TForm1::RadioButton13Click,
                                                 nullptr,
                                                 &TForm1::RadioButton15Click};
    for (QAbstractButton* radio : PlanetGroup->buttons()) {
        const int index = EntryIndexBySelector(radio->objectName().toStdString());
        entryOfRadio_.at(static_cast<std::size_t>(PlanetGroup->id(radio))) =
            index >= 0 ? &Entry(index) : nullptr;
    }
    connect(PlanetGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (QAbstractButton* radio = PlanetGroup->button(id))
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked && id >= 0 && id < static_cast<int>(std::size(PlanetHandlers)) &&
            PlanetHandlers[id])
            (this->*PlanetHandlers[id])();
    });

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);

    // A change of the diagram picture (a selection) removes the curve. The
    // curve is part of the window's state otherwise: PaintBox1 keeps it, so
    // hiding a panel, another window uncovering the diagram or restoring the
    // window from minimised paint it again instead of wiping it, as a paint
    // box that keeps nothing would (the curve would vanish from an unchanged
    // diagram until the next slider move).
    connect(Image1, &PictureBox::PictureChanged, PaintBox1, &PaintBox::Clear);
}

const QImage& TForm1::OverlayBitmap() const
{
    static const QImage released;
    return overlay_ ? overlayView_ : released;
}

const PlanetProfile& TForm1::EntryOf(QAbstractButton* radio) const
{
    const int id = radio ? PlanetGroup->id(radio) : -1;
    if (id >= 0 && id < static_cast<int>(entryOfRadio_.size()) &&
        entryOfRadio_[static_cast<std::size_t>(id)])
        return *entryOfRadio_[static_cast<std::size_t>(id)];
    return Entry(NoDataEntry);
}

const PlanetProfile& TForm1::SelectedEntry() const
{
    return EntryOf(PlanetGroup->checkedButton());
}

SliderPositions TForm1::Sliders() const
{
    return {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value(),
            ScrollBar5->value()};
}

namespace {

// The decimal separator of the user's locale, for readouts and table texts.
std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

// Font colour of Label4: white or yellow.
QColor CaptionColour(MassCaptionColour colour)
{
    return colour == MassCaptionColour::Yellow ? QColor(255, 255, 0) : White;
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

void TForm1::FormCreate()
{
    // 1.-4. The off-screen bitmaps, sized from Image1 (740 x 500).
    const QImage& diagram = Image1->Picture();
    overlay_ = std::make_unique<CurveOverlay>(diagram_);
    overlayView_ = ReadOnlyView(overlay_->Bitmap());
    backgroundBitmap_ = BitmapOf(diagram, Image1->width(), Image1->height());
    exportBitmap_ = BitmapOf(diagram, Image1->width() - 40, Image1->height());
    screenBitmap_ = QImage(1040, 740, QImage::Format_RGB32);
    screenBitmap_.fill(Qt::white);

    // 5. "keine Daten", as its radio button's handler selects it.
    SelectEntry(Entry(NoDataEntry));

    // 6. Double buffering: every widget paints through the window's
    // off-screen backing store.

    // 7. The table headers.
    StringGrid1->SetCell(1, 0, QStringLiteral("Zeit (Tage)"));
    StringGrid1->SetCell(2, 0, QStringLiteral("Radialgeschwindigkeit (m/s)"));
    StringGrid1->SetCell(3, 0, QStringLiteral("Messfehler (m/s)"));

    // 8. The info panel covers the layout until the user leaves it.
    Panel3->show();
}

void TForm1::SelectEntry(const PlanetProfile& entry)
{
    if (!entry.HasData) {
        // "keine Daten".
        SetColor(Label4, QPalette::WindowText, CaptionColour(entry.MassCaptionColor));
        Label4->setText(QString::fromUtf8(entry.MassCaption));
        UpdateMassNames();
        Panel1->hide();
        Panel3->hide();
        Edit7->setText(QString(10, QLatin1Char(' ')));
        Button6->setEnabled(false);
        model_->SelectEntry(entry);
        measurements_.Count = entry.PointCount;
        Label9->setText(QString::fromUtf8(entry.Title));
        DescribeDiagram();
        RestoreCleanDiagram();
        ShowMeasurements(entry);
        // The table keeps its row count.
        return;
    }

    // 1. The mass caption.
    SetColor(Label4, QPalette::WindowText, CaptionColour(entry.MassCaptionColor));
    Label4->setText(QString::fromUtf8(entry.MassCaption));
    UpdateMassNames();
    // 2. Exactly the entry's card; the data panel keeps its visibility.
    for (PictureBox* card : {Image2, Image3, Image4, Image5, Image6, Image8, Image10, Image11,
                             Image9, Image12, Image13, Image14, Image15})
        card->setVisible(card->objectName() == QLatin1String(entry.InfoCard));
    // 3. "Daten ".
    Button6->setEnabled(true);
    // 4. The model constants.
    model_->SelectEntry(entry);
    measurements_.Count = entry.PointCount;
    // 5. The title.
    Label9->setText(QString::fromUtf8(entry.Title));
    DescribeDiagram();
    // 6. The clean diagram (this also removes the curve).
    RestoreCleanDiagram();
    // 7. Axes, points and table rows.
    ShowMeasurements(entry);
    // 8. One header row and one row per point.
    StringGrid1->SetRowCount(entry.PointCount + 1);
}

void TForm1::ShowMeasurements(const PlanetProfile& entry)
{
    LoadMeasurementSet(entry, measurements_);
    ClearMeasurementTable();
    DrawAxes(diagram_, entry.Axes);
    Image1->PictureDrawn();
    if (!entry.HasData)
        return;
    PlotMeasurements(entry);
}

void TForm1::RestoreCleanDiagram()
{
    CopyPixels(backgroundBitmap_, diagram_);
    Image1->PictureDrawn();
}

void TForm1::ClearMeasurementTable()
{
    const QString empty;
    for (int row = 1; row < StringGrid1->RowCount(); ++row)
        for (int col = 0; col < StringGrid1->ColCount(); ++col)
            StringGrid1->SetCell(col, row, empty);
    StringGrid1->ScrollToTop();
}

void TForm1::PlotMeasurements(const PlanetProfile& entry)
{
    sw::PlotMeasurements(diagram_, measurements_, entry);
    Image1->PictureDrawn();
    // Rows beyond the current row count are kept by the table and show once
    // the selection has set the new count.
    const std::string separator = DecimalSeparator();
    for (int32_t k = 1; k <= measurements_.Count; ++k) {
        const MeasurementRowTexts row =
            FormatMeasurementRow(k, measurements_.Record(k), entry, separator);
        StringGrid1->SetCell(0, k, QString::fromStdString(row.Number));
        StringGrid1->SetCell(1, k, QString::fromStdString(row.Time));
        StringGrid1->SetCell(2, k, QString::fromStdString(row.Velocity));
        StringGrid1->SetCell(3, k, QString::fromStdString(row.Sigma));
    }
}

void TForm1::ApplySuggestion()
{
    // Each slider that moves runs its change handler, and with it the
    // pipeline, before the next one is set; a slider already in place runs
    // nothing.
    const auto& s = SelectedEntry().Suggestion;
    ScrollBar3->setValue(s[0]);
    ScrollBar4->setValue(s[1]);
    ScrollBar1->setValue(s[2]);
    ScrollBar2->setValue(s[3]);
    ScrollBar5->setValue(s[4]);
}

void TForm1::RecomputePipeline(Repaint variant)
{
    // 1.-3. The model step: orbit parameters, reset of the integration, the
    // curve with the fit (or the blank fit of "keine Daten").
    model_->Recompute(Sliders(), SelectedEntry(), measurements_, DecimalSeparator());
    const ParameterTexts& parameters = model_->ParameterReadouts;
    ShowReadout(Edit1, parameters.Edit1);
    ShowReadout(Edit2, parameters.Edit2);
    ShowReadout(Edit3, parameters.Edit3);
    ShowReadout(Edit4, parameters.Edit4);
    const CurveTexts& curve = model_->CurveReadouts;
    ShowReadout(Edit6, curve.Edit6);
    ShowReadout(Edit5, curve.Edit5);
    ShowReadout(Edit7, curve.Edit7);
    ++pipelineRuns_;

    // 4. The area a panel has just uncovered is painted before the curve goes
    // over it. Whatever else was waiting runs now, to its end; if that was
    // "Ende", the bitmaps are gone and nothing is drawn.
    if (variant == Repaint::First) {
        QCoreApplication::processEvents();
        if (closing_)
            return;
    }

    // 5.
    DrawCurveOverlay();
}

void TForm1::DrawCurveOverlay()
{
    // The overlay bitmap is painted in place, never copied: the next run
    // draws into the same buffer without allocating.
    overlay_->Draw(diagram_, model_->Curve, lineWidthMode_);
    PaintBox1->DrawBorrowed(-CurveOverlay::CurveOffset, 0, overlayView_);
}

void TForm1::ScrollBar1Change()
{
    if (closing_)
        return;
    RecomputePipeline(Repaint::Plain);
}

void TForm1::ScrollBar2Change()
{
    if (closing_)
        return;
    RecomputePipeline(Repaint::Plain);
}

void TForm1::ScrollBar3Change()
{
    if (closing_)
        return;
    RecomputePipeline(Repaint::Plain);
}

void TForm1::ScrollBar4Change()
{
    if (closing_)
        return;
    RecomputePipeline(Repaint::Plain);
}

void TForm1::ScrollBar5Change()
{
    if (closing_)
        return;
    Edit8->setText(QString::number(ScrollBar5->value()));
    RecomputePipeline(Repaint::Plain);
}

// The fourteen radio buttons run the selection sequence for their entries.

void TForm1::RadioButton1Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton1));
}

void TForm1::RadioButton2Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton2));
}

void TForm1::RadioButton3Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton3));
}

void TForm1::RadioButton4Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton4));
}

void TForm1::RadioButton5Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton5));
}

void TForm1::RadioButton6Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton6));
}

void TForm1::RadioButton7Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton7));
}

void TForm1::RadioButton8Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton8));
}

void TForm1::RadioButton9Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton9));
}

void TForm1::RadioButton10Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton10));
}

void TForm1::RadioButton11Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton11));
}

void TForm1::RadioButton12Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton12));
}

void TForm1::RadioButton13Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton13));
}

void TForm1::RadioButton15Click()
{
    if (!closing_)
        SelectEntry(EntryOf(RadioButton15));
}

void TForm1::Button1Click()
{
    // "Kurve --> aus": the paint box repaints at once without the curve;
    // nothing else changes.
    if (closing_)
        return;
    PaintBox1->Invalidate();
}

void TForm1::Button2Click()
{
    // "Ende": release the bitmaps, then close. Events still queued (a second
    // click, a held key, a pending slider change) find closing_ set and
    // return before they reach a bitmap.
    if (closing_)
        return;
    closing_ = true;
    PaintBox1->Clear();
    backgroundBitmap_ = QImage();
    exportBitmap_ = QImage();
    screenBitmap_ = QImage();
    overlayView_ = QImage();
    overlay_.reset();
    close();
}

void TForm1::Button3Click()
{
    // "Diagramm": what the window shows from PaintBox1's corner on, with the
    // velocity caption, onto the clipboard.
    if (closing_)
        return;
    exporter_->ExportDiagram(*Client, PaintBox1->geometry().topLeft(), Image1->Picture(),
                             exportBitmap_);
}

void TForm1::Button4Click()
{
    // "Oberfäche": GrabScreen(ScreenBitmap), then onto the clipboard.
    if (closing_)
        return;
    exporter_->ExportScreen(screenBitmap_);
}

void TForm1::Button5Click()
{
    // "Info": the info panel covers the layout; an open data panel stays open
    // beneath it.
    if (closing_)
        return;
    Panel3->show();
}

void TForm1::Button6Click()
{
    // "Daten ": the data panel opens over the diagram; nothing is recomputed.
    if (closing_)
        return;
    StringGrid1->SetRowCount(measurements_.Count + 1);
    Panel1->show();
    Button6->hide();
    Button10->show();
}

void TForm1::Button7Click()
{
    // "Vorschlag für Kurvenanpassung".
    if (closing_)
        return;
    ApplySuggestion();
}

void TForm1::Button8Click()
{
    // "X": as "Diagramm".
    Button10Click();
}

void TForm1::Button9Click()
{
    // "Kurve --> dünn".
    if (closing_)
        return;
    lineWidthMode_ = 1;
    RecomputePipeline(Repaint::Plain);
}

void TForm1::Button10Click()
{
    // "Diagramm": the data panel closes and the curve is drawn anew. After
    // "keine Daten" was chosen with the panel open, this brings back a
    // disabled "Daten ".
    if (closing_)
        return;
    Panel1->hide();
    Button10->hide();
    Button6->show();
    RecomputePipeline(Repaint::First);
}

void TForm1::Button11Click()
{
    // "Kurve --> fett".
    if (closing_)
        return;
    lineWidthMode_ = 2;
    RecomputePipeline(Repaint::Plain);
}

void TForm1::Button12Click()
{
    // "zum Programm": the info panel closes and the curve is drawn anew.
    if (closing_)
        return;
    Panel3->hide();
    RecomputePipeline(Repaint::First);
}

} // namespace sw
