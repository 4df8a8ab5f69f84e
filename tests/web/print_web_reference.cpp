// Prints the desktop program's state after each step of a fixed table of
// events, as one JSON document on standard output:
//
//   { "steps": [ { "name": ..., "events": [ {"t":"slider","i":3,"p":120000}, ... ],
//                  "readouts": [Edit1 .. Edit7], "sliders": [...], "view": {...},
//                  "picture": FNV-1a 32 of Image1's picture as RGBA bytes,
//                  "paintbox": FNV-1a 32 of what PaintBox1 shows (the overlay
//                              bitmap's columns 40 .. 737, RGBA) or null when it
//                              shows no curve,
//                  "table": [[...], ...] (only where asked) }, ... ],
//     "caption": { "width", "height", "hash" } the diagram export's caption
//                "Rv (m/s) " on its box,
//     "entries": [ { "radio": the entry's radio button, "points", "spanDays",
//                    "velocityScale" }, ... ] each entry's diagram as the
//                catalogue lays it out (for the diagram's description) }
//
// The events name the controls a person uses (ScrollBar<i>, RadioButton<n>,
// Button<n>), as the page's test clicks them; each sends the event the window
// definition gives the control.
//
// Each step's events run after those of the steps before it, in one program,
// as the browser test replays them on one page. Hashes are of the bytes
// R, G, B, A (A = 255) row by row, as a canvas returns them.
#include "assets/AssetLibrary.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/OpaqueText.h"
#include "program/Program.h"
#include "program/WindowDefinition.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Event
{
    char kind; // 's' slider, 'r' radio, 'b' button
    int32_t a;
    int32_t b;
};

struct Step
{
    std::string name;
    std::vector<Event> events;
    bool table = false;
};

uint32_t Fnv(uint32_t hash, uint8_t byte)
{
    return (hash ^ byte) * 16777619u;
}

// FNV-1a 32 of the columns [left, right) of image as RGBA bytes.
uint32_t HashColumns(const sw::PixelImage& image, int32_t left, int32_t right)
{
    uint32_t hash = 2166136261u;
    for (int32_t y = 0; y < image.Height(); ++y) {
        for (int32_t x = left; x < right; ++x) {
            const sw::Rgb c = image.Pixel(x, y);
            hash = Fnv(hash, static_cast<uint8_t>(sw::RedOf(c)));
            hash = Fnv(hash, static_cast<uint8_t>(sw::GreenOf(c)));
            hash = Fnv(hash, static_cast<uint8_t>(sw::BlueOf(c)));
            hash = Fnv(hash, 0xFF);
        }
    }
    return hash;
}

std::string Json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

std::string Bool(bool value)
{
    return value ? "true" : "false";
}

// The event of the named control, sent to the program as a front end does.
void Send(sw::Program& program, const std::string& control, int32_t position)
{
    const sw::ControlDefinition* definition = sw::Form1().Find(control);
    if (!definition) {
        return;
    }
    const sw::EventSpec& event = definition->Event;
    switch (event.Kind) {
    case sw::EventKind::Slider:
        program.Move(static_cast<sw::Parameter>(event.Value), position);
        break;
    case sw::EventKind::Choose:
        program.Choose(static_cast<sw::Entry>(event.Value));
        break;
    case sw::EventKind::Command:
        program.Press(static_cast<sw::Command>(event.Value));
        break;
    case sw::EventKind::None:
        break;
    }
}

// The name of the radio button that chooses the entry.
std::string RadioOf(sw::Entry entry)
{
    for (const sw::ControlDefinition& control : sw::Form1().Controls) {
        if (control.Event == sw::Sends(entry)) {
            return std::string(control.Name);
        }
    }
    return {};
}

sw::PixelImage DiagramBackground()
{
    const QImage picture =
        sw::Assets::Picture(QStringLiteral("Image1")).convertToFormat(QImage::Format_RGB32);
    sw::PixelImage pixels(picture.width(), picture.height(), sw::MakeRgb(0, 0, 0));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            pixels.SetPixel(x, y, 0xFF000000u | (line[x] & 0xFFFFFFu));
        }
    }
    return pixels;
}

// The table of steps: start, "zum Programm", then for every entry its
// selection, the suggestion and one setting of all five sliders with a
// curve-width button, and a few panel and curve buttons on the way.
std::vector<Step> Steps()
{
    std::vector<Step> steps;
    steps.push_back({"start", {}});
    steps.push_back({"zum Programm", {{'b', 12, 0}}});
    const std::array<int32_t, 14> radios = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 13, 5};
    const std::array<int32_t, 14> periods = {100,   120000, 2500,  36000, 7000,  900, 15000,
                                             60000, 11186,  45000, 3000,  80000, 500, 120000};
    for (std::size_t k = 0; k < radios.size(); ++k) {
        const int32_t n = radios[k];
        const auto i = static_cast<int32_t>(k);
        const std::string entry = "RadioButton" + std::to_string(n);
        steps.push_back({entry + " gewählt", {{'r', n, 0}}, k % 4 == 0});
        steps.push_back({entry + " Vorschlag", {{'b', 7, 0}}});
        steps.push_back({entry + " Einstellung",
                         {{'s', 3, periods[k]},
                          {'s', 4, 100 + (i * 1061) % 14901},
                          {'s', 1, (i * 73) % 951},
                          {'s', 2, (i * 517) % 3601},
                          {'s', 5, -900000 + i * 107143},
                          {'b', k % 2 ? 11 : 9, 0}}});
        if (k == 2) {
            steps.push_back({entry + " Kurve aus", {{'b', 1, 0}}});
            steps.push_back({entry + " Daten", {{'b', 6, 0}}, true});
            steps.push_back({entry + " Kurve fett unter den Daten", {{'b', 11, 0}}});
            steps.push_back({entry + " X", {{'b', 8, 0}}});
        }
        if (k == 7) {
            steps.push_back({entry + " Info", {{'b', 5, 0}}});
            steps.push_back({entry + " zum Programm", {{'b', 12, 0}}});
            steps.push_back({entry + " Vorschlag zweimal", {{'b', 7, 0}, {'b', 7, 0}}});
        }
        if (k == 11) {
            steps.push_back({entry + " Daten", {{'b', 6, 0}}, true});
        }
    }
    // "keine Daten" was chosen with the data panel open: the stray
    // "Diagramm" brings back a disabled "Daten "; then the panel once more on
    // a planet, "keine Daten" while it is open, and "Diagramm" again.
    steps.push_back({"Diagramm statt Daten", {{'b', 10, 0}}});
    steps.push_back({"Daten bei HAT-P-2b", {{'r', 7, 0}, {'b', 6, 0}}, true});
    steps.push_back({"keine Daten bei offenen Daten", {{'r', 5, 0}}});
    steps.push_back({"Diagramm", {{'b', 10, 0}}});
    return steps;
}

} // namespace

