#pragma once

// Duplicate groups as a list for QML: one row per group, keyed by its id,
// changed by differences so a reload keeps the cards that stay.

#include "core/list_model.h"
#include "models/remote/analyze/duplicate_cluster.h"

#include <qqmlintegration.h>

namespace kestrum {

class DuplicateClusterRows : public core::ListModel<models::DuplicateCluster> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows of duplicate groups")
public:
    enum Role { ClusterIdRole = Qt::UserRole + 1, ClusterRole };

    explicit DuplicateClusterRows(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;
    void show(const QList<models::DuplicateCluster> &clusters);

protected:
    QVariant roleData(const models::DuplicateCluster &row, int role) const override;
};

} // namespace kestrum
