#pragma once

// The texts of one candidate row of the filename question: the size, the
// info line, the avatar's letter and the snippet with the words of the
// question in bold.

#include <QString>

#include <optional>

namespace kestrum::agentview {

// "0.5 KB", "1.0 MB", "1.0 GB"; empty for no size or none above 0.
QString candidateSizeText(std::optional<qint64> bytes);
// The first character of the trimmed owner name in upper case, else "?".
QString avatarLetter(const QString &ownerName);
// The snippet as rich text: every word of `query` (runs of ASCII letters,
// digits and "_" of at least 2 characters, any case) in bold, the rest
// plain, everything escaped. A query without such words leaves the
// snippet plain.
QString highlightedSnippet(const QString &snippet, const QString &query);

} // namespace kestrum::agentview
