#pragma once

// The canvas mark-up (the stored text of a canvas) to a block document and
// back: markdown with colour spans "{{color:#RRGGBB}}…{{/color}}" and
// "{{bgcolor:0xAARRGGBB}}…{{/bgcolor}}", table cell alignments in a
// "<!-- pm-meta:{…} -->" line above each table, and, in texts from the AI
// service, HTML, structure elements, citation forms and a sources list that
// reading rewrites first (canvas_preprocess.h).
//
// Colour spans are read and written where they stand: reading colours the
// text between the tags, writing wraps the coloured text where the writer
// puts it. Code (fenced blocks and inline code) comes through untouched.

#include "services/canvas_doc/document.h"

#include <QString>

namespace kestrum::canvas {

class ColorFormatHelper {
public:
    // The loading entry point: sources block, table comments, the
    // pre-processing passes, then the mark-up read into blocks. Never fails;
    // an empty text gives one empty paragraph.
    static Document parseCanvasContent(const QString &content);
    // Reading alone, on a text already cleaned up.
    static Document markdownToDocumentWithColors(const QString &markdown);
    // The document written as canvas mark-up.
    static QString documentToMarkdownWithColors(const Document &document);

    // "rgb(r, g, b)" or "rgba(r, g, b, a)" to "#RRGGBB" or "#RRGGBBAA".
    static QString rgbToHex(const QString &value);
    // "0xAARRGGBB" to "#RRGGBB".
    static QString editorColorToHex(const QString &value);
};

// Alignment grids of the table comments: one per readable comment, in text
// order; a row per table row, an entry per column ("left", "center",
// "right" or empty).
using AlignmentGrid = QList<QStringList>;
QList<AlignmentGrid> readTableComments(const QString &text, QString *withoutComments);
void applyTableAlignments(QList<Node> &blocks, const QList<AlignmentGrid> &grids);

} // namespace kestrum::canvas
