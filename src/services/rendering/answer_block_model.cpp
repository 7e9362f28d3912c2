/*
 * Serves an answer's blocks to a view as a flat list of rows and turns each new block list into
 * the smallest row signals it can. Blocks enter through setBlocks or setBlocksFrom, which compare
 * them with the rows held, and data() derives what a delegate shows from the stored block on each
 * read. Two lists run in parallel, the blocks and their table row objects, with null for a row
 * that is not a table, so every insert or removal must touch both. The selected citation key is
 * applied when HTML is read, not stored in the blocks.
 */
#include "services/rendering/answer_block_model.h"

#include "core/language.h"
#include "generated/l10n.h"
#include "services/rendering/answer_table_rows.h"
#include "services/rendering/code_text.h"
#include "services/rendering/tip_data.h"


namespace kestrum::rendering {

AnswerBlockModel::AnswerBlockModel(QObject *parent) : QAbstractListModel(parent)
{
    // A block's own texts ("Generating canvas", a canvas's date) are read anew.
    core::followLanguage(this, [this] {
        // With no rows, the last index would be -1, hence the check. Naming no roles tells views
        // to reread all of them.
        if (!m_blocks.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_blocks.size()) - 1));
    });
}

int AnswerBlockModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_blocks.size());
}

QVariant AnswerBlockModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const AnswerBlock &block = m_blocks.at(index.row());
    switch (role) {
    case KindRole:
        return blockKindName(block.kind);
    case LevelRole:
        return block.level;
    case HtmlRole:
        return shownHtml(block.html);
    case PlainRole:
        return block.kind == BlockKind::Tip ? block.tip.text : block.plain;
    case LanguageRole:
        return block.language.isEmpty() ? QStringLiteral("text") : block.language;
    case UrlRole:
        return block.url;
    case StreamingRole:
        return block.streaming;
    case CodeRole:
        return block.plain;
    case HighlightLanguageRole:
        // A block still being written is shown plain: highlighting each
        // tick's text would only be thrown away.
        return block.streaming ? QString() : highlightLanguage(block.language);
    case LineCountLabelRole:
        return lineCountLabel(codeLineCount(block.plain));
    case LineNumbersRole:
        return lineNumbers(codeLineCount(block.plain));
    case DiagramReadyRole:
        // A finished diagram needs only some non-blank text; one still streaming must also look
        // complete, so a half-written source is not drawn.
        return !block.plain.trimmed().isEmpty() && (!block.streaming || mermaidLooksComplete(block.plain));
    case TableRole:
        // One object per table for as long as the row stays a table, so a
        // streaming table's view keeps the rows that did not change.
        return QVariant::fromValue<QObject *>(m_tables.at(index.row()));
    case TipIconRole:
        return VarnTipsParser::iconFor(block.tip.icon);
    case CanvasTitleRole:
        if (block.canvas.isStreaming && block.canvas.title.isEmpty())
            return S::current().label_generating_canvas();
        return block.canvas.title;
    case CanvasMetadataRole:
        return canvasMetadataLine(block.canvas, S::current().period_today());
    case CanvasIdRole:
        return block.canvas.canvasId.value_or(QString());
    case CanvasStreamingRole:
        return block.canvas.isStreaming;
    case RowRole:
        return index.row();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AnswerBlockModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {LevelRole, "level"},
        {HtmlRole, "html"},
        {PlainRole, "plain"},
        {LanguageRole, "language"},
        {UrlRole, "url"},
        {StreamingRole, "streaming"},
        {CodeRole, "code"},
        {HighlightLanguageRole, "highlightLanguage"},
        {LineCountLabelRole, "lineCountLabel"},
        {LineNumbersRole, "lineNumbers"},
        {DiagramReadyRole, "diagramReady"},
        {TableRole, "table"},
        {TipIconRole, "tipIcon"},
        {CanvasTitleRole, "canvasTitle"},
        {CanvasMetadataRole, "canvasMetadata"},
        {CanvasIdRole, "canvasId"},
        {CanvasStreamingRole, "canvasStreaming"},
        {RowRole, "row"},
    };
}

// Returns null for other kinds, which keeps the two lists aligned. The model is the parent, so it
// owns the object, and a table that arrives after a badge was selected starts with that key.
AnswerTableRows *AnswerBlockModel::tableRowsFor(const AnswerBlock &block)
{
    if (block.kind != BlockKind::Table)
        return nullptr;
    auto *rows = new AnswerTableRows(this);
    rows->setSelectedCitationKey(m_selectedKey);
    rows->setTable(block.table);
    return rows;
}

// Leaves the pointer in m_tables: the caller must remove that entry itself.
void AnswerBlockModel::dropTableRows(qsizetype row)
{
    // A view may still read it while its delegate goes.
    if (AnswerTableRows *rows = m_tables.at(row))
        rows->deleteLater();
}

