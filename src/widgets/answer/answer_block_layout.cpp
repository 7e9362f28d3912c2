#include "widgets/answer/answer_block_layout.h"

#include "services/rendering/answer_block_model.h"
#include "widgets/answer/answer_looks.h"
#include "widgets/answer/answer_text_metrics.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kestrum {

using rendering::AnswerBlock;
using rendering::BlockKind;

namespace {

bool isWide(char16_t c)
{
    // Hangul, CJK and full-width forms take about a square each.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
}

// Lines of `text` set `width` wide in a font of `size`.
qreal lineCount(QStringView text, qreal size, qreal width)
{
    qreal advance = 0;
    qreal lines = 1;
    for (const QChar c : text) {
        if (c == u'\n') {
            lines += 1;
            continue;
        }
        advance += isWide(c.unicode()) ? size : size * 0.5;
    }
    return lines - 1 + std::max<qreal>(1, std::ceil(advance / std::max<qreal>(width, size)));
}

qreal textHeight(const AnswerBlock &block, qreal width)
{
    const AnswerTextMetrics style = answerTextMetrics(rendering::blockKindName(block.kind), block.level);
    const qreal size = style.fontSize;
    const qreal line = size * (style.lineHeight > 0 ? style.lineHeight : 1.3);
    qreal lines = lineCount(block.plain, size, width - (block.kind == BlockKind::List ? 40 : 0));
    if (block.kind == BlockKind::List)
        lines = std::max<qreal>(lines, qreal(block.html.count(QStringLiteral("<li>"))));
    return lines * line;
}

} // namespace

qreal AnswerBlockLayout::estimate(const AnswerBlock &block, qreal width)
{
    switch (block.kind) {
    case BlockKind::Paragraph:
    case BlockKind::Heading:
    case BlockKind::List:
        return textHeight(block, width);
    case BlockKind::Quote:
        return textHeight(block, width - 24) + 16;
    case BlockKind::Code:
        return 40 + 24 + 21 * (block.plain.count(u'\n') + 1);
    case BlockKind::Diagram:
        return 340;
    case BlockKind::Table:
        return 20 + 45 * qreal(block.table.rows.size());
    case BlockKind::Tip:
        return 32 + lineCount(block.tip.text, 14, width - 64) * 20;
    case BlockKind::Canvas:
        return 96;
    case BlockKind::Image:
        return 200;
    case BlockKind::Rule:
        return 1;
    }
    return 24;
}

AnswerBlockLayout::AnswerBlockLayout(rendering::AnswerBlockModel *blocks, QObject *parent)
    : QSortFilterProxyModel(parent), m_blocks(blocks)
{
    // Connected before the proxy's own handlers run, so the geometry knows
    // of a change before the filter is asked about the changed rows.
    connect(blocks, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first) { blocksChanged(first); });
    connect(blocks, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first) { blocksChanged(first); });
    connect(blocks, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from) { blocksChanged(from.row()); });
    // A text block's words go to it from here, not through a role.
    connect(blocks, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) { restyleRows(from.row(), to.row()); });
    connect(blocks, &QAbstractItemModel::modelReset, this, [this] { blocksChanged(0); });
    // Between a change's start and the proxy's own handling of its end the
    // filter is not run again (the answer's new height moves the list, which
    // asks for it): the proxy's mapping would no longer match the rows the
    // change speaks of. It runs once the proxy has taken the change.
    const auto holdFilter = [this] { m_holdFilter = true; };
    connect(blocks, &QAbstractItemModel::rowsAboutToBeInserted, this, holdFilter);
    connect(blocks, &QAbstractItemModel::rowsAboutToBeRemoved, this, holdFilter);
    connect(blocks, &QAbstractItemModel::modelAboutToBeReset, this, holdFilter);
    setSourceModel(blocks);
    const auto releaseFilter = [this] {
        m_holdFilter = false;
        if (std::exchange(m_filterHeld, false))
            refilter();
    };
    connect(blocks, &QAbstractItemModel::rowsInserted, this, releaseFilter);
    connect(blocks, &QAbstractItemModel::rowsRemoved, this, releaseFilter);
    connect(blocks, &QAbstractItemModel::modelReset, this, releaseFilter);
}

