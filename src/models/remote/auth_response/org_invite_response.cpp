#include "models/remote/auth_response/org_invite_response.h"

#include "core/json_record.h"


namespace kestrum::models {

KESTRUM_JSON_FIELDS(OrgInviteResponse,
    field("id", &Self::id),
    field("logo", &Self::logo),
    field("name", &Self::name),
    field("description", &Self::description),
    field("domain", &Self::domain),
    field("slug", &Self::slug),
    field("status", &Self::status),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("userRole", &Self::userRole),
    field("canUpdateOrg", &Self::canUpdateOrg),
    field("totalMember", &Self::totalMember))

OrgInviteResponse OrgInviteResponse::getDefault()
{
    return {.id = QString(),
            .logo = QString(),
            .name = QString(),
            .description = QString(),
            .domain = QString(),
            .slug = QString()};
}

QString OrgInviteResponse::memberCount() const
{
    if (!totalMember)
        return QString();
    // The same English label in every interface language.
    return *totalMember == 1 ? QStringLiteral("1 member") : QStringLiteral("%1 members").arg(*totalMember);
}

QString OrgInviteResponse::avatarText() const
{
    if (!name || name->isEmpty())
        return QString();
    // The first character, kept whole when it lies outside the basic plane.
    const bool pair = name->size() > 1 && name->at(0).isHighSurrogate() && name->at(1).isLowSurrogate();
    return name->left(pair ? 2 : 1).toUpper();
}

OrgInviteResponse orgInviteResponseFromJson(const json::BodyText &text)
{
    return json::decodeBody<OrgInviteResponse>(text);
}

QString orgInviteResponseToJson(const OrgInviteResponse &workspace)
{
    return json::encodeText(workspace);
}

} // namespace kestrum::models