void AnswerBlockModel::setBlocks(QList<AnswerBlock> blocks)
{
    setBlocksFrom(0, std::move(blocks));
}

// Keeps the first `kept` rows untouched and makes `rest` everything after them. With 5 rows, kept
// 3 and 4 blocks in rest, rows 3 and 4 are compared with rest[0] and rest[1], and rest[2] and
// rest[3] become rows 5 and 6.
void AnswerBlockModel::setBlocksFrom(qsizetype kept, QList<AnswerBlock> rest)
{
    const qsizetype before = m_blocks.size();
    const qsizetype from = qMin(kept, before);
    const qsizetype common = qMin(before, from + rest.size());

    // Rows present in both: unchanged, changed in place, or replaced.
    qsizetype changedFrom = -1;
    // Joins neighbouring changed rows into one signal; `end` is exclusive. If rows 2 and 3 changed
    // and 4 did not, flushChanged(4) reports 2 to 3.
    const auto flushChanged = [&](qsizetype end) {
        if (changedFrom >= 0)
            Q_EMIT dataChanged(index(int(changedFrom)), index(int(end - 1)));
        changedFrom = -1;
    };
    for (qsizetype i = from; i < common; ++i) {
        AnswerBlock &now = rest[i - from];
        // The hash rules out most differing blocks cheaply; the full comparison keeps a hash
        // collision from hiding a change.
        if (m_blocks.at(i).hash == now.hash && m_blocks.at(i) == now) {
            flushChanged(i);
            continue;
        }
        // A new kind is sent as a removal and an insertion, so the view makes a new delegate
        // instead of updating one built for the old kind. Pending changes go out first.
        if (m_blocks.at(i).kind != now.kind) {
            flushChanged(i);
            beginRemoveRows(QModelIndex(), int(i), int(i));
            dropTableRows(i);
            m_blocks.removeAt(i);
            m_tables.removeAt(i);
            endRemoveRows();
            beginInsertRows(QModelIndex(), int(i), int(i));
            m_tables.insert(i, tableRowsFor(now));
            m_blocks.insert(i, std::move(now));
            endInsertRows();
            continue;
        }
        // Must come before the move below, which empties `now`.
        if (AnswerTableRows *rows = m_tables.at(i))
            rows->setTable(now.table);
        m_blocks[i] = std::move(now);
        if (changedFrom < 0)
            changedFrom = i;
    }
    flushChanged(common);

    const qsizetype after = from + rest.size();
    if (after > before) {
        beginInsertRows(QModelIndex(), int(before), int(after - 1));
        if (before == 0)
            m_tables.reserve(after);
        // The table objects read the blocks in `rest`, so they are made before those blocks are
        // moved out.
        for (qsizetype i = before; i < after; ++i)
            m_tables.append(tableRowsFor(rest.at(i - from)));
        if (before == 0) {
            // An empty model takes the list as it is.
            m_blocks = std::move(rest);
        } else {
            for (qsizetype i = before; i < after; ++i)
                m_blocks.append(std::move(rest[i - from]));
        }
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), int(after), int(before - 1));
        // Runs before the resize, which would lose the pointers.
        for (qsizetype i = after; i < before; ++i)
            dropTableRows(i);
        m_blocks.resize(after);
        m_tables.resize(after);
        endRemoveRows();
    }
    // A row replaced by another kind leaves the count as it was and sends nothing here.
    if (before != m_blocks.size())
        Q_EMIT countChanged();
}

} // namespace kestrum::rendering

namespace kestrum::rendering {

QString AnswerBlockModel::shownHtml(const QString &html) const
{
    return htmlWithSelectedBadge(html, m_selectedKey);
}

void AnswerBlockModel::changeRowsCiting(const QString &key)
{
    if (key.isEmpty())
        return;
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        for (const auto &citation : std::as_const(m_blocks.at(i).citations)) {
            if (citation.key == key) {
                Q_EMIT dataChanged(index(int(i)), index(int(i)), {HtmlRole});
                // One signal per row is enough, however often it cites the key.
                break;
            }
        }
    }
}

void AnswerBlockModel::setSelectedCitationKey(const QString &key)
{
    if (key == m_selectedKey)
        return;
    const QString before = m_selectedKey;
    // Set before any signal, because views answer by reading HtmlRole, which uses this key. The
    // rows of the old key then lose their mark and those of the new one gain it; an empty key just
    // clears the selection.
    m_selectedKey = key;
    for (AnswerTableRows *rows : std::as_const(m_tables)) {
        if (rows)
            rows->setSelectedCitationKey(key);
    }
    changeRowsCiting(before);
    changeRowsCiting(key);
}

} // namespace kestrum::rendering
