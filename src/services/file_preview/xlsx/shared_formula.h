#pragma once

#include "services/file_preview/xlsx/worksheet_stream.h"

#include <QHash>
#include <QString>
#include <QStringView>

namespace kestrum::xlsx {

// A formula's text as it reads moved by `rows` and `columns`, the way a
// formula filled down or across reads in each cell it reaches: relative
// references move ("A2" one row down is "A3"), the parts behind "$" stay,
// whole columns ("A:B") and rows ("2:3") move too, and a reference moved
// off the sheet becomes "#REF!". Strings, sheet names, structured
// references, names and function names stay as written.
QString shiftFormula(QStringView formula, int rows, int columns);

// The shared formulas of one worksheet. A spreadsheet that fills a formula
// down writes its text once, in the first cell (`<f t="shared" si="0">`),
// and only the index in the others (`<f t="shared" si="0"/>`).
class SharedFormulas {
public:
    // The formula of a cell at a 0-based row and column: the text it
    // writes itself, or, for a shared formula that only names its index,
    // the text of the cell that wrote it (earlier in the part), moved by
    // the distance between the two cells. A shared formula whose text is
    // nowhere before it reads as its own (empty) text.
    QString formulaOf(const RawCell &cell, int row, int column);

private:
    struct Anchor {
        int row = 0;
        int column = 0;
        QString text;
    };
    QHash<QString, Anchor> m_anchors;
};

} // namespace kestrum::xlsx
