/*
 * Narrows a workspace's members down to possible new owners and shows members as rows with a pick
 * mark. eligible() is a plain filter that leaves the model alone, and setCandidates() takes its
 * members unfiltered, so a caller has to run the filter first. After that setPicked() moves the
 * mark and find() returns the member behind an id. Rows are told apart by member id, and an empty
 * id never counts as a match.
 */
#include "pages/setting/general/owner_candidate_list_model.h"

#include "generated/l10n.h"

namespace kestrum {

OwnerCandidateListModel::OwnerCandidateListModel(QObject *parent)
    : core::ListModel<OwnerCandidate>(core::Scope::Workspace, parent)
{
}

QList<models::MembersResponse> OwnerCandidateListModel::eligible(const QList<models::MembersResponse> &members,
                                                                 const QString &selfId)
{
    QList<models::MembersResponse> kept;
    for (const models::MembersResponse &member : members) {
        // Trimmed here and compared in any case below, so " Owner " is left out too; a missing
        // role becomes empty text and does not rule the member out.
        const QString role = member.userRole.value_or(QString()).trimmed();
        const QString id = member.id.value_or(QString());
        if (role.compare(QLatin1String("owner"), Qt::CaseInsensitive) == 0)
            continue;
        // A member without an id could be neither picked nor found again.
        if (id.isEmpty() || id == selfId)
            continue;
        if (member.isInvitee() || member.isPending() || member.temporary())
            continue;
        kept.append(member);
    }
    return kept;
}

QString OwnerCandidateListModel::roleText(const std::optional<QString> &role)
{
    // Only the first letter changes, with no trimming or translation: "admin" gives "Admin", and
    // "ADMIN" stays as it is.
    const QString text = role.value_or(QString());
    return text.isEmpty() ? QString() : text.left(1).toUpper() + text.mid(1);
}

QString OwnerCandidateListModel::shownName(const models::MembersResponse &member)
{
    if (const QString name = member.name.value_or(QString()); !name.isEmpty())
        return name;
    if (const QString email = member.email.value_or(QString()); !email.isEmpty())
        return email;
    return S::current().label_member();
}

QString OwnerCandidateListModel::roleLabel(const std::optional<QString> &role)
{
    const S &s = S::current();
    // " ADMIN " becomes "admin" and gets the admin label.
    const QString text = role.value_or(QString()).trimmed().toLower();
    if (text == u"owner")
        return s.user_role_owner();
    if (text == u"admin")
        return s.user_role_admin();
    return s.user_role_member();
}

void OwnerCandidateListModel::setCandidates(const QList<models::MembersResponse> &members, const QString &pickedId)
{
    QList<OwnerCandidate> rows;
    rows.reserve(members.size());
    // Without the empty check, an empty `pickedId` would mark every member that has no id, since a
    // missing id also reads as empty text.
    for (const models::MembersResponse &member : members)
        rows.append({member, !pickedId.isEmpty() && member.id.value_or(QString()) == pickedId});
    setRows(std::move(rows));
}

void OwnerCandidateListModel::setPicked(const QString &id)
{
    // A copy is changed and handed to applyRows with the member id as each row's key. An empty
    // `id` clears the mark from all rows.
    QList<OwnerCandidate> next = rows();
    for (OwnerCandidate &row : next)
        row.picked = !id.isEmpty() && row.member.id.value_or(QString()) == id;
    applyRows(std::move(next), [](const OwnerCandidate &row) { return row.member.id.value_or(QString()); });
}

std::optional<models::MembersResponse> OwnerCandidateListModel::find(const QString &id) const
{
    for (const OwnerCandidate &row : rows()) {
        if (!id.isEmpty() && row.member.id.value_or(QString()) == id)
            return row.member;
    }
    return std::nullopt;
}

QHash<int, QByteArray> OwnerCandidateListModel::roleNames() const
{
    return {{MemberRole, "member"}, {IdRole, "memberId"},     {NameRole, "name"},
            {EmailRole, "email"},   {RoleTextRole, "roleText"}, {PickedRole, "picked"},
            {ShownNameRole, "shownName"}, {RoleLabelRole, "roleLabel"}};
}

QVariant OwnerCandidateListModel::roleData(const OwnerCandidate &row, int role) const
{
    switch (role) {
    case MemberRole:
        return QVariant::fromValue(row.member);
    case IdRole:
        return row.member.id.value_or(QString());
    case NameRole:
        return row.member.name.value_or(QString());
    case EmailRole:
        return row.member.email.value_or(QString());
    case RoleTextRole:
        return roleText(row.member.userRole);
    case PickedRole:
        return row.picked;
    case ShownNameRole:
        return shownName(row.member);
    case RoleLabelRole:
        return roleLabel(row.member.userRole);
    default:
        return QVariant();
    }
}

} // namespace kestrum
