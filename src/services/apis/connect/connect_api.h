#pragma once

#include "models/remote/connect/list_connector_response.h"
#include "services/apis/api.h"

namespace kestrum::api {

// The workspace's connectors (Slack, Gmail, Google Drive) and their state.
class ConnectApi : public Api {
public:
    using Api::Api;

    // Every connector of the current workspace, connected or not, in the
    // service's order.
    QCoro::Task<models::ListConnectorResponse> getListConnector();
};

} // namespace kestrum::api
