#pragma once

// The code block of the canvas editors: its text prepared for showing (line
// ends, trailing blank lines) and split into coloured tokens by a small
// tokenizer that knows several languages' keywords and comment forms.

#include <QList>
#include <QString>

namespace kestrum::canvas {

enum class CodeTokenKind { comment, keyword, string, number, funcOrObj, plain };

struct CodeToken {
    CodeTokenKind kind = CodeTokenKind::plain;
    qsizetype from = 0; // UTF-16 offsets into the code
    qsizetype length = 0;
    bool operator==(const CodeToken &other) const = default;
};

struct PreparedCode {
    QString code;      // lines joined by "\n", trailing blank lines gone
    int lineCount = 0; // 0 for empty code
};

// "\r\n" and lone "\r" ends become "\n"; trailing lines with nothing but white
// space of any kind, zero-width spaces, no-break spaces and byte-order marks
// are dropped.
PreparedCode prepareCode(const QString &text);

// One forward pass: comments ("//", "#", "/* */"), strings ('', "", ``),
// numbers, names (keywords, names used as a function or object), and every
// other character as a plain token of its own.
QList<CodeToken> tokenizeCode(const QString &code);

} // namespace kestrum::canvas
