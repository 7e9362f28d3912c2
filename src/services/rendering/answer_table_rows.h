#pragma once

// The rows of one table of an answer, for the table's view. The table block
// keeps one of these while its answer streams and hands it each new value of
// the table: rows that did not change are left alone (their cells live on),
// a changed row is reported changed, and rows are added or taken away at the
// end. A table that grows by a cell a tick then redraws only its last row.

#include "services/rendering/answer_block.h"

#include <QAbstractListModel>
#include <QStringList>

namespace kestrum::rendering {

class AnswerTableRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int columns READ columns NOTIFY shapeChanged)
    Q_PROPERTY(int headerRows READ headerRows NOTIFY shapeChanged)
    // The words of the first row's cells (the column widths follow them).
    Q_PROPERTY(QStringList headers READ headers NOTIFY shapeChanged)

public:
    enum Role {
        // The row's cells: maps of html, plain and align.
        CellsRole = Qt::UserRole + 1,
        HeadRole,
    };

    explicit AnswerTableRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int columns() const { return m_table.columns; }
    int headerRows() const { return m_table.headerRows; }
    QStringList headers() const;
    const TableData &table() const { return m_table; }

    void setTable(const TableData &table);
    // The badge drawn as selected; rows citing the old or new one change.
    void setSelectedCitationKey(const QString &key);

Q_SIGNALS:
    void shapeChanged();

private:
    void changeRowsCiting(const QString &key);

    TableData m_table;
    QString m_selectedKey;
};

// The html with the badge of `key` (if it cites it) drawn as selected.
QString htmlWithSelectedBadge(const QString &html, const QString &key);

} // namespace kestrum::rendering
