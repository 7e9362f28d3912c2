#pragma once

#include "services/file_preview/sheet/sheet_snapshot.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace kestrum::sheet {

// The cell formats of a workbook's style part, with the fonts, fills,
// borders and number format codes they point to.
struct XlsxStyleTable {
    struct Xf {
        int numFmtId = 0;
        int fontId = 0;
        int fillId = 0;
        int borderId = 0;
        std::optional<HAlign> hAlign;
        std::optional<VAlign> vAlign;
    };
    struct Font {
        bool bold = false;
        bool italic = false;
        bool strike = false;
        std::optional<double> size;
        std::optional<quint32> color;
    };

    std::vector<Xf> xfs;
    std::vector<Font> fonts;
    std::vector<std::optional<quint32>> fills;
    std::vector<std::optional<CellBorders>> borders;
    QHash<int, QString> numFmts;

    // No part: no formats at all, not even the built-in codes. Throws
    // office::OfficeError for a malformed part.
    static XlsxStyleTable parse(const std::optional<QByteArray> &part);
    // The style of a cell format; none for an index outside the formats and
    // for an empty style.
    std::optional<CellStyle> styleFor(qint64 index) const;
    // The number format code of a cell format; none outside the formats, for
    // an id without a code and for "General".
    std::optional<QString> numberFormat(qint64 index) const;
};

// An XLSX workbook as a snapshot: every sheet of the sheet list (hidden ones
// too) with its cells' values, display texts and styles, column widths, row
// heights and merged ranges. A date-coded number outside the range of dates
// shows as the number. Throws office::OfficeError for bytes that are not an
// archive, a malformed part, a reading cap, and (Limit) once the stored cells
// pass kMaxPreviewCells: such a workbook is not read to its end.
class XlsxSnapshot {
public:
    static SheetWorkbook parse(const QByteArray &bytes, const QString &fileName);
};

} // namespace kestrum::sheet
