#pragma once

// Text primitives of the answer mark-up converter.
//
// White space is what the service's writers count as white space: the ASCII
// blanks and line ends, the Unicode space separators, U+2028, U+2029 and the
// byte-order mark. Digits and word characters are ASCII only, and element
// names match without regard to ASCII case only (no Unicode folding: the
// Kelvin sign is no "k"). Patterns are written as the converter's readers
// know them and passed through `pattern()`, which makes `\s` that white
// space and, when asked, every letter outside a character class match both
// ASCII cases. An end of text is `\z`: `$` would also match before a final
// line feed.

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>

namespace kestrum::markup {

inline bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0x20)
        return u == 0x20 || (u >= 0x09 && u <= 0x0D);
    if (u < 0xA0)
        return false;
    return u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F
        || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}
bool isBlank(QStringView text);
QStringView trimmedView(QStringView text);
QString trimmed(QStringView text);
QString trimmedEnd(QStringView text);
QString trimmedStart(QStringView text);

enum class Case { sensitive, asciiInsensitive };

// Compiles a pattern with the rules above.
QRegularExpression pattern(QStringView source, Case letterCase = Case::sensitive);

// One found piece of the text: [start, end).
struct Span {
    qsizetype start = -1;
    qsizetype end = -1;
    qsizetype size() const { return end - start; }
};

// A copy of the text in which every lone surrogate is U+FFFD. Only such
// texts are matched, so the matcher need not check the subject again on every
// search (Qt checks the rest of the subject from the offset at each call,
// which makes a walk over many matches quadratic).
QString validUtf16(QStringView text);
// The text itself (shared, not copied) when it is valid.
QString validUtf16(const QString &text);

// The first match of `re` at or after `from` in a text made by validUtf16().
// The subject is a QString: matching a QStringView copies the whole subject
// on every call in Qt 6.4.
std::optional<Span> findNext(const QRegularExpression &re, const QString &text, qsizetype from);

// The first `needle` (ASCII letters in either case) at or after `from`; -1
// when there is none.
qsizetype indexOfAsciiCaseless(QStringView text, QLatin1StringView needle, qsizetype from);

// The first occurrence of one character at or after a position, remembered
// so that a walk with rising positions reads the text once.
class NextChar {
public:
    NextChar(QStringView text, QChar c) : m_text(text), m_c(c) {}
    // -1 when there is none.
    qsizetype from(qsizetype position);

private:
    QStringView m_text;
    QChar m_c;
    qsizetype m_askedFrom = -1;
    qsizetype m_found = -2;
};

// The first match of a pattern at or after a position, remembered like
// NextChar: for patterns that match by themselves (a closing tag), not for
// ones whose match depends on where the search starts.
class NextMatch {
public:
    NextMatch(const QString &text, const QRegularExpression &re) : m_text(text), m_re(&re) {}
    // A literal (ASCII letters in either case) instead of a pattern: no
    // pattern machinery per match.
    NextMatch(const QString &text, QLatin1StringView literal) : m_text(text), m_literal(literal) {}
    std::optional<Span> from(qsizetype position);

private:
    const QString &m_text;
    const QRegularExpression *m_re = nullptr;
    QLatin1StringView m_literal;
    qsizetype m_askedFrom = -1;
    bool m_asked = false;
    std::optional<Span> m_found;
};

// A text rebuilt from left to right: unchanged stretches are copied, found
// pieces replaced. A text that stays unchanged is handed back shared when
// it was given as a QString, so a step that finds nothing to do costs no
// copy of the whole answer.
class Rebuild {
public:
    explicit Rebuild(QStringView text) : m_text(text) {}
    // `text` must outlive the rebuild.
    explicit Rebuild(const QString &text) : m_text(text), m_source(&text) {}
    void replace(qsizetype start, qsizetype end, QStringView with);
    // The pieces one after the other in place of [start, end).
    void replace(qsizetype start, qsizetype end, std::initializer_list<QStringView> pieces);
    QString finish();

private:
    // Pieces are written straight into the buffer: an answer may have a
    // replacement every few characters, and QString::append costs more per
    // call than copying a short piece.
    void append(QStringView piece);
    void grow(qsizetype needed);

    QStringView m_text;
    const QString *m_source = nullptr;
    QString m_out; // the buffer, m_size characters of it written
    QChar *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_copied = 0;
    bool m_changed = false;
};

// Opening tags of one family: a name prefix (`<code`, `</?li`) followed by
// anything up to the first ">", which is what `<code[^>]*>` matches. Found
// in linear time whatever the text: when no ">" follows a prefix, none
// follows any later prefix either.
class TagFinder {
public:
    TagFinder(const QString &text, const QRegularExpression &prefix)
        : m_text(text), m_prefixes(text, prefix), m_gt(text, u'>')
    {
    }
    TagFinder(const QString &text, QLatin1StringView prefix)
        : m_text(text), m_prefixes(text, prefix), m_gt(text, u'>')
    {
    }
    std::optional<Span> next(qsizetype from);
    // The text between the prefix and the ">" of the last tag found.
    QStringView attributes() const { return m_attributes; }

private:
    QStringView m_text;
    NextMatch m_prefixes;
    NextChar m_gt;
    QStringView m_attributes;
    bool m_exhausted = false;
};

} // namespace kestrum::markup