void AnswerBlockLayout::blocksChanged(qsizetype row)
{
    m_dirtyFrom = std::min(m_dirtyFrom, std::max<qsizetype>(row, 0));
    m_dirty = true;
    notifyHeight();
    scheduleSettle();
}

void AnswerBlockLayout::followWidth()
{
    if (m_answer)
        setWidth(m_answer->width());
}

void AnswerBlockLayout::attachViewportLater()
{
    QMetaObject::invokeMethod(this, &AnswerBlockLayout::attachViewport, Qt::QueuedConnection);
}

AnswerBlockLayout::~AnswerBlockLayout()
{
    for (const auto &connection : std::as_const(m_viewportConnections))
        disconnect(connection);
}

void AnswerBlockLayout::refreshGeometry() const
{
    if (!m_dirty)
        return;
    m_dirty = false;
    const QList<AnswerBlock> &blocks = m_blocks->blocks();
    // The rows above the first changed one keep their tops.
    const qsizetype from = std::min({m_dirtyFrom, m_rows.size(), blocks.size(), m_tops.size() - 1});
    m_dirtyFrom = std::numeric_limits<qsizetype>::max();
    if (m_rows.size() > blocks.size())
        m_rows.resize(blocks.size());
    m_items.resize(blocks.size());
    while (m_rows.size() < blocks.size())
        m_rows.append(Row());
    qreal y = from > 0 ? m_tops.at(from - 1) + m_rows.at(from - 1).height() : 0;
    m_tops.resize(blocks.size() + 1);
    for (qsizetype i = std::max<qsizetype>(from, 0); i < blocks.size(); ++i) {
        Row &row = m_rows[i];
        const AnswerBlock &block = blocks.at(i);
        if (row.hash != block.hash || row.estimate < 0) {
            row.hash = block.hash;
            row.estimate = estimate(block, m_width);
        }
        // A piece of a long paragraph goes on right under the one before.
        if (i > 0 && !block.continued)
            y += kSpacing;
        m_tops[i] = y;
        y += row.height();
    }
    m_tops[blocks.size()] = y;
}

qreal AnswerBlockLayout::contentHeight() const
{
    refreshGeometry();
    return m_tops.isEmpty() ? 0 : m_tops.last();
}

qreal AnswerBlockLayout::top(int row) const
{
    refreshGeometry();
    return row >= 0 && row < m_tops.size() ? m_tops.at(row) : 0;
}

qreal AnswerBlockLayout::height(int row) const
{
    refreshGeometry();
    if (row < 0 || row >= m_rows.size())
        return 0;
    return m_rows.at(row).height();
}

bool AnswerBlockLayout::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    refreshGeometry();
    if (sourceRow < 0 || sourceRow + 1 >= m_tops.size())
        return true;
    if (sourceRow >= m_keptFirst && sourceRow <= m_keptLast)
        return true;
    const qreal from = m_tops.at(sourceRow);
    const qreal to = from + height(sourceRow);
    const bool passed = m_rows.at(sourceRow).passed;
    const qreal ahead = passed || (m_growing && from >= m_shownEnd) ? 0 : m_margin;
    const qreal behind = passed ? 0 : m_margin;
    return from < m_visibleBottom + ahead && to >= m_visibleTop - behind;
}

void AnswerBlockLayout::keepRows(int first, int last)
{
    if (first == m_keptFirst && last == m_keptLast)
        return;
    m_keptFirst = first;
    m_keptLast = last;
    refilter();
}

void AnswerBlockLayout::track(QQuickItem *item, int row)
{
    refreshGeometry();
    if (!item || row < 0 || row >= m_items.size())
        return;
    m_items[row] = item;
    m_rows[row].passed = false;
    item->setY(top(row));
    connect(item, &QQuickItem::heightChanged, this, &AnswerBlockLayout::scheduleSettle, Qt::UniqueConnection);
    measure(row);
    scheduleSettle();
}

