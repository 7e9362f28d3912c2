#include "services/apis/connect/connect_api.h"

#include "core/json.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::ListConnectorResponse> ConnectApi::getListConnector()
{
    ApiRequest request = ApiRequest::get(endpoint().listConnector());
    co_return co_await call(std::move(request), &models::listConnectorResponseFromJson);
}

QCoro::Task<bool> ConnectApi::disconnectConnector(QString connectorId)
{
    ApiRequest request = ApiRequest::del(endpoint().disconnectConnector(connectorId));
    co_await callWithoutResult(std::move(request));
    co_return true;
}

QCoro::Task<void> ConnectApi::reportFailedProvider(QString token, QString message, QString providerType,
                                                   QString email, QString hd)
{
    json::Json body{{"token", token.toStdString()},
                    {"message", message.toStdString()},
                    {"providerType", providerType.toStdString()},
                    {"email", email.toStdString()}};
    if (!hd.isEmpty())
        body["hd"] = hd.toStdString();
    ApiRequest request = ApiRequest::post(endpoint().connectFailedProvider()).body(std::move(body));
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<models::SyncGmailResponse> ConnectApi::syncGmail(models::SyncGmailRequest request)
{
    ApiRequest post = ApiRequest::post(endpoint().syncGmail()).body(request.toJson());
    co_return co_await call(std::move(post), &models::syncGmailResponseFromJson);
}

QCoro::Task<models::LoginRequiredResponse> ConnectApi::loginRequired(models::LoginRequiredRequest request)
{
    ApiRequest post = ApiRequest::post(endpoint().connectorLoginRequired()).body(request.toJson());
    co_return co_await call(std::move(post), &models::loginRequiredResponseFromJson);
}

QCoro::Task<models::ListDrivesResponse> ConnectApi::listDrivesFor(QString token, QString subject, QString hd)
{
    json::Json query{{"token", token.toStdString()}, {"subject", subject.toStdString()}, {"hd", hd.toStdString()}};
    ApiRequest request = ApiRequest::get(endpoint().listDrives()).query(std::move(query));
    co_return co_await call(std::move(request), &models::listDrivesResponseFromJson);
}

QCoro::Task<models::ListDrivesResponse> ConnectApi::getAvailableDrives()
{
    ApiRequest request = ApiRequest::get(endpoint().listDrives());
    co_return co_await call(std::move(request), &models::listDrivesResponseFromJson);
}

QCoro::Task<models::ListDrivesResponse> ConnectApi::getSyncedDrives()
{
    ApiRequest request = ApiRequest::get(endpoint().syncedDrives());
    co_return co_await call(std::move(request), &models::listDrivesResponseFromJson);
}

QCoro::Task<bool> ConnectApi::syncDrives(QStringList driveIds)
{
    json::Json body{{"driveIds", json::stringArray(driveIds)}};
    ApiRequest request = ApiRequest::post(endpoint().syncDrives()).body(std::move(body));
    co_await callWithoutResult(std::move(request));
    co_return true;
}

QCoro::Task<models::SlackExchangeCodeResponse> ConnectApi::exchangeSlackCode(QString code, QString redirectUri)
{
    json::Json body{{"code", code.toStdString()}, {"redirectUri", redirectUri.toStdString()}};
    ApiRequest request = ApiRequest::post(endpoint().slackExchangeCode()).body(std::move(body));
    co_return co_await call(std::move(request), &models::slackExchangeCodeResponseFromJson);
}

QCoro::Task<models::SlackChannelsResponse> ConnectApi::slackChannels()
{
    ApiRequest request = ApiRequest::get(endpoint().slackChannels());
    co_return co_await call(std::move(request), &models::slackChannelsResponseFromJson);
}

QCoro::Task<models::SlackSyncSettingsResponse> ConnectApi::slackSyncSettings()
{
    ApiRequest request = ApiRequest::get(endpoint().slackSyncSettings());
    co_return co_await call(std::move(request), &models::slackSyncSettingsResponseFromJson);
}

QCoro::Task<models::SlackSyncSettingsUpdateResponse> ConnectApi::updateSlackSyncSettings(QStringList channelIds)
{
    json::Json body{{"channels", json::stringArray(channelIds)}};
    ApiRequest request = ApiRequest::post(endpoint().slackSyncSettings()).body(std::move(body));
    co_return co_await call(std::move(request), &models::slackSyncSettingsUpdateResponseFromJson);
}

} // namespace kestrum::api
