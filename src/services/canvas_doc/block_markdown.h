#pragma once

// Markdown to blocks and back, in the written forms of the canvas mark-up:
// paragraphs, headings "# ", items "* ", "1. ", "- [ ] " / "- [x] " (nested
// blocks indented by one tab), quotes "> ", fenced code, tables "|a|b|" with
// a "|-|-|" separator, dividers "---", images "![](url)"; inline "**bold**",
// "_italic_", "~~strike~~", "<u>underline</u>", "`code`", "[text](href)";
// the elements <u>, <b>, <i> and <del> are read as formatting too.
// Every source line becomes a block of its own. Text that would read as
// mark-up is written with backslashes (web addresses and domain names too,
// which the clean-up would make links of), so writing what was read and
// reading it again gives the same blocks once they have been through one
// round. An empty paragraph where an empty line would not stand for one
// (after another, around a quote, table or divider) is a line of U+200B;
// a block right after a list item or a heading comes after the block
// separator line "<!-- -->" (canvas_passes::kBlockSeparator), which reads as
// no block.

#include "services/canvas_doc/document.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace kestrum::canvas {

// A colour span mark inside the text given to the import: the character
// U+FDD0, the decimal index into the marks, U+FDD1.
struct ColourMark {
    enum class Kind { FontOpen, FontClose, BackgroundOpen, BackgroundClose };
    Kind kind = Kind::FontOpen;
    QString value;  // "0xAARRGGBB" for an opening mark
    QString source; // the text it stood for, given back when it pairs with nothing
};

inline constexpr char16_t kMarkStart = u'\uFDD0';
inline constexpr char16_t kMarkEnd = u'\uFDD1';

// The blocks of a markdown text. Marks pair within one block, the first
// closing mark ending the open span of its kind; those that pair with
// nothing stand as their source text.
QList<Node> markdownToBlocks(const QString &markdown, const QList<ColourMark> &marks = {});

struct MarkdownWriting {
    // Colours written as "{{color:#RRGGBB}}" and "{{bgcolor:0xAARRGGBB}}"
    // spans around the text they colour (a font colour of alpha 0x33 or 0x00
    // and a background of alpha 0x00 are not written).
    bool colourSpans = false;
    // Each table written with its cell alignments in a "<!-- pm-meta:{…} -->"
    // line above it.
    bool tableComments = false;
    // Top-level blocks (by index) whose bold, italic and strike-through are
    // written as the elements <b>, <i> and <del>, which reading takes as
    // they stand: for text whose markers would read back otherwise.
    QSet<qsizetype> formattingElements;
};

// The alignment comment of a table.
QString tableComment(const Node &table);

QString blocksToMarkdown(const QList<Node> &blocks, const MarkdownWriting &writing = {});
// The text of each top-level block as blocksToMarkdown writes it; joined,
// they are its text.
QStringList blocksToMarkdownPieces(const QList<Node> &blocks, const MarkdownWriting &writing = {});

// "0xAARRGGBB" (either case) to "#RRGGBB"; other forms lose "0x" and are
// upper-cased.
QString editorColorToHex(const QString &value);

} // namespace kestrum::canvas
