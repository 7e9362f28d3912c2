/*
 * Turns TeX maths into simple HTML tags and Unicode characters in one pass, without building a
 * tree. Setter moves a cursor through the source by recursive descent: run and sequence repeat
 * atom, atom reads a base with its scripts, and base passes a backslash on to command, which
 * fetches arguments through argument, optional or words. These readers share the cursor, so they
 * must be called in the order of the source. Choices such as the brackets of a fraction are made
 * on HTML already produced. Malformed input still gives output instead of an error, and a depth
 * counter bounds the recursion.
 */
#include "services/rendering/math_text.h"

namespace kestrum::rendering {

namespace {

// A command name without its backslash and the text it yields. The text goes out unescaped, so it
// must already be valid HTML, as "&amp;" is for the ampersand.
struct Symbol {
    const char16_t *name;
    const char16_t *text;
};

// Commands that stand for one character (or an upright word).
constexpr Symbol kSymbols[] = {
    {u"alpha", u"α"},     {u"beta", u"β"},       {u"gamma", u"γ"},     {u"delta", u"δ"},
    {u"epsilon", u"ε"},   {u"varepsilon", u"ε"}, {u"zeta", u"ζ"},      {u"eta", u"η"},
    {u"theta", u"θ"},     {u"vartheta", u"ϑ"},   {u"iota", u"ι"},      {u"kappa", u"κ"},
    {u"lambda", u"λ"},    {u"mu", u"μ"},         {u"nu", u"ν"},        {u"xi", u"ξ"},
    {u"pi", u"π"},        {u"varpi", u"ϖ"},      {u"rho", u"ρ"},       {u"varrho", u"ϱ"},
    {u"sigma", u"σ"},     {u"varsigma", u"ς"},   {u"tau", u"τ"},       {u"upsilon", u"υ"},
    {u"phi", u"φ"},       {u"varphi", u"φ"},     {u"chi", u"χ"},       {u"psi", u"ψ"},
    {u"omega", u"ω"},     {u"Gamma", u"Γ"},      {u"Delta", u"Δ"},     {u"Theta", u"Θ"},
    {u"Lambda", u"Λ"},    {u"Xi", u"Ξ"},         {u"Pi", u"Π"},        {u"Sigma", u"Σ"},
    {u"Upsilon", u"Υ"},   {u"Phi", u"Φ"},        {u"Psi", u"Ψ"},       {u"Omega", u"Ω"},
    {u"times", u"×"},     {u"cdot", u"⋅"},       {u"div", u"÷"},       {u"pm", u"±"},
    {u"mp", u"∓"},        {u"ast", u"∗"},        {u"star", u"⋆"},      {u"circ", u"∘"},
    {u"bullet", u"∙"},    {u"oplus", u"⊕"},      {u"otimes", u"⊗"},    {u"infty", u"∞"},
    {u"partial", u"∂"},   {u"nabla", u"∇"},      {u"sum", u"∑"},       {u"prod", u"∏"},
    {u"coprod", u"∐"},    {u"int", u"∫"},        {u"iint", u"∬"},      {u"iiint", u"∭"},
    {u"oint", u"∮"},      {u"forall", u"∀"},     {u"exists", u"∃"},    {u"nexists", u"∄"},
    {u"neg", u"¬"},       {u"lnot", u"¬"},       {u"land", u"∧"},      {u"wedge", u"∧"},
    {u"lor", u"∨"},       {u"vee", u"∨"},        {u"emptyset", u"∅"},  {u"varnothing", u"∅"},
    {u"cup", u"∪"},       {u"cap", u"∩"},        {u"setminus", u"∖"},  {u"ldots", u"…"},
    {u"dots", u"…"},      {u"cdots", u"⋯"},      {u"vdots", u"⋮"},     {u"ddots", u"⋱"},
    {u"prime", u"′"},     {u"angle", u"∠"},      {u"perp", u"⊥"},      {u"parallel", u"∥"},
    {u"mid", u"∣"},       {u"langle", u"⟨"},     {u"rangle", u"⟩"},    {u"lceil", u"⌈"},
    {u"rceil", u"⌉"},     {u"lfloor", u"⌊"},     {u"rfloor", u"⌋"},    {u"lvert", u"|"},
    {u"rvert", u"|"},     {u"vert", u"|"},       {u"Vert", u"‖"},      {u"hbar", u"ℏ"},
    {u"ell", u"ℓ"},       {u"Re", u"ℜ"},         {u"Im", u"ℑ"},        {u"aleph", u"ℵ"},
    {u"degree", u"°"},    {u"checkmark", u"✓"},  {u"triangle", u"△"},  {u"square", u"□"},
    {u"sqrt", u"√"},      {u"surd", u"√"},       {u"{", u"{"},         {u"}", u"}"},
    {u"%", u"%"},         {u"$", u"$"},          {u"&", u"&amp;"},     {u"_", u"_"},
    {u"#", u"#"},         {u"|", u"‖"},          {u"backslash", u"\\"},
};

// Relations and arrows: set off by thin spaces on both sides.
constexpr Symbol kRelations[] = {
    {u"leq", u"≤"},         {u"le", u"≤"},          {u"geq", u"≥"},          {u"ge", u"≥"},
    {u"neq", u"≠"},         {u"ne", u"≠"},          {u"approx", u"≈"},       {u"equiv", u"≡"},
    {u"sim", u"∼"},         {u"simeq", u"≃"},       {u"cong", u"≅"},         {u"propto", u"∝"},
    {u"ll", u"≪"},          {u"gg", u"≫"},          {u"in", u"∈"},           {u"notin", u"∉"},
    {u"ni", u"∋"},          {u"subset", u"⊂"},      {u"subseteq", u"⊆"},     {u"supset", u"⊃"},
    {u"supseteq", u"⊇"},    {u"to", u"→"},          {u"rightarrow", u"→"},   {u"leftarrow", u"←"},
    {u"gets", u"←"},        {u"Rightarrow", u"⇒"},  {u"Leftarrow", u"⇐"},    {u"leftrightarrow", u"↔"},
    {u"Leftrightarrow", u"⇔"}, {u"iff", u"⇔"},      {u"implies", u"⇒"},      {u"mapsto", u"↦"},
    {u"longrightarrow", u"⟶"}, {u"uparrow", u"↑"},  {u"downarrow", u"↓"},    {u"models", u"⊨"},
    {u"vdash", u"⊢"},
};

// Named functions, set upright.
constexpr const char16_t *kFunctions[] = {
    u"sin", u"cos", u"tan", u"cot", u"sec", u"csc", u"arcsin", u"arccos", u"arctan", u"sinh", u"cosh",
    u"tanh", u"log", u"ln", u"lg", u"exp", u"lim", u"liminf", u"limsup", u"max", u"min", u"sup", u"inf",
    u"det", u"dim", u"ker", u"deg", u"gcd", u"arg", u"Pr", u"mod", u"bmod",
};

// Accents drawn with a combining mark after their argument.
constexpr Symbol kAccents[] = {
    {u"hat", u"\u0302"}, {u"widehat", u"\u0302"}, {u"tilde", u"\u0303"}, {u"widetilde", u"\u0303"},
    {u"vec", u"\u20D7"}, {u"dot", u"\u0307"},     {u"ddot", u"\u0308"},  {u"acute", u"\u0301"},
    {u"grave", u"\u0300"}, {u"check", u"\u030C"}, {u"breve", u"\u0306"},
};

// Exact, case-sensitive search, which keeps "Gamma" and "gamma" apart; null when the table has no
// such name.
template <size_t N>
const char16_t *lookup(const Symbol (&table)[N], QStringView name)
{
    for (const Symbol &symbol : table) {
        if (name == QStringView(symbol.name))
            return symbol.text;
    }
    return nullptr;
}

// Replaces an argument that is exactly one listed letter. "<i>R</i>" becomes ℝ, while
// "<i>A</i><i>B</i>" matches nothing and comes back as an upright "AB".
QString doubleStruck(const QString &html)
{
    static constexpr Symbol kLetters[] = {{u"R", u"ℝ"}, {u"N", u"ℕ"}, {u"Z", u"ℤ"}, {u"Q", u"ℚ"},
                                          {u"C", u"ℂ"}, {u"P", u"ℙ"}, {u"E", u"𝔼"}, {u"H", u"ℍ"}};
    // The argument came back as "<i>R</i>".
    QString letter = html;
    letter.remove(QStringLiteral("<i>")).remove(QStringLiteral("</i>"));
    if (const char16_t *text = lookup(kLetters, letter))
        return QString::fromUtf16(text);
    return letter;
}

bool needsParentheses(const QString &html)
{
    // More than one term: a sign, a relation or a space, outside the tags.
    bool inTag = false;
    // Tags are skipped because the "/" of "</i>" or a space in a span's style would count as a
    // sign. The minus and the thin space are tested in the forms that base and command write.
    // "<i>a</i>+1" gives true, "<i>a</i>" false.
    for (const QChar c : html) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        else if (!inTag
                 && (c == u'+' || c == u'\u2212' || c == u'\u2009' || c == u' ' || c == u'/' || c == u'='))
            return true;
    }
    return false;
}

// Shared limit for nested groups, unbraced arguments and environments. Each level costs several
// call frames and the source decides how deep it goes, so without a limit a long run of "{" could
// exhaust the stack.
constexpr int kMaxDepth = 48;

// Reads one source. It holds a view, so the text behind it must outlive the reader. Methods return
// their HTML instead of storing it; what they share is the cursor and the depth.
class Setter {
public:
    explicit Setter(QStringView tex) : m_tex(tex) {}

