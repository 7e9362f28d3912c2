#include "pages/setting/ai_connectors/providers/connected_connector_data.h"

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

} // namespace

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

} // namespace kestrum::connectors
