/*
 * Flattens the tree of document blocks into rows and answers the view's roles from a copy of each
 * block kept in its row. An edit passes through follow(), which builds the new rows with rowsOf(),
 * matches them to the old ones by block id and signals only the differences. Row equality decides
 * which kept rows are signalled, so it has to agree with what the roles return. A switch to
 * another document goes through reset() instead.
 */
#include "pages/canvas/editor/canvas_block_list_model.h"

#include "services/canvas_doc/code_tokens.h"

#include <QColor>

namespace kestrum::desktop {

using namespace kestrum::canvas;

namespace {

// Compares the layout of two tables: cell ids, cell attributes and the ids of the blocks in each
// cell. Text is left out, so typing in a cell leaves the table's row equal and its delegate is not
// told to refresh.
bool sameCells(const Node &a, const Node &b)
{
    if (a.children.size() != b.children.size())
        return false;
    for (qsizetype i = 0; i < a.children.size(); ++i) {
        const Node &x = a.children[i];
        const Node &y = b.children[i];
        if (x.id != y.id || x.attributes != y.attributes || x.children.size() != y.children.size())
            return false;
        for (qsizetype j = 0; j < x.children.size(); ++j) {
            if (x.children[j].id != y.children[j].id)
                return false;
        }
    }
    return true;
}

QString kindOf(const QString &type)
{
    if (type == block::code || type == block::table || type == block::divider || type == block::image)
        return type;
    // Every other type, such as headings, quotes and list items, is shown as text and told apart
    // by the other roles.
    return QStringLiteral("text");
}

int headingSize(int level)
{
    static const int sizes[] = {28, 24, 20, 18, 16, 14};
    // A missing level reads as 0 and is clamped to 1, giving 28; level 9 is clamped to 6, giving
    // 14.
    return sizes[std::clamp(level, 1, 6) - 1];
}

// Colours come as "0xAARRGGBB" or "#RRGGBB"; anything else shows nothing.
QColor colourOf(const QVariant &value)
{
    QString text = value.toString().trimmed();
    // Qt reads eight hex digits after "#" as alpha first, so "0xFF112233" only needs its prefix
    // swapped to become "#FF112233".
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() == 10)
        text = u'#' + text.mid(2);
    const QColor colour = QColor::fromString(text);
    return colour.isValid() ? colour : QColor(Qt::transparent);
}

// A block's "align" as the text's horizontal alignment.
int alignmentOf(const QVariantMap &attributes)
{
    const QString align = attributes.value(QStringLiteral("align")).toString();
    return int(align == QLatin1String("center") ? Qt::AlignHCenter
               : align == QLatin1String("right") ? Qt::AlignRight
                                                 : Qt::AlignLeft);
}

} // namespace

// Tells whether a kept row needs dataChanged. The number is compared because inserting a list item
// renumbers those after it. A change in the text of a paragraph or heading does not count;
// follow() still stores the new node, without a signal.
bool CanvasBlockListModel::Row::operator==(const Row &other) const
{
    if (id != other.id || depth != other.depth || number != other.number || node.type != other.node.type
        || node.attributes != other.node.attributes)
        return false;
    // Code is the one kind whose text is served through roles to its delegate, so here a changed
    // text must count as a change.
    if (node.type == block::code)
        return node.delta == other.node.delta;
    if (node.type == block::table)
        return sameCells(node, other.node);
    return true;
}

CanvasBlockListModel::CanvasBlockListModel(QObject *parent) : QAbstractListModel(parent) {}

int CanvasBlockListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Delegates bind to these strings, so a renamed entry breaks the QML that uses it without any
// compile error.
QHash<int, QByteArray> CanvasBlockListModel::roleNames() const
{
    return {{BlockIdRole, "blockId"},
            {KindRole, "kind"},
            {BlockTypeRole, "blockType"},
            {DepthRole, "depth"},
            {TextSizeRole, "textSize"},
            {TextWeightRole, "textWeight"},
            {MarkerRole, "marker"},
            {CheckableRole, "checkable"},
            {CheckedRole, "checked"},
            {QuoteRole, "quote"},
            {AlignmentRole, "textAlignment"},
            {BackgroundRole, "background"},
            {PlaceholderRole, "placeholder"},
            {HandheldTextSizeRole, "handheldTextSize"},
            {HandheldPlaceholderRole, "handheldPlaceholder"},
            {CodeTextRole, "codeText"},
            {CodeLanguageRole, "codeLanguage"},
            {CodeLineNumbersRole, "codeLineNumbers"},
            {CodeLineCountRole, "codeLineCount"},
            {ImageUrlRole, "imageUrl"},
            {TableColumnsRole, "tableColumns"},
            {TableCellsRole, "tableCells"}};
}

