#include "InfoCardSource.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace sw::tools {

std::vector<InfoCardText> ReadInfoCardSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    static const QRegularExpression header(QStringLiteral(R"(^\[(\w+)\]\s*(\d+)\s*x\s*(\d+)$)"));
    static const QRegularExpression entry(QStringLiteral(R"(^(\w+)\s*=\s*(.*)$)"));

    std::vector<InfoCardText> cards;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const auto fail = [&](const char* what) {
            throw std::runtime_error(path.toStdString() + ":" + std::to_string(n + 1) + ": " +
                                     what);
        };
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const auto match = header.match(line); match.hasMatch()) {
            InfoCardText card;
            card.name = match.captured(1);
            card.size = QSize(match.captured(2).toInt(), match.captured(3).toInt());
            cards.push_back(card);
            continue;
        }
        const auto match = entry.match(line);
        if (!match.hasMatch())
            fail("expected [Name] W x H or key = value");
        if (cards.empty())
            fail("entry before the first [Name]");
        InfoCardText& card = cards.back();
        const QString key = match.captured(1);
        const QString value = match.captured(2).trimmed();
        const qsizetype bar = value.indexOf(QLatin1Char('|'));
        const QString before = bar < 0 ? value : value.left(bar).trimmed();
        const QString after = bar < 0 ? QString() : value.mid(bar + 1).trimmed();
        if (key == QLatin1String("left")) {
            if (bar < 0)
                fail("left = label | value");
            card.left.emplace_back(before, after);
        } else if (key == QLatin1String("right")) {
            card.right.push_back(bar < 0 ? QStringList{value} : QStringList{before, after});
        } else if (key == QLatin1String("data")) {
            card.dataHeading = value;
        } else if (key == QLatin1String("source")) {
            if (bar < 0)
                card.sources.emplace_back(QString(), value);
            else
                card.sources.emplace_back(before, after);
        } else {
            fail("unknown key");
        }
    }
    for (const InfoCardText& card : cards) {
        if (card.left.empty() || card.right.empty() || card.dataHeading.isEmpty() ||
            card.sources.empty())
            throw std::runtime_error(path.toStdString() + ": card " + card.name.toStdString() +
                                     " is incomplete");
    }
    return cards;
}

} // namespace sw::tools
