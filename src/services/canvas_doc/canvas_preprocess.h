#pragma once

// The clean-up of a canvas text before it is read (see canvas_markup.h).
// Every pass reads the text once (no pattern searches the rest of the text
// again for each match) and passes that repeat stop after a bounded number
// of rounds. White space is that of the service's writers (markup::isSpace);
// word characters and digits are ASCII.

#include <QString>
#include <QStringList>

namespace kestrum::canvas {

// The text with every code block and inline code span replaced by a
// placeholder (U+FDD2, index, U+FDD3), so passes leave code alone. Lines
// end at a LF, a CR or both, as the reader takes them; an inline span can
// run over a CR.
struct ProtectedText {
    QString text;
    QStringList pieces;
    // Inline spans fenced with three or more backticks count as code.
    static ProtectedText of(const QString &text, bool longSpans = true);
    QString restored(const QString &text) const;
};

namespace ColorValues {
// "rgb(r, g, b)" or "rgba(r, g, b, a)" to "#RRGGBB" or "#RRGGBBAA" (upper
// case); a value without that form: itself when it begins with "#", else
// "#000000"; numbers that cannot be read leave the value as it was.
QString rgbToHex(const QString &value);
} // namespace ColorValues

namespace canvas_passes {

// A backslash and "n" become a line break, CR LF and lone CR a line feed. A
// backslash that is itself escaped ("\\n", as a person's typed "\n" is
// stored) is left alone.
QString lineBreaks(const QString &text);
// <s> elements become "~~" spans (repeated while they change the text, at
// most ten times).
QString strikeTags(const QString &text);
// "++x++" and <u> elements become "<u>x</u>", one per line; emphasis
// around an underlined run moves inside it; neighbouring runs join
// (repeated while they change the text, at most ten times).
QString underline(const QString &text);
// Paragraphs inside a content wrapper become paragraph divisions.
QString contentWrapper(const QString &text);
// varnCitation elements, citation divisions and "{{citation:T|D}}N{{/citation}}"
// spans become citation links "[N](citation://D?title=T)".
QString citations(const QString &text);
// Structure headings, paragraphs, artifacts and canvases become blocks, the
// sources element goes, <strong> becomes "**".
QString structure(const QString &text);
// <a> elements with an address become markdown links; addresses without a
// scheme get "https://", and one with a scheme other than http, https or
// mailto leaves only the element's text.
QString anchors(const QString &text);
// The address of an <a> element as a link target; empty: no link.
QString linkAddress(const QString &href);
// Whether an address names a scheme other than http, https and mailto
// ("javascript:", "file:"; "host:8080" names a port): such an address is no
// link, in HTML anchors and in markdown alike.
bool linkSchemeRefused(QStringView href);
// Bare web addresses and domain names outside links become links.
QString webAddresses(const QString &text);
// Whether the character at `at` makes typed text a link on reading: the
// ":" of "http://" or "https://", the "." before a domain name's ending.
// Written escaped, it does not.
bool linkedByAddress(QStringView text, qsizetype at);
// HTML lists become markdown list lines (nested ones indented).
QString htmlLists(const QString &text);
// Lines drawn with box-drawing characters (a file tree) go into a code
// block, unless the text already has a fence.
QString fileTrees(const QString &text);
// A text line followed by a dash line gets an empty line between them.
QString dividerSeparation(const QString &text);
// A quote line followed by a plain line gets an empty line after it.
QString quoteSeparation(const QString &text);
// "#", one to six of them, then a blank: a heading line, written "# text"
// with an empty line after it when text follows. A "#" followed by no blank
// ("#1 priority", "#tag") is text.
QString headingSpacing(const QString &text);
// Headings and spaced bold inside table cells.
QString tableCellHeadings(const QString &text);
// Lines continuing a table row are joined to it with "<br>".
QString multiLineTableCells(const QString &text);
// A table row followed by a non-row line gets an empty line after it.
QString blankLineAfterTable(const QString &text);

// A "Sources:" heading line starting at `from`: blanks, "#" heading marks,
// up to two stars each side of the word, the colon. `colon` is -1 where
// the line is none.
struct SourcesHeading {
    qsizetype word = -1;
    qsizetype wordEnd = -1;
    qsizetype colon = -1;
};
SourcesHeading sourcesHeadingAt(QStringView text, qsizetype from);

// The sources block after a "Sources:" line: one numbered line per entry,
// its title linked to its address. The text as it was when no entry can be
// read.
QString sources(const QString &text);

// The passes in order, on a text whose table comments are out; code is
// left alone.
QString preprocess(const QString &text);

// Reading: blank lines that stand for empty paragraphs become U+200B lines;
// one that ends a list or quote gets an empty line before it. A block
// separator line, and an empty line right before one, stand for none.
QString preserveEmptyLines(const QString &text);
// A line of its own that ends the block above it and stands for no block
// (an HTML comment, which markdown readers show as nothing). What follows a
// list item is written after it, as a line right after the item would go on
// the item's text and an empty line would be an empty paragraph; what
// follows a heading too, as the empty line reading puts after a heading
// would be one.
inline constexpr QStringView kBlockSeparator = u"<!-- -->";
// Reading: a table's separator row "|-|-|" in the form the reader takes
// ("|---|---|"), and an empty line above a table that follows a text line.
QString tableLayout(const QString &text);
// Reading: colour spans over several lines split into one span per line;
// rgb()/rgba() values to hexadecimal.
QString splitMultiLineColours(const QString &text);

} // namespace canvas_passes

} // namespace kestrum::canvas