QVariant CanvasBlockListModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes that are invalid, out of range or from another model, so the row lookup
    // below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const Node &node = row.node;
    const QVariantMap &attributes = node.attributes;
    switch (role) {
    case BlockIdRole:
        // JavaScript numbers are doubles, so an id passes through QML exactly up to 2^53.
        return double(row.id);
    case KindRole:
        return kindOf(node.type);
    case BlockTypeRole:
        return node.type;
    case DepthRole:
        return row.depth;
    case TextSizeRole:
        return node.type == block::heading ? headingSize(attributes.value(QStringLiteral("level")).toInt()) : 14;
    case TextWeightRole:
        return node.type == block::heading ? 600 : 400;
    case MarkerRole:
        if (node.type == block::bulletedList)
            return QStringLiteral("•");
        if (node.type == block::numberedList)
            return QString::number(row.number) + u'.';
        return QString();
    case CheckableRole:
        return node.type == block::todoList;
    case CheckedRole:
        return attributes.value(QStringLiteral("checked")).toBool();
    case QuoteRole:
        return node.type == block::quote;
    case AlignmentRole:
        return alignmentOf(attributes);
    case BackgroundRole:
        return colourOf(attributes.value(QStringLiteral("bgColor")));
    case HandheldTextSizeRole:
        if (node.type == block::heading)
            return headingSize(attributes.value(QStringLiteral("level")).toInt());
        return node.type == block::code ? 14 : 16;
    case HandheldPlaceholderRole:
        return node.type == block::paragraph ? QStringLiteral("Tap to start typing...") : QString();
    case PlaceholderRole:
        return node.type == block::paragraph ? QStringLiteral("Type something...") : QString();
    case CodeTextRole:
        return prepareCode(node.delta.plainText()).code;
    case CodeLanguageRole:
        return attributes.value(QStringLiteral("language")).toString();
    case CodeLineNumbersRole: {
        // The numbers come from the same prepared code as the code text, so both agree on the
        // lines. Three lines give "1", "2" and "3" joined by line breaks, one text for the whole
        // column.
        const int n = prepareCode(node.delta.plainText()).lineCount;
        QStringList numbers;
        for (int i = 1; i <= n; ++i)
            numbers.append(QString::number(i));
        return numbers.join(u'\n');
    }
    case CodeLineCountRole:
        return QString::number(prepareCode(node.delta.plainText()).lineCount) + QStringLiteral(" lines");
    case ImageUrlRole: {
        // Pictures come from the web only, never from local files.
        const QString url = attributes.value(QStringLiteral("url")).toString().trimmed();
        const bool web = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
            || url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
        return web ? url : QString();
    }
    case TableColumnsRole: {
        int cols = attributes.value(QStringLiteral("colsLen")).toInt();
        // A cell placed beyond the stated width widens the table: colsLen 2 with a cell at
        // colPosition 3 gives 4 columns. With neither a width nor cells the result is 1.
        for (const Node &cell : node.children)
            cols = std::max(cols, cell.attributes.value(QStringLiteral("colPosition")).toInt() + 1);
        return std::max(cols, 1);
    }
    case TableCellsRole: {
        QVariantList cells;
        for (const Node &cell : node.children) {
            QVariantList ids;
            QVariantList alignments;
            for (const Node &child : cell.children) {
                // Blocks that hold no text are skipped. Ids and alignments are appended together,
                // so the same index in both lists means the same block.
                if (holdsText(child.type)) {
                    ids.append(double(child.id));
                    alignments.append(alignmentOf(child.attributes));
                }
            }
            cells.append(QVariantMap{{QStringLiteral("cellId"), double(cell.id)},
                                     {QStringLiteral("row"), cell.attributes.value(QStringLiteral("rowPosition")).toInt()},
                                     {QStringLiteral("col"), cell.attributes.value(QStringLiteral("colPosition")).toInt()},
                                     {QStringLiteral("background"),
                                      colourOf(cell.attributes.value(QStringLiteral("rowBackgroundColor")))},
                                     {QStringLiteral("blockIds"), ids},
                                     {QStringLiteral("alignments"), alignments}});
        }
        return cells;
    }
    default:
        return {};
    }
}

