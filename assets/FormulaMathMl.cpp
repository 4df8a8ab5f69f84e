#include "assets/FormulaMathMl.h"

#include <cmath>

namespace sw::AssetData {

namespace {

using Node = FormulaNode;
using Kind = FormulaNode::Kind;

std::string Leaf(std::string_view tag, std::string_view text, std::string_view attributes = {})
{
    std::string element = "<" + std::string(tag);
    if (!attributes.empty())
        element += " " + std::string(attributes);
    return element + ">" + EscapeMarkup(text) + "</" + std::string(tag) + ">";
}

std::string Element(const Node& node);

// The items of a row, each as its element, with no mrow around them.
std::string Items(const Node& row)
{
    if (row.kind != Kind::Row)
        return Element(row);
    std::string out;
    for (const auto& child : row.children) {
        out += Element(*child);
        if (child->kind == Kind::Function)
            out += "<mo>\u2061</mo>";
    }
    return out;
}

// Exactly one element: a row of several items in an mrow.
std::string Single(const Node* node)
{
    if (!node)
        return "<mrow></mrow>";
    std::size_t count = 0;
    if (node->kind == Kind::Row) {
        for (const auto& child : node->children)
            count += child->kind == Kind::Function ? 2 : 1;
        if (count == 1)
            return Element(*node->Child(0));
    }
    return node->kind == Kind::Row ? "<mrow>" + Items(*node) + "</mrow>" : Element(*node);
}

std::string Element(const Node& node)
{
    switch (node.kind) {
    case Kind::Row:
        return Single(&node);
    case Kind::Identifier:
        // One letter set upright (\mathrm{d}) needs saying; several letters
        // are upright anyway.
        return Leaf("mi", node.text,
                    node.upright && node.text.size() == 1 ? "mathvariant=\"normal\"" : "");
    case Kind::Number:
        return Leaf("mn", node.text);
    case Kind::Operator:
        return Leaf("mo", node.text);
    case Kind::Function:
        return Leaf("mi", node.text);
    case Kind::Text:
        return Leaf("mtext", node.text);
    case Kind::Space: {
        if (node.width <= 0)
            return {};
        // In thousandths of an em, written without the locale's separator.
        const long thousandths = std::lround(node.width * 1000);
        std::string digits = std::to_string(thousandths % 1000);
        digits.insert(0, 3 - digits.size(), '0');
        return "<mspace width=\"" + std::to_string(thousandths / 1000) + "." + digits +
               "em\"></mspace>";
    }
    case Kind::Fraction:
        return "<mfrac>" + Single(node.Child(0)) + Single(node.Child(1)) + "</mfrac>";
    case Kind::Radical:
        if (node.Child(1))
            return "<mroot>" + Single(node.Child(0)) + Single(node.Child(1)) + "</mroot>";
        return "<msqrt>" + Items(*node.Child(0)) + "</msqrt>";
    case Kind::Scripts: {
        const std::string base = Single(node.Child(0));
        if (node.Child(1) && node.Child(2))
            return "<msubsup>" + base + Single(node.Child(1)) + Single(node.Child(2)) +
                   "</msubsup>";
        if (node.Child(1))
            return "<msub>" + base + Single(node.Child(1)) + "</msub>";
        return "<msup>" + base + Single(node.Child(2)) + "</msup>";
    }
    case Kind::Fence: {
        std::string out = "<mrow>";
        if (node.text[0] != '.')
            out += Leaf("mo", std::string(1, node.text[0]));
        out += Items(*node.Child(0));
        if (node.text[1] != '.')
            out += Leaf("mo", std::string(1, node.text[1]));
        return out + "</mrow>";
    }
    case Kind::BigOperator: {
        const std::string op = Leaf("mo", node.text);
        if (node.Child(0) && node.Child(1))
            return "<munderover>" + op + Single(node.Child(0)) + Single(node.Child(1)) +
                   "</munderover>";
        if (node.Child(0))
            return "<munder>" + op + Single(node.Child(0)) + "</munder>";
        if (node.Child(1))
            return "<mover>" + op + Single(node.Child(1)) + "</mover>";
        return op;
    }
    }
    return {};
}

} // namespace

std::string EscapeMarkup(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string FormulaMathMl(const FormulaNode& formula, bool display)
{
    return std::string(display ? "<math display=\"block\">" : "<math>") + Items(formula) +
           "</math>";
}

} // namespace sw::AssetData
