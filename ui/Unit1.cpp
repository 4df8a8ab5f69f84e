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
#include "diagram/CurveOverlay.h"
#include "model/OrbitModel.h"
#include "program/MeasurementGrid.h"
#include "program/Program.h"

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

TForm1::TForm1(QWidget* parent) : QWidget(parent)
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
    Image1->SetPicture(diagram);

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


namespace {

// The decimal separator of the user's locale, for readouts and table texts.
std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

QColor ColourOf(Rgb colour)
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
    return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                  picture.Height(), static_cast<qsizetype>(picture.BytesPerLine()),
                  QImage::Format_RGB32);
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
    exportBitmap_ = BitmapOf(Image1->Picture(), Image1->width() - 40, Image1->height());
    screenBitmap_ = QImage(1040, 740, QImage::Format_RGB32);
    screenBitmap_.fill(Qt::white);

    program_ = std::make_unique<Program>(PixelsOf(Image1->Picture()), DecimalSeparator());
    pictureView_ = SharedView(program_->DiagramPicture());
    overlayView_ = SharedView(program_->OverlayBitmap());
    backgroundView_ = SharedView(program_->BackgroundBitmap());
    Image1->SetPicture(pictureView_);

    // The controls show the designer's state: everything that differs from
    // it is shown once.
    shown_ = ProgramView{};
    shown_.Panel1Visible = !Panel1->isHidden();
    shown_.Panel3Visible = !Panel3->isHidden();
    shown_.Button6Visible = !Button6->isHidden();
    shown_.Button6Enabled = Button6->isEnabled();
    shown_.Button10Visible = !Button10->isHidden();
    shown_.PictureVersion = ~program_->View().PictureVersion;
    shown_.TableVersion = ~program_->View().TableVersion;
    shown_.Label4Caption = "\n"; // never a caption: Label4 is written
    shown_.Label9Caption = "\n";
    ShowState();
}

void TForm1::ForwardSlider(int32_t slider, const QScrollBar* control)
{
    if (closing_)
        return;
    program_->SetSlider(slider, control->value());
    ShowState();
}

void TForm1::ForwardRadio(int32_t radio)
{
    if (closing_)
        return;
    program_->ClickRadio(radio);
    ShowState();
}

void TForm1::ForwardButton(int32_t button)
{
    if (closing_)
        return;
    program_->ClickButton(button);
    ShowState();
    if (!program_->CurveDrawPending())
        return;
    // A panel has just been hidden: the area it uncovered is painted before
    // the curve goes over it. Whatever else was waiting runs now, to its end;
    // if that was "Ende", the bitmaps are gone and nothing is drawn.
    QCoreApplication::processEvents();
    if (closing_)
        return;
    program_->DrawCurveOverlay();
    ShowState();
}

