// The window Form1 as data, for every front end: each control with its
// designer name, kind, parent, bounds, caption, font, colours, tab position,
// accessible name and description, the view field it shows and the event it
// sends; the five sliders' ranges and steps. The Qt window builds its
// controls from this table, the browser page's layout table is generated
// from it, and the end-to-end scripts take their click positions from it.
//
// Order: a parent comes before its children, and the order within one parent
// is the painting order (the first is painted first, beneath the others).
// The window's own children stack the diagram (Image1, PaintBox1), then
// GroupBox1, GroupBox2, GroupBox3, GroupBox4, Panel1, GroupBox5, Panel3 and
// Panel2 on top.
//
// Bounds are in layout pixels (designed at 96 dpi), relative to the parent's
// client area: left, top, width, height. A label's width is 0: it follows
// its caption in its font. Each control has one set of bounds per
// arrangement: the desktop's window, and a compact column of the same
// controls for narrow or portrait screens (phones, portrait tablets).
#pragma once

#include "program/WindowEvents.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace sw {

// A colour as 0xRRGGBB.
using WindowColour = uint32_t;

namespace WindowColours {
inline constexpr WindowColour Window = 0x595959;       // (89, 89, 89) window background
inline constexpr WindowColour Group = 0x414141;        // (65, 65, 65) groups, data and info panel
inline constexpr WindowColour GroupCaption = 0x97FFFF; // (151, 255, 255)
inline constexpr WindowColour Diagram = 0xEEEEEE;      // (238, 238, 238) diagram, title label
inline constexpr WindowColour White = 0xFFFFFF;        // label and radio button text
inline constexpr WindowColour Black = 0x000000;        // readouts, table, title text
inline constexpr WindowColour Aqua = 0x00FFFF;         // "keine Daten"
inline constexpr WindowColour Navy = 0x000080;         // sum-of-squares readout text
inline constexpr WindowColour Silver = 0xC0C0C0;       // sum-of-squares readout background
// Where a toolkit gives the platform's colours (the Qt window), the page
// paints these: the button face and its lines, disabled text, the focus
// mark and the slider's trough and thumb.
inline constexpr WindowColour ButtonFace = 0xEFEFEF;
inline constexpr WindowColour ButtonShadow = 0xA0A0A0;
inline constexpr WindowColour ButtonHighlight = 0xFFFFFF;
inline constexpr WindowColour ButtonBorder = 0x767676;
inline constexpr WindowColour ButtonText = 0x000000;
inline constexpr WindowColour DisabledText = 0xA0A0A0;
inline constexpr WindowColour Highlight = 0x308CC6;
inline constexpr WindowColour Trough = 0xE0E0E0;
inline constexpr WindowColour Thumb = 0xC0C0C0;
} // namespace WindowColours

// The bundled faces: Sans stands for "MS Sans Serif" (11 px = 8 pt, 13 px =
// 10 pt, 16 px = 12 pt), Rounded for "Arial Rounded MT Bold" (the group
// captions, 15 px = 11 pt, italic; its only bundled cut is the bold one).
enum class FontFace : int32_t
{
    Sans,
    Rounded,
};

struct FontSpec
{
    FontFace Face = FontFace::Sans;
    int32_t Pixels = 11;
    bool Bold = false;
    bool Italic = false;

    constexpr bool operator==(const FontSpec&) const = default;
};

constexpr FontSpec Sans(int32_t pixels, bool bold)
{
    return {FontFace::Sans, pixels, bold, false};
}

inline constexpr FontSpec WindowFont = Sans(11, false);
inline constexpr FontSpec GroupCaptionFont = {FontFace::Rounded, 15, false, true};

enum class ControlKind : int32_t
{
    Group,    // etched frame with a caption
    Label,    // caption that sizes itself to its text
    Slider,   // horizontal scroll bar
    Readout,  // read-only edit showing a result
    Edit,     // plain edit (never shown)
    Radio,    // radio button of the catalogue
    Button,   // push button
    Diagram,  // the diagram picture the program draws (Image1)
    PaintBox, // the curve over the diagram (PaintBox1)
    Picture,  // a picture from the program's pictures
    Panel,    // opaque panel, raised or flat
    Grid,     // the measurement table
};

