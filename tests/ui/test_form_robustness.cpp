// The window under a long random series of user events from fixed seeds:
// slider positions (also outside the ranges, set by the program), arrow and
// page steps, clicks on every radio button and push button whatever the view
// (hidden and covered ones included), both clipboard exports, resizing and
// maximising, and "Ende" with events still queued behind it. After every
// event the invariants hold:
//   - the readouts Edit1 .. Edit7 are those of a fresh model run from the
//     current sliders and the selected entry, once a pipeline has run since
//     the last selection; a selection alone keeps Edit1 .. Edit6 and Edit7
//     (which "keine Daten" blanks with ten blanks); before the first run they
//     are empty and Edit7 holds ten blanks;
//   - exactly one of "Daten " and "Diagramm" is shown;
//   - the table has one row per measurement plus the header after a planet
//     selection, and "keine Daten" keeps the count it found (186 at start);
//   - the diagram picture never holds a curve pixel (180, 0, 0);
//   - the sliders stay within their ranges; Edit8 holds the offset slider's
//     position once it moved;
//   - after an export the clipboard holds a picture of the export's size and
//     the ExportBitmap holds the diagram picture's columns 0 .. 699 again;
//   - after "Ende" queued events change no readout, run no pipeline, export
//     nothing and find the bitmaps released.
#include "ClipboardFakes.h"
#include "FormFixture.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"
#include "ui/ClipboardExport.h"
#include "ui/PictureBox.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace sw::test {
namespace {

constexpr int ReadoutCount = 7;
using Readouts = std::array<std::string, ReadoutCount>; // Edit1 .. Edit7

const char* const SliderNames[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4",
                                   "ScrollBar5"};
const char* const RadioNames[] = {
    "RadioButton1",  "RadioButton2",  "RadioButton3",  "RadioButton4", "RadioButton5",
    "RadioButton6",  "RadioButton7",  "RadioButton8",  "RadioButton9", "RadioButton10",
    "RadioButton11", "RadioButton12", "RadioButton13", "RadioButton15"};
// Every push button but "Ende", which the series presses on its own.
const char* const ButtonNames[] = {"Button1",  "Button3",  "Button4", "Button5",
                                   "Button6",  "Button7",  "Button8", "Button9",
                                   "Button10", "Button11", "Button12"};

std::string Blanks(int n)
{
    return std::string(static_cast<size_t>(n), ' ');
}

// What a series reached; a series that never leaves the start state would
// prove nothing.
struct Coverage
{
    int pipelineRuns = 0;
    int planetSelections = 0;
    int noDataSelections = 0;
    int diagramExports = 0;
    int screenExports = 0;
    int outOfRange = 0;         // slider positions set outside the range
    std::array<int, 4> views{}; // events ending in Info, Diagram, Data, stray button
};

// One window with its controls found by name, the stand-in clipboard and
// screen, and what the test expects of it.
class Session
{
public:
    explicit Session(Coverage& coverage) : form_(std::make_unique<TForm1>()), coverage_(coverage)
    {
        for (int i = 0; i < 5; ++i)
            sliders_[i] = Find<QScrollBar>(*form_, SliderNames[i]);
        for (const char* name : RadioNames)
            radios_.push_back(Find<QRadioButton>(*form_, name));
        for (const char* name : ButtonNames)
            buttons_.push_back(Find<QPushButton>(*form_, name));
        for (int i = 0; i < ReadoutCount; ++i)
            edits_[i] = Find<QLineEdit>(*form_, "Edit" + std::to_string(i + 1));
        edit8_ = Find<QLineEdit>(*form_, "Edit8");
        grid_ = Find<StringGrid>(*form_, "StringGrid1");
        image1_ = Find<PictureBox>(*form_, "Image1");
        button6_ = Find<QPushButton>(*form_, "Button6");
        button10_ = Find<QPushButton>(*form_, "Button10");
        panel1_ = Find<QWidget>(*form_, "Panel1");
        panel3_ = Find<QWidget>(*form_, "Panel3");
        ende_ = Find<QPushButton>(*form_, "Button2");

        form_->Exporter().SetClipboard(std::make_unique<FakeClipboard>(clipboard_));
        form_->Exporter().SetErrorReport(reported_.Hook());
        form_->Exporter().Grabber().SetSource(FakeScreen{Pattern({1280, 1024})}.Source());

        form_->show();
        QApplication::processEvents();

        entry_ = &form_->SelectedEntry();
        runs_ = form_->PipelineRuns();
        for (int i = 0; i < 6; ++i)
            expected_[i].clear();
        expected_[6] = Blanks(10);
        rows_ = 186;
    }

