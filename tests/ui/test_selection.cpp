// The decimal separator of the user's locale, which the window hands to the
// Program, in the table and the readouts.
#include "FormDriver.h"

#include <QLocale>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace sw::test {
namespace {

struct SeparatorCase
{
    std::string name;
    QLocale locale;
    std::vector<std::tuple<int, int, QString>> cells; // Kepler 5b, (col, row, text)
    QString edit3;                                    // at the start position
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << c.name;
}

const SeparatorCase Separators[] = {
    {"English",
     QLocale(QLocale::English, QLocale::UnitedStates),
     {{1, 1, "1.534447"}, {2, 1, "160.96"}, {3, 1, "6.1"}},
     "4.000"},
    {"German",
     QLocale(QLocale::German, QLocale::Germany),
     {{1, 1, "1,534447"}, {2, 1, "160,96"}, {3, 1, "6,1"}},
     "4,000"},
};

class DecimalSeparator : public testing::TestWithParam<SeparatorCase>
{
};

TEST_P(DecimalSeparator, TableAndReadouts)
{
    LocaleScope locale{GetParam().locale};
    FormDriver driver;
    ASSERT_TRUE(driver.Click("Button12"));
    ASSERT_TRUE(driver.Click("RadioButton1"));
    for (const auto& [col, row, text] : GetParam().cells)
        EXPECT_EQ(driver.Grid().Cell(col, row), text);
    ASSERT_TRUE(driver.Click("Button9"));
    EXPECT_EQ(driver.Text("Edit3"), GetParam().edit3);
}

INSTANTIATE_TEST_SUITE_P(Window, DecimalSeparator, testing::ValuesIn(Separators), RowName());

} // namespace
} // namespace sw::test