// The arrangements of the window's controls.
//   Desktop  the desktop window (1040 x 740 layout pixels)
//   Compact  one column 390 layout pixels wide, read from top to bottom: the
//            diagram (half its pixel size), the five sliders with their
//            captions and readouts, the results, the planet choice, the
//            control and export buttons; every slider, radio button and
//            button at least 48 pixels high (touch targets of 44 CSS pixels
//            and more once the page scales it to the screen's width). The
//            data and info panels lie over it at its full width.
enum class Arrangement : int32_t
{
    Desktop,
    Compact,
};

inline constexpr int32_t ArrangementCount = 2;

// The compact arrangement's width in layout pixels (a phone's CSS width).
inline constexpr int32_t CompactWidth = 390;

struct Bounds
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    constexpr bool operator==(const Bounds&) const = default;
};

// What of the program's view a control shows (see ProgramView). The kinds
// are listed once, in SW_VIEW_FIELD_KINDS: the enum is declared from the
// list and ViewFieldName gives each kind's name (the page's layout table
// names the field a control shows that way), so a new kind is one line of
// the list.
// KIND(name)
#define SW_VIEW_FIELD_KINDS(KIND)                                                                  \
    KIND(None)                                                                                     \
    KIND(SliderPosition)     /* Sliders[Index], Index the Parameter */                             \
    KIND(Readout)            /* Readouts[Index] */                                                 \
    KIND(TimeOffsetText)     /* OffsetText */                                                      \
    KIND(MassCaption)        /* MassCaption and MassCaptionColour */                               \
    KIND(Title)              /* Title */                                                           \
    KIND(CheckedEntry)       /* checked while ChosenEntry is the Entry Index */                    \
    KIND(DataPanelShown)     /* DataPanelShown */                                                  \
    KIND(InfoPanelShown)     /* InfoPanelShown */                                                  \
    KIND(DataButton)         /* DataButtonShown, DataButtonEnabled */                              \
    KIND(DiagramButtonShown) /* DiagramButtonShown */                                              \
    KIND(InfoCard)           /* shown while CardEntry is the Entry Index */                        \
    KIND(DiagramPicture)     /* the diagram picture (PictureVersion) */                            \
    KIND(Curve)              /* the overlay bitmap while CurveShown */                             \
    KIND(Table)              /* the table's texts (TableVersion, TableResets) */

enum class ViewField : int32_t
{
#define SW_DECLARE_VIEW_FIELD(name) name,
    SW_VIEW_FIELD_KINDS(SW_DECLARE_VIEW_FIELD)
#undef SW_DECLARE_VIEW_FIELD
};

// The kind's name as written in the list ("Readout"); empty for a value
// outside it.
constexpr std::string_view ViewFieldName(ViewField field)
{
    switch (field) {
#define SW_NAME_VIEW_FIELD(name)                                                                   \
    case ViewField::name:                                                                          \
        return #name;
        SW_VIEW_FIELD_KINDS(SW_NAME_VIEW_FIELD)
#undef SW_NAME_VIEW_FIELD
    }
    return {};
}

struct FieldSpec
{
    ViewField Field = ViewField::None;
    int32_t Index = 0;

    constexpr bool operator==(const FieldSpec&) const = default;
};

// Range, steps and start position of a parameter slider; the program clamps
// every position it is given into the range.
struct SliderRange
{
    int32_t Minimum;
    int32_t Maximum;
    int32_t Start;     // position at start
    int32_t ArrowStep; // one arrow key or arrow button
    int32_t PageStep;  // Page Up / Page Down, a click beside the thumb

    constexpr int32_t Clamp(int32_t position) const
    {
        return position < Minimum ? Minimum : position > Maximum ? Maximum : position;
    }
};

// Index: the Parameter (IndexOf).
inline constexpr std::array<SliderRange, SliderCount> SliderRanges{{
    {0, 950, 0, 1, 10},              // Eccentricity (ScrollBar1)
    {0, 3600, 0, 1, 10},             // PeriastronAngle (ScrollBar2)
    {100, 120000, 4000, 1, 100},     // Period (ScrollBar3)
    {100, 15000, 1000, 1, 10},       // PlanetMass (ScrollBar4)
    {-900000, 600000, 0, 200, 1000}, // TimeOffset (ScrollBar5)
}};