    QString run()
    {
        QString out;
        while (m_at < m_tex.size()) {
            const qsizetype before = m_at;
            // No closing character applies at the top level, so a stray "]" is printed and a stray
            // "}" is dropped without ending the loop.
            out += atom(u'\0');
            if (m_at == before) // nothing could be read here: shown as written
                out += QString(m_tex.at(m_at++)).toHtmlEscaped();
        }
        return out;
    }

private:
    bool atEnd() const { return m_at >= m_tex.size(); }
    // The null character given at the end equals none of the signs ^, _, { or [, so callers can
    // test for those without asking atEnd first.
    QChar peek() const { return atEnd() ? QChar() : m_tex.at(m_at); }

    void skipSpaces()
    {
        while (!atEnd() && peek().isSpace())
            ++m_at;
    }

    // Items up to `end` (consumed) or the end of the text.
    QString sequence(char16_t end)
    {
        QString out;
        while (!atEnd()) {
            if (peek() == end) {
                ++m_at;
                break;
            }
            const qsizetype before = m_at;
            // `end` is passed down so that base stops in front of it. In "{ }" base skips the
            // space, sees the brace and returns nothing; the next round of this loop then consumes
            // the brace.
            out += atom(end);
            if (m_at == before)
                out += QString(m_tex.at(m_at++)).toHtmlEscaped();
        }
        return out;
    }

