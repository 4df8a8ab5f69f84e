// The browser page's core: sw::Program behind a small C interface that the
// page's Web Worker calls (web/src/worker.js). One Program per handle; the
// worker forwards the user's events, then reads the view state as JSON and
// the pictures as the canvas's bytes, converted here from the core's
// 0xFFRRGGBB words (one conversion for every picture the page shows).
//
//   sw_create()                  a new Program on the built-in diagram
//                                background (the asset data's Image1, as
//                                the desktop shows it); FormCreate has run
//   sw_move(h, s, p)             the slider of Parameter s to position p
//   sw_press(h, c)               the Command c
//   sw_choose(h, e)              the catalogue Entry e chosen
//   sw_finish(h)                 draws a curve left pending by closing a panel
//   sw_view(h)                   ProgramView as JSON, one key per field (UTF-8,
//                                valid until the next call), and the keyboard's
//                                rule (KeyboardAccess): Inert, the tab stops a
//                                panel covers (all after "Ende"), and Focus, the
//                                control that takes the focus now that a panel
//                                opened or closed since the last call (empty:
//                                it stays), CompactInert and CompactFocus, the
//                                same in the compact arrangement, and Escape,
//                                the command the Escape key sends (-1: none)
//   sw_table(h)                  the table's rows as JSON
//   sw_picture_rgba(h)           the 740 x 500 diagram picture as the canvas's
//                                R, G, B, A bytes, row after row (0 when there
//                                is none), valid until the next call of it,
//                                sw_overlay_rect_rgba or sw_caption
//   sw_overlay_changes(h)        the overlay's rectangle that may have changed
//                                since the previous call: four int32 x, y,
//                                width, height (the whole bitmap the first
//                                time), valid until the next call; 0 when
//                                there is no overlay bitmap (after "Ende")
//   sw_overlay_rect_rgba(h)      that rectangle of the overlay bitmap as the
//                                canvas's R, G, B, A bytes, row after row
//                                (width x height x 4 bytes; 0 when there is
//                                no bitmap or the rectangle is empty), valid
//                                as sw_picture_rgba's
//   sw_caption(h), sw_caption_size()  the diagram export's caption image (as
//                                sw_picture_rgba's bytes) and its size
//   sw_layout_script()           the page's layout table as a script (for the
//                                build)
//   sw_info_page_html()          the explanatory page's text as HTML with
//                                MathML formulas (for the build)
//   sw_bench_recompute(h, n)     n recomputes at the current settings (benchmark)
#include "assets/AssetData.h"
#include "assets/InfoPage.h"
#include "program/KeyboardAccess.h"
#include "program/LayoutScript.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendKey(std::string& out, const char* key)
{
    if (out.size() > 1) {
        out += ',';
    }
    AppendJsonString(out, key);
    out += ':';
}

// A view field as JSON, by its type.
void AppendValue(std::string& out, const std::string& text)
{
    AppendJsonString(out, text);
}

void AppendValue(std::string& out, bool value)
{
    out += value ? "true" : "false";
}

template <typename Number>
requires std::is_integral_v<Number>
void AppendValue(std::string& out, Number value)
{
    out += std::to_string(value);
}

// An Entry as its number (the layout table's Entries).
template <typename Enum>
requires std::is_enum_v<Enum>
void AppendValue(std::string& out, Enum value)
{
    out += std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

void AppendValue(std::string& out, std::string_view text)
{
    AppendJsonString(out, text);
}

void AppendValue(std::string& out, const std::vector<std::string_view>& items)
{
    out += '[';
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k) {
            out += ',';
        }
        AppendJsonString(out, items[k]);
    }
    out += ']';
}

template <typename Item, std::size_t Count>
void AppendValue(std::string& out, const std::array<Item, Count>& items)
{
    out += '[';
    for (std::size_t k = 0; k < Count; ++k) {
        if (k) {
            out += ',';
        }
        AppendValue(out, items[k]);
    }
    out += ']';
}

template <typename Value> void AppendField(std::string& out, const char* key, const Value& value)
{
    AppendKey(out, key);
    AppendValue(out, value);
}

} // namespace

namespace {

struct Core
{
    Core() : program(sw::AssetData::DiagramBackground(), ",") {}
    sw::Program program;
    // The view of the last sw_view: what the page shows.
    std::optional<sw::ProgramView> shown;
    // The keyboard's answers for the shown view's inputs (its Inert,
    // CompactInert and Escape fields, as JSON after a comma), worked out
    // again only when those inputs change.
    std::string keyboard;
    std::string json;
    // The last picture or rectangle converted for the canvas (sw_picture_rgba,
    // sw_overlay_rect_rgba, sw_caption): the worker copies each out at once.
    std::vector<uint32_t> canvasBytes;
    std::array<int32_t, 4> changes{};
};

// A rectangle of a picture as the canvas's bytes R, G, B, A, row after row,
// into `out` (0 when the picture is null or the rectangle empty or not
// wholly inside it). Each word 0xFFRRGGBB becomes one little-endian word
// 0xFFBBGGRR (every browser is little-endian), opaque.
const uint32_t* CanvasBytes(const sw::PixelImage& image, sw::PixelRect r,
                            std::vector<uint32_t>& out)
{
    if (image.IsNull() || r.Width <= 0 || r.Height <= 0 || r.Left < 0 || r.Top < 0 ||
        r.Width > image.Width() - r.Left || r.Height > image.Height() - r.Top) {
        return nullptr;
    }
    out.resize(static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height));
    uint32_t* to = out.data();
    for (int32_t row = r.Top; row < r.Top + r.Height; ++row) {
        const sw::Rgb* from = image.Line(row) + r.Left;
        for (int32_t k = 0; k < r.Width; ++k) {
            const sw::Rgb c = from[k];
            *to++ = 0xFF000000u | (c & 0x0000FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
        }
    }
    return out.data();
}

sw::PixelRect Whole(const sw::PixelImage& image)
{
    return {0, 0, image.Width(), image.Height()};
}

} // namespace