void AnswerBlockLayout::lendTextBlocks(QQuickItem *repeater, QQmlComponent *component)
{
    if (m_repeater)
        disconnect(m_repeater, nullptr, this, nullptr);
    m_repeater = repeater;
    m_textBlock = component;
    if (!repeater || !component)
        return;
    connect(repeater, SIGNAL(itemAdded(int, QQuickItem *)), this, SLOT(slotAdded(int, QQuickItem *)));
    connect(repeater, SIGNAL(itemRemoved(int, QQuickItem *)), this, SLOT(slotRemoved(int, QQuickItem *)));
    // The slots it made before it was given here.
    const int count = repeater->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *slot = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, slot), Q_ARG(int, index));
        if (slot && !m_lent.contains(slot))
            slotAdded(index, slot);
    }
}

void AnswerBlockLayout::slotAdded(int, QQuickItem *slot)
{
    if (!slot || !m_textBlock || slot->objectName() != u"answerTextSlot")
        return;
    // In its slot, which stands at the answer's origin: the blocks are in
    // the order of their rows among the answer's items, so focus and
    // screen readers go through them in order.
    const int row = slot->property("row").toInt();
    if (row < 0 || row >= m_blocks->rowCount())
        return;
    const QModelIndex at = m_blocks->index(row);
    const QString kind = at.data(rendering::AnswerBlockModel::KindRole).toString();
    const int level = at.data(rendering::AnswerBlockModel::LevelRole).toInt();
    QQuickItem *block = nullptr;
    while (!block && !m_spareBlocks.isEmpty())
        block = m_spareBlocks.takeLast();
    if (block) {
        // Its words and style once, for the new row, not at each property.
        block->setProperty("styled", false);
        block->setProperty("hiddenHeight", 0);
        block->setProperty("shownLength", -1);
        block->setProperty("kind", kind);
        block->setProperty("level", level);
        block->setProperty("row", row);
        block->setProperty("styled", true);
        block->setParentItem(slot);
        AnswerLooks::restyle(block);
    } else {
        QObject *made = m_textBlock->createWithInitialProperties(
            {{QStringLiteral("kind"), kind}, {QStringLiteral("level"), level}, {QStringLiteral("row"), row}},
            m_textBlock->creationContext());
        block = qobject_cast<QQuickItem *>(made);
        if (!block) {
            delete made;
            return;
        }
        QQmlEngine::setObjectOwnership(block, QQmlEngine::CppOwnership);
        // Kept by the answer (the slot goes when its row leaves the screen).
        block->setParent(m_repeater ? m_repeater->parentItem() : nullptr);
        block->setParentItem(slot);
    }
    m_lent.insert(slot, block);
    connect(slot, &QObject::destroyed, this, [this, slot] { returnTextBlock(m_lent.take(slot)); });
    track(block, row);
}

void AnswerBlockLayout::slotRemoved(int, QQuickItem *slot)
{
    if (!slot || !m_lent.contains(slot))
        return;
    disconnect(slot, &QObject::destroyed, this, nullptr);
    returnTextBlock(m_lent.take(slot));
}

void AnswerBlockLayout::returnTextBlock(QQuickItem *block)
{
    if (!block)
        return;
    const int row = block->property("row").toInt();
    if (row >= 0 && row < m_items.size() && m_items.at(row) == block)
        m_items[row].clear();
    Q_EMIT textBlockReturned(block);
    QMetaObject::invokeMethod(block, "deselect");
    block->setProperty("hiddenHeight", 0);
    block->setProperty("shownLength", -1);
    block->setFocus(false);
    block->setParentItem(nullptr);
    if (m_spareBlocks.size() < kSpareBlocks)
        m_spareBlocks.append(block);
    else
        block->deleteLater();
}

QString AnswerBlockLayout::htmlOf(int row) const
{
    // As the model shows it: with the selected citation's badge.
    return row >= 0 && row < m_blocks->rowCount()
        ? m_blocks->data(m_blocks->index(row), rendering::AnswerBlockModel::HtmlRole).toString()
        : QString();
}

