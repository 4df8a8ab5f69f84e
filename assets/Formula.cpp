#include "assets/Formula.h"

#include <array>
#include <utility>

namespace sw::AssetData {

namespace {

using Node = FormulaNode;
using NodePtr = std::unique_ptr<FormulaNode>;

struct NamedSymbol
{
    std::string_view name;
    std::string_view text; // UTF-8
};

// The Greek letters, as the picture sets them (\phi the closed form, \varphi
// the open one).
constexpr std::array<NamedSymbol, 18> GreekLetters{{
    {"alpha", "\u03B1"},
    {"beta", "\u03B2"},
    {"gamma", "\u03B3"},
    {"delta", "\u03B4"},
    {"epsilon", "\u03B5"},
    {"lambda", "\u03BB"},
    {"mu", "\u03BC"},
    {"nu", "\u03BD"},
    {"pi", "\u03C0"},
    {"rho", "\u03C1"},
    {"sigma", "\u03C3"},
    {"tau", "\u03C4"},
    {"phi", "\u03D5"},
    {"varphi", "\u03C6"},
    {"chi", "\u03C7"},
    {"psi", "\u03C8"},
    {"omega", "\u03C9"},
    {"theta", "\u03B8"},
}};

constexpr std::array<std::string_view, 6> FunctionNames{"sin", "cos", "tan", "ln", "exp", "log"};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

NodePtr Leaf(Node::Kind kind, std::string text)
{
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->text = std::move(text);
    return node;
}

class Parser
{
public:
    explicit Parser(std::string_view source) : source_(source) {}

    NodePtr Parse() { return ParseRow(Stop::End); }

private:
    enum class Stop
    {
        End,
        Brace,
        Bracket,
        Right
    };

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw FormulaError(what + " at " + std::to_string(pos_) + " in \"" + std::string(source_) +
                           "\"");
    }

