#pragma once

// The passes an agent answer's text goes through before it is drawn with
// its citations as labelled chips: emphasis right after punctuation is
// repaired, and bracketed citation numbers that name a known source become
// chip links.

#include <QMap>
#include <QString>

namespace kestrum::markup {

// A run of "*" right after a punctuation or symbol character (other than
// "*", "_", "~", "`" and "\") and right before a letter gets a zero-width
// space (U+200B) in front, so that it can close or open emphasis in text
// written without blanks ("**결과:**텍스트" renders bold). Code spans and
// fenced code stay as they are.
QString fixCjkEmphasis(const QString &text);

// Every "[n]" or "[n, m, ...]" whose numbers are known (a key of `labels`,
// or 1 to `citationCount`) becomes "[n](#cite-n)" for each known number,
// joined by a blank; unknown numbers drop out of a group that keeps at
// least one, and a group of none stays as it is. A citation link
// ("[n](citation://...)") is left to the link.
QString transformCitations(const QString &text, const QMap<QString, QString> &labels, int citationCount = 0);

// What the two passes made of a growing text: the text up to a place that
// no match of either pass reaches across, and what they made of it.
struct StyledCitationsCache {
    QString source;
    QString styled;
    QMap<QString, QString> labels;
};

// transformCitations(fixCjkEmphasis(text), labels). With `cache`, a text
// that goes on from the one before runs the passes only over what follows
// the kept part (a streaming answer: a tick costs what it added).
QString styleCitations(const QString &text, const QMap<QString, QString> &labels,
                       StyledCitationsCache *cache = nullptr);

// The link target of citation chip `number` ("#cite-<number>").
inline constexpr char16_t kChipTargetPrefix[] = u"#cite-";

} // namespace kestrum::markup
