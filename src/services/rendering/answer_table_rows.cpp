/*
 * Serves one table to a view through Qt's list model and turns each new table value into model
 * signals. setTable compares the new value with the held one in a fixed order: surplus rows go
 * first, then shared rows are rewritten, then new rows are appended, and a changed shape is
 * announced last. The selected citation is kept apart from the table, so the stored html stays
 * unmarked and data() adds the mark on each request. Selecting another citation therefore needs no
 * change to the table itself.
 */
#include "services/rendering/answer_table_rows.h"

#include <QVariantMap>

namespace kestrum::rendering {

QString htmlWithSelectedBadge(const QString &html, const QString &key)
{
    if (key.isEmpty())
        return html;
    // href="citation:3_1"><img src="image://badge/3" -> …badge/3/selected"
    const QString anchor = QStringLiteral("href=\"citation:") + key + u'"';
    // The closing quote belongs to the anchor, so key "3_1" does not match a link to "3_12".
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

AnswerTableRows::AnswerTableRows(QObject *parent) : QAbstractListModel(parent) {}

int AnswerTableRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

QVariant AnswerTableRows::data(const QModelIndex &index, int role) const
{
    // Turns away a foreign index or a row past the end, which keeps the row lookups below in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role == HeadRole)
        return index.row() < m_table.headerRows;
    if (role != CellsRole)
        return QVariant();
    // Indexed by the numeric value of cell.align, so the order here must match that enum.
    static const char *const kAlign[] = {"default", "left", "center", "right"};
    QVariantList cells;
    const auto &row = m_table.rows.at(index.row());
    cells.reserve(row.size());
    for (const auto &cell : row) {
        cells.append(QVariantMap{{QStringLiteral("html"), htmlWithSelectedBadge(cell.html, m_selectedKey)},
                                 {QStringLiteral("plain"), cell.plain},
                                 {QStringLiteral("align"), QString::fromLatin1(kAlign[int(cell.align)])}});
    }
    return cells;
}

QHash<int, QByteArray> AnswerTableRows::roleNames() const
{
    return {{CellsRole, "cells"}, {HeadRole, "head"}};
}

QStringList AnswerTableRows::headers() const
{
    QStringList words;
    if (m_table.rows.isEmpty())
        return words;
    for (const auto &cell : m_table.rows.first())
        words << cell.plain;
    return words;
}

void AnswerTableRows::setTable(const TableData &table)
{
    // Worked out before m_table is touched, as it compares old with new. The first row counts
    // because headers() is built from it.
    const bool shapeChanges = table.columns != m_table.columns || table.headerRows != m_table.headerRows
                              || (table.rows.isEmpty() != m_table.rows.isEmpty())
                              || (!table.rows.isEmpty() && table.rows.first() != m_table.rows.first());
    const qsizetype before = m_table.rows.size();
    const qsizetype after = table.rows.size();
    const qsizetype common = qMin(before, after);
    const int oldHeaderRows = m_table.headerRows;

    if (after < before) {
        beginRemoveRows(QModelIndex(), int(after), int(before - 1));
        m_table.rows.resize(after);
        endRemoveRows();
    }
    m_table.columns = table.columns;
    m_table.headerRows = table.headerRows;
    qsizetype changedFrom = -1;
    // Joins neighbouring changed rows into one signal; `end` is exclusive. With rows 2, 3 and 5
    // changed, row 4 triggers a signal for 2 to 3, and row 5 follows at the next unchanged row or
    // at the end.
    const auto flush = [&](qsizetype end) {
        if (changedFrom >= 0)
            Q_EMIT dataChanged(index(int(changedFrom)), index(int(end - 1)));
        changedFrom = -1;
    };
    for (qsizetype i = 0; i < common; ++i) {
        // A row may switch between head and body with equal cells, and must still be reported:
        // with headerRows going from 1 to 0, that is row 0.
        const bool headChanged = (i < oldHeaderRows) != (i < table.headerRows);
        if (!headChanged && m_table.rows.at(i) == table.rows.at(i)) {
            flush(i);
            continue;
        }
        m_table.rows[i] = table.rows.at(i);
        if (changedFrom < 0)
            changedFrom = i;
    }
    flush(common);
    if (after > before) {
        beginInsertRows(QModelIndex(), int(before), int(after - 1));
        for (qsizetype i = before; i < after; ++i)
            m_table.rows.append(table.rows.at(i));
        endInsertRows();
    }
    if (shapeChanges)
        Q_EMIT shapeChanged();
}

void AnswerTableRows::changeRowsCiting(const QString &key)
{
    if (key.isEmpty())
        return;
    const QString anchor = QStringLiteral("href=\"citation:") + key + u'"';
    for (qsizetype i = 0; i < m_table.rows.size(); ++i) {
        for (const auto &cell : std::as_const(m_table.rows.at(i))) {
            if (cell.html.contains(anchor)) {
                Q_EMIT dataChanged(index(int(i)), index(int(i)), {CellsRole});
                break;
            }
        }
    }
}

void AnswerTableRows::setSelectedCitationKey(const QString &key)
{
    if (key == m_selectedKey)
        return;
    const QString before = m_selectedKey;
    // Stored before the signals go out, because a view may call data() while handling them and
    // must get the new mark.
    m_selectedKey = key;
    changeRowsCiting(before);
    changeRowsCiting(key);
}

} // namespace kestrum::rendering
