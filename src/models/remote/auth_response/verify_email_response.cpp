#include "models/remote/auth_response/verify_email_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(VerifyEmailResponseData,
    field("token", &Self::token),
    field("newUser", &Self::newUser),
    field("user", &Self::user),
    field("orgs", &Self::orgs),
    field("orgsInvite", &Self::orgsInvite))

KESTRUM_JSON_FIELDS(VerifyEmailResponse,
    field("data", &Self::data),
    field("status", &Self::status))

VerifyEmailResponse VerifyEmailResponse::getDefault()
{
    return {};
}

QString VerifyEmailResponse::accessToken() const
{
    if (!data || !data->token)
        return QString();
    return data->token->accessToken.value_or(QString());
}

VerifyEmailResponse VerifyEmailResponse::withAccessToken(const QString &token) const
{
    VerifyEmailResponse copy = *this;
    if (copy.data) {
        TokenResponse carried = copy.data->token.value_or(TokenResponse());
        carried.accessToken = token;
        copy.data->token = carried;
    }
    return copy;
}

VerifyEmailResponse verifyEmailResponseFromJson(const json::BodyText &text)
{
    return json::decodeBody<VerifyEmailResponse>(text);
}

QString verifyEmailResponseToJson(const VerifyEmailResponse &response)
{
    return json::encodeText(response);
}

QString verifyEmailResponseToStoredJson(const VerifyEmailResponse &response)
{
    VerifyEmailResponse stored = response;
    if (stored.data && stored.data->token)
        stored.data->token->accessToken.reset();
    return json::encodeText(stored);
}

} // namespace kestrum::models
