#pragma once

// The rows of the audit page's lists (log entries, resource cards, action
// cards, filter options, date presets): each row a map of what it shows,
// read by QML through one role per key.

#include "core/list_model.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariantMap>

namespace kestrum {

class AuditLogCardModel : public core::ListModel<QVariantMap> {
    Q_OBJECT
public:
    AuditLogCardModel(QList<QByteArray> keys, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The value of `key` in row `row`; invalid outside the list.
    QVariant valueAt(int row, const QByteArray &key) const;
    // Rows matched by their "key" entry, changed by differences: a delegate
    // keeps its state while its row stays.
    void show(QList<QVariantMap> rows);

protected:
    QVariant roleData(const QVariantMap &row, int role) const override;

private:
    QList<QByteArray> m_keys;
};

} // namespace kestrum
