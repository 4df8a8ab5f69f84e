#include "assets/FormulaText.h"

#include <string_view>

namespace sw::AssetData {

namespace {

using Node = FormulaNode;
using Kind = FormulaNode::Kind;

// How an item of a row joins its neighbours.
enum class Join
{
    Start,      // nothing written yet
    Open,       // an opening parenthesis: no blank after it
    Ord,        // a term: blank only where the source has a space
    Binary,     // a binary operator or relation, written with its blanks
    Unary,      // a sign: no blank after it
    Punct,      // a comma: a blank after it, except in scripts
    Function,   // sin, cos: a blank before the argument unless it is parenthesised
    BigOperator // ∑ with its limits: a blank after it
};

const Node* Unwrapped(const Node* node)
{
    while (node && node->kind == Kind::Row && node->children.size() == 1)
        node = node->Child(0);
    return node;
}

bool IsOperator(const Node* node, std::string_view text)
{
    return node && node->kind == Kind::Operator && node->text == text;
}

// A row that is one parenthesised term, "(1 + e cos φ)²" included.
bool IsParenthesised(const Node& row)
{
    if (row.kind != Kind::Row || row.children.size() < 2 || !IsOperator(row.Child(0), "("))
        return false;
    const Node* last = row.children.back().get();
    if (last->kind == Kind::Scripts)
        last = last->Child(0);
    if (!IsOperator(last, ")"))
        return false;
    int depth = 0;
    for (std::size_t k = 0; k + 1 < row.children.size(); ++k) {
        const Node* item = row.Child(k);
        depth += IsOperator(item, "(") ? 1 : IsOperator(item, ")") ? -1 : 0;
        if (depth == 0)
            return false; // closed before the end: "(a)(b)"
    }
    return true;
}

// Whether a part written as text needs parentheses to stand as one term
// before or after a slash, under a root sign or under a script.
bool NeedsParentheses(const Node& node, const std::string& text)
{
    const Node* inner = Unwrapped(&node);
    if (inner->kind == Kind::Fence || inner->kind == Kind::Radical)
        return false;
    if (inner->kind == Kind::Scripts && Unwrapped(inner->Child(0))->kind == Kind::Fence)
        return false;
    if (IsParenthesised(*inner))
        return false;
    return text.find(' ') != std::string::npos;
}

std::string Text(const Node& node, bool inScript);

std::string Term(const Node& node, bool inScript)
{
    const std::string text = Text(node, inScript);
    return NeedsParentheses(node, text) ? "(" + text + ")" : text;
}

// A denominator of several items is parenthesised as soon as one of them is
// more than a letter or number ("4π²"); "dt" and "2π" stand as they are.
std::string Denominator(const Node& node, bool inScript)
{
    const std::string text = Text(node, inScript);
    bool compound = NeedsParentheses(node, text);
    const Node* inner = Unwrapped(&node);
    if (inner->kind == Kind::Row && !IsParenthesised(*inner)) {
        for (const auto& child : inner->children) {
            compound = compound || child->kind == Kind::Scripts || child->kind == Kind::Fraction ||
                       child->kind == Kind::Radical;
        }
    }
    return compound ? "(" + text + ")" : text;
}

std::string Superscript(const std::string& text)
{
    static constexpr std::string_view digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                  "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string raised;
    for (char c : text) {
        if (c < '0' || c > '9')
            return text.size() == 1 ? "^" + text : "^(" + text + ")";
        raised += digits[c - '0'];
    }
    return raised;
}

std::string RowText(const Node& row, bool inScript)
{
    std::string out;
    Join previous = Join::Start;
    bool space = false; // the source asks for a space before the next item
    for (const auto& child : row.children) {
        const Node& item = *child;
        if (item.kind == Kind::Space) {
            space = space || item.width > 0;
            continue;
        }
        Join join = Join::Ord;
        std::string text;
        if (item.kind == Kind::Operator) {
            text = item.text;
            if (text == "(")
                join = Join::Open;
            else if (text == ",")
                join = Join::Punct;
            else if (text == "+" || text == "\u2212" || text == "=" || text == "\u00B7")
                join = previous == Join::Start || previous == Join::Open ||
                               previous == Join::Binary || previous == Join::Unary ||
                               previous == Join::Punct
                           ? Join::Unary
                           : Join::Binary;
        } else if (item.kind == Kind::Function) {
            join = Join::Function;
            text = item.text;
        } else if (item.kind == Kind::BigOperator) {
            join = Join::BigOperator;
            text = Text(item, inScript);
        } else {
            text = Text(item, inScript);
        }

        const bool parenthesised =
            join == Join::Open || item.kind == Kind::Fence ||
            (item.kind == Kind::Scripts && Unwrapped(item.Child(0))->kind == Kind::Fence);
        std::string separator;
        if (join == Join::Binary) {
            separator = " ";
        } else if (previous == Join::Start || previous == Join::Open || previous == Join::Binary ||
                   previous == Join::Unary) {
            separator = "";
        } else if (previous == Join::Function) {
            separator = parenthesised && !space ? "" : " ";
        } else if (previous == Join::BigOperator) {
            separator = " ";
        } else if (join == Join::Function || join == Join::BigOperator ||
                   item.kind == Kind::Radical) {
            separator = previous == Join::Ord || previous == Join::Punct ? " " : "";
            if (previous == Join::Punct && inScript)
                separator = "";
        } else if (join == Join::Punct || IsOperator(&item, ")")) {
            separator = "";
        } else if (previous == Join::Punct) {
            separator = inScript ? "" : " ";
        } else {
            separator = space ? " " : "";
        }
        out += separator + text;
        if (join == Join::Binary)
            out += ' ';
        previous = join;
        space = false;
    }
    return out;
}

std::string Text(const Node& node, bool inScript)
{
    switch (node.kind) {
    case Kind::Row:
        return RowText(node, inScript);
    case Kind::Identifier:
    case Kind::Number:
    case Kind::Operator:
    case Kind::Function:
    case Kind::Text:
        return node.text;
    case Kind::Space:
        return node.width > 0 ? " " : "";
    case Kind::Fraction:
        return Term(*node.Child(0), inScript) + "/" + Denominator(*node.Child(1), inScript);
    case Kind::Radical: {
        std::string sign = "\u221A";
        if (const Node* index = node.Child(1)) {
            const std::string n = Text(*index, true);
            sign = n == "3" ? "\u221B" : n == "4" ? "\u221C" : Superscript(n) + "\u221A";
        }
        const Node& radicand = *node.Child(0);
        const std::string text = Text(radicand, inScript);
        const Node* inner = Unwrapped(&radicand);
        const bool single = inner->kind == Kind::Identifier || inner->kind == Kind::Number ||
                            inner->kind == Kind::Fence;
        return sign + (single ? text : "(" + text + ")");
    }
    case Kind::Scripts: {
        const Node& base = *node.Child(0);
        const Node* inner = Unwrapped(&base);
        std::string text = Text(base, inScript);
        if (inner->kind == Kind::Fraction ||
            (inner->kind == Kind::Row && inner->children.size() > 1))
            text = "(" + text + ")";
        if (const Node* sub = node.Child(1))
            text += "_" + Text(*sub, true);
        if (const Node* sup = node.Child(2))
            text += Superscript(Text(*sup, true));
        return text;
    }
    case Kind::Fence: {
        std::string text;
        if (node.text[0] != '.')
            text += node.text[0];
        text += Text(*node.Child(0), inScript);
        if (node.text[1] != '.')
            text += node.text[1];
        return text;
    }
    case Kind::BigOperator: {
        std::string text = node.text;
        if (const Node* lower = node.Child(0))
            text += "_" + Text(*lower, true);
        if (const Node* upper = node.Child(1))
            text += "^" + Text(*upper, true);
        return text;
    }
    }
    return {};
}

} // namespace

std::string FormulaText(const FormulaNode& formula)
{
    return Text(formula, false);
}

} // namespace sw::AssetData
