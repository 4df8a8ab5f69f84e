#include "FormulaBoxes.h"

#include "BigOperatorBox.h"
#include "FenceBox.h"
#include "FractionBox.h"
#include "GlyphBox.h"
#include "RadicalBox.h"
#include "RowBox.h"
#include "ScriptsBox.h"
#include "SpaceBox.h"

#include <stdexcept>

namespace sw::tools::math {

namespace {

using Node = AssetData::FormulaNode;

QString Text(const Node& node)
{
    return QString::fromStdString(node.text);
}

// A child that may be absent (a missing script or limit, no root index).
BoxPtr Optional(const Node* node)
{
    return node ? BuildBoxes(*node) : nullptr;
}

AtomClass OperatorClass(const QString& text)
{
    if (text == QLatin1String("+") || text == QString(QChar(0x2212)) ||
        text == QString(QChar(0x00B7)))
        return AtomClass::Bin;
    if (text == QLatin1String("="))
        return AtomClass::Rel;
    if (text == QLatin1String("("))
        return AtomClass::Open;
    if (text == QLatin1String(")"))
        return AtomClass::Close;
    if (text == QLatin1String(","))
        return AtomClass::Punct;
    return AtomClass::Ord; // / and |
}

bool Italic(const Node& node)
{
    const QString text = Text(node);
    return !node.upright && text != QString(QChar(0x0394)) && text != QString(QChar(0x03A3));
}

} // namespace

BoxPtr BuildBoxes(const Node& node)
{
    switch (node.kind) {
    case Node::Kind::Row: {
        auto row = std::make_unique<RowBox>();
        for (const auto& child : node.children)
            row->Append(BuildBoxes(*child));
        return row;
    }
    case Node::Kind::Identifier:
        return std::make_unique<GlyphBox>(Text(node), Italic(node), AtomClass::Ord);
    case Node::Kind::Number:
    case Node::Kind::Text:
        return std::make_unique<GlyphBox>(Text(node), false, AtomClass::Ord);
    case Node::Kind::Operator:
        return std::make_unique<GlyphBox>(Text(node), false, OperatorClass(Text(node)));
    case Node::Kind::Function:
        return std::make_unique<GlyphBox>(Text(node), false, AtomClass::Op);
    case Node::Kind::Space:
        return std::make_unique<SpaceBox>(node.width);
    case Node::Kind::Fraction:
        return std::make_unique<FractionBox>(BuildBoxes(*node.Child(0)),
                                             BuildBoxes(*node.Child(1)));
    case Node::Kind::Radical:
        return std::make_unique<RadicalBox>(BuildBoxes(*node.Child(0)), Optional(node.Child(1)));
    case Node::Kind::Scripts:
        return std::make_unique<ScriptsBox>(BuildBoxes(*node.Child(0)), Optional(node.Child(1)),
                                            Optional(node.Child(2)));
    case Node::Kind::Fence: {
        const QString delimiters = Text(node);
        return std::make_unique<FenceBox>(delimiters[0], BuildBoxes(*node.Child(0)), delimiters[1]);
    }
    case Node::Kind::BigOperator: {
        auto op = std::make_unique<BigOperatorBox>(Text(node));
        if (const Node* lower = node.Child(0))
            op->SetLower(BuildBoxes(*lower));
        if (const Node* upper = node.Child(1))
            op->SetUpper(BuildBoxes(*upper));
        return op;
    }
    }
    throw std::logic_error("unknown formula node");
}

BoxPtr ParseFormula(const QString& source, const Settings& settings, Style style)
{
    BoxPtr box = BuildBoxes(*AssetData::ParseFormula(source.toStdString()));
    box->Layout(settings, style);
    return box;
}

} // namespace sw::tools::math
