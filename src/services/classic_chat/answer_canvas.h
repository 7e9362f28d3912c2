#pragma once

// The canvas a finished classic answer carries ("<varnCanvas title=…
// docId=…>body</varnCanvas>"): its title, the canvas it is stored as, and
// the body to save. Pure rules over the answer's whole text.

#include <QString>

#include <optional>

namespace kestrum::classic_chat {

// The answer's title: the last title attribute of the first opening canvas
// tag (that exact letter case) that has one, even an empty one; else the
// rest of the first line opened by "###" and a blank, trimmed; else none.
std::optional<QString> answerTitleOf(const QString &text);
// The first non-empty docId attribute anywhere in the text; else none.
std::optional<QString> canvasIdOf(const QString &text);
// Whether the text closes a canvas (the closing tag in any letter case).
bool closesCanvas(const QString &text);
// The trimmed body of the first whole canvas element (any letter case,
// across lines); the whole text when there is none.
QString canvasBodyOf(const QString &text);

} // namespace kestrum::classic_chat
