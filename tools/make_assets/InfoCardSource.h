// The texts of the thirteen info cards, read from assets/src/cards.txt.
//
// File format (UTF-8), one section per card picture:
//   # ...                        a comment line
//   [Image2] 445 x 159           control name and picture size in pixels
//   left   = label | value       a row of the left block
//   right  = text                a line of the right block; "a | b" sets b after a gap
//   data   = heading             the heading over the data sources
//   source = text                a data source; "label | text" sets the text after the label
// Values may use *...* for bold and end in _word for a subscript.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace sw::tools {

struct InfoCardText
{
    QString name;
    QSize size;
    std::vector<std::pair<QString, QString>> left; // label, value
    std::vector<QStringList> right;                // one or two parts per line
    QString dataHeading;
    std::vector<std::pair<QString, QString>> sources; // label (may be empty), text
};

// Throws std::runtime_error if the file cannot be read or is malformed.
std::vector<InfoCardText> ReadInfoCardSource(const QString& path);

} // namespace sw::tools
