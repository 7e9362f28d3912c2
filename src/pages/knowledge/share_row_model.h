#pragma once

#include "core/list_model.h"

#include <QByteArray>
#include <QList>
#include <QVariantMap>

namespace kestrum {

// The rows of the sharing views (who has access, search results, picked
// entries, items shared with me), each a map of its drawn values under
// fixed role names, keyed by its "key" value and changed by differences.
class ShareRowModel : public core::ListModel<QVariantMap> {
    Q_OBJECT
public:
    explicit ShareRowModel(QList<QByteArray> roles, QObject *parent = nullptr);

    void show(QList<QVariantMap> rows);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const QVariantMap &row, int role) const override;

private:
    QList<QByteArray> m_roles;
};

} // namespace kestrum
