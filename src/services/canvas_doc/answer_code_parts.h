#pragma once

// An AI answer in markdown cut into its prose and its code blocks, so a view
// can draw the prose as markdown and each code block in a code view of its
// own (language, line count, copy, line numbers, coloured tokens).
//
// Code blocks are read at the top level of the text, as a CommonMark reader
// reads them: a fence of three or more backticks or tildes indented at most
// three spaces, closed by a fence of the same character at least as long
// (an unclosed fence runs to the end, so code still being written shows as
// code), and indented code (four spaces or a tab, not continuing a
// paragraph). A fence's language is the first word of its info string. A
// fenced block always becomes a code part; an indented one only when it
// holds more than one line (a single line stays with the prose, as inline
// code would). Code inside lists and quotes stays with the prose: a line is
// inside a list item when it is indented to the item's content column (the
// column after its marker and the blanks behind it), so a fence indented
// less after "1. Install it:" ends the list and is code of its own, while a
// paragraph goes on over lines that only continue it. HTML blocks and link
// reference definitions are read as prose.

#include <QList>
#include <QString>

namespace kestrum::canvas {

struct AnswerCodePart {
    enum class Kind { text, code };
    Kind kind = Kind::text;
    // The markdown of a text part.
    QString text;
    // A code part's language (may be empty) and its code, trailing white
    // space removed.
    QString language;
    QString code;

    bool operator==(const AnswerCodePart &) const = default;
};

// The parts in the order of the text; a text part begins and ends with a
// line that is not blank, and one of blank lines only is left out. "\r\n" and lone "\r" line ends read as "\n".
QList<AnswerCodePart> splitAnswerCode(const QString &markdown);

// The lines of a code part: the pieces of the code split at "\n" (one for
// empty code).
int answerCodeLineCount(const QString &code);

} // namespace kestrum::canvas
