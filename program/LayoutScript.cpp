#include "program/LayoutScript.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace sw {

namespace {

void Quoted(std::string& out, std::string_view text)
{
    out += '\'';
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '\'';
}

std::string Css(WindowColour colour)
{
    return "rgb(" + std::to_string((colour >> 16) & 0xFF) + "," +
           std::to_string((colour >> 8) & 0xFF) + "," + std::to_string(colour & 0xFF) + ")";
}

// The bundled faces by their page names; the rounded face's only cut is bold.
std::string Font(const FontSpec& font)
{
    const bool rounded = font.Face == FontFace::Rounded;
    return std::string("{ family: '") + (rounded ? "SwRounded" : "SwSans") +
           "', px: " + std::to_string(font.Pixels) +
           ", bold: " + (font.Bold || rounded ? "true" : "false") +
           ", italic: " + (font.Italic ? "true" : "false") + " }";
}

const char* KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Group:
        return "group";
    case ControlKind::Label:
        return "label";
    case ControlKind::Slider:
        return "slider";
    case ControlKind::Readout:
    case ControlKind::Edit:
        return "edit";
    case ControlKind::Radio:
        return "radio";
    case ControlKind::Button:
        return "button";
    case ControlKind::Diagram:
    case ControlKind::PaintBox:
        return "canvas";
    case ControlKind::Picture:
        return "picture";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Grid:
        return "grid";
    }
    return "";
}

// The text colour and background a page element has without being told.
WindowColour DefaultText(ControlKind kind)
{
    const bool dark =
        kind == ControlKind::Readout || kind == ControlKind::Edit || kind == ControlKind::Grid;
    return dark ? WindowColours::Black : WindowColours::White;
}

WindowColour DefaultBackground(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Readout:
        return WindowColours::White;
    case ControlKind::Radio:
    case ControlKind::Group:
    case ControlKind::Panel:
        return WindowColours::Group;
    default:
        return Inherited;
    }
}

bool HasFont(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Readout:
    case ControlKind::Edit:
    case ControlKind::Button:
    case ControlKind::Grid:
        return true;
    default:
        return false;
    }
}

// The accessible name the page gives an element itself (a group's or radio
// button's caption, a button's text) needs no label of its own.
bool NeedsLabel(const ControlDefinition& control)
{
    switch (control.Kind) {
    case ControlKind::Group:
    case ControlKind::Radio:
    case ControlKind::Label:
        return false;
    case ControlKind::Button:
        return control.AccessibleName != control.Caption;
    default:
        return !control.AccessibleName.empty();
    }
}

void Control(std::string& out, const ControlDefinition& control, Arrangement arrangement)
{
    const Bounds& b = control.BoundsIn(arrangement);
    out += "  { id: ";
    Quoted(out, control.Name);
    out += ", kind: '";
    out += KindName(control.Kind);
    out += "', parent: ";
    if (control.Parent.empty()) {
        out += "null";
    } else {
        Quoted(out, control.Parent);
    }
    out += ", bounds: [" + std::to_string(b.Left) + ", " + std::to_string(b.Top) + ", " +
           std::to_string(b.Width) + ", " + std::to_string(b.Height) + "]";
    switch (control.Kind) {
    case ControlKind::Group:
    case ControlKind::Label:
    case ControlKind::Radio:
    case ControlKind::Button:
        out += ", caption: ";
        Quoted(out, control.Caption);
        break;
    case ControlKind::Edit:
        out += ", text: ";
        Quoted(out, control.Caption);
        break;
    default:
        break;
    }
    if (HasFont(control.Kind)) {
        out += ", font: " + Font(control.Font);
    }
    if (control.Kind != ControlKind::Group && control.Text != Inherited &&
        control.Text != DefaultText(control.Kind)) {
        out += ", colour: '" + Css(control.Text) + "'";
    }
    if (control.Background != Inherited && control.Background != DefaultBackground(control.Kind)) {
        out += ", background: '" + Css(control.Background) + "'";
    }
    if (control.Shows.Field != ViewField::None) {
        out += ", shows: ['";
        out += ViewFieldName(control.Shows.Field);
        out += "', " + std::to_string(control.Shows.Index) + "]";
    }
    if (control.Shows.Field == ViewField::CheckedEntry ||
        control.Shows.Field == ViewField::InfoCard) {
        out += ", entry: " + std::to_string(control.Shows.Index);
    }
    if (control.Event.Kind == EventKind::Command) {
        out += ", command: " + std::to_string(control.Event.Value);
    }
    if (control.Event.Kind == EventKind::Slider) {
        out += ", slider: " + std::to_string(control.Event.Value);
    }
    if (NeedsLabel(control)) {
        out += ", label: ";
        Quoted(out, control.AccessibleName);
    }
    if (!control.Covers.empty()) {
        out += ", covers: ";
        Quoted(out, control.Covers);
    }
    if (control.Has(ControlFlags::Hidden)) {
        out += ", hidden: true";
    }
    if (control.Has(ControlFlags::Wrap)) {
        out += ", wrap: true";
    }
    if (control.Has(ControlFlags::InfoCard)) {
        out += ", card: true";
    }
    if (control.Has(ControlFlags::Flat)) {
        out += ", flat: true";
    }
    if (control.Has(ControlFlags::MassName)) {
        out += ", massName: true";
    }
    if (control.Has(ControlFlags::InfoPage)) {
        out += ", infoPage: true";
    }
    out += " },\n";
}