    bool AtEnd() const { return pos_ >= source_.size(); }
    char Peek() const { return AtEnd() ? '\0' : source_[pos_]; }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(source_[pos_]))
            ++pos_;
    }

    bool LooksAt(std::string_view text) const
    {
        return source_.substr(pos_, text.size()) == text &&
               (pos_ + text.size() >= source_.size() || !IsLetter(source_[pos_ + text.size()]));
    }

    NodePtr ParseRow(Stop stop)
    {
        auto row = std::make_unique<Node>();
        for (;;) {
            SkipBlanks();
            if (AtEnd()) {
                if (stop != Stop::End)
                    Fail("unexpected end");
                break;
            }
            const char c = Peek();
            if (c == '}') {
                if (stop != Stop::Brace)
                    Fail("unbalanced }");
                break;
            }
            if (c == ']' && stop == Stop::Bracket)
                break;
            if (stop == Stop::Right && LooksAt("\\right"))
                break;

            NodePtr atom = ParseAtom();
            // Scripts, in either order, and the limits of a large operator.
            for (;;) {
                SkipBlanks();
                const char s = Peek();
                if (s != '_' && s != '^')
                    break;
                ++pos_;
                NodePtr script = ParseArgument();
                const std::size_t slot = s == '_' ? 0 : 1;
                if (atom->kind == Node::Kind::BigOperator) {
                    atom->children[slot] = std::move(script);
                    continue;
                }
                if (atom->kind != Node::Kind::Scripts || atom->children[slot + 1]) {
                    auto scripts = std::make_unique<Node>();
                    scripts->kind = Node::Kind::Scripts;
                    scripts->children.push_back(std::move(atom));
                    scripts->children.resize(3);
                    atom = std::move(scripts);
                }
                atom->children[slot + 1] = std::move(script);
            }
            row->children.push_back(std::move(atom));
        }
        return row;
    }

    NodePtr ParseGroup()
    {
        ++pos_; // '{'
        NodePtr group = ParseRow(Stop::Brace);
        ++pos_; // '}'
        return group;
    }

    NodePtr ParseArgument()
    {
        SkipBlanks();
        if (AtEnd())
            Fail("missing argument");
        if (Peek() == '{')
            return ParseGroup();
        if (Peek() == '\\')
            return ParseAtom();
        // A single character: a letter or one digit.
        const char c = source_[pos_++];
        return Leaf(IsLetter(c) ? Node::Kind::Identifier : Node::Kind::Number, std::string(1, c));
    }

    std::string ReadCommandName()
    {
        ++pos_; // backslash
        if (AtEnd())
            Fail("lone backslash");
        if (!IsLetter(source_[pos_]))
            return std::string(1, source_[pos_++]);
        const std::size_t start = pos_;
        while (!AtEnd() && IsLetter(source_[pos_]))
            ++pos_;
        return std::string(source_.substr(start, pos_ - start));
    }

    std::string ReadRawGroup()
    {
        SkipBlanks();
        if (Peek() != '{')
            Fail("{ expected");
        const std::size_t start = ++pos_;
        while (!AtEnd() && source_[pos_] != '}')
            ++pos_;
        if (AtEnd())
            Fail("} expected");
        return std::string(source_.substr(start, pos_++ - start));
    }

    char ReadDelimiter()
    {
        SkipBlanks();
        if (AtEnd())
            Fail("delimiter expected");
        const char d = source_[pos_++];
        if (d != '(' && d != ')' && d != '.')
            Fail("unknown delimiter");
        return d;
    }

    NodePtr ParseAtom()
    {
        const char c = Peek();
        if (c == '\\')
            return ParseCommand(ReadCommandName());
        if (c == '{')
            return ParseGroup();
        if (IsDigit(c)) {
            // A number, with a decimal comma or point between digits.
            const std::size_t start = pos_;
            while (!AtEnd()) {
                const char d = source_[pos_];
                const bool separator = (d == ',' || d == '.') && pos_ + 1 < source_.size() &&
                                       IsDigit(source_[pos_ + 1]);
                if (!IsDigit(d) && !separator)
                    break;
                ++pos_;
            }
            return Leaf(Node::Kind::Number, std::string(source_.substr(start, pos_ - start)));
        }
        ++pos_;
        if (IsLetter(c))
            return Leaf(Node::Kind::Identifier, std::string(1, c));
        switch (c) {
        case '+':
        case '=':
        case '(':
        case ')':
        case ',':
        case '/':
        case '|':
            return Leaf(Node::Kind::Operator, std::string(1, c));
        case '-':
            return Leaf(Node::Kind::Operator, "\u2212");
        default:
            break;
        }
        --pos_;
        Fail(std::string("unexpected character '") + c + "'");
    }

    NodePtr ParseCommand(const std::string& name)
    {
        if (name == "frac") {
            auto fraction = std::make_unique<Node>();
            fraction->kind = Node::Kind::Fraction;
            fraction->children.push_back(ParseArgument());
            fraction->children.push_back(ParseArgument());
            return fraction;
        }
        if (name == "sqrt") {
            SkipBlanks();
            NodePtr index;
            if (Peek() == '[') {
                ++pos_;
                index = ParseRow(Stop::Bracket);
                ++pos_;
            }
            auto radical = std::make_unique<Node>();
            radical->kind = Node::Kind::Radical;
            radical->children.push_back(ParseArgument());
            if (index)
                radical->children.push_back(std::move(index));
            return radical;
        }
        if (name == "left") {
            const char left = ReadDelimiter();
            NodePtr content = ParseRow(Stop::Right);
            ReadCommandName(); // \right
            const char right = ReadDelimiter();
            auto fence = Leaf(Node::Kind::Fence, std::string{left, right});
            fence->children.push_back(std::move(content));
            return fence;
        }
        if (name == "sum") {
            auto sum = Leaf(Node::Kind::BigOperator, "\u2211");
            sum->children.resize(2);
            return sum;
        }
        if (name == "cdot")
            return Leaf(Node::Kind::Operator, "\u00B7");
        if (name == "Delta")
            return Leaf(Node::Kind::Identifier, "\u0394");
        if (name == "Sigma")
            return Leaf(Node::Kind::Identifier, "\u03A3");
        for (const NamedSymbol& letter : GreekLetters) {
            if (letter.name == name)
                return Leaf(Node::Kind::Identifier, std::string(letter.text));
        }
        for (std::string_view function : FunctionNames) {
            if (function == name)
                return Leaf(Node::Kind::Function, name);
        }
        if (name == "mathrm") {
            auto letters = Leaf(Node::Kind::Identifier, ReadRawGroup());
            letters->upright = true;
            return letters;
        }
        if (name == "text")
            return Leaf(Node::Kind::Text, ReadRawGroup());
        const std::pair<std::string_view, double> spaces[] = {
            {",", 3.0 / 18}, {";", 5.0 / 18}, {"!", -3.0 / 18}, {"quad", 1.0}};
        for (const auto& [spaceName, width] : spaces) {
            if (spaceName == name) {
                auto space = Leaf(Node::Kind::Space, {});
                space->width = width;
                return space;
            }
        }
        Fail("unknown command \\" + name);
    }

    std::string_view source_;
    std::size_t pos_ = 0;
};

} // namespace

std::unique_ptr<FormulaNode> ParseFormula(std::string_view tex)
{
    return Parser(tex).Parse();
}

} // namespace sw::AssetData
