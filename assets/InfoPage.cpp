/*
 * Turns page source into text or HTML in two stages, and separately fingerprints a source.
 * ReadInfoPage splits the source line by line into blocks for two columns and leaves their inline
 * markup unexpanded. InfoPageText and InfoPageHtml then walk the left column before the right and
 * expand that markup through Running, which takes the output form as three callables. A displayed
 * formula is parsed on reading only to reject a bad one, and again on writing; inline markup
 * errors surface only on writing.
 */
#include "assets/InfoPage.h"

#include "assets/Formula.h"
#include "assets/FormulaMathMl.h"
#include "assets/FormulaText.h"

#include <stdexcept>

namespace sw::AssetData {

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Carriage returns
// count as blanks, so Windows line ends vanish here.
std::string_view Trimmed(std::string_view line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    // The size test comes first because the unsigned subtraction would wrap round for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Running text with its markup, written by the given pieces.
template <typename Plain, typename Bold, typename Math>
std::string Running(std::string_view markup, Plain plain, Bold bold, Math math)
{
    std::string out;
    std::string word; // plain text since the last markup
    bool strong = false;
    std::string strongText;
    // Converts the pending plain text and appends it to the open bold run, or to the output
    // outside one. It has to run before any formula or change of boldness, or the pieces would
    // come out in the wrong order.
    auto flush = [&] {
        (strong ? strongText : out) += plain(word);
        word.clear();
    };
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '$') {
            const std::size_t end = markup.find('$', i + 1);
            if (end == std::string_view::npos)
                throw std::runtime_error("unclosed $ in \"" + std::string(markup) + "\"");
            flush();
            const std::string formula = math(*ParseFormula(markup.substr(i + 1, end - i - 1)));
            (strong ? strongText : out) += formula;
            // The loop's increment then steps past the closing $.
            i = end;
        } else if (c == '*') {
            // This runs before strong changes, so the text before the star still goes to the side
            // it belongs to. With "a *b* c", the first star sends "a " to out, and the second
            // sends "b" to strongText, which bold then wraps.
            flush();
            if (strong)
                out += bold(strongText);
            strongText.clear();
            strong = !strong;
        } else if (c == '\\' && i + 1 < markup.size() && markup[i + 1] == '-') {
            // Drops both characters, so "Ge\-schwindigkeit" becomes one unbroken word. A backslash
            // before anything else is kept as it stands.
            ++i;
        } else if (c == '~') {
            word += ' ';
        } else {
            word += c;
        }
    }
    flush();
    // Still being strong here means an odd number of stars outside formulas.
    if (strong)
        throw std::runtime_error("unclosed * in \"" + std::string(markup) + "\"");
    return out;
}

// The bold piece returns its text unchanged, so the stars leave no trace in the output.
std::string PlainRunning(std::string_view markup)
{
    return Running(
        markup, [](const std::string& text) { return text; },
        [](const std::string& text) { return text; },
        [](const FormulaNode& formula) { return FormulaText(formula); });
}

// Escaping applies to the plain pieces before they are joined, so the strong tags and the MathML
// are not escaped themselves.
std::string HtmlRunning(std::string_view markup)
{
    return Running(
        markup, [](const std::string& text) { return EscapeMarkup(text); },
        [](const std::string& html) { return "<strong>" + html + "</strong>"; },
        [](const FormulaNode& formula) { return FormulaMathMl(formula, false); });
}

} // namespace

