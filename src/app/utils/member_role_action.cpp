/*
 * Pairs role menu entries with localized labels, and service role names with entries. The two
 * directions are not inverses: labels come from the label set passed in, while parsing compares
 * with fixed English words.
 */
#include "app/utils/member_role_action.h"

#include "generated/l10n.h"

namespace kestrum {

MemberRoleLabels MemberRoleLabels::current()
{
    const S &s = S::current();
    // Filled by position in the order the fields are declared; all four are QString, so a swapped
    // pair would still compile.
    return MemberRoleLabels{s.user_role_owner(), s.user_role_admin(), s.user_role_member(), s.member_row_remove()};
}

QString MemberRoleActionX::getLabel(MemberRoleAction action, const MemberRoleLabels &labels)
{
    switch (action) {
    case MemberRoleAction::owner:
        return labels.owner;
    case MemberRoleAction::admin:
        return labels.admin;
    case MemberRoleAction::member:
        return labels.member;
    case MemberRoleAction::remove:
        return labels.remove;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return QString();
}

QStringList MemberRoleActionX::allNoOwner(const MemberRoleLabels &labels)
{
    return {labels.admin, labels.member, labels.remove};
}

QStringList MemberRoleActionX::allNoOwnerNoRemove(const MemberRoleLabels &labels)
{
    return {labels.admin, labels.member};
}

std::optional<MemberRoleAction> MemberRoleActionX::fromLabel(const std::optional<QString> &label)
{
    // No text becomes the empty text, which matches no name below.
    const QString name = label.value_or(QString()).trimmed().toLower();
    if (name == QLatin1String("owner"))
        return MemberRoleAction::owner;
    if (name == QLatin1String("admin"))
        return MemberRoleAction::admin;
    if (name == QLatin1String("member"))
        return MemberRoleAction::member;
    if (name == QLatin1String("remove"))
        return MemberRoleAction::remove;
    return std::nullopt;
}

} // namespace kestrum
