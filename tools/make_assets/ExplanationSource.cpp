#include "ExplanationSource.h"

#include "assets/InfoPage.h"

#include <QFile>

#include <stdexcept>

namespace sw::tools {

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::vector<PageBlock> Blocks(const std::vector<AssetData::InfoPageBlock>& blocks)
{
    std::vector<PageBlock> out;
    for (const AssetData::InfoPageBlock& block : blocks) {
        PageBlock::Kind kind = PageBlock::Kind::Paragraph;
        if (block.kind == AssetData::InfoPageBlock::Kind::Formula)
            kind = PageBlock::Kind::Formula;
        else if (block.kind == AssetData::InfoPageBlock::Kind::Legend)
            kind = PageBlock::Kind::Legend;
        out.push_back({kind, Text(block.text), Text(block.symbol)});
    }
    return out;
}

} // namespace

QByteArray ReadSourceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

ExplanationSource ReadExplanationSource(const QString& path)
{
    const QByteArray bytes = ReadSourceFile(path);
    try {
        const AssetData::InfoPage page =
            AssetData::ReadInfoPage(std::string_view(bytes.constData(), bytes.size()));
        return {Text(page.title), Blocks(page.left), Blocks(page.right)};
    } catch (const std::exception& error) {
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

} // namespace sw::tools
