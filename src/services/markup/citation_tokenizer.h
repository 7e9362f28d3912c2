#pragma once

// Citation links "[N](citation://…)" of a converted answer become short
// tokens "⟨CITE_N⟩" that survive word-by-word re-streaming; a token holds the
// number only.

#include <QString>
#include <QStringView>

namespace kestrum::markup {

struct TokenizeResult {
    QString text;
};

class CitationTokenizer {
public:
    static constexpr QStringView kTokenStart = u"\u27E8CITE_";
    static constexpr QChar kTokenEnd = u'\u27E9';

    // Every "[digits](citation://…)" becomes the token of its number (leading
    // zeros dropped; a number beyond 64 bits gives 0).
    static TokenizeResult tokenize(QStringView text);
    static TokenizeResult tokenize(const QString &text);
    static bool hasTokens(QStringView text) { return text.contains(kTokenStart); }
    static QString token(qint64 number);
};

} // namespace kestrum::markup
