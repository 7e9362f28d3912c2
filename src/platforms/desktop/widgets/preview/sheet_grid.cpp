/*
 * Lays the shown sheet out as running sums of column widths and row heights and paints the part in
 * view. SheetWorkbookModel rebuilds that geometry before it signals; SheetGridItem answers signals
 * and scrolling with update(), and paint() then repaints its kept picture, or shifts it and has
 * paintArea fill the strip that came in. SheetTextCache holds both that picture and the laid-out
 * texts. Geometry is in sheet coordinates, from the first cell's corner, and origin() converts to
 * the item's. Whatever changes the content must drop the picture, because paint() compares only
 * size, ratio, hints and scroll position.
 */
#include "platforms/desktop/widgets/preview/sheet_grid.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>

namespace kestrum::preview {

using sheet::CellMerge;
using sheet::SheetCell;
using sheet::SheetData;

namespace {

constexpr QRgb kGridLine = 0xFFE9EAEB;
constexpr QRgb kHeaderFill = 0xFFF9FAFB;
constexpr QRgb kHeaderLine = 0xFFD5D7DA;
constexpr QRgb kHeaderText = 0xFF717680;
constexpr QRgb kCellText = 0xFF101828;

// Numbers the cells row by row: with 10 columns, row 2 and column 3 give 23. The number is unique
// only while col is below colCount. Widening before the product keeps a big sheet from overflowing
// int.
qint64 keyOf(const SheetData &sheet, int row, int col)
{
    return qint64(sheet.colCount) * row + col;
}

// The index of the last edge at or before `offset`.
int edgeBefore(const std::vector<double> &edges, double offset)
{
    // upper_bound finds the first edge past the offset, so the one before it is wanted: edges 0,
    // 84, 168 and offset 84 give 1. An offset before the first edge gives 0. One past the end
    // gives the closing edge, which is no cell, so paintArea clamps the result.
    const auto at = std::upper_bound(edges.begin(), edges.end(), offset);
    return std::max(0, int(at - edges.begin()) - 1);
}

bool isNumber(const sheet::CellValue &value)
{
    return std::holds_alternative<qint64>(value) || std::holds_alternative<double>(value);
}

// The first line of `text` broken at `width`: the words that fit; a first
// word wider than the box is kept whole (the box's clip cuts it).
QString firstLine(const QString &text, const QFontMetricsF &metrics, double width)
{
    const QString line = text.section(u'\n', 0, 0);
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    // Grows the line word by word: if "alpha beta" fits and "alpha beta gamma" does not, the loop
    // keeps "alpha beta".
    qsizetype end = 0;
    QString fitting;
    while (end < line.size()) {
        // Searching from end + 1 steps over the blank that closed the last candidate; searching
        // from end would find it again and never advance.
        qsizetype next = line.indexOf(u' ', end + 1);
        if (next < 0)
            next = line.size();
        const QString candidate = line.left(next);
        // Measured without outer blanks, so a trailing blank cannot push out a word that fits.
        if (!fitting.isEmpty() && metrics.horizontalAdvance(candidate.trimmed()) > width)
            break;
        fitting = candidate;
        end = next;
        // The first candidate was taken unmeasured; when it is already too wide, adding words is
        // pointless.
        if (metrics.horizontalAdvance(fitting) > width)
            break;
    }
    // When only leading blanks were gathered before a too wide word, trimming leaves nothing, and
    // the whole line is returned for the clip to cut.
    return fitting.trimmed().isEmpty() ? line : fitting.trimmed();
}

} // namespace

// A text drawn in one line in a box, as the painter's drawText with
// Qt::TextSingleLine draws it (the same layout of one line, placed the same
// way), laid out once and kept: scrolling brings the same cells back frame
// after frame, and shaping their texts anew was most of a frame's work.
class SheetTextCache {
public:
    struct Line {
        // Shared, so copying a Line does not shape its text again.
        std::shared_ptr<QTextLayout> layout;
        qreal advance = 0;
        qreal height = 0;
    };

    // Drops every text when the painter's font is not the one they were laid
    // out in.
    void useFont(const QFont &font)
    {
        // The keys below hold pixel size and style but no family, so entries from another font
        // would be found as if they matched. The picture shows the old font too and goes with
        // them.
        if (font == m_font)
            return;
        m_font = font;
        clear();
        picture = {};
    }

