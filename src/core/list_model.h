#pragma once

#include "core/scoped_state.h"

#include <QAbstractListModel>
#include <QList>

#include <utility>

namespace kestrum::core {

// The non-template half of every list model: a QAbstractListModel that is
// also scoped state, so resets reach it like any notifier (its rows go at
// sign-out or at a workspace switch, and answers of earlier requests are
// dropped), with the signals QML binds to.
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
        if (count > 0) {
            beginRemoveRows(QModelIndex(), first, first + count - 1);
            m_rows.remove(first, count);
            endRemoveRows();
        }
        if (!rows.isEmpty()) {
            beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
            for (qsizetype i = 0; i < rows.size(); ++i)
                m_rows.insert(first + i, std::move(rows[i]));
            endInsertRows();
        }
        if (count != rows.size())
            Q_EMIT countChanged();
    }

protected:
    virtual QVariant roleData(const Row &row, int role) const = 0;
    void resetState() override { setRows(QList<Row>()); }

private:
    QList<Row> m_rows;
};

} // namespace kestrum::core