InfoPage ReadInfoPage(std::string_view source)
{
    InfoPage page;
    // Null until the first [left] or [right]; afterwards it points into page.
    std::vector<InfoPageBlock>* column = nullptr;
    std::string paragraph;
    std::string formula;
    bool inFormula = false;
    int lineNumber = 0;

    auto fail = [&](const std::string& what) {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
    };
    // Called before every other block and before a column change, so that the collected lines land
    // ahead of that block and in the column they were written under.
    auto flushParagraph = [&] {
        if (!paragraph.empty() && column)
            column->push_back({InfoPageBlock::Kind::Paragraph, paragraph, {}});
        paragraph.clear();
    };
    auto addFormula = [&](std::string_view tex) {
        const std::string text(Trimmed(tex));
        ParseFormula(text); // a formula that cannot be read fails here, with its line
        column->push_back({InfoPageBlock::Kind::Formula, text, {}});
    };

    std::size_t start = 0;
    // The comparison includes equality so that a source ending in a newline yields one last empty
    // line. For "a\n", start goes 0, 2, 3 and the loop ends.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = Trimmed(source.substr(start, end - start));
        start = end + 1;
        ++lineNumber;

        // Tested before everything else: inside an open formula, lines that look like comments,
        // blanks or column marks are formula text.
        if (inFormula) {
            formula += ' ';
            formula += line;
            // Only $$ at the end of a line closes the formula. The blank added before each line
            // keeps a $ ending one line and a $ starting the next from counting as a pair.
            if (EndsWith(formula, "$$")) {
                formula.resize(formula.size() - 2);
                addFormula(formula);
                inFormula = false;
            }
            continue;
        }
        // The paragraph is not flushed, so running text continues across a comment line.
        if (StartsWith(line, "#"))
            continue;
        if (line.empty()) {
            flushParagraph();
            continue;
        }
        // Accepted before any column is chosen; a later title replaces an earlier one.
        if (StartsWith(line, "title:")) {
            page.title = Trimmed(line.substr(6));
            continue;
        }
        if (line == "[left]" || line == "[right]") {
            flushParagraph();
            column = line == "[left]" ? &page.left : &page.right;
            continue;
        }
        // fail throws, so column is not null in any of the cases below.
        if (!column)
            fail("text before [left] or [right]");
        if (StartsWith(line, "$$")) {
            flushParagraph();
            formula = line.substr(2);
            // For "$$ a = b $$" the rest is " a = b $$", which is cut and trimmed to "a = b". A
            // line holding just $$ leaves an empty rest and opens a formula over several lines.
            if (formula.size() >= 2 && EndsWith(formula, "$$")) {
                formula.resize(formula.size() - 2);
                addFormula(formula);
            } else {
                inFormula = true;
            }
            continue;
        }
        if (StartsWith(line, "|")) {
            flushParagraph();
            // The search starts after the leading bar. In "| i | Inklination" it finds position 4,
            // giving the symbol "i" and the text "Inklination"; further bars stay in the text.
            const std::size_t bar = line.find('|', 1);
            if (bar == std::string_view::npos)
                fail("a list entry needs | symbol | text");
            column->push_back({InfoPageBlock::Kind::Legend,
                               std::string(Trimmed(line.substr(bar + 1))),
                               std::string(Trimmed(line.substr(1, bar - 1)))});
            continue;
        }
        if (!paragraph.empty())
            paragraph += ' ';
        paragraph += line;
    }
    if (inFormula)
        fail("unclosed $$");
    // The last paragraph may have no blank line after it to end it.
    flushParagraph();
    if (page.title.empty())
        throw std::runtime_error("the page has no title");
    return page;
}

std::string InfoPageText(const InfoPage& page)
{
    std::string out = page.title;
    for (const std::vector<InfoPageBlock>* column : {&page.left, &page.right}) {
        bool inList = false;
        for (const InfoPageBlock& block : *column) {
            const bool legend = block.kind == InfoPageBlock::Kind::Legend;
            // A single line break joins neighbouring legend entries. Because inList starts afresh
            // for each column, a right column that opens with a legend is still set off by a blank
            // line.
            out += legend && inList ? "\n" : "\n\n";
            inList = legend;
            switch (block.kind) {
            case InfoPageBlock::Kind::Paragraph:
                out += PlainRunning(block.text);
                break;
            case InfoPageBlock::Kind::Formula:
                out += FormulaText(*ParseFormula(block.text));
                break;
            case InfoPageBlock::Kind::Legend:
                out += PlainRunning(block.symbol) + " \u2013 " + PlainRunning(block.text);
                break;
            }
        }
    }
    return out;
}

std::string InfoPageHtml(const InfoPage& page)
{
    // The title is only escaped, not passed through Running, so stars and dollar signs in it stay
    // literal.
    std::string out = "<h2 id=\"InfoTextTitle\">" + EscapeMarkup(page.title) + "</h2>";
    for (const std::vector<InfoPageBlock>* column : {&page.left, &page.right}) {
        bool inList = false;
        for (const InfoPageBlock& block : *column) {
            const bool legend = block.kind == InfoPageBlock::Kind::Legend;
            // The list opens at the first of a run of legend entries and closes before the next
            // block of another kind.
            if (legend != inList)
                out += legend ? "\n<dl>" : "\n</dl>";
            inList = legend;
            out += '\n';
            switch (block.kind) {
            case InfoPageBlock::Kind::Paragraph:
                out += "<p>" + HtmlRunning(block.text) + "</p>";
                break;
            case InfoPageBlock::Kind::Formula:
                out += FormulaMathMl(*ParseFormula(block.text), true);
                break;
            case InfoPageBlock::Kind::Legend:
                out += "<dt>" + HtmlRunning(block.symbol) + "</dt><dd>" + HtmlRunning(block.text) +
                       "</dd>";
                break;
            }
        }
        // Closes a list that ends its column, so entries of the next column start a new one.
        if (inList)
            out += "\n</dl>";
    }
    return out + "\n";
}

std::string InfoPageText()
{
    return InfoPageText(ReadInfoPage(ExplanationSource()));
}

std::string InfoPageHtml()
{
    return InfoPageHtml(ReadInfoPage(ExplanationSource()));
}

uint64_t SourceDigest(std::string_view source)
{
    uint64_t hash = 14695981039346656037u;
    for (char c : source) {
        if (c == '\r')
            continue;
        // The cast keeps bytes from 0x80 up, as in UTF-8 umlauts, from being sign-extended into
        // the upper bits where char is signed. The product wraps modulo 2^64.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

std::string SourceStamp(uint64_t digest)
{
    std::string hex(16, '0');
    // Fills from the right, four bits at a time, so a digest of 0x2f ends in "2f" after fourteen
    // zeros.
    for (int k = 15; k >= 0; --k, digest >>= 4)
        hex[static_cast<std::size_t>(k)] = "0123456789abcdef"[digest & 15];
    return "explanation.txt fnv1a64 " + hex + "\n";
}

} // namespace sw::AssetData