    // `text` in `font`; when `broken`, its first line broken at `width`
    // (firstLine above).
    const Line &line(const QString &text, const QFont &font, qreal width, bool broken)
    {
        // Bold, italic and strike-out take bits 1, 2 and 4, so bold with strike-out is 5. A broken
        // text has an entry for each width it was broken at; an unbroken one uses -1, so a single
        // entry serves boxes of any width.
        const Key key{text, font.pixelSize(), int(font.bold()) | int(font.italic()) << 1 | int(font.strikeOut()) << 2,
                      broken ? width : -1};
        auto found = m_lines.constFind(key);
        if (found != m_lines.constEnd())
            return *found;
        // A long scroll through a big sheet lays out new texts all the time:
        // the oldest go, one for each new one, so no frame pays for many.
        while (m_lines.size() >= kLimit && !m_order.empty()) {
            // Age counts from when a text was laid out; finding it again does not renew it.
            m_lines.remove(m_order.front());
            m_order.pop_front();
        }
        const QString first = broken ? text.section(u'\n', 0, 0) : text;
        Line line = layOut(first, font);
        // Words are measured only when the full line is too wide, so a text that fits is shaped
        // once.
        if (broken && line.advance > width)
            line = layOut(firstLine(first, QFontMetricsF(font), width), font);
        // Reached only on a miss, which keeps each key in m_order once and in step with m_lines.
        m_order.push_back(key);
        // The reference points into the hash: use it before the next call to line() or clear(),
        // which may move or remove the entry.
        return *m_lines.insert(key, std::move(line));
    }

    // Leaves the picture alone; a caller whose content changed resets that itself.
    void clear()
    {
        m_lines.clear();
        m_order.clear();
    }

    // The grid as last painted, kept so that a scroll paints only the rows
    // that came into view.
    struct Picture {
        QImage image;
        // False in a fresh Picture, so assigning {} is enough to force a full repaint.
        bool valid = false;
        qreal ratio = 1;
        QPainter::RenderHints hints;
        qreal contentX = 0;
        qreal contentY = 0;
    };
    Picture picture;

private:
    static constexpr qsizetype kLimit = 4096;

    // One line without wrapping, trailing blanks counted, as drawText lays
    // out a single line.
    static Line layOut(QString shown, const QFont &font)
    {
        // Line ends become blanks so that the one line created below takes in the whole text. The
        // parameter is a copy, so the caller's text stays as it was.
        for (QChar &c : shown) {
            if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator)
                c = u' ';
        }
        Line line;
        line.layout = std::make_shared<QTextLayout>(shown, font);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        line.layout->setTextOption(option);
        // Without the cache QTextLayout discards most of its shaping at endLayout(), and each draw
        // would have to redo it.
        line.layout->setCacheEnabled(true);
        line.layout->beginLayout();
        QTextLine only = line.layout->createLine();
        if (only.isValid()) {
            // The line has its measures only after setLineWidth, so advance and height are read
            // after it. The width is large enough not to cut the line.
            only.setLineWidth(0x01000000);
            only.setPosition(QPointF(0, 0));
            line.advance = only.horizontalAdvance();
            line.height = only.height();
        }
        line.layout->endLayout();
        return line;
    }

    struct Key {
        QString text;
        int pixelSize = 0;
        int style = 0;
        qreal width = 0;
        bool operator==(const Key &other) const
        {
            return pixelSize == other.pixelSize && style == other.style && width == other.width && text == other.text;
        }
    };
    // Must cover no field that operator== ignores, or equal keys could land in different buckets.
    friend size_t qHash(const Key &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.pixelSize, key.style, key.width);
    }

    QFont m_font;
    QHash<Key, Line> m_lines;
    std::deque<Key> m_order; // the keys of m_lines, oldest first
};

