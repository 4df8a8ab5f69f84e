// The explanatory page as text: its formulas read from their TeX source and
// written as linear Unicode text and as MathML, the page's source read into
// columns and blocks, and the built-in page as both front ends present it.
#include "assets/Formula.h"
#include "assets/FormulaMathMl.h"
#include "assets/FormulaText.h"
#include "assets/InfoPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using sw::AssetData::FormulaError;
using sw::AssetData::FormulaMathMl;
using sw::AssetData::FormulaText;
using sw::AssetData::InfoPage;
using sw::AssetData::InfoPageBlock;
using sw::AssetData::ParseFormula;
using sw::AssetData::ReadInfoPage;

struct FormulaCase
{
    const char* name;
    const char* tex;
    const char* text;
};

void PrintTo(const FormulaCase& c, std::ostream* os)
{
    *os << c.name;
}

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class FormulaTextTest : public testing::TestWithParam<FormulaCase>
{
};

TEST_P(FormulaTextTest, ReadsAsItsLinearText)
{
    EXPECT_EQ(FormulaText(*ParseFormula(GetParam().tex)), GetParam().text);
}

// The page's four formulas as the source writes them, and the forms they
// are built from.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaTextTest,
    testing::Values(
        FormulaCase{"Velocity",
                    "v_z(\\varphi) = -\\frac{2\\pi\\, a\\, m \\sin i}{T\\,(M+m)\\sqrt{1-e^2}}\\,"
                    "   \\left(\\cos(\\varphi+\\omega) + e\\cos\\omega\\right)",
                    "v_z(φ) = −(2π a m sin i)/(T (M + m) √(1 − e²)) (cos(φ + ω) + e cos ω)"},
        FormulaCase{"Kepler", "a = \\sqrt[3]{\\frac{G\\,(m+M)\\,T^2}{4\\pi^2}}",
                    "a = ∛((G (m + M) T²)/(4π²))"},
        FormulaCase{"AngleEquation",
                    "\\frac{\\mathrm{d}\\varphi}{\\mathrm{d}t} = \\frac{2\\pi}{T}\\cdot"
                    "   \\frac{(1+e\\cos\\varphi)^2}{\\left(\\sqrt{1-e^2}\\right)^3} ,",
                    "dφ/dt = 2π/T · (1 + e cos φ)²/(√(1 − e²))³,"},
        FormulaCase{"ChiSquare",
                    "\\chi^2 = \\sum_i \\left( \\frac{y_{i,\\mathrm{theo}} - "
                    "y_{i,\\mathrm{mess}}}{\\sigma_i} \\right)^2",
                    "χ² = ∑_i ((y_i,theo − y_i,mess)/σ_i)²"},
        FormulaCase{"ProductWithSine", "m \\cdot \\sin i", "m · sin i"},
        FormulaCase{"TwoSymbols", "m,\\, M", "m, M"}, FormulaCase{"LeadingSign", "-e", "−e"},
        FormulaCase{"SignAfterRelation", "x = -1,5", "x = −1,5"},
        FormulaCase{"FourthRoot", "\\sqrt[4]{x}", "∜x"},
        FormulaCase{"FifthRoot", "\\sqrt[5]{x+1}", "⁵√(x + 1)"},
        FormulaCase{"LetterSuperscript", "e^{x}", "e^x"},
        FormulaCase{"LongSuperscript", "e^{-t}", "e^(−t)"},
        FormulaCase{"BothScripts", "x_0^2", "x_0²"},
        FormulaCase{"PowerOfFraction", "\\frac{a}{b}^2", "(a/b)²"},
        FormulaCase{"DenominatorWithPower", "\\frac{1}{4\\pi^2}", "1/(4π²)"},
        FormulaCase{"UprightText", "\\text{Masse} = m", "Masse = m"},
        FormulaCase{"SumWithLimits", "\\sum_{i}^{n} x_i", "∑_i^n x_i"}),
    CaseName<FormulaCase>);

class FormulaMathMlTest : public testing::TestWithParam<FormulaCase>
{
};