    // One item with the scripts that follow it.
    QString atom(char16_t end)
    {
        QString out = base(end);
        // Scripts are collected until none follows, in source order and side by side: "x_1^2"
        // gives x, a <sub> with 1, then a <sup> with 2. Spaces before a script sign do not matter.
        for (;;) {
            skipSpaces();
            if (peek() == u'^') {
                ++m_at;
                out += QStringLiteral("<sup>") + argument() + QStringLiteral("</sup>");
            } else if (peek() == u'_') {
                ++m_at;
                out += QStringLiteral("<sub>") + argument() + QStringLiteral("</sub>");
            } else if (peek() == u'\'') {
                ++m_at;
                out += QStringLiteral("′");
            } else {
                return out;
            }
        }
    }

    // A braced group or a single item (a script's or a command's argument).
    QString argument()
    {
        skipSpaces();
        if (atEnd())
            return QString();
        if (peek() == u'{') {
            ++m_at;
            return group(u'}');
        }
        // Arguments can nest without any brace, as in "\hat\hat\hat x", so depth has to be counted
        // here as well as in group.
        if (m_depth >= kMaxDepth)
            return rest();
        ++m_depth;
        // Without braces the argument is a single item: "x^23" raises just the 2. Calling base
        // instead of atom leaves following scripts to the outer item, so in "x^2_1" the 1 belongs
        // to x and not to the raised 2.
        QString out = base(u'\0');
        --m_depth;
        return out;
    }