extern "C" {

// A Program on the built-in diagram background (the asset data's Image1, as
// the desktop shows it).
Core* sw_create()
{
    return new Core();
}

void sw_move(Core* core, int32_t slider, int32_t position)
{
    if (slider >= 0 && slider < sw::SliderCount) {
        core->program.Move(static_cast<sw::Parameter>(slider), position);
    }
}

void sw_press(Core* core, int32_t command)
{
    if (command >= 0 && command < sw::CommandCount) {
        core->program.Press(static_cast<sw::Command>(command));
    }
}

void sw_choose(Core* core, int32_t entry)
{
    if (entry >= 0 && entry < sw::EntryChoices) {
        core->program.Choose(static_cast<sw::Entry>(entry));
    }
}

int32_t sw_pending(Core* core)
{
    return core->program.CurveDrawPending() ? 1 : 0;
}

void sw_finish(Core* core)
{
    core->program.Finish();
}

const char* sw_view(Core* core)
{
    std::string& out = core->json;
    out.assign("{");
    core->program.View().Visit(
        [&out](const char* name, const auto& field) { AppendField(out, name, field); });
    AppendField(out, "CurveDrawPending", core->program.CurveDrawPending());
    const sw::ProgramView& view = core->program.View();
    using Inputs = sw::KeyboardAccess::Inputs;
    if (core->shown && Inputs::Of(*core->shown) == Inputs::Of(view)) {
        // No panel opened or closed: the focus stays.
        AppendField(out, "Focus", std::string_view{});
        AppendField(out, "CompactFocus", std::string_view{});
    } else {
        const sw::KeyboardAccess keys(sw::Form1(), view);
        const sw::KeyboardAccess compact(sw::Form1(), view, sw::Arrangement::Compact);
        AppendField(out, "Focus", core->shown ? keys.FocusAfter(*core->shown) : std::string_view{});
        AppendField(out, "CompactFocus",
                    core->shown ? compact.FocusAfter(*core->shown) : std::string_view{});
        core->keyboard.assign(","); // follows the fields above
        AppendField(core->keyboard, "Inert", keys.Unreachable());
        AppendField(core->keyboard, "CompactInert", compact.Unreachable());
        const std::optional<sw::Command> escape = keys.EscapeCommand();
        AppendField(core->keyboard, "Escape", escape ? static_cast<int32_t>(*escape) : int32_t{-1});
    }
    out += core->keyboard;
    core->shown = view;
    out += '}';
    return out.c_str();
}

const char* sw_table(Core* core)
{
    const sw::MeasurementGrid& grid = core->program.Table();
    std::string& out = core->json;
    out.assign("{");
    AppendField(out, "RowCount", grid.RowCount());
    AppendKey(out, "Cells");
    out += '[';
    for (int32_t row = 0; row < grid.RowCount(); ++row) {
        out += row ? ",[" : "[";
        for (int32_t column = 0; column < sw::MeasurementGrid::ColumnCount; ++column) {
            if (column) {
                out += ',';
            }
            AppendJsonString(out, grid.Cell(column, row));
        }
        out += ']';
    }
    out += "]}";
    return out.c_str();
}

const int32_t* sw_overlay_changes(Core* core)
{
    const sw::PixelRect r = core->program.TakeOverlayChanges();
    core->changes = {r.Left, r.Top, r.Width, r.Height};
    return core->program.OverlayBitmap().IsNull() ? nullptr : core->changes.data();
}

const uint32_t* sw_picture_rgba(Core* core)
{
    const sw::PixelImage& image = core->program.DiagramPicture();
    return CanvasBytes(image, Whole(image), core->canvasBytes);
}

const uint32_t* sw_overlay_rect_rgba(Core* core)
{
    const auto [x, y, width, height] = core->changes;
    return CanvasBytes(core->program.OverlayBitmap(), {x, y, width, height}, core->canvasBytes);
}

// The diagram export's caption "Rv (m/s) " on its opaque box
// (Program::ExportCaption): RGBA bytes; its size through sw_caption_size.
const uint32_t* sw_caption(Core* core)
{
    const sw::PixelImage caption = sw::Program::ExportCaption();
    return CanvasBytes(caption, Whole(caption), core->canvasBytes);
}

// The page's layout table, written from the window definition (UTF-8, valid
// for the program's life).
const char* sw_layout_script()
{
    static const std::string script = sw::LayoutScript(sw::Form1());
    return script.c_str();
}

const char* sw_info_page_html()
{
    static const std::string html = sw::AssetData::InfoPageHtml();
    return html.c_str();
}

// Width * 65536 + height of the caption image.
int32_t sw_caption_size()
{
    const sw::PixelImage caption = sw::Program::ExportCaption();
    return caption.Width() * 65536 + caption.Height();
}

// n runs of the recompute pipeline at the current settings: the
// eccentricity is moved away and back, so every run is a real change.
void sw_bench_recompute(Core* core, int32_t runs)
{
    constexpr sw::Parameter slider = sw::Parameter::Eccentricity;
    const int32_t position = core->program.View().Sliders[sw::IndexOf(slider)];
    const int32_t other = position == 0 ? 1 : position - 1;
    for (int32_t k = 0; k < runs; ++k) {
        core->program.Move(slider, (k & 1) ? position : other);
    }
    core->program.Move(slider, position);
}

} // extern "C"
