#pragma once

// The rules of a conversation's title that both layouts apply: what a row
// shows for it, what the rename dialog says of a new one and when it may
// save it, and how a search's matches are marked in it.

#include <QString>

namespace kestrum::conversation_title {

// A new title may be at most this long (trimmed).
inline constexpr int kTitleLimit = 100;

// The title, or "Untitled Conversation" when it has none (blanks only count as none).
QString shown(const QString &title);
// The message under the rename field for `text` ("" none): required when
// only blanks, too long when the text as typed has more than the limit.
QString renameError(const QString &text);
// OK may save: the trimmed text is not empty, within the limit and not
// the current title.
bool canRename(const QString &text, const QString &currentTitle);
// `title` as rich text, each case-insensitive occurrence of `query` (the
// searches do not overlap) wrapped in `open` and `close`; the rest escaped.
QString marked(const QString &title, const QString &query, const QString &open, const QString &close);

} // namespace kestrum::conversation_title
