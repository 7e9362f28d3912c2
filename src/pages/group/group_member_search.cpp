#include "pages/group/group_member_search.h"

#include <algorithm>

namespace kestrum::group_member_search {

QString initialOf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

QVariantMap resultRow(const models::MembersResponse &member)
{
    const QString id = member.id.value_or(QString());
    const QString name = member.name.value_or(QString());
    return {{QStringLiteral("key"), id},
            {QStringLiteral("memberId"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("email"), member.email.value_or(QString())},
            {QStringLiteral("initial"), initialOf(name)},
            {QStringLiteral("avatar"), member.avatar.value_or(QString())}};
}

int dropdownHeight(bool searching, int results)
{
    if (searching)
        return 160;
    if (results == 0)
        return 80;
    return std::clamp(results * 60, 80, 240);
}

} // namespace kestrum::group_member_search