namespace {

// Draws `line` in `box` where drawText(box, flags | Qt::TextSingleLine)
// would: aligned by its advance and its line height.
void drawLine(QPainter &painter, const QRectF &box, int flags, const SheetTextCache::Line &line)
{
    if (!line.layout)
        return;
    qreal x = box.x();
    if (flags & Qt::AlignRight)
        x += box.width() - line.advance;
    else if (flags & Qt::AlignHCenter)
        x += (box.width() - line.advance) / 2;
    qreal y = box.y();
    if (flags & Qt::AlignBottom)
        y += box.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        y += (box.height() - line.height) / 2;
    line.layout->draw(&painter, QPointF(x, y));
}

// Works from back to front: fill, borders, then text. The box is in the painter's current
// coordinates, which paintArea has moved to the sheet's.
void paintCell(QPainter &painter, SheetTextCache &texts, const SheetCell &cell, const QRectF &box)
{
    const std::optional<sheet::CellStyle> &style = cell.style;
    if (style && style->fill)
        painter.fillRect(box, QColor::fromRgba(*style->fill));
    if (style && style->borders) {
        const auto side = [&painter](const std::optional<sheet::BorderSideStyle> &border, QPointF from, QPointF to,
                                     QPointF inward) {
            if (!border)
                return;
            QPen pen(QColor::fromRgba(border->color));
            pen.setWidthF(border->width);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            // Moved inward by half its width, the border stays within its own cell: a top border 2
            // wide at y 24 is centred on 25 and covers 24 to 26.
            const QPointF shift = inward * (border->width / 2);
            painter.drawLine(from + shift, to + shift);
        };
        const sheet::CellBorders &b = *style->borders;
        side(b.top, box.topLeft(), box.topRight(), QPointF(0, 1));
        side(b.bottom, box.bottomLeft(), box.bottomRight(), QPointF(0, -1));
        side(b.left, box.topLeft(), box.bottomLeft(), QPointF(1, 0));
        side(b.right, box.topRight(), box.bottomRight(), QPointF(-1, 0));
    }
    if (cell.text.isEmpty())
        return;
    // The insets leave 76 by 22 of a default cell of 84 by 24. A cell too small for them keeps its
    // fill and borders but gets no text.
    const QRectF inner = box.adjusted(4, 1, -4, -1);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    // The painter still carries the font of the last cell drawn, so size, bold, italic and
    // strike-out are each set here, also when the style asks for none of them.
    QFont font = painter.font();
    // Rounded to whole pixels and held at 1 or more, since QFont refuses a pixel size of zero or
    // less.
    font.setPixelSize(std::max(1, int(std::lround(style && style->fontSize ? *style->fontSize : 12.0))));
    font.setBold(style && style->bold);
    font.setItalic(style && style->italic);
    font.setStrikeOut(style && style->strike);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(style && style->fontColor ? *style->fontColor : kCellText));
    // An alignment in the style wins; otherwise numbers go right and everything else left.
    const sheet::HAlign h = style && style->hAlign ? *style->hAlign
                                                   : (isNumber(cell.value) ? sheet::HAlign::Right : sheet::HAlign::Left);
    const sheet::VAlign v = style && style->vAlign ? *style->vAlign : sheet::VAlign::Middle;
    int flags = Qt::TextSingleLine;
    flags |= h == sheet::HAlign::Center ? Qt::AlignHCenter : h == sheet::HAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
    flags |= v == sheet::VAlign::Top ? Qt::AlignTop : v == sheet::VAlign::Bottom ? Qt::AlignBottom : Qt::AlignVCenter;
    const SheetTextCache::Line &line = texts.line(cell.text, font, inner.width(), true);
    painter.save();
    // Intersecting keeps paintArea's clip in force; replacing it would let a half-scrolled cell
    // write over the headers. The save and restore around it stop this clip from narrowing the
    // next cell's.
    painter.setClipRect(inner, Qt::IntersectClip);
    drawLine(painter, inner, flags, line);
    painter.restore();
}

} // namespace

