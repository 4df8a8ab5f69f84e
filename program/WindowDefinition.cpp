/*
 * Describes the window as constant data and answers lookups on it. Small constexpr builders
 * (groups, labels, sliders, readouts, radio buttons, cards, buttons) fill the fields that controls
 * of one kind share, and controls that need more are written out in full in the table. The table
 * goes into a single constant definition, which Form1 hands out by reference. Places are relative
 * to the parent and come in pairs, one per arrangement, so a lookup in window coordinates climbs
 * the parent names and adds up the offsets. Nothing here changes at run time, so callers share no
 * mutable state.
 */
#include "program/WindowDefinition.h"

namespace sw {

namespace {

using K = ControlKind;
using V = ViewField;
namespace C = WindowColours;
namespace F = ControlFlags;

using Place = std::array<Bounds, ArrangementCount>;

// Bounds in the desktop and the compact arrangement.
constexpr Place At(Bounds desktop, Bounds compact)
{
    // The outer braces are the std::array, the inner ones its element list. The order must stay
    // that of the Arrangement enum (Desktop 0, Compact 1), because BoundsIn uses the enum's value
    // as the index into this array.
    return {{desktop, compact}};
}

// The index matters for fields that exist several times: a position in the sliders or readouts, or
// the number of an Entry for radio buttons and info cards. Fields that exist once, such as the
// title, leave it at 0.
constexpr FieldSpec Shows(ViewField field, int32_t index = 0)
{
    return {field, index};
}

// In the table a label in this font is 16 high and one in the Unit font 13. SliderLabel tells the
// two apart by that height, so font and height have to be changed together.
constexpr FontSpec Caption = Sans(13, true); // captions beside the sliders and results
constexpr FontSpec Unit = Sans(11, false);   // units beside the captions
constexpr FontSpec Value = Sans(11, true);   // readouts

// The compact column (CompactWidth = 390): the groups 382 wide at x = 4,
// in two columns of 175 inside (x = 12 and 195), each target 48 high.
namespace Column {
// 4 + 382 = 386, which leaves the same margin of 4 at the right of the 390 wide column.
inline constexpr int32_t GroupLeft = 4;
inline constexpr int32_t GroupWidth = 382;
// Relative to the group, not to the window. The left half covers 12 .. 187 and the right half 195
// .. 370, with a gap of 8 between them and 12 left over at the group's right edge.
inline constexpr int32_t Left = 12;
inline constexpr int32_t Right = 195;
inline constexpr int32_t Half = 175;
// Also the height of a slider in the compact column. Radio writes its row distance as a literal
// 48, so a larger target would make the radio rows overlap unless that distance grows too.
inline constexpr int32_t Target = 48;
// The sliders' rows: caption and readout, then the slider below, 84 apart.
constexpr int32_t SliderRow(int32_t row)
{
    // Row 0 starts at 24 and row 4 at 360. The last slider begins 28 lower, at 388, and ends at
    // 436, inside GroupBox1's compact height of 452; a sixth row would need a taller group and a
    // shift of everything below it.
    return 24 + 84 * row;
}
// A target in the left or right half of a group at this top.
constexpr Bounds InHalf(bool right, int32_t top)
{
    // InHalf(true, 78) gives {195, 78, 175, 48}. The caller picks the top; the button rows in
    // GroupBox4 use 26, 78 and 130, which leaves 4 between targets.
    return {right ? Right : Left, top, Half, Target};
}
} // namespace Column

// The caption must begin and end with one padding character: the accessible name drops both, so "
// Parameter " (11 characters) becomes "Parameter" through substr(1, 9). Without the padding the
// name would lose its first and last letter, and an empty caption would not compile in the table,
// since substr would start past its end.
constexpr ControlDefinition Group(std::string_view name, Place place, std::string_view caption)
{
    // Fields not named here keep the defaults of ControlDefinition: no parent, so a group lies
    // directly in the window, no tab stop and no event. The named fields must follow the order in
    // which the struct declares them, as C++20 requires for designated initialisers.
    return {.Name = name,
            .Kind = K::Group,
            .Place = place,
            .Caption = caption,
            .Font = GroupCaptionFont,
            .Text = C::GroupCaption,
            .Background = C::Group,
            .AccessibleName = caption.substr(1, caption.size() - 2)};
}

// A label at (left, top) on the desktop and (compactLeft, compactTop) in the
// compact column.
constexpr ControlDefinition Label(std::string_view name, std::string_view parent, int32_t left,
                                  int32_t top, int32_t height, std::string_view caption,
                                  FontSpec font, int32_t compactLeft, int32_t compactTop)
{
    // The width is 0 in both arrangements because a label follows its caption. The background
    // stays Inherited, so the parent's colour shows behind the white text.
    return {.Name = name,
            .Kind = K::Label,
            .Parent = parent,
            .Place = At({left, top, 0, height}, {compactLeft, compactTop, 0, height}),
            .Caption = caption,
            .Font = font,
            .Text = C::White};
}

// A slider's caption (and its unit) in the compact column: the desktop's
// distance between caption and unit, in the slider's row.
constexpr ControlDefinition SliderLabel(std::string_view name, int32_t left, int32_t top,
                                        int32_t height, std::string_view caption, FontSpec font,
                                        int32_t row)
{
    // Moving 20 to the left takes the desktop's caption column at 32 to 12, and Label12 from 128
    // to 108. A unit, recognised by its height of 13, sits 2 lower than a caption, as on the
    // desktop: in row 0 the caption lies at 28 and the unit at 30. Label4 repeats this formula in
    // the table by hand, since it also needs a view field and a label to cover.
    return Label(name, "GroupBox1", left, top, height, caption, font, left - 20,
                 Column::SliderRow(row) + 4 + (height == 13 ? 2 : 0));
}

// A radio button in the compact column's row and half.
constexpr ControlDefinition Radio(std::string_view name, Entry entry, Bounds bounds, int32_t row,
                                  bool right, std::string_view caption, int32_t tab,
                                  WindowColour text = C::White)
{
    // Rows 0 to 3 start at 46, 94, 142 and 190 and end at 238. Rows 4 to 6 start at 266, 314 and
    // 362, so the gap leaves room for the second heading, Label14 at 246, and the last row ends at
    // 410, above the buttons at 418. The same entry goes into the field shown and the event sent,
    // so the button that is checked and the choice it sends cannot drift apart.
    return {.Name = name,
            .Kind = K::Radio,
            .Parent = "GroupBox3",
            .Place =
                At(bounds, Column::InHalf(right, row < 4 ? 46 + 48 * row : 266 + 48 * (row - 4))),
            .Caption = caption,
            .Font = Sans(13, true),
            .Text = text,
            .Background = C::Group,
            .TabIndex = tab,
            .AccessibleName = caption,
            .Shows = Shows(V::CheckedEntry, static_cast<int32_t>(entry)),
            .Event = Sends(entry)};
}

// The info cards lie above the table, at the panel's width in the compact
// column (the picture keeps its proportions).
constexpr ControlDefinition Card(std::string_view name, Entry entry, int32_t height, bool shown)
{
    // The height is multiplied before the integer division: 161 * 382 / 445 gives 138, while 382 /
    // 445 on its own would be 0. The tallest card therefore ends at 56 + 138 = 194, just above the
    // table at 200. With shown false the card gets the Hidden flag in addition to InfoCard.
    return {.Name = name,
            .Kind = K::Picture,
            .Parent = "Panel1",
            .Place = At({168, 16, 445, height}, {4, 56, 382, height * 382 / 445}),
            .Flags = F::InfoCard | (shown ? 0u : F::Hidden),
            .Shows = Shows(V::InfoCard, static_cast<int32_t>(entry))};
}

// Passed to both the slider and the readout of the mass, so that NamedBy recognises the two by the
// same text.
constexpr std::string_view MassName = "Planetenmasse (MJupiter)";

// The mass slider and its readout are named after the mass caption.
constexpr uint32_t NamedBy(std::string_view accessible)
{
    // Compares the characters, not the address. A mass control given any other spelling would get
    // no flag and keep its fixed accessible name; "Exzentrizität", for example, yields 0.
    return accessible == MassName ? F::MassName : 0u;
}

// The defaults suit the plain black on white readouts; Edit7 passes a larger font and its own
// colours. The index picks the value shown and, through it, the group.
constexpr ControlDefinition Readout(std::string_view name, int32_t index, Place place,
                                    std::string_view accessible, int32_t tab, FontSpec font = Value,
                                    WindowColour text = C::Black,
                                    WindowColour background = C::White)
{
    // Indices 0 to 3 are the slider parameters in GroupBox1, 4 to 6 the results in GroupBox2. A
    // new parameter readout must keep to this split, or its place would be taken relative to the
    // wrong group.
    return {.Name = name,
            .Kind = K::Readout,
            .Parent = index < 4 ? "GroupBox1" : "GroupBox2",
            .Place = place,
            .Font = font,
            .Text = text,
            .Background = background,
            .Flags = NamedBy(accessible),
            .TabIndex = tab,
            .AccessibleName = accessible,
            .Shows = Shows(V::Readout, index)};
}

// A parameter's readout: right of its slider on the desktop, at the right
// end of its caption's line in the compact column.
constexpr ControlDefinition SliderReadout(std::string_view name, int32_t index, int32_t top,
                                          int32_t row, std::string_view accessible, int32_t tab)
{
    // Index and row are separate because the screen order differs from the parameter order: Edit3
    // has index 2 but stands in row 0. In the compact column the readout ends at 305 + 65 = 370,
    // level with the right half's edge, and 4 above its slider.
    return Readout(name, index, At({632, top, 65, 19}, {305, Column::SliderRow(row), 65, 24}),
                   accessible, tab);
}

// The parameter alone decides the position shown, the event sent and the tab position, while the
// row decides just the compact place. Tabbing thus follows the parameter order, not the order on
// screen, where the period comes first.
constexpr ControlDefinition SliderControl(std::string_view name, Parameter slider, int32_t top,
                                          int32_t row, std::string_view accessible)
{
    // Doubles as the tab position. The readouts take 5 and up, so the parameters' numbers have to
    // stay below 5 for the tab positions to remain distinct.
    const auto index = static_cast<int32_t>(slider);
    // In the compact column the slider spans 8 .. 374 of the group's 382. In row 0 it covers 52 to
    // 100, which leaves 8 before row 1 begins at 108.
    return {.Name = name,
            .Kind = K::Slider,
            .Parent = "GroupBox1",
            .Place = At({208, top, 409, 12}, {8, Column::SliderRow(row) + 28, 366, Column::Target}),
            .Flags = NamedBy(accessible),
            .TabIndex = index,
            .AccessibleName = accessible,
            .Shows = Shows(V::SliderPosition, index),
            .Event = Sends(slider)};
}

// Caption and accessible name are separate because some captions read badly aloud: "Kurve --> aus"
// is announced as "Kurve aus", and "X" as "Daten schließen". Colours stay Inherited, which leaves
// them to the platform. Buttons that also need a view field or flags are written out in the table
// instead.
constexpr ControlDefinition Button(std::string_view name, std::string_view parent, Place place,
                                   std::string_view caption, FontSpec font, int32_t tab,
                                   std::string_view accessible, Command command)
{
    return {.Name = name,
            .Kind = K::Button,
            .Parent = parent,
            .Place = place,
            .Caption = caption,
            .Font = font,
            .TabIndex = tab,
            .AccessibleName = accessible,
            .Event = Sends(command)};
}

using Column::GroupLeft;
using Column::GroupWidth;
using Column::InHalf;

// Parents first; within a parent in painting order (the first lowest).
constexpr ControlDefinition Controls[] = {
    // The diagram: Image1's picture and the curve over its columns 40 .. 737;
    // in the compact column at half its size (the pixels of a 2x screen).
    {.Name = "Image1",
     .Kind = K::Diagram,
     .Place = At({8, 8, 740, 500}, {10, 32, 370, 250}),
     .AccessibleName = "Diagramm: Radialgeschwindigkeit (m/s) über der Zeit (Tage)",
     .AccessibleDescription = "keine Daten",
     .Shows = Shows(V::DiagramPicture)},
    {.Name = "PaintBox1",
     .Kind = K::PaintBox,
     .Place = At({48, 8, 698, 500}, {30, 32, 349, 250}),
     .AccessibleName = "Diagramm: Messwerte und Geschwindigkeitskurve",
     .AccessibleDescription = "keine Daten",
     .Shows = Shows(V::Curve)},

    Group("GroupBox1", At({8, 512, 740, 193}, {GroupLeft, 290, GroupWidth, 452}), " Parameter "),
    SliderLabel("Label3", 32, 25, 16, "Umlaufzeit  T", Caption, 0),
    SliderLabel("Label12", 128, 27, 13, "( Tage )", Unit, 0),
    SliderLabel("Label13", 144, 59, 13, "(  MJupiter )", Unit, 1),
    {.Name = "Label4",
     .Kind = K::Label,
     .Parent = "GroupBox1",
     .Place = At({32, 57, 0, 16}, {12, Column::SliderRow(1) + 4, 0, 16}),
     .Caption = "Planetenmasse ",
     .Font = Caption,
     .Text = C::White,
     .Shows = Shows(V::MassCaption),
     .Covers = "Label13"},
    SliderLabel("Label1", 32, 89, 16, "Exzentrizität", Caption, 2),
    SliderLabel("Label2", 32, 121, 16, "Periastronwinkel", Caption, 3),
    SliderLabel("Label11", 152, 123, 13, "( Grad )", Unit, 3),
    SliderLabel("Label5", 32, 153, 16, "Offset - Zeit", Caption, 4),
    SliderControl("ScrollBar3", Parameter::Period, 29, 0, "Umlaufzeit T (Tage)"),
    SliderReadout("Edit3", 2, 26, 0, "Umlaufzeit T (Tage)", 7),
    SliderControl("ScrollBar4", Parameter::PlanetMass, 61, 1, MassName),
    SliderReadout("Edit4", 3, 58, 1, MassName, 8),
    SliderControl("ScrollBar1", Parameter::Eccentricity, 93, 2, "Exzentrizität"),
    SliderReadout("Edit1", 0, 90, 2, "Exzentrizität", 5),
    SliderControl("ScrollBar2", Parameter::PeriastronAngle, 125, 3, "Periastronwinkel (Grad)"),
    SliderReadout("Edit2", 1, 122, 3, "Periastronwinkel (Grad)", 6),
    SliderControl("ScrollBar5", Parameter::TimeOffset, 157, 4, "Offset-Zeit"),
    // The time offset's position as text; never shown.
    {.Name = "Edit8",
     .Kind = K::Edit,
     .Parent = "GroupBox1",
     .Place = At({624, 160, 97, 24}, {305, Column::SliderRow(4), 65, 24}),
     .Caption = "Edit8",
     .Font = Sans(13, true),
     .Text = C::Black,
     .Flags = F::Hidden,
     .TabIndex = 9,
     .Shows = Shows(V::TimeOffsetText)},

    Group("GroupBox2", At({752, 512, 265, 193}, {GroupLeft, 746, GroupWidth, 192}), " Ergebnisse "),
    Label("Label8", "GroupBox2", 16, 25, 16, "Summe der Abweichungsquadrate", Caption, 12, 26),
    Label("Label6", "GroupBox2", 40, 89, 16, "große Halbachse (in AU)", Caption, 12, 86),
    Label("Label7", "GroupBox2", 16, 140, 16, "Geschwindigkeitsamplitude (m/s)", Caption, 12, 140),
    Readout("Edit7", 6, At({72, 45, 105, 26}, {12, 46, 105, 28}), "Summe der Abweichungsquadrate",
            11, Sans(16, true), C::Navy, C::Silver),
    Readout("Edit6", 5, At({88, 108, 73, 19}, {12, 106, 73, 24}), "große Halbachse (in AU)", 10),
    Readout("Edit5", 4, At({88, 160, 73, 19}, {12, 160, 73, 24}), "Geschwindigkeitsamplitude (m/s)",
            12),

    Group("GroupBox3", At({752, 176, 265, 332}, {GroupLeft, 942, GroupWidth, 476}),
          " Exoplaneten "),
    Label("Label10", "GroupBox3", 72, 24, 16, "Jupiterähnlich", Caption, 12, 26),
    Label("Label14", "GroupBox3", 88, 168, 16, "Erdähnlich", Caption, 12, 246),
    Radio("RadioButton1", Entry::Kepler5b, {16, 52, 113, 17}, 0, false, "Kepler 5b", 13),
    Radio("RadioButton2", Entry::HD17156b, {144, 52, 113, 17}, 0, true, "HD 17156 b", 14),
    Radio("RadioButton3", Entry::XO3b, {16, 78, 113, 17}, 1, false, "XO-3b", 15),
    Radio("RadioButton4", Entry::Corot10b, {144, 78, 113, 17}, 1, true, "Corot-10b", 16),
    Radio("RadioButton6", Entry::HATP14b, {16, 104, 113, 17}, 2, false, "HAT-P-14b", 19),
    Radio("RadioButton7", Entry::HATP2b, {144, 104, 105, 17}, 2, true, "HAT-P-2b", 20),
    Radio("RadioButton8", Entry::HD80606b, {16, 130, 113, 17}, 3, false, "HD 80606", 21),
    Radio("RadioButton9", Entry::Corot9b, {144, 130, 97, 17}, 3, true, "Corot-9b", 22),
    Radio("RadioButton10", Entry::ProximaCentaurib, {16, 196, 113, 17}, 4, false, "Proxima C.-b", 24),
    Radio("RadioButton11", Entry::Gliese581c, {144, 196, 105, 17}, 4, true, "Gliese 581 c", 25),
    Radio("RadioButton12", Entry::HD85512b, {16, 220, 113, 17}, 5, false, "HD 85512 b", 27),
    Radio("RadioButton15", Entry::Gliese686b, {144, 220, 113, 17}, 5, true, "Gliese 686 b", 28),
    Radio("RadioButton13", Entry::LHS1140b, {16, 244, 113, 17}, 6, false, "LHS 1140 b", 29),
    Radio("RadioButton5", Entry::NoData, {144, 244, 113, 17}, 6, true, "keine Daten", 18, C::Aqua),
    {.Name = "Button6",
     .Kind = K::Button,
     .Parent = "GroupBox3",
     .Place = At({16, 288, 97, 24}, InHalf(false, 418)),
     .Caption = "Daten ",
     .Font = Sans(13, true),
     .TabIndex = 17,
     .AccessibleName = "Daten",
     .Shows = Shows(V::DataButton),
     .Event = Sends(Command::ShowData)},
    {.Name = "Button10",
     .Kind = K::Button,
     .Parent = "GroupBox3",
     .Place = At({16, 288, 97, 25}, InHalf(false, 418)),
     .Caption = "Diagramm",
     .Font = Sans(13, true),
     .Flags = F::Hidden,
     .TabIndex = 23,
     .AccessibleName = "Diagramm",
     .Shows = Shows(V::DiagramButtonShown),
     .Event = Sends(Command::CloseData)},
    {.Name = "Button7",
     .Kind = K::Button,
     .Parent = "GroupBox3",
     .Place = At({128, 282, 121, 33}, InHalf(true, 418)),
     .Caption = "Vorschlag für Kurvenanpassung",
     .Font = Sans(11, false),
     .Flags = F::Wrap,
     .TabIndex = 26,
     .AccessibleName = "Vorschlag für Kurvenanpassung",
     .Event = Sends(Command::Suggest)},

    Group("GroupBox4", At({752, 8, 265, 97}, {GroupLeft, 1422, GroupWidth, 188}), " Steuerung "),
    Button("Button1", "GroupBox4", At({24, 24, 105, 17}, InHalf(false, 26)), "Kurve --> aus",
           Sans(11, true), 30, "Kurve aus", Command::HideCurve),
    Button("Button9", "GroupBox4", At({24, 48, 105, 17}, InHalf(false, 78)), "Kurve --> dünn",
           Sans(11, true), 33, "Kurve dünn", Command::ThinCurve),
    Button("Button11", "GroupBox4", At({24, 72, 105, 17}, InHalf(false, 130)), "Kurve --> fett",
           Sans(11, true), 34, "Kurve fett", Command::BoldCurve),
    Button("Button5", "GroupBox4", At({168, 24, 73, 25}, InHalf(true, 26)), "Info", Sans(13, true),
           32, "Info", Command::ShowInfo),
    Button("Button2", "GroupBox4", At({168, 64, 73, 25}, InHalf(true, 78)), "Ende", Sans(13, true),
           31, "Ende", Command::Quit),

    // The data panel: the info cards at (168, 16) in painting order (where
    // several are visible, the later one is seen), the table and "X"; in the
    // compact column over the diagram and the sliders, "X" at its top right.
    {.Name = "Panel1",
     .Kind = K::Panel,
     .Place = At({8, 8, 740, 500}, {0, 0, CompactWidth, 742}),
     .Background = C::Group,
     .Flags = F::Hidden,
     .Shows = Shows(V::DataPanelShown)},
    Card("Image2", Entry::Kepler5b, 161, true),
    Card("Image3", Entry::HD17156b, 161, true),
    Card("Image4", Entry::XO3b, 161, true),
    Card("Image5", Entry::Corot10b, 161, true),
    Card("Image6", Entry::HATP14b, 161, true),
    Card("Image8", Entry::HATP2b, 161, true),
    Card("Image10", Entry::HD80606b, 159, false),
    Card("Image11", Entry::Corot9b, 160, false),
    Card("Image9", Entry::ProximaCentaurib, 160, true),
    Card("Image12", Entry::Gliese581c, 160, true),
    Card("Image13", Entry::HD85512b, 160, true),
    Card("Image14", Entry::Gliese686b, 160, true),
    Card("Image15", Entry::LHS1140b, 160, false),
    {.Name = "StringGrid1",
     .Kind = K::Grid,
     .Parent = "Panel1",
     .Place = At({168, 184, 445, 300}, {4, 200, 382, 534}),
     .Font = Sans(13, false),
     .Text = C::Black,
     .TabIndex = 35,
     .AccessibleName = "Messwerte",
     .Shows = Shows(V::Table)},
    Button("Button8", "Panel1", At({704, 8, 25, 25}, {334, 4, 48, 48}), "X", Sans(13, true), 36,
           "Daten schließen", Command::CloseData),

    Group("GroupBox5", At({752, 107, 265, 65}, {GroupLeft, 1614, GroupWidth, 84}),
          " Zwischenspeicher "),
    Button("Button3", "GroupBox5", At({18, 29, 103, 20}, InHalf(false, 26)), "Diagramm",
           Sans(11, true), 38, "Diagramm in die Zwischenablage", Command::CopyDiagram),
    Button("Button4", "GroupBox5", At({138, 29, 103, 20}, InHalf(true, 26)), "Oberfäche",
           Sans(11, true), 39, "Oberfäche in die Zwischenablage", Command::CopySurface),

    // The info panel: the explanatory page over the whole layout; in the
    // compact column the page at the column's width below the title strip,
    // "zum Programm" under it.
    {.Name = "Panel3",
     .Kind = K::Panel,
     .Place = At({8, 8, 1017, 697}, CompactClient),
     .Background = C::Group,
     .Shows = Shows(V::InfoPanelShown)},
    {.Name = "Image7",
     .Kind = K::Picture,
     .Parent = "Panel3",
     .Place = At({8, 8, 1000, 650}, {4, 34, 382, 248}),
     .Flags = F::InfoPage,
     .AccessibleName = "Erklärung: Kurvenanpassung mit der Radialgeschwindigkeitsmethode"},
    Label("Label15", "Panel3", 776, 668, 13, "Sternwippe – Lernprogramm Exoplaneten", Unit, 8, 346),
    Button("Button12", "Panel3", At({448, 664, 153, 25}, {8, 290, 374, 48}), "zum Programm",
           Sans(13, true), 37, "zum Programm", Command::CloseInfo),

    // The title strip: the label grows to the right with the title; the
    // panel cuts it at its edge. Above the diagram in the compact column.
    {.Name = "Panel2",
     .Kind = K::Panel,
     .Place = At({320, 16, 121, 25}, {10, 4, 121, 25}),
     .Background = C::ButtonFace,
     .Flags = F::Flat,
     .AccessibleName = "Planet"},
    {.Name = "Label9",
     .Kind = K::Label,
     .Parent = "Panel2",
     .Place = At({0, 2, 0, 16}, {0, 2, 0, 16}),
     .Font = Sans(13, true),
     .Text = C::Black,
     .Background = C::Diagram,
     .Shows = Shows(V::Title)},
};

// Client and Stage list the desktop first, like each control's place. The span in Controls refers
// to the array above without copying it, which is sound because that array lives as long as the
// program. The 186 grid rows of 24 come to 4464 pixels, far more than the table's height of 300 or
// 534, so a front end has to let it scroll.
constexpr WindowDefinition Definition{
    .Name = "Form1",
    .Title = "Sternwippe",
    .Font = WindowFont,
    .Background = C::Window,
    .Text = C::White,
    .Client = {{Form1Client, CompactClient}},
    .Stage = {{{0, 0, 1040, 740}, CompactClient}},
    .Restored = Form1Restored,
    .GridColumnWidths = {40, 89, 184, 105},
    .GridRows = 186,
    .GridRowHeight = 24,
    .Controls = Controls,
};

} // namespace

// Searches in table order for an exact, case-sensitive match, so names have to be unique: of two
// equal ones the later could not be reached. No control has an empty name, hence an empty string
// finds nothing, which AbsoluteBounds relies on.
const ControlDefinition* WindowDefinition::Find(std::string_view name) const
{
    // Inside the member function this name means the struct's span, which hides the array of the
    // same name above, so the search covers the definition it is called on.
    for (const ControlDefinition& control : Controls) {
        if (control.Name == name) {
            // Points at the table's own element, as the loop variable is a reference. With a copy
            // in the loop the pointer would dangle after the return.
            return &control;
        }
    }
    return nullptr;
}

// ScrollBar3 on the desktop is at (208, 29) in GroupBox1, which is at (8, 512), so the result is
// (216, 541) with the size 409 x 12. In the compact column it is (8, 52) plus (4, 290), giving
// (12, 342) and 366 x 48.
Bounds WindowDefinition::AbsoluteBounds(std::string_view name, Arrangement arrangement) const
{
    const ControlDefinition* control = Find(name);
    if (!control) {
        // A known label also has width 0, so a caller cannot tell an unknown name by the width
        // alone; the height differs.
        return {};
    }
    // A copy, since the sums below must not touch the constant table.
    Bounds bounds = control->BoundsIn(arrangement);
    // Climbs until a parent name finds nothing, normally the empty one of a control lying directly
    // in the window. A misspelt parent would end the climb early and lose its offset, and a cycle
    // of parents would not end at all; listing parents before their children rules such cycles
    // out.
    for (const ControlDefinition* parent = Find(control->Parent); parent;
         parent = Find(parent->Parent)) {
        // The parents are read in the same arrangement as the control, as offsets from the two
        // layouts do not fit together. Width and height stay the control's own, and nothing is
        // clipped to the parent.
        bounds.Left += parent->BoundsIn(arrangement).Left;
        bounds.Top += parent->BoundsIn(arrangement).Top;
    }
    return bounds;
}

// Returns the one constant definition, built at compile time, so it can be used even while other
// globals are being initialised. References to it and pointers obtained from its Find stay valid
// for the whole run.
const WindowDefinition& Form1()
{
    return Definition;
}

} // namespace sw
