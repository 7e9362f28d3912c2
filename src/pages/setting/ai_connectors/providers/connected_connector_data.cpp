#include "pages/setting/ai_connectors/providers/connected_connector_data.h"

#include "generated/l10n.h"

#include <QStringList>

namespace kestrum::connectors {

namespace {

std::optional<QDateTime> readTime(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(*text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

bool isTrue(const std::optional<bool> &flag)
{
    return flag.value_or(false);
}

bool isBlank(const std::optional<QString> &text)
{
    return !text || text->isEmpty();
}

} // namespace

namespace connection_display_status {

QString displayText(ConnectionDisplayStatus status, qint64 percent)
{
    const S &s = S::current();
    switch (status) {
    case ConnectionDisplayStatus::connected:
        return s.connector_status_connected();
    case ConnectionDisplayStatus::connecting:
        return s.connector_status_connecting_percent(percent);
    case ConnectionDisplayStatus::connectionFailed:
        return s.connector_status_connection_failed();
    case ConnectionDisplayStatus::notConnected:
        return s.connector_status_not_connected();
    case ConnectionDisplayStatus::loginRequired:
        return s.connector_status_login_required();
    case ConnectionDisplayStatus::noChannelSelected:
        return s.connector_status_no_channel_selected();
    case ConnectionDisplayStatus::disconnecting:
        return s.connector_status_disconnecting();
    }
    return QString();
}

} // namespace connection_display_status

ConnectedConnectorData ConnectedConnectorData::fromApiData(const models::ConnectorData &record)
{
    ConnectedConnectorData data;
    data.id = record.id.value_or(QString());
    data.type = connector_type::fromName(record.name);
    data.teamName = record.teamName;
    data.emailOwnerConnector = record.emailOwnerConnector;
    data.status = record.status;
    data.statusSync = record.statusSync;
    data.message = record.message;
    data.isLoggedIn = record.isLoggedIn;
    data.isConnected = record.isConnected;
    data.isSelectedChannel = record.isSelectedChannel;
    data.isOwnerConnector = record.isOwnerConnector;
    data.lastSyncAt = readTime(record.lastSyncAt);
    data.percentSync = record.percentSync;
    data.rawData = record;
    return data;
}

bool ConnectedConnectorData::isUsableSource() const
{
    if (!isLoggedIn.value_or(false))
        return false;
    if (statusSync == QStringLiteral("completed"))
        return true;
    return lastSyncAt.has_value();
}

bool ConnectedConnectorData::isSyncingSource() const
{
    if (!isLoggedIn.value_or(false))
        return false;
    return !statusSync || statusSync->isEmpty() || *statusSync == QStringLiteral("syncing");
}

bool ConnectedConnectorData::needsOwnLogin() const
{
    return !isLoggedIn.value_or(false) && statusSync == QStringLiteral("completed");
}

ConnectionDisplayStatus ConnectedConnectorData::getDisplayStatus() const
{
    if (status == QStringLiteral("disconnecting"))
        return ConnectionDisplayStatus::disconnecting;
    if (status == QStringLiteral("error") && message != QStringLiteral("NOT_ORGANIZATION"))
        return isTrue(isOwnerConnector) ? ConnectionDisplayStatus::connectionFailed : ConnectionDisplayStatus::notConnected;
    if (isTrue(isLoggedIn) && type == ConnectorType::slack && isBlank(statusSync) && !isTrue(isSelectedChannel))
        return ConnectionDisplayStatus::noChannelSelected;
    if (!isBlank(statusSync) && statusSync != QStringLiteral("syncing"))
        return isTrue(isLoggedIn) ? ConnectionDisplayStatus::connected : ConnectionDisplayStatus::loginRequired;
    return ConnectionDisplayStatus::connecting;
}

QString ConnectedConnectorData::subtitle() const
{
    if (!isBlank(teamName))
        return *teamName;
    if (isBlank(emailOwnerConnector))
        return QString();
    const QStringList pieces = emailOwnerConnector->split(u'@');
    return pieces.size() > 1 ? pieces.at(1) : *emailOwnerConnector;
}

QString ConnectedConnectorData::getDisplayName() const
{
    return connector_type::displayName(type);
}

QString ConnectedConnectorData::timeAgoText(const QDateTime &now) const
{
    const S &s = S::current();
    if (!lastSyncAt)
        return s.connector_time_updated_recently();
    const qint64 hours = lastSyncAt->secsTo(now) / 3600;
    if (hours < 1)
        return s.connector_time_updated_recently();
    if (hours == 1)
        return s.connector_time_updated_hour();
    if (hours <= 24)
        return s.connector_time_updated_hours(hours);
    const qint64 days = hours / 24;
    if (days == 1)
        return s.connector_time_updated_day();
    return s.connector_time_updated_days(days);
}

bool ConnectedConnectorData::offersRemoval(Layout layout, bool isMember) const
{
    if (status != QStringLiteral("error") || id.isEmpty())
        return false;
    return layout == Layout::Handheld ? isTrue(isOwnerConnector) : !isMember;
}

bool ConnectedConnectorData::isSettingsDisabled(bool isMember, bool offersRemoval) const
{
    if (offersRemoval)
        return false;
    if (!isTrue(isLoggedIn))
        return true;
    if (isMember && type != ConnectorType::slack)
        return true;
    if (type == ConnectorType::slack && isTrue(isSelectedChannel) && isBlank(statusSync))
        return true;
    return status == QStringLiteral("error");
}

} // namespace kestrum::connectors