constexpr const SliderRange& RangeOf(Parameter slider)
{
    return SliderRanges[IndexOf(slider)];
}

// Flags of a control.
namespace ControlFlags {
inline constexpr uint32_t Hidden = 1u << 0;   // hidden at start
inline constexpr uint32_t Wrap = 1u << 1;     // a button whose caption wraps onto two lines
inline constexpr uint32_t InfoCard = 1u << 2; // one of the data panel's info cards
inline constexpr uint32_t Flat = 1u << 3;     // a panel without bevel, in the button face colour
// Named after the mass caption: its accessible name is the view's MassName.
inline constexpr uint32_t MassName = 1u << 4;
// The explanatory page: a screen reader gets the page's text
// (assets/InfoPage.h) as the picture's description.
inline constexpr uint32_t InfoPage = 1u << 5;
} // namespace ControlFlags

// A colour that is not set: the control takes its parent's (a label's
// background) or the platform's.
inline constexpr WindowColour Inherited = 0xFFFFFFFFu;

struct ControlDefinition
{
    std::string_view Name{}; // designer name, the control's object name
    ControlKind Kind = ControlKind::Label;
    std::string_view Parent{}; // empty: the window's client area
    std::array<Bounds, ArrangementCount> Place{};
    std::string_view Caption{}; // groups, labels, radio buttons, buttons; an edit's text
    FontSpec Font = WindowFont;
    WindowColour Text = Inherited;       // text colour
    WindowColour Background = Inherited; // background colour
    uint32_t Flags = 0;                  // ControlFlags
    // Position in the window's tab order (0 first); -1: not a tab stop.
    int32_t TabIndex = -1;
    std::string_view AccessibleName{};
    std::string_view AccessibleDescription{};
    FieldSpec Shows{};
    EventSpec Event{};
    // A label whose padded caption blanks out the label named here.
    std::string_view Covers{};

    constexpr bool Has(uint32_t flag) const { return (Flags & flag) != 0; }
    constexpr const Bounds& BoundsIn(Arrangement arrangement = Arrangement::Desktop) const
    {
        return Place[static_cast<std::size_t>(arrangement)];
    }
};

// The diagram export ("Diagramm" in the clipboard group): the diagram
// picture from its column Left on (the paint box's corner, row 0), Width x
// Height pixels, with the caption image "Rv (m/s) " at (CaptionLeft,
// CaptionTop) of the export.
struct DiagramExportArea
{
    int32_t Left;
    int32_t Width;
    int32_t Height;
    int32_t CaptionLeft;
    int32_t CaptionTop;
};

inline constexpr DiagramExportArea DiagramExport{40, 700, 500, 4, 10};

// Form1's extent of the layout in the client area (desktop arrangement):
// the info panel reaches x = 1025, the lowest groups y = 705; its bounds
// when restored from maximised. The compact column's extent.
inline constexpr Bounds Form1Client{0, 0, 1025, 705};
inline constexpr Bounds Form1Restored{174, 428, 1098, 1206};
inline constexpr Bounds CompactClient{0, 0, CompactWidth, 1702};

// The whole window.
struct WindowDefinition
{
    std::string_view Name{};  // "Form1"
    std::string_view Title{}; // "Sternwippe"
    FontSpec Font;
    WindowColour Background;
    WindowColour Text;
    // Extent of the layout in the client area, per arrangement: the info
    // panel reaches x = 1025, the lowest groups y = 705 (desktop).
    std::array<Bounds, ArrangementCount> Client;
    // The area the page shows (1040 x 740 on the desktop, which both exports
    // show in every arrangement; 390 x 1702 in the compact one).
    std::array<Bounds, ArrangementCount> Stage;
    // Window bounds when restored from maximised (desktop).
    Bounds Restored;
    // The table's column widths, row count and row height (pixels).
    std::array<int32_t, 4> GridColumnWidths;
    int32_t GridRows;
    int32_t GridRowHeight;
    std::span<const ControlDefinition> Controls{};

    // The control with this designer name; null for none.
    const ControlDefinition* Find(std::string_view name) const;
    // The control's bounds in the window's client area (its parents' offsets
    // added); all zero for an unknown name.
    Bounds AbsoluteBounds(std::string_view name,
                          Arrangement arrangement = Arrangement::Desktop) const;
};

const WindowDefinition& Form1();

} // namespace sw