    bool Ready() const
    {
        bool ready =
            grid_ && image1_ && button6_ && button10_ && ende_ && edit8_ && panel1_ && panel3_;
        for (auto* s : sliders_)
            ready = ready && s;
        for (auto* r : radios_)
            ready = ready && r;
        for (auto* b : buttons_)
            ready = ready && b;
        for (auto* e : edits_)
            ready = ready && e;
        return ready;
    }

    // One random user event, then the invariants; returns a description of
    // the event for failure messages.
    std::string RandomEvent(std::mt19937& random)
    {
        const int kind = Uniform(random, 0, 99);
        const int writesBefore = clipboard_->writes;
        std::string what;
        QPushButton* pressed = nullptr;
        if (kind < 30) {
            QScrollBar* s = sliders_[Uniform(random, 0, 4)];
            const int span = s->maximum() - s->minimum();
            int value = Uniform(random, s->minimum(), s->maximum());
            const int pick = Uniform(random, 0, 15);
            if (pick == 0)
                value = s->minimum() - Uniform(random, 1, span / 4 + 1);
            else if (pick == 1)
                value = s->maximum() + Uniform(random, 1, span / 4 + 1);
            else if (pick == 2)
                value = s->minimum();
            else if (pick == 3)
                value = s->maximum();
            else if (pick == 4)
                value = s->value();
            what = s->objectName().toStdString() + ".setValue(" + std::to_string(value) + ")";
            coverage_.outOfRange += value < s->minimum() || value > s->maximum();
            s->setValue(value);
        } else if (kind < 45) {
            QScrollBar* s = sliders_[Uniform(random, 0, 4)];
            static constexpr QAbstractSlider::SliderAction Actions[] = {
                QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
            const int action = Uniform(random, 0, 5);
            what = s->objectName().toStdString() + " action " + std::to_string(action);
            s->triggerAction(Actions[action]);
        } else if (kind < 65) {
            QRadioButton* r = radios_[Uniform(random, 0, static_cast<int>(radios_.size()) - 1)];
            what = r->objectName().toStdString() + " click";
            r->click();
        } else if (kind < 95) {
            pressed = buttons_[Uniform(random, 0, static_cast<int>(buttons_.size()) - 1)];
            what = pressed->objectName().toStdString() + " click";
            pressed->click();
        } else if (kind < 98) {
            const int w = Uniform(random, 200, 1400);
            const int h = Uniform(random, 150, 1100);
            what = "resize " + std::to_string(w) + "x" + std::to_string(h);
            form_->showNormal();
            form_->resize(w, h);
        } else {
            what = "maximise";
            form_->showMaximized();
        }
        QApplication::processEvents();
        Check(what);
        CheckExport(what, pressed, writesBefore);
        return what;
    }

    // "Ende" with events queued before and after it: none of them reaches a
    // handler's work.
    void EndWithQueuedEvents(std::mt19937& random)
    {
        const Readouts before = Shown();
        const int runs = form_->PipelineRuns();
        const int writes = clipboard_->writes;
        const auto queue = [&] {
            for (int i = 0; i < 12; ++i) {
                const int pick = Uniform(random, 0, 2);
                if (pick == 0) {
                    QPushButton* b =
                        buttons_[Uniform(random, 0, static_cast<int>(buttons_.size()) - 1)];
                    QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
                } else if (pick == 1) {
                    QRadioButton* r =
                        radios_[Uniform(random, 0, static_cast<int>(radios_.size()) - 1)];
                    QMetaObject::invokeMethod(r, &QRadioButton::click, Qt::QueuedConnection);
                } else {
                    QScrollBar* s = sliders_[Uniform(random, 0, 4)];
                    const int value = Uniform(random, s->minimum(), s->maximum());
                    QMetaObject::invokeMethod(
                        s, [s, value] { s->setValue(value); }, Qt::QueuedConnection);
                }
            }
            QMetaObject::invokeMethod(ende_, &QPushButton::click, Qt::QueuedConnection);
        };
        queue();
        ende_->click();
        queue();
        QApplication::processEvents();

        EXPECT_FALSE(form_->isVisible());
        EXPECT_TRUE(form_->OverlayBitmap().isNull());
        EXPECT_TRUE(form_->BackgroundBitmap().isNull());
        EXPECT_TRUE(form_->ExportBitmap().isNull());
        EXPECT_TRUE(form_->ScreenBitmap().isNull());
        EXPECT_EQ(form_->PipelineRuns(), runs);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(clipboard_->writes, writes);
        EXPECT_TRUE(reported_.messages->empty());
        EXPECT_FALSE(HasCurvePixel(image1_->Picture()));
    }

private:
    static int Uniform(std::mt19937& random, int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random);
    }

