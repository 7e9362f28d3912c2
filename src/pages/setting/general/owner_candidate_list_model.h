#pragma once

// The members an owner may hand a workspace to before leaving it, as the
// change-owner step of the delete-or-leave dialog lists them; one of them
// is marked as the pending choice.

#include "core/list_model.h"
#include "models/remote/member_response/members_response.h"

#include <qqmlintegration.h>

namespace kestrum {

struct OwnerCandidate {
    models::MembersResponse member;
    bool picked = false;

    bool operator==(const OwnerCandidate &) const = default;
};

class OwnerCandidateListModel : public core::ListModel<OwnerCandidate> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the danger zone")
public:
    enum Role {
        MemberRole = Qt::UserRole + 1,
        IdRole,
        NameRole,
        EmailRole,
        RoleTextRole,
        PickedRole,
        ShownNameRole,
        RoleLabelRole
    };

    explicit OwnerCandidateListModel(QObject *parent = nullptr);

    // Who may take over: joined members (no open invitation, not pending,
    // not a placeholder) other than an owner and other than `selfId`, in
    // the order given.
    static QList<models::MembersResponse> eligible(const QList<models::MembersResponse> &members, const QString &selfId);
    // The role as the row shows it: first letter in upper case.
    static QString roleText(const std::optional<QString> &role);
    // The account deletion's rows: the name, else the e-mail address, else
    // "Member"; the role's label in the interface language, "Member" for
    // an empty or unknown role.
    static QString shownName(const models::MembersResponse &member);
    static QString roleLabel(const std::optional<QString> &role);

    void setCandidates(const QList<models::MembersResponse> &members, const QString &pickedId);
    void setPicked(const QString &id);
    std::optional<models::MembersResponse> find(const QString &id) const;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const OwnerCandidate &row, int role) const override;
};

} // namespace kestrum