void TForm1::ShowState()
{
    const ProgramView& view = program_->View();

    // The sliders: the suggestion moves them. Each one reports its change to
    // the Program, which already stands there and does nothing.
    QScrollBar* const sliders[] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5};
    for (std::size_t i = 0; i < std::size(sliders); ++i) {
        if (sliders[i]->value() != view.Sliders[i])
            sliders[i]->setValue(view.Sliders[i]);
    }

    ReadoutEdit* const readouts[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    for (std::size_t i = 0; i < std::size(readouts); ++i)
        ShowReadout(readouts[i], view.Readouts[i]);
    ShowReadout(Edit8, view.Edit8);

    if (view.Label4Caption != shown_.Label4Caption || view.Label4Colour != shown_.Label4Colour) {
        SetColor(Label4, QPalette::WindowText, ColourOf(view.Label4Colour));
        Label4->setText(QString::fromUtf8(view.Label4Caption));
        UpdateMassNames();
    }
    if (view.Label9Caption != shown_.Label9Caption) {
        Label9->setText(QString::fromUtf8(view.Label9Caption));
        DescribeDiagram();
    }

    if (QAbstractButton* radio = PlanetGroup->button(view.CheckedRadio); radio && !radio->isChecked())
        radio->setChecked(true);

    // Exactly the selected planet's card; until a planet is chosen the cards
    // keep the designer's visibility.
    if (!view.InfoCard.empty() && view.InfoCard != shown_.InfoCard) {
        for (PictureBox* card : {Image2, Image3, Image4, Image5, Image6, Image8, Image10, Image11,
                                 Image9, Image12, Image13, Image14, Image15})
            card->setVisible(card->objectName() == QLatin1String(view.InfoCard.c_str()));
    }

    if (view.Button6Enabled != shown_.Button6Enabled)
        Button6->setEnabled(view.Button6Enabled);
    if (view.Panel1Visible != shown_.Panel1Visible)
        Panel1->setVisible(view.Panel1Visible);
    if (view.Panel3Visible != shown_.Panel3Visible)
        Panel3->setVisible(view.Panel3Visible);
    if (view.Button6Visible != shown_.Button6Visible)
        Button6->setVisible(view.Button6Visible);
    if (view.Button10Visible != shown_.Button10Visible)
        Button10->setVisible(view.Button10Visible);

    // A new diagram picture (a selection) also wipes the curve (PictureChanged).
    if (view.PictureVersion != shown_.PictureVersion)
        Image1->SetPicture(pictureView_);
    if (view.TableVersion != shown_.TableVersion || view.TableResets != shown_.TableResets)
        ShowTable();
    ShowCurve();

    shown_ = view;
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

void TForm1::ScrollBar1Change()
{
    ForwardSlider(1, ScrollBar1);
}

void TForm1::ScrollBar2Change()
{
    ForwardSlider(2, ScrollBar2);
}

void TForm1::ScrollBar3Change()
{
    ForwardSlider(3, ScrollBar3);
}

void TForm1::ScrollBar4Change()
{
    ForwardSlider(4, ScrollBar4);
}

void TForm1::ScrollBar5Change()
{
    ForwardSlider(5, ScrollBar5);
}

// The fourteen radio buttons run the selection sequence for their entries.

void TForm1::RadioButton1Click()
{
    ForwardRadio(1);
}

void TForm1::RadioButton2Click()
{
    ForwardRadio(2);
}

void TForm1::RadioButton3Click()
{
    ForwardRadio(3);
}

void TForm1::RadioButton4Click()
{
    ForwardRadio(4);
}

void TForm1::RadioButton5Click()
{
    ForwardRadio(5);
}

void TForm1::RadioButton6Click()
{
    ForwardRadio(6);
}

void TForm1::RadioButton7Click()
{
    ForwardRadio(7);
}

void TForm1::RadioButton8Click()
{
    ForwardRadio(8);
}

void TForm1::RadioButton9Click()
{
    ForwardRadio(9);
}

void TForm1::RadioButton10Click()
{
    ForwardRadio(10);
}

void TForm1::RadioButton11Click()
{
    ForwardRadio(11);
}

void TForm1::RadioButton12Click()
{
    ForwardRadio(12);
}

void TForm1::RadioButton13Click()
{
    ForwardRadio(13);
}

void TForm1::RadioButton15Click()
{
    ForwardRadio(15);
}

void TForm1::Button1Click()
{
    // "Kurve --> aus".
    ForwardButton(1);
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
    program_->ClickButton(2);
    overlayView_ = QImage();
    backgroundView_ = QImage();
    exportBitmap_ = QImage();
    screenBitmap_ = QImage();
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
    // "Info".
    ForwardButton(5);
}

void TForm1::Button6Click()
{
    // "Daten ".
    ForwardButton(6);
}

void TForm1::Button7Click()
{
    // "Vorschlag für Kurvenanpassung".
    ForwardButton(7);
}

void TForm1::Button8Click()
{
    // "X": as "Diagramm".
    ForwardButton(8);
}

void TForm1::Button9Click()
{
    // "Kurve --> dünn".
    ForwardButton(9);
}

void TForm1::Button10Click()
{
    // "Diagramm".
    ForwardButton(10);
}

void TForm1::Button11Click()
{
    // "Kurve --> fett".
    ForwardButton(11);
}

void TForm1::Button12Click()
{
    // "zum Programm".
    ForwardButton(12);
}

} // namespace sw
