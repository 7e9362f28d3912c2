#pragma once

// One top-level block of a rendered answer: what the answer view draws as one
// row. Text blocks carry Qt rich text (citation badges, emphasis, links) for a
// read-only text item; code, diagrams, tables, tips, canvases and pictures
// carry what their own views need. `hash` tells whether a row changed between
// two ticks of a streaming answer.

#include "services/rendering/canvas_data.h"
#include "services/rendering/tip_data.h"

#include <QList>
#include <QString>

namespace kestrum::rendering {

enum class BlockKind {
    Paragraph,
    Heading,
    List,
    Quote,
    Code,
    Diagram,
    Table,
    Tip,
    Canvas,
    Image,
    Rule,
};

QString blockKindName(BlockKind kind);

enum class CellAlign { Default, Left, Center, Right };

struct TableCell {
    QString html;
    // The cell's text without mark-up (column widths, copy).
    QString plain;
    CellAlign align = CellAlign::Default;

    bool operator==(const TableCell &) const = default;
};

} // namespace kestrum::rendering

// The blocks' parts are made of Qt's strings and lists (and optional
// strings), which move as their bytes: a list of them grows by moving its
// memory, not element by element.
Q_DECLARE_TYPEINFO(kestrum::rendering::TableCell, Q_RELOCATABLE_TYPE);

namespace kestrum::rendering {

struct TableData {
    // Header rows first; every row has `columns` cells.
    QList<QList<TableCell>> rows;
    int headerRows = 0;
    int columns = 0;

    bool operator==(const TableData &) const = default;
};

// One citation badge: its key within the answer ("3_0": number and
// ordinal), the number shown and the document and title of its link.
struct CitationRef {
    QString key;
    QString number;
    QString docId;
    QString title;

    bool operator==(const CitationRef &) const = default;
};

} // namespace kestrum::rendering

Q_DECLARE_TYPEINFO(kestrum::rendering::CitationRef, Q_RELOCATABLE_TYPE);

namespace kestrum::rendering {

struct AnswerBlock {
    BlockKind kind = BlockKind::Paragraph;
    // Heading level 1-6; for a list, 1 when ordered.
    int level = 0;
    // Rich text of paragraphs, headings, lists and quotes.
    QString html;
    // Code, diagram source, tip text, picture's alternative text; for text
    // blocks their words without mark-up.
    QString plain;
    // The fence's language word as written (code blocks).
    QString language;
    // A picture's address (http or https only).
    QString url;
    TableData table;
    // The badges of the block, in order.
    QList<CitationRef> citations;
    TipData tip;
    CanvasData canvas;
    // True while the block may still grow (the last block of a streaming
    // answer, every canvas of a streaming answer).
    bool streaming = false;
    // A piece of a long paragraph after its first: it goes on from the
    // block before it, without a gap.
    bool continued = false;

    size_t hash = 0;

    bool operator==(const AnswerBlock &other) const = default;
};

// Fills `hash` from every field.
void seal(AnswerBlock &block);

} // namespace kestrum::rendering

Q_DECLARE_TYPEINFO(kestrum::rendering::AnswerBlock, Q_RELOCATABLE_TYPE);
