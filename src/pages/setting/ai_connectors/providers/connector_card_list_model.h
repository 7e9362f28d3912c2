#pragma once

// The connector kinds still to connect, as the desktop page's cards, in
// the kinds' order.

#include "core/list_model.h"
#include "pages/setting/ai_connectors/providers/connector_type.h"

#include <QString>
#include <qqmlintegration.h>

namespace kestrum::connectors {

struct ConnectorCardRow {
    QString type; // the wire name
    QString name;
    QString icon;

    bool operator==(const ConnectorCardRow &) const = default;
};

class ConnectorCardListModel : public core::ListModel<ConnectorCardRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the connectors page")
public:
    enum Role {
        TypeRole = Qt::UserRole + 1,
        NameRole,
        IconRole,
    };
    Q_ENUM(Role)

    explicit ConnectorCardListModel(QObject *parent = nullptr);

    static ConnectorCardRow cardOf(ConnectorType type);
    // Shows the cards of these kinds, changing only what differs.
    void show(const QList<ConnectorType> &types);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const ConnectorCardRow &row, int role) const override;
};

} // namespace kestrum::connectors