// The lowest tab position in the control's subtree; -1 for none.
int32_t FirstTab(const WindowDefinition& window, const ControlDefinition& control)
{
    int32_t first = control.TabIndex;
    for (const ControlDefinition& child : window.Controls) {
        if (child.Parent != control.Name) {
            continue;
        }
        const int32_t tab = FirstTab(window, child);
        if (tab >= 0 && (first < 0 || tab < first)) {
            first = tab;
        }
    }
    return first;
}

void AppendChildren(const WindowDefinition& window, std::string_view parent,
                    std::vector<std::string_view>& order)
{
    std::vector<const ControlDefinition*> children;
    std::vector<const ControlDefinition*> stops;
    for (const ControlDefinition& control : window.Controls) {
        if (control.Parent == parent) {
            children.push_back(&control);
            if (FirstTab(window, control) >= 0) {
                stops.push_back(&control);
            }
        }
    }
    std::stable_sort(stops.begin(), stops.end(), [&window](const auto* a, const auto* b) {
        return FirstTab(window, *a) < FirstTab(window, *b);
    });
    auto next = stops.begin();
    for (const ControlDefinition*& child : children) {
        if (FirstTab(window, *child) >= 0) {
            child = *next++;
        }
    }
    for (const ControlDefinition* child : children) {
        order.push_back(child->Name);
        AppendChildren(window, child->Name, order);
    }
}

} // namespace

std::vector<std::string_view> DocumentOrder(const WindowDefinition& window)
{
    std::vector<std::string_view> order;
    AppendChildren(window, {}, order);
    return order;
}

