/*
 * Builds canned sign-in and workspace records by writing JSON and running it through the models'
 * own parsers, so a test gets what parsing yields instead of fields set by hand.
 */
#include "harness/sign_in_fixtures.h"

#include "core/json.h"

namespace kestrum::testing {

models::VerifyEmailResponse signInRecord(const QString &token, const QString &email, const QString &userId)
{
    json::Json body = {
        {"data",
         {{"token", {{"expiresIn", 3600}, {"accessToken", token.toStdString()}}},
          {"newUser", false},
          {"user", {{"id", userId.toStdString()}, {"email", email.toStdString()}, {"name", "민아 Park"}, {"status", "active"}}},
          {"orgs", json::Json::array({{{"id", "org-1"}, {"name", "Orbit Labs"}, {"userRole", "owner"}}})},
          {"orgsInvite", json::Json::array()}}},
        {"status", true}};
    return models::verifyEmailResponseFromJson(QString::fromStdString(body.dump()));
}

models::OrgInviteResponse workspaceRecord(const std::optional<QString> &id, const QString &name)
{
    json::Json body = {{"name", name.toStdString()}, {"userRole", "owner"}, {"totalMember", 3}};
    // Without an id the key is absent, not null or empty; an id that is present but empty is still
    // written, as an empty string.
    if (id)
        body["id"] = id->toStdString();
    return models::orgInviteResponseFromJson(QString::fromStdString(body.dump()));
}

} // namespace kestrum::testing
