// The text of the explanatory page Image7, read from assets/src/explanation.txt.
//
// File format (UTF-8):
//   # ...                 a comment line
//   title: ...            the page title
//   [left] / [right]      the column that the following blocks go into
//   $$ ... $$             a displayed formula (may span several lines)
//   | symbol | text       one entry of a list of symbols and their meaning
//   other lines           running text; a blank line ends a paragraph
// Running text, list entries and formulas use the markup of TextFlow and
// FormulaBoxes. The file is read by the same reader as the page's text
// version (assets/InfoPage.h), so the picture and the text that screen
// readers get hold the same blocks.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace sw::tools {

struct PageBlock
{
    enum class Kind
    {
        Paragraph,
        Formula,
        Legend
    };
    Kind kind = Kind::Paragraph;
    QString text;   // paragraph markup, formula source, or the legend entry's meaning
    QString symbol; // legend entries only
};

struct ExplanationSource
{
    QString title;
    std::vector<PageBlock> left;
    std::vector<PageBlock> right;
};

// Throws std::runtime_error if the file cannot be read or is malformed.
ExplanationSource ReadExplanationSource(const QString& path);

// The file's bytes; throws std::runtime_error if it cannot be read.
QByteArray ReadSourceFile(const QString& path);

} // namespace sw::tools
