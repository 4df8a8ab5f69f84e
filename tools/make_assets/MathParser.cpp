#include "MathParser.h"

#include "BigOperatorBox.h"
#include "FenceBox.h"
#include "FractionBox.h"
#include "GlyphBox.h"
#include "RadicalBox.h"
#include "RowBox.h"
#include "ScriptsBox.h"
#include "SpaceBox.h"

#include <QHash>

namespace sw::tools::math {

namespace {

const QHash<QString, QChar>& GreekLetters()
{
    static const QHash<QString, QChar> letters = {
        {QStringLiteral("alpha"), QChar(0x03B1)},   {QStringLiteral("beta"), QChar(0x03B2)},
        {QStringLiteral("gamma"), QChar(0x03B3)},   {QStringLiteral("delta"), QChar(0x03B4)},
        {QStringLiteral("epsilon"), QChar(0x03B5)}, {QStringLiteral("lambda"), QChar(0x03BB)},
        {QStringLiteral("mu"), QChar(0x03BC)},      {QStringLiteral("nu"), QChar(0x03BD)},
        {QStringLiteral("pi"), QChar(0x03C0)},      {QStringLiteral("rho"), QChar(0x03C1)},
        {QStringLiteral("sigma"), QChar(0x03C3)},   {QStringLiteral("tau"), QChar(0x03C4)},
        {QStringLiteral("phi"), QChar(0x03D5)},     {QStringLiteral("varphi"), QChar(0x03C6)},
        {QStringLiteral("chi"), QChar(0x03C7)},     {QStringLiteral("psi"), QChar(0x03C8)},
        {QStringLiteral("omega"), QChar(0x03C9)},   {QStringLiteral("theta"), QChar(0x03B8)},
    };
    return letters;
}

bool IsFunctionName(const QString& name)
{
    static const QStringList names = {QStringLiteral("sin"), QStringLiteral("cos"),
                                      QStringLiteral("tan"), QStringLiteral("ln"),
                                      QStringLiteral("exp"), QStringLiteral("log")};
    return names.contains(name);
}

} // namespace

MathParser::MathParser(QString source) : source_(std::move(source)) {}

BoxPtr MathParser::Parse()
{
    pos_ = 0;
    return ParseRow(Stop::End);
}

void MathParser::Fail(const QString& message) const
{
    throw ParseError(
        QStringLiteral("%1 at %2 in \"%3\"").arg(message).arg(pos_).arg(source_).toStdString());
}

void MathParser::SkipBlanks()
{
    while (!AtEnd() && source_[pos_].isSpace())
        ++pos_;
}

bool MathParser::LooksAt(const QString& text) const
{
    return source_.mid(pos_, text.size()) == text &&
           (pos_ + text.size() >= source_.size() || !source_[pos_ + text.size()].isLetter());
}

std::unique_ptr<RowBox> MathParser::ParseRow(Stop stop)
{
    auto row = std::make_unique<RowBox>();
    for (;;) {
        SkipBlanks();
        if (AtEnd()) {
            if (stop != Stop::End)
                Fail(QStringLiteral("unexpected end"));
            break;
        }
        const QChar c = Peek();
        if (c == QLatin1Char('}')) {
            if (stop != Stop::Brace)
                Fail(QStringLiteral("unbalanced }"));
            break;
        }
        if (c == QLatin1Char(']') && stop == Stop::Bracket)
            break;
        if (stop == Stop::Right && LooksAt(QStringLiteral("\\right")))
            break;

        BoxPtr atom = ParseAtom();
        // Scripts, in either order, and limits of a large operator.
        for (;;) {
            SkipBlanks();
            const QChar s = Peek();
            if (s != QLatin1Char('_') && s != QLatin1Char('^'))
                break;
            ++pos_;
            BoxPtr script = ParseArgument();
            if (auto* bigOp = dynamic_cast<BigOperatorBox*>(atom.get())) {
                if (s == QLatin1Char('_'))
                    bigOp->SetLower(std::move(script));
                else
                    bigOp->SetUpper(std::move(script));
                continue;
            }
            auto* scripts = dynamic_cast<ScriptsBox*>(atom.get());
            const bool free = scripts && (s == QLatin1Char('_') ? !scripts->HasSubscript()
                                                                : !scripts->HasSuperscript());
            if (!free) {
                atom = std::make_unique<ScriptsBox>(std::move(atom), nullptr, nullptr);
                scripts = static_cast<ScriptsBox*>(atom.get());
            }
            if (s == QLatin1Char('_'))
                scripts->SetSubscript(std::move(script));
            else
                scripts->SetSuperscript(std::move(script));
        }
        row->Append(std::move(atom));
    }
    return row;
}

BoxPtr MathParser::ParseArgument()
{
    SkipBlanks();
    if (AtEnd())
        Fail(QStringLiteral("missing argument"));
    if (Peek() == QLatin1Char('{')) {
        ++pos_;
        BoxPtr group = ParseRow(Stop::Brace);
        ++pos_; // '}'
        return group;
    }
    if (Peek() == QLatin1Char('\\'))
        return ParseAtom();
    // A single character: a letter or one digit.
    const QChar c = source_[pos_++];
    if (c.isLetter())
        return std::make_unique<GlyphBox>(QString(c), true, AtomClass::Ord);
    return std::make_unique<GlyphBox>(QString(c), false, AtomClass::Ord);
}

QString MathParser::ReadCommandName()
{
    ++pos_; // backslash
    if (AtEnd())
        Fail(QStringLiteral("lone backslash"));
    if (!source_[pos_].isLetter())
        return QString(source_[pos_++]);
    const qsizetype start = pos_;
    while (!AtEnd() && source_[pos_].isLetter())
        ++pos_;
    return source_.mid(start, pos_ - start);
}

QString MathParser::ReadRawGroup()
{
    SkipBlanks();
    if (Peek() != QLatin1Char('{'))
        Fail(QStringLiteral("{ expected"));
    const qsizetype start = ++pos_;
    while (!AtEnd() && source_[pos_] != QLatin1Char('}'))
        ++pos_;
    if (AtEnd())
        Fail(QStringLiteral("} expected"));
    return source_.mid(start, pos_++ - start);
}

QChar MathParser::ReadDelimiter()
{
    SkipBlanks();
    if (AtEnd())
        Fail(QStringLiteral("delimiter expected"));
    const QChar d = source_[pos_++];
    if (d != QLatin1Char('(') && d != QLatin1Char(')') && d != QLatin1Char('.'))
        Fail(QStringLiteral("unknown delimiter"));
    return d;
}

BoxPtr MathParser::ParseAtom()
{
    const QChar c = Peek();
    if (c == QLatin1Char('\\'))
        return ParseCommand(ReadCommandName());
    if (c == QLatin1Char('{')) {
        ++pos_;
        BoxPtr group = ParseRow(Stop::Brace);
        ++pos_;
        return group;
    }
    if (c.isDigit()) {
        // A number, with a decimal comma or point between digits.
        const qsizetype start = pos_;
        while (!AtEnd()) {
            const QChar d = source_[pos_];
            const bool separator = (d == QLatin1Char(',') || d == QLatin1Char('.')) &&
                                   pos_ + 1 < source_.size() && source_[pos_ + 1].isDigit();
            if (!d.isDigit() && !separator)
                break;
            ++pos_;
        }
        return std::make_unique<GlyphBox>(source_.mid(start, pos_ - start), false, AtomClass::Ord);
    }
    ++pos_;
    if (c.isLetter())
        return std::make_unique<GlyphBox>(QString(c), true, AtomClass::Ord);
    switch (c.unicode()) {
    case '+':
        return std::make_unique<GlyphBox>(QStringLiteral("+"), false, AtomClass::Bin);
    case '-':
        return std::make_unique<GlyphBox>(QString(QChar(0x2212)), false, AtomClass::Bin);
    case '=':
        return std::make_unique<GlyphBox>(QStringLiteral("="), false, AtomClass::Rel);
    case '(':
        return std::make_unique<GlyphBox>(QStringLiteral("("), false, AtomClass::Open);
    case ')':
        return std::make_unique<GlyphBox>(QStringLiteral(")"), false, AtomClass::Close);
    case ',':
        return std::make_unique<GlyphBox>(QStringLiteral(","), false, AtomClass::Punct);
    case '/':
    case '|':
        return std::make_unique<GlyphBox>(QString(c), false, AtomClass::Ord);
    default:
        break;
    }
    --pos_;
    Fail(QStringLiteral("unexpected character '%1'").arg(c));
}

BoxPtr MathParser::ParseCommand(const QString& name)
{
    if (name == QLatin1String("frac")) {
        BoxPtr numerator = ParseArgument();
        BoxPtr denominator = ParseArgument();
        return std::make_unique<FractionBox>(std::move(numerator), std::move(denominator));
    }
    if (name == QLatin1String("sqrt")) {
        SkipBlanks();
        BoxPtr index;
        if (Peek() == QLatin1Char('[')) {
            ++pos_;
            index = ParseRow(Stop::Bracket);
            ++pos_;
        }
        BoxPtr radicand = ParseArgument();
        return std::make_unique<RadicalBox>(std::move(radicand), std::move(index));
    }
    if (name == QLatin1String("left")) {
        const QChar left = ReadDelimiter();
        BoxPtr content = ParseRow(Stop::Right);
        ReadCommandName(); // \right
        const QChar right = ReadDelimiter();
        return std::make_unique<FenceBox>(left, std::move(content), right);
    }
    if (name == QLatin1String("sum"))
        return std::make_unique<BigOperatorBox>(QString(QChar(0x2211)));
    if (name == QLatin1String("cdot"))
        return std::make_unique<GlyphBox>(QString(QChar(0x00B7)), false, AtomClass::Bin);
    if (name == QLatin1String("Delta"))
        return std::make_unique<GlyphBox>(QString(QChar(0x0394)), false, AtomClass::Ord);
    if (name == QLatin1String("Sigma"))
        return std::make_unique<GlyphBox>(QString(QChar(0x03A3)), false, AtomClass::Ord);
    if (GreekLetters().contains(name))
        return std::make_unique<GlyphBox>(QString(GreekLetters().value(name)), true,
                                          AtomClass::Ord);
    if (IsFunctionName(name))
        return std::make_unique<GlyphBox>(name, false, AtomClass::Op);
    if (name == QLatin1String("mathrm") || name == QLatin1String("text"))
        return std::make_unique<GlyphBox>(ReadRawGroup(), false, AtomClass::Ord);
    if (name == QLatin1String(","))
        return std::make_unique<SpaceBox>(3.0 / 18);
    if (name == QLatin1String(";"))
        return std::make_unique<SpaceBox>(5.0 / 18);
    if (name == QLatin1String("!"))
        return std::make_unique<SpaceBox>(-3.0 / 18);
    if (name == QLatin1String("quad"))
        return std::make_unique<SpaceBox>(1.0);
    Fail(QStringLiteral("unknown command \\%1").arg(name));
}

BoxPtr ParseFormula(const QString& source, const Settings& settings, Style style)
{
    BoxPtr box = MathParser(source).Parse();
    box->Layout(settings, style);
    return box;
}

} // namespace sw::tools::math
