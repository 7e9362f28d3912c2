/*
 * Feeds duplicate groups to QML, giving each row its id and the whole group as separate roles.
 */
#include "pages/knowledge/duplicate_cluster_rows.h"

namespace kestrum {

DuplicateClusterRows::DuplicateClusterRows(QObject *parent)
    : core::ListModel<models::DuplicateCluster>(core::Scope::Workspace, parent)
{
}

QHash<int, QByteArray> DuplicateClusterRows::roleNames() const
{
    return {{ClusterIdRole, "clusterId"}, {ClusterRole, "cluster"}};
}

void DuplicateClusterRows::show(const QList<models::DuplicateCluster> &clusters)
{
    // The id is the key that matches old rows to new ones, so it has to be unique within the list
    // passed in.
    applyRows(clusters, [](const models::DuplicateCluster &cluster) { return cluster.id; });
}

QVariant DuplicateClusterRows::roleData(const models::DuplicateCluster &row, int role) const
{
    switch (role) {
    case ClusterIdRole:
        return row.id;
    case ClusterRole:
        return QVariant::fromValue(row);
    default:
        return {};
    }
}

} // namespace kestrum
