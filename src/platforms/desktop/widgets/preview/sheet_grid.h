#pragma once

// The spreadsheet body of the file preview: a workbook with the shown sheet
// and that sheet's geometry (column edges, row edges, merges), and the item
// that paints the visible part of the grid with its frozen column letters
// and row numbers. Only what lies in view is painted, so scrolling costs the
// same for a sheet of ten cells and one of two hundred thousand.

#include "services/file_preview/sheet/sheet_snapshot.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QQuickPaintedItem>
#include <QSet>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>
#include <vector>

namespace kestrum::preview {

// One sheet laid out: computed once when the sheet is shown.
struct SheetGeometry {
    static constexpr double kDefaultColumnWidth = 84;
    static constexpr double kDefaultRowHeight = 24;
    static constexpr double kHeaderHeight = 24;
    static constexpr double kRowHeaderWidth = 48;

    std::vector<double> colX; // colCount + 1 left edges, from 0
    std::vector<double> rowY; // rowCount + 1 top edges, from 0
    QHash<qint64, sheet::CellMerge> mergeAt; // by the anchor's key
    QSet<qint64> covered; // keys of the cells a merge hides
    // Positions in SheetCells::rows() ordered by row number.
    std::vector<int> rowOrder;

    static SheetGeometry of(const sheet::SheetData &sheet);
    double totalWidth() const { return colX.empty() ? 0 : colX.back(); }
    double totalHeight() const { return rowY.empty() ? 0 : rowY.back(); }
    // The cell box of (row, col) spanning to (endRow, endCol), clamped to the sheet.
    QRectF box(int row, int col, int endRow, int endCol) const;
};

// A file that keeps no column widths of its own (a CSV) gets widths that
// fit its texts: each column as wide as its longest text in `font` (the
// cells' own size and weight), from the default width up to a cap, read
// from the first rows only so that a large file opens as fast.
void fitColumnsToTexts(sheet::SheetWorkbook &workbook, const QFont &font);

// "A" for 0, "Z" for 25, "AA" for 26, "ZZ" for 701, "AAA" for 702.
QString columnName(int index);

class SheetWorkbookModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file preview")
    Q_PROPERTY(QStringList sheetNames READ sheetNames NOTIFY workbookChanged)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)
    // Two or more sheets: the tab bar is shown.
    Q_PROPERTY(bool showTabs READ showTabs NOTIFY workbookChanged)
    Q_PROPERTY(bool hasSheet READ hasSheet NOTIFY workbookChanged)
    Q_PROPERTY(qreal totalWidth READ totalWidth NOTIFY selectedChanged)
    Q_PROPERTY(qreal totalHeight READ totalHeight NOTIFY selectedChanged)

public:
    explicit SheetWorkbookModel(QObject *parent = nullptr);
    ~SheetWorkbookModel() override;

    void setWorkbook(std::shared_ptr<const sheet::SheetWorkbook> workbook);
    void clear() { setWorkbook(nullptr); }

    QStringList sheetNames() const;
    int selected() const { return m_selected; }
    bool showTabs() const;
    bool hasSheet() const { return shownSheet() != nullptr; }
    qreal totalWidth() const { return m_geometry.totalWidth(); }
    qreal totalHeight() const { return m_geometry.totalHeight(); }

    // A tab was clicked: that sheet is shown from its top-left corner.
    Q_INVOKABLE void select(int index);

    const sheet::SheetData *shownSheet() const;
    const SheetGeometry &geometry() const { return m_geometry; }

Q_SIGNALS:
    void workbookChanged();
    void selectedChanged();

private:
    void layOut();

    std::shared_ptr<const sheet::SheetWorkbook> m_workbook;
    int m_selected = 0;
    SheetGeometry m_geometry;
};

// Paints the grid of the model's shown sheet scrolled to (contentX,
// contentY): corner, column letters and row numbers stay where they are,
// the cells move under them.
class SheetTextCache;

class SheetGridItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::preview::SheetWorkbookModel *workbook READ workbook WRITE setWorkbook NOTIFY workbookChanged)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentChanged)
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentChanged)

public:
    explicit SheetGridItem(QQuickItem *parent = nullptr);
    ~SheetGridItem() override;

    SheetWorkbookModel *workbook() const { return m_workbook; }
    void setWorkbook(SheetWorkbookModel *workbook);
    qreal contentX() const { return m_contentX; }
    void setContentX(qreal x);
    qreal contentY() const { return m_contentY; }
    void setContentY(qreal y);

    void paint(QPainter *painter) override;

    // The text of the cell painted at (x, y) of the item, for tests; empty
    // when no cell is painted there.
    Q_INVOKABLE QString textAt(qreal x, qreal y) const;
    // The painted box of the cell at (row, col) in item coordinates, merges
    // spanned; empty when the cell is hidden by a merge.
    Q_INVOKABLE QRectF cellBox(int row, int col) const;

Q_SIGNALS:
    void workbookChanged();
    void contentChanged();

private:
    QPointF origin() const;
    // Paints the part `dirty` (item coordinates) of the grid.
    void paintArea(QPainter &painter, const QRectF &dirty);

    SheetWorkbookModel *m_workbook = nullptr;
    qreal m_contentX = 0;
    qreal m_contentY = 0;
    // The texts laid out for painting, kept from frame to frame.
    std::unique_ptr<SheetTextCache> m_texts;
};

} // namespace kestrum::preview