    QString rest()
    {
        // Nested past any sensible formula: the rest as written.
        const QString out = m_tex.mid(m_at).toString().toHtmlEscaped();
        // With the cursor at the end, the enclosing loops all stop and nothing is read twice.
        m_at = m_tex.size();
        return out;
    }

    // The opening character must already be consumed; sequence consumes the closing one.
    QString group(char16_t end)
    {
        if (m_depth >= kMaxDepth)
            return rest();
        ++m_depth;
        QString out = sequence(end);
        --m_depth;
        return out;
    }

    // The bracketed argument, such as the 3 in "\sqrt[3]{x}". Without a bracket the result is
    // empty and at most spaces are consumed, so the main argument can be read next.
    QString optional()
    {
        skipSpaces();
        if (peek() != u'[')
            return QString();
        ++m_at;
        return group(u']');
    }

    // The words of a \text argument as written, spaces kept.
    QString words()
    {
        skipSpaces();
        if (peek() != u'{')
            return argument();
        ++m_at;
        const qsizetype start = m_at;
        int open = 1;
        while (!atEnd()) {
            const QChar c = m_tex.at(m_at++);
            if (c == u'\\' && !atEnd()) {
                // Steps over the escaped character, so "\}" does not close the group:
                // "\text{a\}b}" gives "a}b" once the backslashes are removed.
                ++m_at;
                continue;
            }
            if (c == u'{')
                ++open;
            else if (c == u'}' && --open == 0)
                return m_tex.mid(start, m_at - 1 - start).toString().remove(u'\\').toHtmlEscaped();
        }
        // The closing brace is missing: the whole remainder counts as the words.
        return m_tex.mid(start).toString().toHtmlEscaped();
    }

    QString base(char16_t end)
    {
        skipSpaces();
        // No end is u'\0': a NUL in the text is a character like any other.
        if (atEnd() || (end != u'\0' && peek() == end))
            return QString();
        const QChar c = m_tex.at(m_at++);
        switch (c.unicode()) {
        case u'{':
            return group(u'}');
        case u'\\':
            return command();
        case u'^':
        case u'_':
            // Handed back so that the loop in atom finds the sign and sets the script on an empty
            // base: "^2" gives "<sup>2</sup>".
            --m_at; // a script with nothing before it
            return QString();
        case u'-':
            return QStringLiteral("\u2212");
        case u'*':
            return QStringLiteral("∗");
        case u'=':
        case u'<':
        case u'>':
            // Escaped because a bare "<" would open a tag. The thin spaces also let
            // needsParentheses recognise a relation in the finished HTML.
            return u'\u2009' + QString(c).toHtmlEscaped() + u'\u2009';
        // The column separator of a matrix or an aligned formula becomes a wide gap; no real
        // columns are laid out.
        case u'&':
            return QStringLiteral("\u2003");
        case u'~':
            return QStringLiteral("\u00A0");
        case u'}':
            return QString(); // unbalanced: dropped like TeX would refuse it
        default:
            break;
        }
        // ASCII letters are variables and set in italics. Digits, signs and other letters stay
        // upright and are escaped.
        if (c.isLetter() && c.unicode() < 128)
            return QStringLiteral("<i>") + c + QStringLiteral("</i>");
        return QString(c).toHtmlEscaped();
    }

