/*
 * Shows a list of connector kinds as cards: show() turns each kind into a row with cardOf(), and
 * the base list model applies the rows by their key.
 */
#include "pages/setting/ai_connectors/providers/connector_card_list_model.h"

namespace kestrum::connectors {

namespace {

QString cardKey(const ConnectorCardRow &row)
{
    // The wire name alone identifies a card, so a kind should appear once in the list given to
    // show().
    return row.type;
}

} // namespace

ConnectorCardListModel::ConnectorCardListModel(QObject *parent)
    : core::ListModel<ConnectorCardRow>(core::Scope::Workspace, parent)
{
}

ConnectorCardRow ConnectorCardListModel::cardOf(ConnectorType type)
{
    // The values follow the field order of ConnectorCardRow; all three are QString, so a swap
    // would still compile.
    return {connector_type::wireName(type), connector_type::displayName(type), connector_type::iconPath(type)};
}

void ConnectorCardListModel::show(const QList<ConnectorType> &types)
{
    QList<ConnectorCardRow> cards;
    cards.reserve(types.size());
    for (const ConnectorType type : types)
        cards.append(cardOf(type));
    applyRows(std::move(cards), cardKey);
}

QHash<int, QByteArray> ConnectorCardListModel::roleNames() const
{
    return {{TypeRole, "type"}, {NameRole, "name"}, {IconRole, "icon"}};
}

QVariant ConnectorCardListModel::roleData(const ConnectorCardRow &row, int role) const
{
    switch (role) {
    case TypeRole:
        return row.type;
    case NameRole:
        return row.name;
    case IconRole:
        return row.icon;
    default:
        return QVariant();
    }
}

} // namespace kestrum::connectors
