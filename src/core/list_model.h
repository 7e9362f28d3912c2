#pragma once

#include "core/scoped_state.h"

#include <QAbstractListModel>
#include <QList>

#include <utility>

namespace kestrum::core {

// The non-template half of every list model: a QAbstractListModel that is
// also scoped state, so resets reach it like any notifier (its rows go at
// sign-out or at a workspace switch, and answers of earlier requests are
// dropped), with the signals QML binds to. A change of the interface
// language reaches it too (`languageChanged`).
class ListModelBase : public QAbstractListModel, public ScopedState {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit ListModelBase(Scope scope = Scope::Workspace, QObject *parent = nullptr);

    int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();
    // The model's other properties (loading, error text, ...) changed.
    void stateChanged();
    // A failed action whose request passed no failure handler: the text for
    // the view to show.
    void failed(const QString &message);

protected:
    void reportFailure(const QString &message) override { Q_EMIT failed(message); }
    // The interface language changed: every row and property is read
    // again, so texts `roleData` builds follow. A model whose rows keep texts
    // they were built with is built again by its owner, which hears of the
    // change as every notifier does.
    virtual void languageChanged();
};

// A list model over rows of type Row (a record, or a small struct of one).
// Subclasses name their roles (roleNames) and read a row (roleData); they
// change rows only through setRows and replaceRows, which send the model's
// signals. A reset empties the list.
template <class Row>
class ListModel : public ListModelBase {
public:
    using ListModelBase::ListModelBase;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return QVariant();
        return roleData(m_rows.at(index.row()), role);
    }

    const QList<Row> &rows() const { return m_rows; }

    // Replaces every row.
    void setRows(QList<Row> rows)
    {
        const qsizetype before = m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (before != m_rows.size())
            Q_EMIT countChanged();
    }

    // Replaces the `count` rows from `first` by `rows` (a section of the
    // list: the rows of one request).
    void replaceRows(int first, int count, QList<Row> rows)
    {
        Q_ASSERT(first >= 0 && count >= 0 && first + count <= m_rows.size());
        const qsizetype added = rows.size();
        if (count > 0) {
            beginRemoveRows(QModelIndex(), first, first + count - 1);
            m_rows.remove(first, count);
            endRemoveRows();
        }
        if (!rows.isEmpty()) {
            beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
            if (first == m_rows.size()) {
                // A page at the end: moved in at once, the list growing once.
                m_rows.append(std::move(rows));
            } else {
                for (qsizetype i = 0; i < rows.size(); ++i)
                    m_rows.insert(first + i, std::move(rows[i]));
            }
            endInsertRows();
        }
        if (count != added)
            Q_EMIT countChanged();
    }

    // Turns the rows into `next` by differences only, never a reset: rows
    // are matched by `keyOf(row)`; rows that went are removed, new rows are
    // inserted where they stand, and matched rows whose value changed get
    // dataChanged. A list that only grew or only shrank moves no other row.
    template <class KeyOf>
    void applyRows(QList<Row> next, KeyOf keyOf)
    {
        const qsizetype before = m_rows.size();
        qsizetype prefix = 0;
        while (prefix < m_rows.size() && prefix < next.size() && keyOf(m_rows.at(prefix)) == keyOf(next.at(prefix)))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < m_rows.size() - prefix && suffix < next.size() - prefix
               && keyOf(m_rows.at(m_rows.size() - 1 - suffix)) == keyOf(next.at(next.size() - 1 - suffix)))
            ++suffix;
        const qsizetype oldMiddle = m_rows.size() - prefix - suffix;
        const qsizetype newMiddle = next.size() - prefix - suffix;
        // Whether the keys of `inner` appear in `outer` in the same order.
        const auto within = [&](const QList<Row> &inner, qsizetype innerCount, const QList<Row> &outer,
                                qsizetype outerCount) {
            qsizetype at = 0;
            for (qsizetype i = 0; i < outerCount && at < innerCount; ++i) {
                if (keyOf(outer.at(prefix + i)) == keyOf(inner.at(prefix + at)))
                    ++at;
            }
            return at == innerCount;
        };
        if (oldMiddle > 0 && within(next, newMiddle, m_rows, oldMiddle)) {
            // Only removals: take out the runs of rows that went, last first.
            QList<bool> kept(oldMiddle, false);
            for (qsizetype i = 0, at = 0; i < oldMiddle; ++i) {
                if (at < newMiddle && keyOf(m_rows.at(prefix + i)) == keyOf(next.at(prefix + at))) {
                    kept[i] = true;
                    ++at;
                }
            }
            for (qsizetype end = oldMiddle; end > 0;) {
                if (kept[end - 1]) {
                    --end;
                    continue;
                }
                qsizetype start = end - 1;
                while (start > 0 && !kept[start - 1])
                    --start;
                beginRemoveRows(QModelIndex(), int(prefix + start), int(prefix + end - 1));
                m_rows.remove(prefix + start, end - start);
                endRemoveRows();
                end = start;
            }
        } else if (newMiddle > 0 && within(m_rows, oldMiddle, next, newMiddle)) {
            // Only insertions: put in the runs of new rows where they stand.
            for (qsizetype j = 0, at = 0; j < newMiddle;) {
                if (at < oldMiddle && keyOf(next.at(prefix + j)) == keyOf(m_rows.at(prefix + j))) {
                    ++j;
                    ++at;
                    continue;
                }
                qsizetype end = j + 1;
                while (end < newMiddle && !(at < oldMiddle && keyOf(next.at(prefix + end)) == keyOf(m_rows.at(prefix + j))))
                    ++end;
                beginInsertRows(QModelIndex(), int(prefix + j), int(prefix + end - 1));
                for (qsizetype k = j; k < end; ++k)
                    m_rows.insert(prefix + k, next.at(prefix + k));
                endInsertRows();
                j = end;
            }
        } else if (oldMiddle > 0 || newMiddle > 0) {
            if (oldMiddle > 0) {
                beginRemoveRows(QModelIndex(), int(prefix), int(prefix + oldMiddle - 1));
                m_rows.remove(prefix, oldMiddle);
                endRemoveRows();
            }
            if (newMiddle > 0) {
                beginInsertRows(QModelIndex(), int(prefix), int(prefix + newMiddle - 1));
                for (qsizetype k = 0; k < newMiddle; ++k)
                    m_rows.insert(prefix + k, next.at(prefix + k));
                endInsertRows();
            }
        }
        // The keys stand as in `next`: what changed in place.
        for (qsizetype i = 0; i < m_rows.size();) {
            if (m_rows.at(i) == next.at(i)) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < m_rows.size() && !(m_rows.at(end) == next.at(end))) {
                m_rows[end] = next.at(end);
                ++end;
            }
            Q_EMIT dataChanged(index(int(i)), index(int(end - 1)));
            i = end;
        }
        if (before != m_rows.size())
            Q_EMIT countChanged();
    }

protected:
    virtual QVariant roleData(const Row &row, int role) const = 0;
    void resetState() override { setRows(QList<Row>()); }
    // What `role` reads of every row changed, though no row did.
    void changedRole(int role)
    {
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size() - 1)), {role});
    }

private:
    QList<Row> m_rows;
};

} // namespace kestrum::core
