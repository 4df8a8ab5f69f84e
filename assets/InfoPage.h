// The explanatory page of the info panel (the picture Image7) as text, for
// screen readers: read from the same source as the picture,
// assets/src/explanation.txt (embedded when the library is built), and
// written as plain Unicode text (the Qt window's accessible description) and
// as HTML with MathML formulas (the browser page's text version).
//
// Source format (UTF-8):
//   # ...                 a comment line
//   title: ...            the page title
//   [left] / [right]      the column that the following blocks go into
//   $$ ... $$             a displayed formula (may span several lines)
//   | symbol | text       one entry of a list of symbols and their meaning
//   other lines           running text; a blank line ends a paragraph
// In running text: $...$ an inline formula, *...* bold, \- a possible
// hyphenation point, ~ a blank that never breaks. Formulas: Formula.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sw::AssetData {

struct InfoPageBlock
{
    enum class Kind
    {
        Paragraph,
        Formula,
        Legend
    };
    Kind kind = Kind::Paragraph;
    std::string text;   // paragraph markup, formula source, or the legend entry's meaning
    std::string symbol; // legend entries only: the symbol's markup
};

struct InfoPage
{
    std::string title;
    std::vector<InfoPageBlock> left;
    std::vector<InfoPageBlock> right;
};

// The page's source text, assets/src/explanation.txt as built in.
std::string_view ExplanationSource();

// Reads a page; throws std::runtime_error ("line n: ...") if it is
// malformed, FormulaError for a formula it cannot read.
InfoPage ReadInfoPage(std::string_view source);

// The page as plain text: the title, then the left and the right column,
// paragraphs and displayed formulas separated by blank lines, each symbol
// of a list on its own line ("i – Inklination: ..."), every formula in
// linear Unicode (FormulaText.h).
std::string InfoPageText(const InfoPage& page);

// The page as HTML: <h2 id="InfoTextTitle"> with the title, <p> for
// paragraphs (bold as <strong>), <math display="block"> for displayed
// formulas, inline <math> in the text, and <dl> for the lists of symbols.
std::string InfoPageHtml(const InfoPage& page);

// Both for the built-in page.
std::string InfoPageText();
std::string InfoPageHtml();

// The fingerprint of a page source that a picture was drawn from: FNV-1a
// (64 bits) of its bytes, carriage returns left out, so that a checkout with
// Windows line ends has the same one. tools/make_assets writes it for the
// picture it draws into assets/pictures/Image7.source; a test compares it
// with the built-in source, so the picture cannot fall behind its text.
uint64_t SourceDigest(std::string_view source);

// The line of assets/pictures/Image7.source for a digest:
// "explanation.txt fnv1a64 <16 lower-case hex digits>\n".
std::string SourceStamp(uint64_t digest);

} // namespace sw::AssetData
