#pragma once

// The sign-in result: the access token, the signed-in user and the user's
// workspaces. The sign-in store keeps it as JSON text; the text it stores is
// written by verifyEmailResponseToStoredJson, which never contains the
// access token (the token lives in the secret store only).

#include "core/json_record_fwd.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/token_response.h"
#include "models/remote/user_response.h"

#include <QList>

#include <optional>

namespace kestrum::models {

struct VerifyEmailResponseData {
    std::optional<TokenResponse> token;
    std::optional<bool> newUser; // the account was created by this sign-in
    std::optional<UserResponse> user;
    QList<OrgInviteResponse> orgs; // workspaces the user belongs to
    QList<OrgInviteResponse> orgsInvite; // workspaces the user is invited to
    KESTRUM_JSON_RECORD(VerifyEmailResponseData)
};

struct VerifyEmailResponse {
    std::optional<VerifyEmailResponseData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(VerifyEmailResponse)

    // Nobody signed in: no data, no status.
    static VerifyEmailResponse getDefault();

    // The bearer token, or the empty text when the result holds none.
    QString accessToken() const;
    // A copy whose token carries `token`; a result without data stays as it is.
    VerifyEmailResponse withAccessToken(const QString &token) const;
};

// Decodes a sign-in answer or the stored sign-in text.
VerifyEmailResponse verifyEmailResponseFromJson(const json::BodyText &text);
// The full JSON text of a sign-in result, token included.
QString verifyEmailResponseToJson(const VerifyEmailResponse &response);
// The text the sign-in store keeps: verifyEmailResponseToJson with the value
// of "accessToken" written as null. Reading it back gives the same record
// without its access token.
QString verifyEmailResponseToStoredJson(const VerifyEmailResponse &response);

} // namespace kestrum::models
