/*
 * Turns connector records into finished table rows, with status text, colours and permissions
 * already worked out. showConnectors() builds a row for each connector with rowOf(), and show()
 * hands the batch to the base list model, which matches old and new rows by their key. rowOf() is
 * static and takes the time as a parameter, so a row does not depend on the rows already shown.
 * roleNames() and roleData() must agree: a role added to one needs its entry in the other.
 */
#include "pages/setting/ai_connectors/providers/connected_connector_list_model.h"

#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"

#include "app/theme/app_colors.h"

namespace kestrum::connectors {

namespace {

// A connector's row keeps its place while its status changes.
QString connectorRowKey(const ConnectedConnectorRow &row)
{
    // The type is part of the key, so a Slack and a Gmail connector that both have id 7 stay two
    // rows, slack/7 and gmail/7.
    return row.type + u'/' + row.id;
}

} // namespace

ConnectedConnectorListModel::ConnectedConnectorListModel(QObject *parent)
    : core::ListModel<ConnectedConnectorRow>(core::Scope::Workspace, parent)
{
}

ConnectedConnectorRow ConnectedConnectorListModel::rowOf(const ConnectedConnectorData &connector,
                                                         ConnectedConnectorData::Layout layout, bool isMember,
                                                         bool disconnecting, const QDateTime &now)
{
    // A sent disconnection outranks the connector's own status. A connector that needs a login and
    // is being disconnected therefore gets the gray colours, no login button and no clickable
    // status.
    const ConnectionDisplayStatus status = disconnecting ? ConnectionDisplayStatus::disconnecting
                                                         : connector.getDisplayStatus();
    // A plain member may open a Slack row (its channels) and, on the phone,
    // the failed connection they made; the menus say what they may choose.
    const bool settingsEnabled = !disconnecting
        && !connector.isSettingsDisabled(isMember, connector.offersRemoval(layout, isMember));
    // Gray stands unless the switch picks another pair, so the last group of cases only needs to
    // break.
    QRgb text = AppColors::kGray500;
    QRgb fill = AppColors::kGray200;
    // There is no default label, so compilers that check enum switches can point out a status
    // added later without a colour.
    switch (status) {
    case ConnectionDisplayStatus::connected:
        text = AppColors::kGreen650;
        fill = AppColors::kGreen50;
        break;
    case ConnectionDisplayStatus::connectionFailed:
    case ConnectionDisplayStatus::notConnected:
    case ConnectionDisplayStatus::loginRequired:
        text = AppColors::kRed600;
        fill = AppColors::kRed50;
        break;
    case ConnectionDisplayStatus::connecting:
    case ConnectionDisplayStatus::noChannelSelected:
    case ConnectionDisplayStatus::disconnecting:
        break;
    }
    const bool failed = status == ConnectionDisplayStatus::connectionFailed;
    ConnectedConnectorRow row;
    row.id = connector.id;
    row.type = connector_type::wireName(connector.type);
    row.name = connector.getDisplayName();
    row.icon = connector_type::iconPath(connector.type);
    row.subtitle = failed ? QString() : connector.subtitle();
    row.timeAgo = connector.timeAgoText(now);
    // A connector that reports no sync percentage counts as 0 percent in the status text.
    row.statusText = connection_display_status::displayText(status, connector.percentSync.value_or(0));
    row.statusColor = QColor::fromRgba(text);
    row.statusFill = QColor::fromRgba(fill);
    row.showsLoginButton = status == ConnectionDisplayStatus::loginRequired;
    row.statusClickable = failed || status == ConnectionDisplayStatus::loginRequired;
    row.settingsEnabled = settingsEnabled;
    return row;
}

void ConnectedConnectorListModel::show(QList<ConnectedConnectorRow> rows)
{
    applyRows(std::move(rows), connectorRowKey);
}

QHash<int, QByteArray> ConnectedConnectorListModel::roleNames() const
{
    return {{ConnectorIdRole, "connectorId"},
            {TypeRole, "type"},
            {NameRole, "name"},
            {IconRole, "icon"},
            {SubtitleRole, "subtitle"},
            {TimeAgoRole, "timeAgo"},
            {StatusTextRole, "statusText"},
            {StatusColorRole, "statusColor"},
            {StatusFillRole, "statusFill"},
            {ShowsLoginButtonRole, "showsLoginButton"},
            {StatusClickableRole, "statusClickable"},
            {SettingsEnabledRole, "settingsEnabled"}};
}

QVariant ConnectedConnectorListModel::roleData(const ConnectedConnectorRow &row, int role) const
{
    switch (role) {
    case ConnectorIdRole:
        return row.id;
    case TypeRole:
        return row.type;
    case NameRole:
        return row.name;
    case IconRole:
        return row.icon;
    case SubtitleRole:
        return row.subtitle;
    case TimeAgoRole:
        return row.timeAgo;
    case StatusTextRole:
        return row.statusText;
    case StatusColorRole:
        return row.statusColor;
    case StatusFillRole:
        return row.statusFill;
    case ShowsLoginButtonRole:
        return row.showsLoginButton;
    case StatusClickableRole:
        return row.statusClickable;
    case SettingsEnabledRole:
        return row.settingsEnabled;
    default:
        // An invalid QVariant tells the view that the row has nothing under this role.
        return QVariant();
    }
}

void ConnectedConnectorListModel::showConnectors(const AIConnectorsUIModel &model, ConnectedConnectorData::Layout layout,
                                                 const QDateTime &now)
{
    QList<ConnectedConnectorRow> rows;
    rows.reserve(model.connectedConnectors.size());
    // All rows share one now, so their relative times are measured from the same moment. An id
    // found in model.disconnecting makes its row a disconnecting one.
    for (const ConnectedConnectorData &connector : model.connectedConnectors)
        rows.append(rowOf(connector, layout, model.isMemberRole, model.disconnecting.contains(connector.id), now));
    show(std::move(rows));
}

} // namespace kestrum::connectors
