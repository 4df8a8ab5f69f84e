// The browser page's core: sw::Program behind a small C interface that the
// page's Web Worker calls (web/src/worker.js). One Program per handle; the
// worker forwards the user's events, then reads the view state as JSON and
// the pictures as RGBA bytes for the canvas (ImageData order R, G, B, A).
//
//   sw_create(rgba, w, h)        a new Program on the diagram background
//                                (RGBA bytes, or 0 for the built-in Image1;
//                                FormCreate has run)
//   sw_slider(h, i, p)           ScrollBar<i> to position p
//   sw_radio(h, n)               RadioButton<n> clicked
//   sw_button(h, n)              Button<n> clicked
//   sw_finish(h)                 draws a curve left pending by closing a panel
//   sw_view(h)                   ProgramView as JSON (UTF-8, valid until the next call)
//   sw_table(h)                  the table's rows as JSON
//   sw_picture(h) / sw_overlay(h) the 740 x 500 diagram picture / overlay
//                                bitmap as RGBA bytes (0 when there is none)
//   sw_picture_words(h) / sw_overlay_words(h)  the same as 0xFFRRGGBB words, in place
//   sw_caption(h), sw_caption_size()  the diagram export's caption image
//   sw_bench_recompute(h, n)     n recomputes at the current settings (benchmark)
#include "assets/AssetData.h"
#include "diagram/OpaqueText.h"
#include "program/Program.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

void AppendField(std::string& out, const char* key, std::string_view text)
{
    AppendKey(out, key);
    AppendJsonString(out, text);
}

void AppendField(std::string& out, const char* key, int64_t value)
{
    AppendKey(out, key);
    out += std::to_string(value);
}

void AppendBool(std::string& out, const char* key, bool value)
{
    AppendKey(out, key);
    out += value ? "true" : "false";
}

} // namespace

namespace {

struct Core
{
    explicit Core(sw::PixelImage background) : program(std::move(background), ",") {}
    sw::Program program;
    std::string json;
    std::vector<uint8_t> rgba;
};

// R, G, B, A bytes into 0xFFRRGGBB words.
sw::PixelImage FromRgba(const uint8_t* rgba, int32_t width, int32_t height)
{
    if (!rgba || width <= 0 || height <= 0) {
        return {};
    }
    sw::PixelImage image(width, height, sw::MakeRgb(0, 0, 0));
    sw::Rgb* to = image.Bits();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t k = 0; k < count; ++k, rgba += 4) {
        to[k] = sw::MakeRgb(rgba[0], rgba[1], rgba[2]);
    }
    return image;
}

// 0xFFRRGGBB words into R, G, B, A bytes.
const uint8_t* ToRgba(Core& core, const sw::PixelImage& image)
{
    if (image.IsNull()) {
        return nullptr;
    }
    const std::size_t count =
        static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
    core.rgba.resize(count * 4);
    const sw::Rgb* from = image.Bits();
    uint8_t* to = core.rgba.data();
    for (std::size_t k = 0; k < count; ++k, to += 4) {
        const sw::Rgb c = from[k];
        to[0] = static_cast<uint8_t>(sw::RedOf(c));
        to[1] = static_cast<uint8_t>(sw::GreenOf(c));
        to[2] = static_cast<uint8_t>(sw::BlueOf(c));
        to[3] = 0xFF;
    }
    return core.rgba.data();
}

} // namespace

