#include "ExplanationSource.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace sw::tools {

ExplanationSource ReadExplanationSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    ExplanationSource source;
    std::vector<PageBlock>* column = nullptr;
    QString paragraph;
    QString formula;
    bool inFormula = false;

    auto fail = [&](int lineNumber, const char* what) {
        throw std::runtime_error(path.toStdString() + ":" + std::to_string(lineNumber) + ": " +
                                 what);
    };
    auto flushParagraph = [&] {
        if (!paragraph.isEmpty() && column)
            column->push_back({PageBlock::Kind::Paragraph, paragraph, {}});
        paragraph.clear();
    };

    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const int lineNumber = n + 1;
        if (inFormula) {
            formula += QLatin1Char(' ') + line;
            if (formula.endsWith(QLatin1String("$$"))) {
                formula.chop(2);
                column->push_back({PageBlock::Kind::Formula, formula.trimmed(), {}});
                inFormula = false;
            }
            continue;
        }
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            flushParagraph();
            continue;
        }
        if (line.startsWith(QLatin1String("title:"))) {
            source.title = line.mid(6).trimmed();
            continue;
        }
        if (line == QLatin1String("[left]") || line == QLatin1String("[right]")) {
            flushParagraph();
            column = line == QLatin1String("[left]") ? &source.left : &source.right;
            continue;
        }
        if (!column)
            fail(lineNumber, "text before [left] or [right]");
        if (line.startsWith(QLatin1String("$$"))) {
            flushParagraph();
            formula = line.mid(2);
            if (formula.endsWith(QLatin1String("$$"))) {
                formula.chop(2);
                column->push_back({PageBlock::Kind::Formula, formula.trimmed(), {}});
            } else {
                inFormula = true;
            }
            continue;
        }
        if (line.startsWith(QLatin1Char('|'))) {
            flushParagraph();
            const qsizetype bar = line.indexOf(QLatin1Char('|'), 1);
            if (bar < 0)
                fail(lineNumber, "legend entry needs | symbol | text");
            column->push_back({PageBlock::Kind::Legend, line.mid(bar + 1).trimmed(),
                               line.mid(1, bar - 1).trimmed()});
            continue;
        }
        paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    }
    if (inFormula)
        fail(static_cast<int>(lines.size()), "unclosed $$");
    flushParagraph();
    if (source.title.isEmpty())
        throw std::runtime_error(path.toStdString() + ": no title");
    return source;
}

} // namespace sw::tools