TEST_P(FormulaMathMlTest, IsItsMathMl)
{
    EXPECT_EQ(FormulaMathMl(*ParseFormula(GetParam().tex), false), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, FormulaMathMlTest,
    testing::Values(
        FormulaCase{"Fraction", "\\frac{2\\pi}{T}",
                    "<math><mfrac><mrow><mn>2</mn><mi>π</mi></mrow><mi>T</mi></mfrac></math>"},
        FormulaCase{"SquareRoot", "\\sqrt{1-e^2}",
                    "<math><msqrt><mn>1</mn><mo>−</mo><msup><mi>e</mi><mn>2</mn></msup>"
                    "</msqrt></math>"},
        FormulaCase{"CubeRoot", "\\sqrt[3]{x}", "<math><mroot><mi>x</mi><mn>3</mn></mroot></math>"},
        FormulaCase{"FunctionApplication", "\\sin i",
                    "<math><mi>sin</mi><mo>\u2061</mo><mi>i</mi></math>"},
        FormulaCase{"UprightLetter", "\\mathrm{d}t",
                    "<math><mi mathvariant=\"normal\">d</mi><mi>t</mi></math>"},
        FormulaCase{"UprightWord", "y_{\\mathrm{theo}}",
                    "<math><msub><mi>y</mi><mi>theo</mi></msub></math>"},
        FormulaCase{"Subscript", "y_{i,k}",
                    "<math><msub><mi>y</mi><mrow><mi>i</mi><mo>,</mo><mi>k</mi></mrow></msub>"
                    "</math>"},
        FormulaCase{"BothScripts", "x_0^2",
                    "<math><msubsup><mi>x</mi><mn>0</mn><mn>2</mn></msubsup></math>"},
        FormulaCase{"SumWithLowerLimit", "\\sum_i x",
                    "<math><munder><mo>∑</mo><mi>i</mi></munder><mi>x</mi></math>"},
        FormulaCase{"SumWithBothLimits", "\\sum_{i}^{n}",
                    "<math><munderover><mo>∑</mo><mi>i</mi><mi>n</mi></munderover></math>"},
        FormulaCase{"Fence", "\\left(a\\right)^2",
                    "<math><msup><mrow><mo>(</mo><mi>a</mi><mo>)</mo></mrow><mn>2</mn></msup>"
                    "</math>"},
        FormulaCase{"ThinSpace", "a\\, b",
                    "<math><mi>a</mi><mspace width=\"0.167em\"></mspace><mi>b</mi></math>"},
        FormulaCase{"NegativeSpaceDropped", "a\\!b", "<math><mi>a</mi><mi>b</mi></math>"},
        FormulaCase{"TextEscaped", "\\text{a<b&c}", "<math><mtext>a&lt;b&amp;c</mtext></math>"},
        FormulaCase{"DecimalNumber", "0,5", "<math><mn>0,5</mn></math>"}),
    CaseName<FormulaCase>);

TEST(FormulaMathMl, DisplayedFormulaIsABlock)
{
    EXPECT_EQ(FormulaMathMl(*ParseFormula("x"), true), "<math display=\"block\"><mi>x</mi></math>");
}

struct ErrorCase
{
    const char* name;
    const char* tex;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormulaErrorTest : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(FormulaErrorTest, IsRefused)
{
    EXPECT_THROW(ParseFormula(GetParam().tex), FormulaError);
}

INSTANTIATE_TEST_SUITE_P(Malformed, FormulaErrorTest,
                         testing::Values(ErrorCase{"UnknownCommand", "\\int x"},
                                         ErrorCase{"UnclosedGroup", "\\frac{a}{b"},
                                         ErrorCase{"UnbalancedBrace", "a}"},
                                         ErrorCase{"MissingArgument", "\\frac{a}"},
                                         ErrorCase{"LoneBackslash", "a\\"},
                                         ErrorCase{"UnknownCharacter", "a < b"},
                                         ErrorCase{"UnknownDelimiter", "\\left[ a \\right]"},
                                         ErrorCase{"UnclosedFence", "\\left( a"}),
                         CaseName<ErrorCase>);

// ------------------------------------------------------------------ the source

const char* const SmallPage = R"(# a comment
title: Eine Seite

[left]
Erste Zeile
und zweite, mit $x^2$.

$$ a = b $$
Nach der Formel.
| $i$ | Inklination
| $m,\, M$ | Massen

[right]
$$ c =
   d $$
*fett* und~fest, Tren\-nung.
)";

TEST(ReadInfoPage, SortsTheBlocksIntoTheirColumns)
{
    const InfoPage page = ReadInfoPage(SmallPage);
    EXPECT_EQ(page.title, "Eine Seite");
    using K = InfoPageBlock::Kind;
    ASSERT_EQ(page.left.size(), 5u);
    EXPECT_EQ(page.left[0].kind, K::Paragraph);
    EXPECT_EQ(page.left[0].text, "Erste Zeile und zweite, mit $x^2$.");
    EXPECT_EQ(page.left[1].kind, K::Formula);
    EXPECT_EQ(page.left[1].text, "a = b");
    EXPECT_EQ(page.left[2].text, "Nach der Formel.");
    EXPECT_EQ(page.left[3].kind, K::Legend);
    EXPECT_EQ(page.left[3].symbol, "$i$");
    EXPECT_EQ(page.left[3].text, "Inklination");
    EXPECT_EQ(page.left[4].symbol, "$m,\\, M$");
    ASSERT_EQ(page.right.size(), 2u);
    EXPECT_EQ(page.right[0].kind, K::Formula);
    EXPECT_EQ(page.right[0].text, "c = d");
    EXPECT_EQ(page.right[1].text, "*fett* und~fest, Tren\\-nung.");
}

TEST(InfoPageText, WritesTheColumnsOneAfterTheOther)
{
    EXPECT_EQ(InfoPageText(ReadInfoPage(SmallPage)), "Eine Seite\n\n"
                                                     "Erste Zeile und zweite, mit x².\n\n"
                                                     "a = b\n\n"
                                                     "Nach der Formel.\n\n"
                                                     "i – Inklination\n"
                                                     "m, M – Massen\n\n"
                                                     "c = d\n\n"
                                                     "fett und fest, Trennung.");
}

TEST(InfoPageHtml, WritesParagraphsFormulasAndLists)
{
    EXPECT_EQ(InfoPageHtml(ReadInfoPage(SmallPage)),
              "<h2 id=\"InfoTextTitle\">Eine Seite</h2>\n"
              "<p>Erste Zeile und zweite, mit <math><msup><mi>x</mi><mn>2</mn></msup></math>.</p>\n"
              "<math display=\"block\"><mi>a</mi><mo>=</mo><mi>b</mi></math>\n"
              "<p>Nach der Formel.</p>\n"
              "<dl>\n"
              "<dt><math><mi>i</mi></math></dt><dd>Inklination</dd>\n"
              "<dt><math><mi>m</mi><mo>,</mo><mspace width=\"0.167em\"></mspace><mi>M</mi></math>"
              "</dt><dd>Massen</dd>\n"
              "</dl>\n"
              "<math display=\"block\"><mi>c</mi><mo>=</mo><mi>d</mi></math>\n"
              "<p><strong>fett</strong> und fest, Trennung.</p>\n");
}

TEST(InfoPageHtml, EscapesTheText)
{
    EXPECT_EQ(InfoPageHtml(ReadInfoPage("title: A & B\n[left]\nx < y & *z > 0*\n")),
              "<h2 id=\"InfoTextTitle\">A &amp; B</h2>\n"
              "<p>x &lt; y &amp; <strong>z &gt; 0</strong></p>\n");
}

struct PageErrorCase
{
    const char* name;
    const char* source;
};

void PrintTo(const PageErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class InfoPageErrorTest : public testing::TestWithParam<PageErrorCase>
{
};

TEST_P(InfoPageErrorTest, IsRefused)
{
    EXPECT_ANY_THROW({
        const InfoPage page = ReadInfoPage(GetParam().source);
        InfoPageText(page);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, InfoPageErrorTest,
    testing::Values(PageErrorCase{"NoTitle", "[left]\nText\n"},
                    PageErrorCase{"TextBeforeAColumn", "title: T\nText\n"},
                    PageErrorCase{"UnclosedFormula", "title: T\n[left]\n$$ a = b\n"},
                    PageErrorCase{"BadFormula", "title: T\n[left]\n$$ \\int x $$\n"},
                    PageErrorCase{"ListEntryWithoutText", "title: T\n[left]\n| $i$\n"},
                    PageErrorCase{"UnclosedInlineFormula", "title: T\n[left]\nmit $x\n"},
                    PageErrorCase{"UnclosedBold", "title: T\n[left]\n*fett\n"}),
    CaseName<PageErrorCase>);

// ------------------------------------------------------------ the built-in page

TEST(BuiltInPage, IsTheSourceFile)
{
    std::ifstream file(SW_EXPLANATION_FILE, std::ios::binary);
    ASSERT_TRUE(file) << SW_EXPLANATION_FILE;
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(sw::AssetData::ExplanationSource(), bytes.str());
}

TEST(SourceDigest, IsFnv1a64WithoutCarriageReturns)
{
    EXPECT_EQ(sw::AssetData::SourceDigest(""), 0xcbf29ce484222325u);
    EXPECT_EQ(sw::AssetData::SourceDigest("a"), 0xaf63dc4c8601ec8cu);
    EXPECT_EQ(sw::AssetData::SourceDigest("a\r\nb\r\n"), sw::AssetData::SourceDigest("a\nb\n"));
    EXPECT_NE(sw::AssetData::SourceDigest("ab"), sw::AssetData::SourceDigest("ba"));
    EXPECT_EQ(sw::AssetData::SourceStamp(0x0123456789abcdefu),
              "explanation.txt fnv1a64 0123456789abcdef\n");
}

// Image7 is drawn by tools/make_assets, which writes the fingerprint of the
// source it drew beside the picture; the text versions are written from
// the source when the program is built. A source edited without drawing
// the picture again would give screen readers another page than the eye.
TEST(BuiltInPage, PictureWasDrawnFromThisSource)
{
    std::ifstream file(SW_PICTURE_STAMP_FILE, std::ios::binary);
    ASSERT_TRUE(file) << SW_PICTURE_STAMP_FILE;
    std::stringstream stamp;
    stamp << file.rdbuf();
    EXPECT_EQ(stamp.str(), sw::AssetData::SourceStamp(
                               sw::AssetData::SourceDigest(sw::AssetData::ExplanationSource())))
        << "assets/src/explanation.txt has changed since Image7 was drawn: draw the pictures "
           "again (cmake --build <tools build> --target regenerate_assets)";
}

class BuiltInPageText : public testing::TestWithParam<const char*>
{
protected:
    static inline const std::string text_ = sw::AssetData::InfoPageText();
};

TEST_P(BuiltInPageText, HoldsTheLine)
{
    EXPECT_NE(text_.find(GetParam()), std::string::npos) << text_;
}

// The title, the four formulas, every symbol's meaning and the sentences a
// student needs for the task.
INSTANTIATE_TEST_SUITE_P(
    Lines, BuiltInPageText,
    testing::Values("Kurvenanpassung mit der Radialgeschwindigkeitsmethode\n\n",
                    "\nv_z(φ) = −(2π a m sin i)/(T (M + m) √(1 − e²)) (cos(φ + ω) + e cos ω)\n",
                    "\na = ∛((G (m + M) T²)/(4π²))\n",
                    "\ndφ/dt = 2π/T · (1 + e cos φ)²/(√(1 − e²))³,\n",
                    "\nχ² = ∑_i ((y_i,theo − y_i,mess)/σ_i)²\n",
                    "\ni – Inklination: Neigung der Bahn gegen den Beobachter\n",
                    "\ne – Exzentrizität der Bahnellipse\n",
                    "\nω – Periastronwinkel: Drehung der Ellipse gegen den Beobachter\n",
                    "\nT – Umlaufzeit\n", "\nm, M – Masse des Planeten und des Sterns\n",
                    "\nφ – Position des Planeten auf seiner Bahn\n",
                    "\nG – Gravitationskonstante\n\n",
                    "Aus der Verschiebung erhält man die Radialgeschwindigkeit des Sterns",
                    "Je kleiner χ², desto besser passt die Kurve zu den Messungen.",
                    "der erdähnliche Planet LHS 1140 b sind Transitplaneten",
                    "Für sie lässt sich nur m · sin i angeben, eine Mindestmasse."));

TEST(BuiltInPage, HtmlHoldsEveryFormulaAsMathMl)
{
    const std::string html = sw::AssetData::InfoPageHtml();
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = html.find(what); at != std::string::npos;
             at = html.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<math display=\"block\">"), 4u);
    EXPECT_EQ(count("<dt>"), 7u);
    EXPECT_EQ(count("<mroot>"), 1u);
    EXPECT_EQ(count("<munder><mo>∑</mo><mi>i</mi></munder>"), 1u);
    EXPECT_EQ(count("<strong>"), 3u);
    // Nothing of the source's markup is left over.
    EXPECT_EQ(html.find('$'), std::string::npos);
    EXPECT_EQ(html.find('\\'), std::string::npos);
    EXPECT_EQ(html.find('~'), std::string::npos);
    EXPECT_EQ(html.find('*'), std::string::npos);
}

} // namespace