    QString command()
    {
        if (atEnd())
            return QStringLiteral("\\");
        // A name is a run of ASCII letters or exactly one other character: "\alpha2" reads "alpha"
        // and leaves the 2, while "\{" reads "{".
        const qsizetype start = m_at;
        if (peek().isLetter() && peek().unicode() < 128) {
            while (!atEnd() && peek().isLetter() && peek().unicode() < 128)
                ++m_at;
        } else {
            ++m_at;
        }
        const QStringView name = m_tex.mid(start, m_at - start);

        // Two backslashes in the source: base took the first, and the second is the name. They
        // break the row.
        if (name == u"\\")
            return QStringLiteral("<br/>");
        if (name == u"," || name == u":" || name == u";" || name == u" ")
            return QStringLiteral("\u2009");
        if (name == u"!")
            return QString();
        if (name == u"quad")
            return QStringLiteral("\u2003");
        if (name == u"qquad")
            return QStringLiteral("\u2003\u2003");
        if (name == u"frac" || name == u"dfrac" || name == u"tfrac" || name == u"cfrac") {
            // Both parts are read into variables first, because each call moves the cursor and the
            // operands of one + expression have no fixed order of evaluation.
            const QString top = argument();
            const QString bottom = argument();
            // Raised and lowered only when both parts are one plain term: a
            // script inside a script is too small to read, so such a
            // fraction is written on the line ("π²/6").
            const auto hasScript = [](const QString &part) {
                return part.contains(QStringLiteral("<sup")) || part.contains(QStringLiteral("<sub"));
            };
            // "\frac{1}{2}" has two plain terms and becomes a raised 1, a fraction slash and a
            // lowered 2. "\frac{a+b}{2}" fails the test on its top and becomes "(a+b)/2".
            if (!needsParentheses(top) && !needsParentheses(bottom) && !hasScript(top) && !hasScript(bottom))
                return QStringLiteral("<sup>") + top + QStringLiteral("</sup>\u2044<sub>") + bottom
                    + QStringLiteral("</sub>");
            const auto wrap = [](const QString &part) {
                // A part that is itself a fraction on the line contains "/" and so gets brackets:
                // "\frac{\frac{a+b}{c}}{d}" gives "((a+b)/c)/d", which keeps the grouping.
                return needsParentheses(part) ? u'(' + part + u')' : part;
            };
            return wrap(top) + u'/' + wrap(bottom);
        }
        if (name == u"binom") {
            const QString top = argument();
            const QString bottom = argument();
            return QStringLiteral("(<sup>") + top + QStringLiteral("</sup><sub>") + bottom
                + QStringLiteral("</sub>)");
        }
        if (name == u"sqrt") {
            // The degree stands before the radicand in the source, so it must be read first.
            const QString degree = optional();
            const QString radicand = argument();
            return (degree.isEmpty() ? QString() : QStringLiteral("<sup>") + degree + QStringLiteral("</sup>"))
                + QStringLiteral("√<span style=\"text-decoration: overline\">") + radicand
                + QStringLiteral("</span>");
        }
        if (name == u"text" || name == u"textrm" || name == u"textnormal" || name == u"mbox"
            || name == u"mathrm" || name == u"operatorname" || name == u"textsf" || name == u"texttt") {
            // words keeps the spaces of running text, while argument drops them: "\text{if x}"
            // gives "if x", "\mathrm{d x}" gives "dx". The italic tags are then removed to set
            // letters upright. A literal "<i>" within the braces of \text is already escaped and
            // survives.
            QString upright = name == u"text" || name == u"mbox" || name == u"textnormal" ? words() : argument();
            upright.remove(QStringLiteral("<i>")).remove(QStringLiteral("</i>"));
            return upright;
        }
        if (name == u"mathbf" || name == u"textbf" || name == u"boldsymbol" || name == u"bm")
            return QStringLiteral("<b>") + argument() + QStringLiteral("</b>");
        if (name == u"mathit" || name == u"textit" || name == u"emph")
            return QStringLiteral("<i>") + argument() + QStringLiteral("</i>");
        if (name == u"mathbb")
            return doubleStruck(argument());
        // The alphabets keep their argument in the ordinary style. \displaystyle and \textstyle
        // take no argument, so they print nothing and what follows is read normally.
        if (name == u"mathcal" || name == u"mathscr" || name == u"mathfrak" || name == u"mathsf"
            || name == u"displaystyle" || name == u"textstyle")
            return name.startsWith(u"math") ? argument() : QString();
        if (name == u"overline" || name == u"bar")
            return QStringLiteral("<span style=\"text-decoration: overline\">") + argument()
                + QStringLiteral("</span>");
        if (name == u"underline")
            return QStringLiteral("<u>") + argument() + QStringLiteral("</u>");
        // A combining mark attaches to the character before it, so it has to follow the argument:
        // "\vec{v}" gives "<i>v</i>" and then the arrow.
        if (const char16_t *mark = lookup(kAccents, name))
            return argument() + QString::fromUtf16(mark);
        if (name == u"left" || name == u"right" || name == u"big" || name == u"Big" || name == u"bigg"
            || name == u"Bigg" || name == u"bigl" || name == u"bigr" || name == u"Bigl" || name == u"Bigr") {
            skipSpaces();
            if (peek() == u'.') { // an invisible delimiter
                ++m_at;
                return QString();
            }
            // Any other delimiter is left unread and comes out as the next item, so "\left("
            // prints "(", and in "\right)^2" the script attaches to the ")".
            return QString();
        }
        if (name == u"begin")
            return environment();
        if (name == u"end") {
            // Consumes the braced name, which would otherwise be printed as italic letters.
            words(); // an \end without its \begin
            return QString();
        }
        // The thin spaces also make needsParentheses bracket a relation inside a fraction.
        if (const char16_t *text = lookup(kRelations, name))
            return u'\u2009' + QString::fromUtf16(text) + u'\u2009';
        if (const char16_t *text = lookup(kSymbols, name))
            return QString::fromUtf16(text);
        for (const char16_t *function : kFunctions) {
            // The trailing thin space parts the function from its argument, and counts as a second
            // term in a fraction: "\frac{\sin x}{x}" gives "(sin x)/x".
            if (name == QStringView(function))
                return name.toString() + u'\u2009';
        }
        // Unknown: shown as written.
        return (u'\\' + name.toString()).toHtmlEscaped();
    }