std::string LayoutScript(const WindowDefinition& window, Arrangement arrangement)
{
    namespace C = WindowColours;
    std::string out =
        "// Written by the build from the window definition (program/WindowDefinition.cpp);\n"
        "// do not edit.\n'use strict';\n\n";

    const std::pair<const char*, WindowColour> colours[] = {
        {"Window", C::Window},
        {"Group", C::Group},
        {"GroupCaption", C::GroupCaption},
        {"Diagram", C::Diagram},
        {"White", C::White},
        {"Black", C::Black},
        {"Aqua", C::Aqua},
        {"Navy", C::Navy},
        {"Silver", C::Silver},
        {"ButtonFace", C::ButtonFace},
        {"ButtonShadow", C::ButtonShadow},
        {"ButtonHighlight", C::ButtonHighlight},
        {"ButtonBorder", C::ButtonBorder},
        {"ButtonText", C::ButtonText},
        {"DisabledText", C::DisabledText},
        {"Highlight", C::Highlight},
        {"Trough", C::Trough},
        {"Thumb", C::Thumb},
    };
    out += "const Colours = {\n";
    for (const auto& [name, colour] : colours) {
        out += std::string("  ") + name + ": '" + Css(colour) + "',\n";
    }
    out += "};\n\n";

    out += "const GroupCaptionFont = " + Font(GroupCaptionFont) + ";\n";
    const Bounds& stage = window.Stage[static_cast<std::size_t>(arrangement)];
    out += "const StageWidth = " + std::to_string(stage.Width) + ";\n";
    out += "const StageHeight = " + std::to_string(stage.Height) + ";\n";
    out += "const GridColumnWidths = [";
    for (std::size_t k = 0; k < window.GridColumnWidths.size(); ++k) {
        out += (k ? ", " : "") + std::to_string(window.GridColumnWidths[k]);
    }
    out += "];\n";
    // The diagram export: the diagram picture's columns from left on, and
    // where the caption image goes.
    out += "const ExportArea = { left: " + std::to_string(DiagramExport.Left) +
           ", width: " + std::to_string(DiagramExport.Width) +
           ", height: " + std::to_string(DiagramExport.Height) +
           ", captionLeft: " + std::to_string(DiagramExport.CaptionLeft) +
           ", captionTop: " + std::to_string(DiagramExport.CaptionTop) + " };\n\n";

    // Slider ranges by control: minimum, maximum, start, arrow step, page step.
    out += "const SliderRanges = {\n";
    for (const ControlDefinition& control : window.Controls) {
        if (control.Kind != ControlKind::Slider) {
            continue;
        }
        const SliderRange& r = SliderRanges[static_cast<std::size_t>(control.Event.Value)];
        out += "  " + std::string(control.Name) + ": [" + std::to_string(r.Minimum) + ", " +
               std::to_string(r.Maximum) + ", " + std::to_string(r.Start) + ", " +
               std::to_string(r.ArrowStep) + ", " + std::to_string(r.PageStep) + "],\n";
    }
    out += "};\n\n";

    const std::pair<const char*, Command> commands[] = {
        {"HideCurve", Command::HideCurve},     {"Quit", Command::Quit},
        {"CopyDiagram", Command::CopyDiagram}, {"CopySurface", Command::CopySurface},
        {"ShowInfo", Command::ShowInfo},       {"ShowData", Command::ShowData},
        {"Suggest", Command::Suggest},         {"CloseData", Command::CloseData},
        {"ThinCurve", Command::ThinCurve},     {"BoldCurve", Command::BoldCurve},
        {"CloseInfo", Command::CloseInfo},
    };
    out += "const Commands = {\n";
    for (const auto& [name, command] : commands) {
        out +=
            std::string("  ") + name + ": " + std::to_string(static_cast<int32_t>(command)) + ",\n";
    }
    out += "};\n\n";

    const std::pair<const char*, Entry> entries[] = {
        {"Kepler5b", Entry::Kepler5b},
        {"HD17156b", Entry::HD17156b},
        {"XO3b", Entry::XO3b},
        {"Corot10b", Entry::Corot10b},
        {"HATP14b", Entry::HATP14b},
        {"HATP2b", Entry::HATP2b},
        {"HD80606b", Entry::HD80606b},
        {"Corot9b", Entry::Corot9b},
        {"ProximaCentaurib", Entry::ProximaCentaurib},
        {"Gliese581c", Entry::Gliese581c},
        {"HD85512b", Entry::HD85512b},
        {"Gliese686b", Entry::Gliese686b},
        {"LHS1140b", Entry::LHS1140b},
        {"NoData", Entry::NoData},
    };
    out += "const Entries = {\n";
    for (const auto& [name, entry] : entries) {
        out +=
            std::string("  ") + name + ": " + std::to_string(static_cast<int32_t>(entry)) + ",\n";
    }
    out += "};\n\n";

    out += "// Parents first; within a parent in painting order (the first lowest).\n";
    out += "const Layout = [\n";
    for (const ControlDefinition& control : window.Controls) {
        Control(out, control, arrangement);
    }
    out += "];\n\n";

    // Every arrangement by name: the stage's size and each control's bounds.
    const std::pair<const char*, Arrangement> arrangements[] = {
        {"Desktop", Arrangement::Desktop},
        {"Compact", Arrangement::Compact},
    };
    static_assert(std::size(arrangements) == ArrangementCount);
    out += "const Arrangements = {\n";
    for (const auto& [name, each] : arrangements) {
        const Bounds& area = window.Stage[static_cast<std::size_t>(each)];
        out += std::string("  ") + name + ": { width: " + std::to_string(area.Width) +
               ", height: " + std::to_string(area.Height) + ", bounds: {\n";
        for (const ControlDefinition& control : window.Controls) {
            const Bounds& b = control.BoundsIn(each);
            out += "    " + std::string(control.Name) + ": [" + std::to_string(b.Left) + ", " +
                   std::to_string(b.Top) + ", " + std::to_string(b.Width) + ", " +
                   std::to_string(b.Height) + "],\n";
        }
        out += "  } },\n";
    }
    out += "};\n\n";

    // The keyboard order; the edit that is never shown is left out.
    std::vector<const ControlDefinition*> stops;
    for (const ControlDefinition& control : window.Controls) {
        if (control.TabIndex >= 0 && control.Kind != ControlKind::Edit) {
            stops.push_back(&control);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto* a, const auto* b) { return a->TabIndex < b->TabIndex; });
    out += "const TabOrder = [\n";
    for (const ControlDefinition* control : stops) {
        out += "  ";
        Quoted(out, control->Name);
        out += ",\n";
    }
    out += "];\n\n";

    out += "// The controls in the document's order (parents first): tab stops in tab order.\n";
    out += "const DocumentOrder = [";
    const std::vector<std::string_view> document = DocumentOrder(window);
    for (std::size_t k = 0; k < document.size(); ++k) {
        out += k % 8 ? " " : "\n  ";
        Quoted(out, document[k]);
        out += ",";
    }
    out += "\n];\n";
    return out;
}

} // namespace sw
