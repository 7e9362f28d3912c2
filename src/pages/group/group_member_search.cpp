/*
 * Turns a workspace member into the row map the group dialogs show, with absent fields as empty
 * strings.
 */
#include "pages/group/group_member_search.h"

namespace kestrum::group_member_search {

QString initialOf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

QVariantMap resultRow(const models::MembersResponse &member)
{
    const QString id = member.id.value_or(QString());
    const QString name = member.name.value_or(QString());
    // `key` and `memberId` carry the same id, and a member without a name gets the initial "U".
    return {{QStringLiteral("key"), id},
            {QStringLiteral("memberId"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("email"), member.email.value_or(QString())},
            {QStringLiteral("initial"), initialOf(name)},
            {QStringLiteral("avatar"), member.avatar.value_or(QString())}};
}

} // namespace kestrum::group_member_search