void AnswerBlockLayout::restyleRows(int first, int last)
{
    for (int row = std::max(first, 0); row <= last && row < m_items.size(); ++row) {
        QQuickItem *item = m_items.at(row);
        if (!item)
            continue;
        // A text block, or the one the row's item holds (a quote's).
        QList<QQuickItem *> blocks
            = item->findChildren<QQuickItem *>(QStringLiteral("answerText"), Qt::FindDirectChildrenOnly);
        blocks.prepend(item);
        for (QQuickItem *block : std::as_const(blocks)) {
            if (block->property("styled").toBool())
                AnswerLooks::restyle(block);
        }
    }
}

QQuickItem *AnswerBlockLayout::itemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).data() : nullptr;
}

QList<QQuickItem *> AnswerBlockLayout::liveItems() const
{
    QList<QQuickItem *> items;
    for (const auto &item : m_items) {
        if (item)
            items << item;
    }
    return items;
}

bool AnswerBlockLayout::continuesRow(const QQuickItem *item) const
{
    const QList<AnswerBlock> &blocks = m_blocks->blocks();
    for (qsizetype row = 1; row < m_items.size() && row < blocks.size(); ++row) {
        if (m_items.at(row).data() == item)
            return blocks.at(row).continued;
    }
    return false;
}

QTextDocumentFragment AnswerBlockLayout::prefixOf(int row) const
{
    updatePrefix(row);
    return row > 0 && row < m_rows.size() ? m_rows.at(row).prefix : QTextDocumentFragment();
}

const QString &AnswerBlockLayout::updatePrefix(int row) const
{
    static const QString kNone;
    const QList<AnswerBlock> &blocks = m_blocks->blocks();
    if (row <= 0 || row >= blocks.size() || row >= m_rows.size() || !blocks.at(row).continued)
        return kNone;
    Row &r = m_rows[row];
    QQuickItem *before = itemAt(row - 1);
    auto *quick = before && before->objectName() == u"answerText"
        ? before->property("textDocument").value<QQuickTextDocument *>()
        : nullptr;
    // While the piece before is not shown, the line it had when it was.
    const QTextDocument *document = quick ? quick->textDocument() : nullptr;
    if (!document)
        return r.prefixText;
    if (r.prefixFrom != document || r.prefixRevision != document->revision() || r.prefixWidth != document->textWidth()) {
        const LastLine line = lastLineOf(before);
        r.prefix = line.words;
        r.prefixText = line.words.toPlainText();
        r.prefixFrom = document;
        r.prefixRevision = document->revision();
        r.prefixWidth = document->textWidth();
    }
    return r.prefixText;
}

AnswerBlockLayout::LastLine AnswerBlockLayout::lastLineOf(QQuickItem *text, bool withWords)
{
    LastLine out;
    auto *quick = text ? text->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    QTextDocument *document = quick ? quick->textDocument() : nullptr;
    if (!document || document->isEmpty())
        return out;
    const QTextBlock block = document->lastBlock();
    // Laid out first, where it is not yet.
    const QRectF rect = document->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return out;
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    out.start = block.position() + line.textStart();
    out.top = rect.top() + line.y();
    if (!withWords)
        return out;
    QTextCursor cursor(document);
    cursor.setPosition(out.start);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    out.words = cursor.selection();
    return out;
}

void AnswerBlockLayout::joinPieces()
{
    const QList<AnswerBlock> &blocks = m_blocks->blocks();
    const auto isText = [](const QQuickItem *item) { return item && item->objectName() == u"answerText"; };
    const auto prefixOfItem = [](const QQuickItem *item) {
        auto *quick = item->property("textDocument").value<QQuickTextDocument *>();
        return quick && quick->textDocument() ? quick->textDocument()->property(AnswerLooks::kPrefixProperty).toString()
                                              : QString();
    };
    const qsizetype rows = std::min(m_items.size(), blocks.size());
    // In order: a piece's last line is taken once the piece has its own
    // first line from the one before.
    for (qsizetype row = 1; row < rows; ++row) {
        QQuickItem *item = m_items.at(row);
        if (!isText(item) || !blocks.at(row).continued || !item->property("styled").toBool())
            continue;
        if (updatePrefix(int(row)) != prefixOfItem(item))
            AnswerLooks::restyle(item);
    }
    for (qsizetype row = 0; row < rows; ++row) {
        QQuickItem *item = m_items.at(row);
        if (!isText(item))
            continue;
        QQuickItem *next = row + 1 < rows ? m_items.at(row + 1).data() : nullptr;
        const bool handsOn = isText(next) && blocks.at(row + 1).continued && !prefixOfItem(next).isEmpty();
        const LastLine line = handsOn ? lastLineOf(item, false) : LastLine();
        const int shown = line.start > 0 ? line.start : -1;
        const qreal hidden = line.start > 0 ? std::max<qreal>(0, item->implicitHeight() - line.top) : 0;
        if (item->property("shownLength").toInt() == shown && item->property("hiddenHeight").toReal() == hidden)
            continue;
        item->setProperty("hiddenHeight", hidden);
        item->setProperty("shownLength", shown);
        AnswerLooks::name(item);
    }
}

