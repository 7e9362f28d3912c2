#include "services/rendering/answer_block_model.h"

#include "generated/l10n.h"
#include "services/rendering/code_text.h"
#include "services/rendering/tip_data.h"

#include <QVariantMap>

#include <functional>

namespace kestrum::rendering {

AnswerBlockModel::AnswerBlockModel(QObject *parent) : QAbstractListModel(parent) {}

int AnswerBlockModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_blocks.size());
}

namespace {

QVariantMap tableValue(const TableData &table, const std::function<QString(const QString &)> &shown)
{
    static const char *const kAlign[] = {"default", "left", "center", "right"};
    QVariantList rows;
    for (const auto &row : table.rows) {
        QVariantList cells;
        for (const auto &cell : row) {
            cells.append(QVariantMap{{QStringLiteral("html"), shown(cell.html)},
                                     {QStringLiteral("plain"), cell.plain},
                                     {QStringLiteral("align"), QString::fromLatin1(kAlign[int(cell.align)])}});
        }
        rows.append(QVariant(cells));
    }
    return {{QStringLiteral("rows"), rows},
            {QStringLiteral("headerRows"), table.headerRows},
            {QStringLiteral("columns"), table.columns}};
}

} // namespace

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
        return !block.plain.trimmed().isEmpty() && (!block.streaming || mermaidLooksComplete(block.plain));
    case TableRole:
        return tableValue(block.table, [this](const QString &html) { return shownHtml(html); });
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

void AnswerBlockModel::setBlocks(QList<AnswerBlock> blocks)
{
    const qsizetype before = m_blocks.size();
    const qsizetype common = qMin(before, blocks.size());

    // Rows present in both: unchanged, changed in place, or replaced.
    qsizetype changedFrom = -1;
    const auto flushChanged = [&](qsizetype end) {
        if (changedFrom >= 0)
            Q_EMIT dataChanged(index(int(changedFrom)), index(int(end - 1)));
        changedFrom = -1;
    };
    for (qsizetype i = 0; i < common; ++i) {
        AnswerBlock &now = blocks[i];
        if (m_blocks.at(i).hash == now.hash && m_blocks.at(i) == now) {
            flushChanged(i);
            continue;
        }
        if (m_blocks.at(i).kind != now.kind) {
            flushChanged(i);
            beginRemoveRows(QModelIndex(), int(i), int(i));
            m_blocks.removeAt(i);
            endRemoveRows();
            beginInsertRows(QModelIndex(), int(i), int(i));
            m_blocks.insert(i, std::move(now));
            endInsertRows();
            continue;
        }
        m_blocks[i] = std::move(now);
        if (changedFrom < 0)
            changedFrom = i;
    }
    flushChanged(common);

    if (blocks.size() > before) {
        beginInsertRows(QModelIndex(), int(before), int(blocks.size() - 1));
        for (qsizetype i = before; i < blocks.size(); ++i)
            m_blocks.append(std::move(blocks[i]));
        endInsertRows();
    } else if (blocks.size() < before) {
        beginRemoveRows(QModelIndex(), int(blocks.size()), int(before - 1));
        m_blocks.resize(blocks.size());
        endRemoveRows();
    }
    if (before != m_blocks.size())
        Q_EMIT countChanged();
}

} // namespace kestrum::rendering

namespace kestrum::rendering {

QString AnswerBlockModel::shownHtml(const QString &html) const
{
    if (m_selectedKey.isEmpty())
        return html;
    // href="citation:3_1"><img src="image://badge/3" -> …badge/3/selected"
    const QString anchor = QStringLiteral("href=\"citation:") + m_selectedKey + u'"';
    const qsizetype at = html.indexOf(anchor);
    if (at < 0)
        return html;
    const qsizetype quote = html.indexOf(u'"', html.indexOf(QStringLiteral("image://badge/"), at));
    if (quote < 0)
        return html;
    QString out = html;
    out.insert(quote, QStringLiteral("/selected"));
    return out;
}

void AnswerBlockModel::changeRowsCiting(const QString &key)
{
    if (key.isEmpty())
        return;
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        for (const auto &citation : std::as_const(m_blocks.at(i).citations)) {
            if (citation.key == key) {
                Q_EMIT dataChanged(index(int(i)), index(int(i)), {HtmlRole, TableRole});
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
    m_selectedKey = key;
    changeRowsCiting(before);
    changeRowsCiting(key);
}

} // namespace kestrum::rendering