// Walks the tree depth first, so a parent's row comes directly before those of its nested blocks.
QList<CanvasBlockListModel::Row> CanvasBlockListModel::rowsOf(const Document &document)
{
    QList<Row> rows;
    // A lambda cannot name itself, so it is handed itself as the first argument in order to
    // recurse.
    auto visit = [&](auto &&self, const QList<Node> &nodes, int depth) -> void {
        int number = 0;
        for (const Node &node : nodes) {
            // Counts runs of neighbouring numbered items; any other block between them starts the
            // count again, as in 1, 2, paragraph, 1. Nested items count in their own call, so they
            // do not disturb the outer numbers.
            number = node.type == block::numberedList ? number + 1 : 0;
            Row row;
            row.id = node.id;
            row.depth = depth;
            row.number = number;
            row.node = node;
            // Nested blocks get rows of their own, so the copy here drops them. A table keeps its
            // children, since its cells are served from this one row.
            if (node.type != block::table)
                row.node.children.clear();
            rows.append(row);
            if (node.type != block::table)
                self(self, node.children, depth + 1);
        }
    };
    visit(visit, document.blocks(), 0);
    return rows;
}

// Matches equal ids from the front and then from the back, and replaces what lies between. Old ids
// 1, 2, 3, 4 and new ids 1, 5, 4 give head 1 and tail 1: rows 1 to 2 are removed and one row is
// inserted at 1.
void CanvasBlockListModel::follow(const Document &document)
{
    const QList<Row> next = rowsOf(document);
    qsizetype head = 0;
    while (head < m_rows.size() && head < next.size() && m_rows[head].id == next[head].id)
        ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended, so no row is counted twice. For two identical lists the
    // head takes everything, the tail stays 0 and nothing is removed or added.
    while (tail < m_rows.size() - head && tail < next.size() - head
           && m_rows[m_rows.size() - 1 - tail].id == next[next.size() - 1 - tail].id)
        ++tail;
    // Kept rows that changed.
    for (qsizetype i = 0; i < head; ++i) {
        if (!(m_rows[i] == next[i])) {
            m_rows[i] = next[i];
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    for (qsizetype k = 0; k < tail; ++k) {
        // The two lists may differ in length, so tail rows are paired from the end. The signal
        // carries the old row number, which is right because the removal and insertion have not
        // happened yet.
        const qsizetype i = m_rows.size() - 1 - k;
        const qsizetype j = next.size() - 1 - k;
        if (!(m_rows[i] == next[j])) {
            m_rows[i] = next[j];
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    const qsizetype removed = m_rows.size() - head - tail;
    const qsizetype added = next.size() - head - tail;
    // Qt takes an inclusive last row, so an empty range must not be announced. The removal is
    // finished before the insertion starts, which makes head the right place for the new rows.
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_rows.remove(head, removed);
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows({}, int(head), int(head + added - 1));
        for (qsizetype i = 0; i < added; ++i)
            m_rows.insert(head + i, next[head + i]);
        endInsertRows();
    }
    // Row data is kept whole even where the ids did not change.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i].node = next[i].node;
}

// Nothing is compared here: views drop their delegates and build them afresh.
void CanvasBlockListModel::reset(const Document &document)
{
    beginResetModel();
    m_rows = rowsOf(document);
    endResetModel();
}

// Searches row by row. For a block inside a table, or the cell around it, the answer is the
// table's row, since cells have no rows of their own.
int CanvasBlockListModel::rowOf(quint64 id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == id)
            return int(i);
        if (m_rows[i].node.type == block::table) {
            for (const Node &cell : m_rows[i].node.children) {
                for (const Node &child : cell.children) {
                    if (child.id == id || cell.id == id)
                        return int(i);
                }
            }
        }
    }
    return -1;
}

} // namespace kestrum::desktop