bool AnswerBlockLayout::measure(int row)
{
    QQuickItem *item = itemAt(row);
    if (!item || row >= m_rows.size())
        return false;
    const qreal now = item->height();
    Row &r = m_rows[row];
    const qreal before = r.height();
    if (r.measured == now)
        return false;
    // A block wholly above what is shown moves what is shown: the viewport
    // follows it.
    if (m_tops.size() > row + 1 && m_tops.at(row) + before <= m_visibleTop && m_visibleBottom < 1e11)
        m_pendingShift += now - before;
    r.measured = now;
    m_dirtyFrom = std::min<qsizetype>(m_dirtyFrom, row);
    m_dirty = true;
    return true;
}

void AnswerBlockLayout::scheduleSettle()
{
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(this, &AnswerBlockLayout::settle, Qt::QueuedConnection);
}

void AnswerBlockLayout::settle()
{
    m_settleQueued = false;
    refreshGeometry();
    joinPieces();
    for (int row = 0; row < m_items.size(); ++row)
        measure(row);
    refreshGeometry();
    place();
    notifyHeight();
    if (m_pendingShift != 0 && m_viewport && m_viewport->inherits("QQuickFlickable") && !listKeepsEnd()) {
        const qreal shift = m_pendingShift;
        m_pendingShift = 0;
        m_viewport->setProperty("contentY", m_viewport->property("contentY").toReal() + shift);
    }
    m_pendingShift = 0;
    updateVisibleRange();
}

bool AnswerBlockLayout::listKeepsEnd() const
{
    if (!m_answer || !m_viewport || !m_viewport->inherits("QQuickListView"))
        return false;
    auto *content = m_viewport->property("contentItem").value<QQuickItem *>();
    QQuickItem *row = m_answer;
    while (row && row->parentItem() != content)
        row = row->parentItem();
    if (!row)
        return false;
    // A list view lays its rows out down from the first one it has made:
    // when that one changes its height wholly above the view, the list
    // keeps its end where it was (its top moves), so nothing below it moves.
    if (row->y() + row->height() >= m_viewport->property("contentY").toReal())
        return false;
    // The rows it lays out follow each other, the spacing apart: a row
    // that ends where this one starts comes before it. (The list keeps
    // other items in its content too, rows it let go among them.)
    const qreal spacing = m_viewport->property("spacing").toReal();
    const QList<QQuickItem *> rows = content->childItems();
    return std::none_of(rows.cbegin(), rows.cend(), [row, spacing](QQuickItem *other) {
        return other != row && other->metaObject() == row->metaObject() && other->isVisible()
            && std::abs(other->y() + other->height() + spacing - row->y()) < 1;
    });
}

void AnswerBlockLayout::notifyHeight()
{
    const qreal height = contentHeight();
    if (height == m_lastHeight)
        return;
    m_lastHeight = height;
    Q_EMIT contentHeightChanged();
}

void AnswerBlockLayout::place()
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (QQuickItem *item = m_items.at(row))
            item->setY(m_tops.at(row));
    }
}

void AnswerBlockLayout::setVisibleRange(qreal top, qreal bottom)
{
    if ((top != m_visibleTop || bottom != m_visibleBottom) && bottom >= contentHeight()) {
        if (m_growing && top > m_shownEnd)
            markPassed(m_shownEnd, top);
        m_shownEnd = contentHeight();
    }
    m_visibleTop = top;
    m_visibleBottom = bottom;
    m_margin = std::max<qreal>(300, (bottom - top) / 2);
    refilter();
}

