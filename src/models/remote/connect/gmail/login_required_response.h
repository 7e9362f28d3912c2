#pragma once

// Renewing the Gmail connector's sign-in: the request body and the answer.

#include "core/json_record_fwd.h"
#include "models/remote/success_response.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// Both keys always. `token` is a Google access token: never log it.
struct LoginRequiredRequest {
    QString token;
    QString providerType = QStringLiteral("gmail");
    KESTRUM_JSON_RECORD(LoginRequiredRequest)
};

using LoginRequiredData = SuccessResponse;

struct LoginRequiredResponse {
    std::optional<LoginRequiredData> data;
    std::optional<bool> status;
    std::optional<QString> message;
    KESTRUM_JSON_RECORD(LoginRequiredResponse)

    // The re-login is done only when the answer's data says success is true.
    bool isDone() const { return data && data->success.value_or(false); }
};

LoginRequiredResponse loginRequiredResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
