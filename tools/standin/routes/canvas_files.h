#pragma once

// The files a canvas export gives: a one-page PDF and a small Word document
// of the canvas's title and text, written as a document reads (headings,
// paragraphs, list items, table rows, bold), without the canvas's mark-up.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kestrum::standin::canvas_files {

// A piece of a line's text, bold or not.
struct Run {
    QString text;
    bool bold = false;
};

// One paragraph of a document: a heading (level 1 to 6) or body text (0).
// A table row also keeps its cells apart, each with its runs.
struct Block {
    int heading = 0;
    QList<Run> runs;
    QList<QList<Run>> cells;
    QString text() const
    {
        QString all;
        for (const Run &run : runs)
            all += run.text;
        return all;
    }
};

// The paragraphs of a canvas's mark-up (markdown with colour tags, HTML
// underlines and layout comments), the mark-up taken off: list items start
// with a bullet or their number (a list counts on from its first item's
// number, as markdown does), table rows are their cells side by side,
// rules, table separators, code fences and empty lines go.
QList<Block> blocksOf(const QString &markup);

// A valid one-page PDF: the title, then the first paragraphs of the
// mark-up (a first heading that repeats the title left out, table cells in
// columns) (characters outside the standard fonts' WinAnsi set shown as
// "?": the page uses Helvetica, which every viewer has).
QByteArray pdf(const QString &title, const QString &markup);

// A valid DOCX package (stored ZIP entries): the title, then one paragraph
// per block of the mark-up (a first heading that repeats the title left
// out), headings in heading styles, bold kept, table rows in a table.
QByteArray docx(const QString &title, const QString &markup);

// A ZIP archive of stored (uncompressed) entries, in the order given: the
// package of an Office file.
QByteArray zip(const QList<QPair<QByteArray, QByteArray>> &entries);

// Little-endian writers, for the ZIP and RIFF files.
void put16(QByteArray &out, quint16 value);
void put32(QByteArray &out, quint32 value);

} // namespace kestrum::standin::canvas_files