void AnswerBlockLayout::markPassed(qreal from, qreal to)
{
    refreshGeometry();
    const auto first = std::lower_bound(m_tops.cbegin(), m_tops.cend() - 1, from);
    for (qsizetype row = first - m_tops.cbegin(); row < m_rows.size(); ++row) {
        if (m_tops.at(row) + height(int(row)) > to)
            break;
        if (!m_items.at(row))
            m_rows[row].passed = true;
    }
}

void AnswerBlockLayout::setGrowing(bool growing)
{
    if (growing == m_growing)
        return;
    m_growing = growing;
    refilter();
}

void AnswerBlockLayout::setWidth(qreal width)
{
    if (width <= 0 || width == m_width)
        return;
    m_width = width;
    // Heights measured at another width no longer hold for blocks not shown.
    for (int row = 0; row < m_rows.size(); ++row) {
        m_rows[row].estimate = -1;
        if (!itemAt(row))
            m_rows[row].measured = -1;
    }
    m_dirtyFrom = 0;
    m_dirty = true;
    scheduleSettle();
}

void AnswerBlockLayout::refilter()
{
    if (m_holdFilter) {
        m_filterHeld = true;
        return;
    }
    refreshGeometry();
    int first = 0;
    int last = -1;
    const int rows = int(m_rows.size());
    for (int row = 0; row < rows; ++row) {
        if (filterAcceptsRow(row, QModelIndex())) {
            if (last < 0)
                first = row;
            last = row;
        }
    }
    if (first == m_firstShown && last == m_lastShown)
        return;
    m_firstShown = first;
    m_lastShown = last;
    invalidateFilter();
    // Items of rows no longer shown are on their way out (deleted later).
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row) && (row < first || row > last))
            m_items[row].clear();
    }
}

void AnswerBlockLayout::updateVisibleRange()
{
    if (!m_answer) {
        setVisibleRange(0, 1e12);
        return;
    }
    if (!m_viewport) {
        // Not placed yet (a list delegate is made before it is put in its
        // list): a first screenful until the answer knows where it is.
        setVisibleRange(0, 1000);
        return;
    }
    const QPointF at = m_answer->mapToItem(m_viewport, QPointF(0, 0));
    setVisibleRange(-at.y(), -at.y() + m_viewport->height());
}

void AnswerBlockLayout::follow(QQuickItem *answer)
{
    if (m_answer)
        disconnect(m_answer, nullptr, this, nullptr);
    m_answer = answer;
    if (!answer)
        return;
    connect(answer, &QQuickItem::widthChanged, this, &AnswerBlockLayout::followWidth);
    setWidth(answer->width());
    attachViewport();
}

void AnswerBlockLayout::attachViewport()
{
    for (const auto &connection : std::as_const(m_viewportConnections))
        disconnect(connection);
    m_viewportConnections.clear();
    m_viewport = nullptr;
    if (!m_answer)
        return;
    // Up the items to the nearest Flickable: any of them moving moves the
    // answer in it; one of them changing its parent changes the viewport.
    for (QQuickItem *item = m_answer; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")) {
            m_viewport = item;
            m_viewportConnections << connect(item, SIGNAL(contentYChanged()), this, SLOT(updateVisibleRange()));
            m_viewportConnections << connect(item, &QQuickItem::heightChanged, this, &AnswerBlockLayout::updateVisibleRange);
            break;
        }
        m_viewportConnections << connect(item, &QQuickItem::yChanged, this, &AnswerBlockLayout::updateVisibleRange);
        m_viewportConnections << connect(item, &QQuickItem::parentChanged, this, &AnswerBlockLayout::attachViewportLater);
        // The window's own root item: the window is the viewport.
        if (!item->parentItem() && item->inherits("QQuickRootItem")) {
            m_viewport = item;
            m_viewportConnections << connect(item, &QQuickItem::heightChanged, this, &AnswerBlockLayout::updateVisibleRange);
        }
    }
    updateVisibleRange();
}

} // namespace kestrum