    // \begin{name} … \end{name}: rows one under the other, cells apart;
    // matrices in their brackets, cases after a brace.
    QString environment()
    {
        // Read with words, since argument would put italic tags around the letters and the name
        // would then match neither its \end nor the names below.
        const QString name = words();
        QString body;
        if (m_depth < kMaxDepth) {
            ++m_depth;
            const QString closing = QStringLiteral("\\end{") + name + u'}';
            const qsizetype stop = m_tex.indexOf(closing, m_at);
            // Without a matching \end the body runs to the end of the text, so a formula that is
            // still being written shows what it has.
            const qsizetype end = stop < 0 ? m_tex.size() : stop;
            Setter inner(m_tex.mid(m_at, end - m_at));
            // A new reader starts at depth 0; handing the depth on keeps the limit valid across
            // nested environments.
            inner.m_depth = m_depth;
            body = inner.run();
            m_at = stop < 0 ? m_tex.size() : stop + closing.size();
            --m_depth;
        }
        if (name == u"pmatrix")
            return u'(' + body + u')';
        if (name == u"bmatrix")
            return u'[' + body + u']';
        if (name == u"vmatrix")
            return u'|' + body + u'|';
        if (name == u"cases")
            return u'{' + body;
        // Other environments show their rows without brackets.
        return body;
    }

    QStringView m_tex;
    qsizetype m_at = 0;
    int m_depth = 0;
};

} // namespace

// Tells a formula from ordinary words. One TeX sign or "=" decides at once, even after a space, so
// "a = b" passes. Without such a sign a space rules the span out: "x+y" passes, "5 and 10" does
// not, and neither does an empty span.
bool looksLikeMaths(QStringView span)
{
    bool space = false;
    for (const QChar c : span) {
        if (c == u'\\' || c == u'^' || c == u'_' || c == u'{' || c == u'}' || c == u'=')
            return true;
        space = space || c.isSpace();
    }
    return !space && !span.isEmpty();
}

QString mathToHtml(QStringView tex)
{
    // The reader lives for this one call, so `tex` has to stay valid no longer than that; the
    // result owns its text.
    return Setter(tex).run();
}

} // namespace kestrum::rendering
