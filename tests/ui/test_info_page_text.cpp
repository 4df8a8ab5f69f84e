// The explanatory page read out: the picture Image7 carries the page's text
// (assets/InfoPage.h, written from the page's source, the same text the
// browser page gives) as its accessible description, formulas included, and
// only that picture does.
#include "FormFixture.h"

#include "assets/InfoPage.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>

namespace sw::test {
namespace {

TEST(InfoPageText, IsThePictureDescription)
{
    TForm1 form;
    auto* page = Find(form, "Image7");
    ASSERT_NE(page, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(page);
    ASSERT_NE(a, nullptr);
    const std::string description = a->text(QAccessible::Description).toStdString();
    EXPECT_EQ(description, AssetData::InfoPageText());
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(),
              "Erklärung: Kurvenanpassung mit der Radialgeschwindigkeitsmethode");
    // The formulas and the sentences, as a screen reader gets them.
    for (const char* line :
         {"\nv_z(φ) = −(2π a m sin i)/(T (M + m) √(1 − e²)) (cos(φ + ω) + e cos ω)\n",
          "\na = ∛((G (m + M) T²)/(4π²))\n", "\nχ² = ∑_i ((y_i,theo − y_i,mess)/σ_i)²\n",
          "Für sie lässt sich nur m · sin i angeben, eine Mindestmasse."}) {
        EXPECT_NE(description.find(line), std::string::npos) << line;
    }
}

TEST(InfoPageText, DescribesNoOtherControl)
{
    TForm1 form;
    const QString text = QString::fromStdString(AssetData::InfoPageText());
    int described = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->accessibleDescription() == text) {
            ++described;
            EXPECT_EQ(w->objectName(), QStringLiteral("Image7"));
        }
    }
    EXPECT_EQ(described, 1);
}

} // namespace
} // namespace sw::test
