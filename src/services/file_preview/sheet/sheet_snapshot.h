#pragma once

#include <QHash>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace kestrum::sheet {

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Middle, Bottom };

struct BorderSideStyle {
    double width = 1;
    quint32 color = 0xff000000; // ARGB
    bool operator==(const BorderSideStyle &) const = default;
};

struct CellBorders {
    std::optional<BorderSideStyle> top;
    std::optional<BorderSideStyle> bottom;
    std::optional<BorderSideStyle> left;
    std::optional<BorderSideStyle> right;
    bool isEmpty() const { return !top && !bottom && !left && !right; }
    bool operator==(const CellBorders &) const = default;
};

struct CellStyle {
    std::optional<quint32> fill;
    std::optional<quint32> fontColor;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    std::optional<double> fontSize;
    std::optional<HAlign> hAlign;
    std::optional<VAlign> vAlign;
    std::optional<CellBorders> borders;
    std::optional<QString> numFmt;

    bool isEmpty() const
    {
        return !fill && !fontColor && !fontSize && !hAlign && !vAlign && !borders && !bold && !italic && !strike
            && (!numFmt || numFmt->isEmpty());
    }
    bool operator==(const CellStyle &) const = default;
};

// A cell's raw value: none, text, a whole number, a floating-point number or
// a boolean.
using CellValue = std::variant<std::monostate, QString, qint64, double, bool>;

struct SheetCell {
    CellValue value;
    QString text; // what the grid shows
    std::optional<CellStyle> style; // never an empty style
};

struct CellMerge {
    int firstRow = 0;
    int lastRow = 0;
    int firstCol = 0;
    int lastCol = 0;
    bool operator==(const CellMerge &) const = default;
};

// The stored cells of a sheet: sparse, rows and (within a row) cells in the
// order they were first stored; storing at a taken place replaces the cell.
class SheetCells {
public:
    struct Row {
        int row = 0;
        std::vector<std::pair<int, SheetCell>> cells;
        // Cells usually come left to right: they are then found by halving;
        // once one comes out of order, by a column index.
        bool ascending = true;
        QHash<int, int> columns; // column -> position in `cells`, once not ascending

        int positionOf(int col) const
        {
            if (!ascending) {
                const auto at = columns.constFind(col);
                return at == columns.constEnd() ? -1 : *at;
            }
            const auto at = std::lower_bound(cells.begin(), cells.end(), col,
                                             [](const std::pair<int, SheetCell> &cell, int c) { return cell.first < c; });
            return at != cells.end() && at->first == col ? int(at - cells.begin()) : -1;
        }
    };

    void set(int row, int col, SheetCell cell)
    {
        auto found = m_rowIndex.constFind(row);
        if (found == m_rowIndex.constEnd()) {
            found = m_rowIndex.insert(row, int(m_rows.size()));
            m_rows.push_back(Row{row, {}, true, {}});
        }
        Row &r = m_rows[size_t(*found)];
        if (r.ascending && (r.cells.empty() || r.cells.back().first < col)) {
            r.cells.emplace_back(col, std::move(cell));
            ++m_count;
            return;
        }
        const int at = r.positionOf(col);
        if (at >= 0) {
            r.cells[size_t(at)].second = std::move(cell);
            return;
        }
        if (r.ascending) {
            r.ascending = false;
            for (int i = 0; i < int(r.cells.size()); ++i)
                r.columns.insert(r.cells[size_t(i)].first, i);
        }
        r.columns.insert(col, int(r.cells.size()));
        r.cells.emplace_back(col, std::move(cell));
        ++m_count;
    }

    const SheetCell *find(int row, int col) const
    {
        const auto found = m_rowIndex.constFind(row);
        if (found == m_rowIndex.constEnd())
            return nullptr;
        const Row &r = m_rows[size_t(*found)];
        const int at = r.positionOf(col);
        return at < 0 ? nullptr : &r.cells[size_t(at)].second;
    }

    const std::vector<Row> &rows() const { return m_rows; }
    qint64 count() const { return m_count; }

private:
    std::vector<Row> m_rows;
    QHash<int, int> m_rowIndex;
    qint64 m_count = 0;
};

struct SheetData {
    QString id; // "sheet-" and the sheet's position in the workbook
    QString name;
    int rowCount = 30;
    int colCount = 10;
    SheetCells cells;
    QHash<int, double> rowHeights;
    QHash<int, double> colWidths;
    std::vector<CellMerge> merges;
};

struct SheetWorkbook {
    QString fileName;
    QStringList sheetIds;
    QHash<QString, SheetData> sheets;

    bool isEmpty() const { return sheetIds.isEmpty(); }
    const SheetData *sheetAt(int index) const
    {
        if (index < 0 || index >= sheetIds.size())
            return nullptr;
        const auto found = sheets.constFind(sheetIds[index]);
        return found == sheets.constEnd() ? nullptr : &*found;
    }
    // Stored cells of every sheet, blank styled cells included.
    qint64 cellCount() const
    {
        qint64 total = 0;
        for (const QString &id : sheetIds) {
            const auto found = sheets.constFind(id);
            if (found != sheets.constEnd())
                total += found->cells.count();
        }
        return total;
    }
};

// The most cells a preview shows; a larger workbook is not previewed.
inline constexpr qint64 kMaxPreviewCells = 200'000;

} // namespace kestrum::sheet