int main()
{
    sw::Program program(DiagramBackground(), ",");
    std::cout << "{\"steps\":[\n";
    bool first = true;
    for (const Step& step : Steps()) {
        std::string events;
        for (const Event& e : step.events) {
            if (!events.empty()) {
                events += ',';
            }
            if (e.kind == 's') {
                Send(program, "ScrollBar" + std::to_string(e.a), e.b);
                events += "{\"t\":\"slider\",\"i\":" + std::to_string(e.a) +
                          ",\"p\":" + std::to_string(e.b) + "}";
            } else if (e.kind == 'r') {
                Send(program, "RadioButton" + std::to_string(e.a), 0);
                events += "{\"t\":\"radio\",\"n\":" + std::to_string(e.a) + "}";
            } else {
                Send(program, "Button" + std::to_string(e.a), 0);
                events += "{\"t\":\"button\",\"n\":" + std::to_string(e.a) + "}";
            }
        }
        // A front end without a repaint step draws a pending curve at once.
        program.Finish();

        const sw::ProgramView& v = program.View();
        std::string readouts;
        for (const std::string& text : v.Readouts) {
            readouts += (readouts.empty() ? "" : ",") + Json(text);
        }
        std::string sliders;
        for (const int32_t position : v.Sliders) {
            sliders += (sliders.empty() ? "" : ",") + std::to_string(position);
        }
        std::cout << (first ? "" : ",\n") << "{\"name\":" << Json(step.name) << ",\"events\":["
                  << events << "],\"readouts\":[" << readouts << "],\"sliders\":[" << sliders
                  << "],\"view\":{\"ChosenEntry\":" << static_cast<int32_t>(v.ChosenEntry)
                  << ",\"DataPanelShown\":" << Bool(v.DataPanelShown)
                  << ",\"InfoPanelShown\":" << Bool(v.InfoPanelShown)
                  << ",\"DataButtonShown\":" << Bool(v.DataButtonShown)
                  << ",\"DataButtonEnabled\":" << Bool(v.DataButtonEnabled)
                  << ",\"DiagramButtonShown\":" << Bool(v.DiagramButtonShown)
                  << ",\"CurveShown\":" << Bool(v.CurveShown)
                  << ",\"CardEntry\":" << static_cast<int32_t>(v.CardEntry)
                  << ",\"MassCaption\":" << Json(v.MassCaption)
                  << ",\"MassName\":" << Json(v.MassName) << ",\"Title\":" << Json(v.Title)
                  << ",\"OffsetText\":" << Json(v.OffsetText)
                  << "},\"picture\":" << HashColumns(program.DiagramPicture(), 0, 740)
                  << ",\"paintbox\":";
        if (v.CurveShown && !program.OverlayBitmap().IsNull()) {
            std::cout << HashColumns(program.OverlayBitmap(), 40, 738);
        } else {
            std::cout << "null";
        }
        if (step.table) {
            const sw::MeasurementGrid& grid = program.Table();
            std::cout << ",\"table\":[";
            for (int32_t row = 0; row < grid.RowCount(); ++row) {
                std::cout << (row ? ",[" : "[");
                for (int32_t column = 0; column < sw::MeasurementGrid::ColumnCount; ++column) {
                    std::cout << (column ? "," : "") << Json(grid.Cell(column, row));
                }
                std::cout << ']';
            }
            std::cout << ']';
        }
        std::cout << '}';
        first = false;
    }
    // The diagram export's caption on its box, as the export draws it.
    const sw::TextBoxSize size = sw::OpaqueTextSize("Rv (m/s) ", sw::TextFace::ExportCaption);
    sw::PixelImage caption(size.Width, size.Height, sw::MakeRgb(238, 238, 238));
    sw::DrawOpaqueText(caption, "Rv (m/s) ", 0, 0, sw::TextFace::ExportCaption);
    std::cout << "\n],\"caption\":{\"width\":" << size.Width << ",\"height\":" << size.Height
              << ",\"hash\":" << HashColumns(caption, 0, size.Width) << "},\n\"entries\":[";
    first = true;
    for (int index = 0; index < sw::EntryCount; ++index) {
        const sw::PlanetProfile& entry = sw::EntryProfile(index);
        std::cout << (first ? "" : ",")
                  << "{\"radio\":" << Json(RadioOf(static_cast<sw::Entry>(index)))
                  << ",\"points\":" << (entry.HasData ? entry.PointCount : 0)
                  << ",\"spanDays\":" << entry.SpanDays
                  << ",\"velocityScale\":" << entry.VelocityScale << '}';
        first = false;
    }
    std::cout << "]}\n";
    return 0;
}