    static bool HasCurvePixel(const QImage& picture)
    {
        const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                if ((row[x] & 0xffffff) == 0xb40000)
                    return true;
        }
        return false;
    }

    Readouts Shown() const
    {
        Readouts shown;
        for (int i = 0; i < ReadoutCount; ++i)
            shown[i] = edits_[i]->text().toStdString();
        return shown;
    }

    // The readouts of a model that runs once, from scratch.
    Readouts Fresh() const
    {
        const SliderPositions positions{sliders_[0]->value(), sliders_[1]->value(),
                                        sliders_[2]->value(), sliders_[3]->value(),
                                        sliders_[4]->value()};
        MeasurementSet set;
        set.Count = entry_->PointCount;
        LoadMeasurementSet(*entry_, set);
        auto model = std::make_unique<OrbitModel>();
        model->SelectEntry(*entry_);
        model->Recompute(positions, *entry_, set, QLocale().decimalPoint().toStdString());
        return {model->ParameterReadouts.Edit1, model->ParameterReadouts.Edit2,
                model->ParameterReadouts.Edit3, model->ParameterReadouts.Edit4,
                model->CurveReadouts.Edit5,     model->CurveReadouts.Edit6,
                model->CurveReadouts.Edit7};
    }

    void Check(const std::string& what)
    {
        SCOPED_TRACE(what);
        const PlanetProfile* now = &form_->SelectedEntry();
        ASSERT_EQ(QString::fromUtf8(now->EntryCaption),
                  PlanetGroupChecked()); // the checked radio button's entry
        const bool selected = now != entry_;
        entry_ = now;

        if (selected)
            ++(entry_->HasData ? coverage_.planetSelections : coverage_.noDataSelections);
        const int view = !panel3_->isHidden()     ? 0
                         : !panel1_->isHidden()   ? 2
                         : !button10_->isHidden() ? 3
                                                  : 1;
        ++coverage_.views[view];
        if (form_->PipelineRuns() != runs_) {
            coverage_.pipelineRuns += form_->PipelineRuns() - runs_;
            runs_ = form_->PipelineRuns();
            expected_ = Fresh();
        } else if (selected && !entry_->HasData) {
            expected_[6] = Blanks(10);
        }
        const Readouts shown = Shown();
        for (int i = 0; i < ReadoutCount; ++i)
            EXPECT_EQ(shown[i], expected_[i]) << "Edit" << i + 1;

        EXPECT_NE(button6_->isHidden(), button10_->isHidden()) << "Daten / Diagramm";

        if (selected && entry_->HasData)
            rows_ = entry_->PointCount + 1;
        EXPECT_EQ(grid_->RowCount(), rows_);
        EXPECT_EQ(form_->Measurements().Count, entry_->PointCount);

        EXPECT_FALSE(HasCurvePixel(image1_->Picture()));

        for (QScrollBar* s : sliders_) {
            EXPECT_GE(s->value(), s->minimum()) << s->objectName().toStdString();
            EXPECT_LE(s->value(), s->maximum()) << s->objectName().toStdString();
        }
        if (sliders_[4]->value() != 0 || edit8_->text() != QLatin1String("Edit8"))
            offsetMoved_ = true;
        if (offsetMoved_) {
            EXPECT_EQ(edit8_->text(), QString::number(sliders_[4]->value()));
        }
        EXPECT_TRUE(reported_.messages->empty());
    }