SheetGeometry SheetGeometry::of(const SheetData &sheet)
{
    SheetGeometry g;
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    g.colX.reserve(size_t(std::max(0, sheet.colCount)) + 1);
    // The leading 0 makes edge i the start of column i and edge i + 1 its end: widths 84 and 100
    // give 0, 84, 184.
    g.colX.push_back(0);
    for (int i = 0; i < sheet.colCount; ++i)
        g.colX.push_back(g.colX.back() + sheet.colWidths.value(i, kDefaultColumnWidth));
    g.rowY.reserve(size_t(std::max(0, sheet.rowCount)) + 1);
    g.rowY.push_back(0);
    for (int i = 0; i < sheet.rowCount; ++i)
        g.rowY.push_back(g.rowY.back() + sheet.rowHeights.value(i, kDefaultRowHeight));
    for (const CellMerge &merge : sheet.merges) {
        // The anchor goes into mergeAt and the other cells into covered, never the anchor of the
        // same merge. With 10 columns, a merge of the first two rows and columns gives anchor 0
        // and covered 1, 10 and 11.
        g.mergeAt.insert(keyOf(sheet, merge.firstRow, merge.firstCol), merge);
        for (int r = merge.firstRow; r <= merge.lastRow; ++r) {
            for (int c = merge.firstCol; c <= merge.lastCol; ++c) {
                if (r != merge.firstRow || c != merge.firstCol)
                    g.covered.insert(keyOf(sheet, r, c));
            }
        }
    }
    const auto &rows = sheet.cells.rows();
    // Sorts positions, not the rows themselves: stored row numbers 5, 2, 9 give 1, 0, 2.
    // paintArea's binary search needs this order.
    g.rowOrder.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        g.rowOrder[i] = int(i);
    std::stable_sort(g.rowOrder.begin(), g.rowOrder.end(),
                     [&rows](int a, int b) { return rows[size_t(a)].row < rows[size_t(b)].row; });
    return g;
}

QRectF SheetGeometry::box(int row, int col, int endRow, int endCol) const
{
    const int cols = int(colX.size()) - 1;
    const int rows = int(rowY.size()) - 1;
    // A start outside the sheet gives an empty box. A default geometry has no edges, so its counts
    // come out as -1 and it ends here too.
    if (row < 0 || col < 0 || row >= rows || col >= cols)
        return {};
    // The end is inclusive, so its far edge is one further on. With 10 columns, an endCol of 12 is
    // cut to edge 10, the right side of the sheet.
    const int right = std::min(std::max(endCol + 1, 0), cols);
    const int bottom = std::min(std::max(endRow + 1, 0), rows);
    return QRectF(colX[size_t(col)], rowY[size_t(row)], colX[size_t(right)] - colX[size_t(col)],
                  rowY[size_t(bottom)] - rowY[size_t(row)]);
}

// Changes the workbook in place, and geometry reads the widths when it is built, so this has to
// run before the workbook is given to SheetWorkbookModel.
void fitColumnsToTexts(sheet::SheetWorkbook &workbook, const QFont &font)
{
    constexpr double kWidest = 360;
    constexpr int kRowsRead = 1000;
    constexpr double kPadding = 4 + 4 + 4; // the cell's insets and a little air
    for (SheetData &sheet : workbook.sheets) {
        // One width of its own is enough for a sheet to be left alone; its other columns then take
        // the default.
        if (!sheet.colWidths.isEmpty())
            continue;
        QHash<int, double> widths;
        int rowsRead = 0;
        for (const auto &row : sheet.cells.rows()) {
            // Counts stored rows in the order they are kept, whatever their row numbers.
            if (++rowsRead > kRowsRead)
                break;
            for (const auto &[col, cell] : row.cells) {
                if (cell.text.isEmpty())
                    continue;
                // Size, bold and italic must be chosen as in paintCell, or the measured width
                // would not be the painted one.
                QFont shown = font;
                shown.setPixelSize(std::max(1, int(std::lround(cell.style && cell.style->fontSize ? *cell.style->fontSize : 12.0))));
                shown.setBold(cell.style && cell.style->bold);
                shown.setItalic(cell.style && cell.style->italic);
                const double wanted = std::ceil(QFontMetricsF(shown).horizontalAdvance(cell.text.section(u'\n', 0, 0)) + kPadding);
                // Only columns wider than the default are stored; SheetGeometry::of supplies the
                // default for the rest. A text 100.2 wide wants 113 with its padding, and one
                // wanting 500 gets 360.
                if (wanted > widths.value(col, SheetGeometry::kDefaultColumnWidth))
                    widths.insert(col, std::min(wanted, kWidest));
            }
        }
        sheet.colWidths = std::move(widths);
    }
}