extern "C" {

// A Program on the given diagram background (RGBA bytes), or on the built-in
// one (the asset data's Image1, as the desktop shows it) when there is none.
Core* sw_create(const uint8_t* background, int32_t width, int32_t height)
{
    if (!background) {
        return new Core(sw::AssetData::DiagramBackground());
    }
    return new Core(FromRgba(background, width, height));
}

void sw_destroy(Core* core)
{
    delete core;
}

void sw_slider(Core* core, int32_t slider, int32_t position)
{
    core->program.SetSlider(slider, position);
}

void sw_radio(Core* core, int32_t radio)
{
    core->program.ClickRadio(radio);
}

void sw_button(Core* core, int32_t button)
{
    core->program.ClickButton(button);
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
    const sw::ProgramView& v = core->program.View();
    std::string& out = core->json;
    out.assign("{");
    AppendKey(out, "Sliders");
    out += '[';
    for (std::size_t k = 0; k < v.Sliders.size(); ++k) {
        out += (k ? "," : "") + std::to_string(v.Sliders[k]);
    }
    out += ']';
    AppendKey(out, "Readouts");
    out += '[';
    for (std::size_t k = 0; k < v.Readouts.size(); ++k) {
        if (k) {
            out += ',';
        }
        AppendJsonString(out, v.Readouts[k]);
    }
    out += ']';
    AppendField(out, "Edit8", v.Edit8);
    AppendField(out, "Label4Caption", v.Label4Caption);
    AppendField(out, "Label4Colour", static_cast<int64_t>(v.Label4Colour & 0xFFFFFFu));
    AppendField(out, "Label9Caption", v.Label9Caption);
    AppendField(out, "CheckedRadio", v.CheckedRadio);
    AppendBool(out, "Panel1Visible", v.Panel1Visible);
    AppendBool(out, "Panel3Visible", v.Panel3Visible);
    AppendBool(out, "Button6Visible", v.Button6Visible);
    AppendBool(out, "Button6Enabled", v.Button6Enabled);
    AppendBool(out, "Button10Visible", v.Button10Visible);
    AppendField(out, "InfoCard", v.InfoCard);
    AppendBool(out, "CurveShown", v.CurveShown);
    AppendField(out, "PictureVersion", static_cast<int64_t>(v.PictureVersion));
    AppendField(out, "OverlayVersion", static_cast<int64_t>(v.OverlayVersion));
    AppendField(out, "TableVersion", static_cast<int64_t>(v.TableVersion));
    AppendField(out, "TableResets", static_cast<int64_t>(v.TableResets));
    AppendField(out, "PipelineRuns", v.PipelineRuns);
    AppendBool(out, "Closed", v.Closed);
    AppendBool(out, "CurveDrawPending", core->program.CurveDrawPending());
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

const uint8_t* sw_picture(Core* core)
{
    return ToRgba(*core, core->program.DiagramPicture());
}

const uint8_t* sw_overlay(Core* core)
{
    return ToRgba(*core, core->program.OverlayBitmap());
}

// The pictures' own 0xFFRRGGBB words, 740 x 500, without a copy (0 when
// there is none): the worker swaps red and blue as it copies them out.
const sw::Rgb* sw_picture_words(Core* core)
{
    const sw::PixelImage& image = core->program.DiagramPicture();
    return image.IsNull() ? nullptr : image.Bits();
}

const sw::Rgb* sw_overlay_words(Core* core)
{
    const sw::PixelImage& image = core->program.OverlayBitmap();
    return image.IsNull() ? nullptr : image.Bits();
}

// The diagram export's caption "Rv (m/s) " on its opaque box, as the
// desktop program draws it: RGBA bytes; its size through sw_caption_size.
const uint8_t* sw_caption(Core* core)
{
    const sw::TextBoxSize size = sw::OpaqueTextSize("Rv (m/s) ", sw::TextFace::ExportCaption);
    sw::PixelImage caption(size.Width, size.Height, sw::MakeRgb(238, 238, 238));
    sw::DrawOpaqueText(caption, "Rv (m/s) ", 0, 0, sw::TextFace::ExportCaption);
    return ToRgba(*core, caption);
}

// Width * 65536 + height of the caption image.
int32_t sw_caption_size()
{
    const sw::TextBoxSize size = sw::OpaqueTextSize("Rv (m/s) ", sw::TextFace::ExportCaption);
    return size.Width * 65536 + size.Height;
}

// n runs of the recompute pipeline at the current settings: ScrollBar1 is
// moved away and back, so every run is a real change.
void sw_bench_recompute(Core* core, int32_t runs)
{
    const int32_t position = core->program.View().Sliders[0];
    const int32_t other = position == 0 ? 1 : position - 1;
    for (int32_t k = 0; k < runs; ++k) {
        core->program.SetSlider(1, (k & 1) ? position : other);
    }
    core->program.SetSlider(1, position);
}

} // extern "C"
