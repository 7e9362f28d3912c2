#pragma once

// The text rules of code and diagram blocks.

#include <QString>
#include <QStringView>

namespace kestrum::rendering {

// The code without exactly one final line break (LF, CR LF or lone CR).
QString flattenCode(QStringView code);
// "javascript" for "JS", "plaintext" for nothing or "txt", the lower-cased
// word itself when it has no alias.
QString normalizeLanguage(QStringView language);
// The language of a highlighted block, or empty when the block is plain.
QString highlightLanguage(QStringView language);
// Pieces of the flattened code split at "\n".
int codeLineCount(QStringView flattenedCode);
// "1 line", "12 lines".
QString lineCountLabel(int lines);
// The numbers 1..lines, one a line, padded on the left to one width.
QString lineNumbers(int lines);
// A diagram source is drawn once it looks complete: a line starts with a
// diagram keyword and the text is longer than 15, or it is longer than 30.
bool mermaidLooksComplete(QStringView source);

} // namespace kestrum::rendering