QString columnName(int index)
{
    QString name;
    // Letters count from 1 with no zero digit, hence the n - 1 at each step. Index 27 starts as n
    // = 28: 27 % 26 gives B, 27 / 26 leaves 1, which gives A, so the name is "AB". A negative
    // index gives an empty name.
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

SheetWorkbookModel::SheetWorkbookModel(QObject *parent)
    : QObject(parent)
{
}

SheetWorkbookModel::~SheetWorkbookModel() = default;

// The geometry is rebuilt before either signal, so a listener reads the new totals. Both signals
// are needed: names and tabs are notified by the first, the selection and total size by the
// second. A null workbook leaves an empty grid.
void SheetWorkbookModel::setWorkbook(std::shared_ptr<const sheet::SheetWorkbook> workbook)
{
    m_workbook = std::move(workbook);
    m_selected = 0;
    layOut();
    Q_EMIT workbookChanged();
    Q_EMIT selectedChanged();
}

QStringList SheetWorkbookModel::sheetNames() const
{
    QStringList names;
    if (!m_workbook)
        return names;
    // Follows sheetIds, so a name's place in the list is the index select() takes. An id without a
    // sheet still fills its place.
    for (const QString &id : m_workbook->sheetIds)
        names << m_workbook->sheets.value(id).name;
    return names;
}

bool SheetWorkbookModel::showTabs() const
{
    return m_workbook && m_workbook->sheetIds.size() >= 2;
}

const SheetData *SheetWorkbookModel::shownSheet() const
{
    if (!m_workbook)
        return nullptr;
    const SheetData *sheet = m_workbook->sheetAt(m_selected);
    // Falls back to the first sheet, which may be missing as well, so callers must check for null.
    return sheet ? sheet : m_workbook->sheetAt(0);
}

void SheetWorkbookModel::select(int index)
{
    // An index outside the list changes nothing. Choosing the sheet already shown lays it out and
    // signals again.
    if (!m_workbook || index < 0 || index >= m_workbook->sheetIds.size())
        return;
    m_selected = index;
    layOut();
    Q_EMIT selectedChanged();
}

void SheetWorkbookModel::layOut()
{
    const SheetData *sheet = shownSheet();
    m_geometry = sheet ? SheetGeometry::of(*sheet) : SheetGeometry{};
}

SheetGridItem::SheetGridItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_texts(std::make_unique<SheetTextCache>())
{
    // Promises Qt that the item covers its whole area; paintArea keeps this by filling with white
    // before anything else.
    setOpaquePainting(true);
}

SheetGridItem::~SheetGridItem() = default;

void SheetGridItem::setWorkbook(SheetWorkbookModel *workbook)
{
    if (m_workbook == workbook)
        return;
    // Otherwise the former model would go on resetting this item's picture.
    if (m_workbook)
        disconnect(m_workbook, nullptr, this, nullptr);
    m_workbook = workbook;
    m_texts->clear();
    m_texts->picture = {};
    if (m_workbook) {
        // The texts stay, so going back to a tab finds them laid out. The picture has to go, as
        // paint() cannot tell one sheet from another.
        connect(m_workbook, &SheetWorkbookModel::selectedChanged, this, [this] {
            m_texts->picture = {};
            update();
        });
        // SheetWorkbookModel::setWorkbook raises both signals, and Qt joins the two update() calls
        // into one repaint.
        connect(m_workbook, &SheetWorkbookModel::workbookChanged, this, [this] {
            m_texts->clear();
            m_texts->picture = {};
            update();
        });
    }
    Q_EMIT workbookChanged();
    update();
}

void SheetGridItem::setContentX(qreal x)
{
    // Compared with 0, qFuzzyCompare is true only for exactly 0, so the first small step away from
    // the edge still counts as a change.
    if (qFuzzyCompare(m_contentX, x))
        return;
    m_contentX = x;
    Q_EMIT contentChanged();
    update();
}

void SheetGridItem::setContentY(qreal y)
{
    if (qFuzzyCompare(m_contentY, y))
        return;
    m_contentY = y;
    Q_EMIT contentChanged();
    update();
}

QPointF SheetGridItem::origin() const
{
    // Where the sheet's first corner lies in the item: (48, 24) unscrolled, (48, -76) with
    // contentY at 100. Add it to go from sheet to item, subtract it to go back.
    return QPointF(SheetGeometry::kRowHeaderWidth - m_contentX, SheetGeometry::kHeaderHeight - m_contentY);
}

QRectF SheetGridItem::cellBox(int row, int col) const
{
    const SheetData *sheet = m_workbook ? m_workbook->shownSheet() : nullptr;
    if (!sheet)
        return {};
    const SheetGeometry &g = m_workbook->geometry();
    const qint64 key = keyOf(*sheet, row, col);
    // A covered cell has no box of its own; its area belongs to the anchor's.
    if (g.covered.contains(key))
        return {};
    const auto merge = g.mergeAt.constFind(key);
    const QRectF box = merge == g.mergeAt.constEnd() ? g.box(row, col, row, col)
                                                     : g.box(row, col, merge->lastRow, merge->lastCol);
    return box.translated(origin());
}

QString SheetGridItem::textAt(qreal x, qreal y) const
{
    const SheetData *sheet = m_workbook ? m_workbook->shownSheet() : nullptr;
    if (!sheet)
        return {};
    const SheetGeometry &g = m_workbook->geometry();
    const QPointF at = QPointF(x, y) - origin();
    // The anchor of a merge that spans the point, else the cell under it.
    for (const CellMerge &merge : sheet->merges) {
        const QRectF box = g.box(merge.firstRow, merge.firstCol, merge.lastRow, merge.lastCol);
        if (box.contains(at)) {
            const SheetCell *anchor = sheet->cells.find(merge.firstRow, merge.firstCol);
            return anchor ? anchor->text : QString();
        }
    }
    const int row = edgeBefore(g.rowY, at.y());
    const int col = edgeBefore(g.colX, at.x());
    const SheetCell *cell = sheet->cells.find(row, col);
    return cell && !g.covered.contains(keyOf(*sheet, row, col)) ? cell->text : QString();
}

void SheetGridItem::paint(QPainter *painter)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    // Comes before the picture is looked at, because a changed font drops it.
    m_texts->useFont(painter->font());
    // Kept from the last frame only where it maps onto whole pixels as it
    // is: no other transformation, a whole pixel ratio.
    if (pixels.isEmpty() || !painter->worldTransform().isIdentity() || ratio != std::round(ratio)) {
        m_texts->picture = {};
        paintArea(*painter, QRectF(0, 0, width(), height()));
        return;
    }
    SheetTextCache::Picture &picture = m_texts->picture;
    // In device pixels: 48 at a ratio of 2. The lines above it hold the column letters and are not
    // moved.
    const int top = int(SheetGeometry::kHeaderHeight * ratio); // where the moving rows start
    const int moving = pixels.height() - top;
    // How far the rows moved up since the last frame, in pixels.
    const qreal moved = (m_contentY - picture.contentY) * ratio;
    // Shifting works only for a purely vertical scroll by whole pixels that leaves some rows in
    // view. At a ratio of 2, scrolling by 10 moves 20 pixels and can shift; by 10.3 it would move
    // 20.6, so everything is repainted, as it is after any sideways scroll.
    const bool keep = picture.valid && picture.image.size() == pixels && picture.ratio == ratio
        && picture.contentX == m_contentX && picture.hints == painter->renderHints() && moved == std::round(moved)
        && std::abs(moved) < moving && moving > 0;
    if (!keep) {
        picture.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that paintArea can go on drawing in item coordinates.
        picture.image.setDevicePixelRatio(ratio);
        QPainter own(&picture.image);
        own.setRenderHints(painter->renderHints());
        own.setFont(painter->font());
        paintArea(own, QRectF(0, 0, width(), height()));
    } else if (moved != 0) {
        // The rows still in view move with the scroll; only the rows that
        // came in are painted.
        const int dy = int(moved);
        uchar *bits = picture.image.bits();
        const qsizetype line = picture.image.bytesPerLine();
        if (dy > 0)
            std::memmove(bits + top * line, bits + (top + dy) * line, size_t(moving - dy) * size_t(line));
        else
            std::memmove(bits + (top - dy) * line, bits + top * line, size_t(moving + dy) * size_t(line));
        const QRectF came = dy > 0 ? QRectF(0, (pixels.height() - dy) / ratio, width(), dy / ratio)
                                   : QRectF(0, top / ratio, width(), -dy / ratio);
        QPainter own(&picture.image);
        own.setRenderHints(painter->renderHints());
        own.setFont(painter->font());
        // Rows that only partly reach the strip are drawn in full, and without the clip a
        // translucent fill would be blended a second time over pixels that were moved.
        own.setClipRect(came);
        paintArea(own, came);
    }
    // Recorded after each kept frame, since the next one measures its shift from these values.
    picture.valid = true;
    picture.ratio = ratio;
    picture.hints = painter->renderHints();
    picture.contentX = m_contentX;
    picture.contentY = m_contentY;
    painter->drawImage(QPointF(0, 0), picture.image);
}