    void CheckExport(const std::string& what, QPushButton* pressed, int writesBefore)
    {
        SCOPED_TRACE(what);
        if (!pressed)
            return;
        const QString name = pressed->objectName();
        if (name == QLatin1String("Button3")) {
            ++coverage_.diagramExports;
            EXPECT_EQ(clipboard_->writes, writesBefore + 1);
            EXPECT_EQ(clipboard_->held.size(), QSize(700, 500));
            EXPECT_TRUE(form_->ExportBitmap() ==
                        image1_->Picture()
                            .copy(0, 0, 700, 500)
                            .convertToFormat(form_->ExportBitmap().format()));
        } else if (name == QLatin1String("Button4")) {
            ++coverage_.screenExports;
            EXPECT_EQ(clipboard_->writes, writesBefore + 1);
            EXPECT_EQ(clipboard_->held.size(), QSize(1040, 740));
            EXPECT_EQ(form_->ScreenBitmap().size(), QSize(1040, 740));
        } else {
            EXPECT_EQ(clipboard_->writes, writesBefore);
        }
    }

    // The checked radio button's caption.
    QString PlanetGroupChecked() const
    {
        for (QRadioButton* r : radios_)
            if (r->isChecked())
                return r->text();
        return {};
    }

    std::unique_ptr<TForm1> form_;
    std::array<QScrollBar*, 5> sliders_{};
    std::vector<QRadioButton*> radios_;
    std::vector<QPushButton*> buttons_;
    std::array<QLineEdit*, ReadoutCount> edits_{};
    QLineEdit* edit8_ = nullptr;
    StringGrid* grid_ = nullptr;
    PictureBox* image1_ = nullptr;
    QPushButton* button6_ = nullptr;
    QPushButton* button10_ = nullptr;
    QPushButton* ende_ = nullptr;
    QWidget* panel1_ = nullptr;
    QWidget* panel3_ = nullptr;
    Coverage& coverage_;

    std::shared_ptr<ClipboardState> clipboard_ = std::make_shared<ClipboardState>();
    ReportedMessages reported_;

    const PlanetProfile* entry_ = nullptr;
    int runs_ = 0;
    Readouts expected_;
    int rows_ = 186;
    bool offsetMoved_ = false;
};

struct SeedRow
{
    std::string name;
    uint32_t seed;
    int sessions;         // windows, each ended with "Ende"
    int eventsPerSession; // random events before "Ende"
};

void PrintTo(const SeedRow& row, std::ostream* os)
{
    *os << row.name;
}

// 4 x 2 x 250 = 2000 events in all.
const SeedRow Seeds[] = {
    {"Seed1", 1u, 2, 250},
    {"Seed1234", 1234u, 2, 250},
    {"Seed20240611", 20240611u, 2, 250},
    {"Seed4294967291", 4294967291u, 2, 250},
};

class RandomEvents : public testing::TestWithParam<SeedRow>
{
};

TEST_P(RandomEvents, InvariantsHoldAfterEveryEvent)
{
    std::mt19937 random(GetParam().seed);
    Coverage coverage;
    for (int session = 0; session < GetParam().sessions; ++session) {
        Session s(coverage);
        ASSERT_TRUE(s.Ready());
        for (int event = 0; event < GetParam().eventsPerSession; ++event) {
            const std::string what = s.RandomEvent(random);
            if (HasFatalFailure() || HasNonfatalFailure()) {
                ADD_FAILURE() << "session " << session << ", event " << event << ": " << what;
                return;
            }
        }
        s.EndWithQueuedEvents(random);
        if (HasFailure())
            return;
    }
    EXPECT_GE(coverage.pipelineRuns, 100);
    EXPECT_GE(coverage.planetSelections, 10);
    EXPECT_GE(coverage.noDataSelections, 2);
    EXPECT_GE(coverage.diagramExports, 5);
    EXPECT_GE(coverage.screenExports, 5);
    EXPECT_GE(coverage.outOfRange, 5);
    for (int view = 0; view < 4; ++view)
        EXPECT_GE(coverage.views[view], 1) << "view " << view;
}

INSTANTIATE_TEST_SUITE_P(Window, RandomEvents, testing::ValuesIn(Seeds), RowName());

} // namespace
} // namespace sw::test