// Paints onto the kept picture or straight onto the item. The dirty area limits the rows, while
// the columns run across the full view.
void SheetGridItem::paintArea(QPainter &on, const QRectF &dirty)
{
    QPainter *painter = &on;
    painter->fillRect(dirty, Qt::white);
    const SheetData *sheet = m_workbook ? m_workbook->shownSheet() : nullptr;
    if (!sheet)
        return;
    const SheetGeometry &g = m_workbook->geometry();
    const QPointF o = origin();
    const QRectF cellArea(SheetGeometry::kRowHeaderWidth, SheetGeometry::kHeaderHeight,
                          width() - SheetGeometry::kRowHeaderWidth, height() - SheetGeometry::kHeaderHeight);
    // The rows and columns in view and in the area painted, in sheet
    // coordinates.
    const double from = std::max(m_contentY, m_contentY + dirty.top() - SheetGeometry::kHeaderHeight);
    // With contentY 100, height 424 and a strip from 404 to 424, the rows from 480 to 500 are
    // wanted.
    const double to = std::min(m_contentY + cellArea.height(), m_contentY + dirty.bottom() - SheetGeometry::kHeaderHeight);
    const int firstRow = edgeBefore(g.rowY, from);
    // There is one edge more than there are rows, so size - 2 is the last row. A sheet without
    // rows gives -1, and the cell and row number loops do not run.
    const int lastRow = std::min(int(g.rowY.size()) - 2, edgeBefore(g.rowY, to));
    const int firstCol = edgeBefore(g.colX, m_contentX);
    const int lastCol = std::min(int(g.colX.size()) - 2, edgeBefore(g.colX, m_contentX + cellArea.width()));

    painter->save();
    // The clip is set in item coordinates, so it must come before the translation.
    painter->setClipRect(cellArea, Qt::IntersectClip);
    painter->translate(o);
    // Grid lines first; filled cells cover them.
    painter->setPen(QPen(QColor::fromRgba(kGridLine), 1));
    // Lines stop where the sheet ends, leaving the area beyond it white.
    const double bottom = std::min(g.totalHeight(), m_contentY + cellArea.height());
    const double right = std::min(g.totalWidth(), m_contentX + cellArea.width());
    // Goes one past the last column to draw its closing edge.
    for (int c = firstCol; c <= lastCol + 1 && c < int(g.colX.size()); ++c)
        painter->drawLine(QLineF(g.colX[size_t(c)], m_contentY, g.colX[size_t(c)], bottom));
    for (int r = firstRow; r <= lastRow + 1 && r < int(g.rowY.size()); ++r)
        painter->drawLine(QLineF(m_contentX, g.rowY[size_t(r)], right, g.rowY[size_t(r)]));

    const QRectF visible = QRectF(m_contentX, m_contentY, cellArea.width(), cellArea.height())
                               .intersected(dirty.translated(-o));
    const auto &rows = sheet->cells.rows();
    // Visible rows by their number.
    const auto begin = std::lower_bound(g.rowOrder.begin(), g.rowOrder.end(), firstRow,
                                        [&rows](int pos, int row) { return rows[size_t(pos)].row < row; });
    // Walks stored rows only, so a gap in the row numbers costs nothing.
    for (auto it = begin; it != g.rowOrder.end() && rows[size_t(*it)].row <= lastRow; ++it) {
        const sheet::SheetCells::Row &row = rows[size_t(*it)];
        for (const auto &[col, cell] : row.cells) {
            // Stopping early is right only for cells in column order; other rows are read to their
            // end.
            if (row.ascending && col > lastCol)
                break;
            if (col < firstCol || col > lastCol)
                continue;
            const qint64 key = keyOf(*sheet, row.row, col);
            // Anchors wait for the loop below: a merge can reach into view while its anchor's row
            // or column lies outside it.
            if (g.covered.contains(key) || g.mergeAt.contains(key))
                continue;
            paintCell(*painter, *m_texts, cell, g.box(row.row, col, row.row, col));
        }
    }
    // Merged ranges that reach into view, painted from their anchor.
    for (auto it = g.mergeAt.constBegin(); it != g.mergeAt.constEnd(); ++it) {
        const CellMerge &merge = *it;
        const QRectF box = g.box(merge.firstRow, merge.firstCol, merge.lastRow, merge.lastCol);
        if (!box.intersects(visible))
            continue;
        if (const SheetCell *anchor = sheet->cells.find(merge.firstRow, merge.firstCol))
            paintCell(*painter, *m_texts, *anchor, box);
    }
    // Returns to item coordinates, which the headers use, and drops the font the last cell left
    // behind.
    painter->restore();

    // Column letters, row numbers and the corner stay in place.
    QFont font = painter->font();
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    painter->setFont(font);
    const QPen headerLine(QColor::fromRgba(kHeaderLine), 1);
    const QPen headerText(QColor::fromRgba(kHeaderText));
    const auto header = [&](const QRectF &box, const QString &label) {
        painter->fillRect(box, QColor::fromRgba(kHeaderFill));
        painter->setPen(headerLine);
        // Half a unit inward, the line of width 1 lies wholly inside its box. Only the right and
        // bottom sides are drawn, so neighbours do not double them.
        painter->drawLine(box.topRight() - QPointF(0.5, 0), box.bottomRight() - QPointF(0.5, 0));
        painter->drawLine(box.bottomLeft() - QPointF(0, 0.5), box.bottomRight() - QPointF(0, 0.5));
        painter->setPen(headerText);
        if (!label.isEmpty())
            drawLine(*painter, box, Qt::AlignCenter, m_texts->line(label, font, box.width(), false));
    };
    // A strip from a vertical scroll starts at or below the header's lower edge, so the letters
    // already in the picture stay; contentX has not changed in that case.
    const bool headerBand = dirty.top() < SheetGeometry::kHeaderHeight;
    painter->save();
    // Keeps a column that is half scrolled out from writing over the corner.
    painter->setClipRect(QRectF(SheetGeometry::kRowHeaderWidth, 0, cellArea.width(), SheetGeometry::kHeaderHeight),
                         Qt::IntersectClip);
    for (int c = firstCol; headerBand && c <= lastCol; ++c) {
        header(QRectF(o.x() + g.colX[size_t(c)], 0, g.colX[size_t(c) + 1] - g.colX[size_t(c)],
                      SheetGeometry::kHeaderHeight),
               columnName(c));
    }
    painter->restore();
    painter->save();
    painter->setClipRect(QRectF(0, SheetGeometry::kHeaderHeight, SheetGeometry::kRowHeaderWidth, cellArea.height()),
                         Qt::IntersectClip);
    // Row numbers move with their rows, so a strip needs the numbers of its own rows too.
    for (int r = firstRow; r <= lastRow; ++r) {
        header(QRectF(0, o.y() + g.rowY[size_t(r)], SheetGeometry::kRowHeaderWidth,
                      g.rowY[size_t(r) + 1] - g.rowY[size_t(r)]),
               QString::number(r + 1));
    }
    painter->restore();
    if (headerBand)
        header(QRectF(0, 0, SheetGeometry::kRowHeaderWidth, SheetGeometry::kHeaderHeight), QString());
}

} // namespace kestrum::preview
