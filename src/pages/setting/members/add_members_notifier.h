#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/role_response/list_roles_response.h"
#include "models/remote/user_response.h"
#include "services/apis/members/members_api.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// One person about to be invited.
struct InviteItem {
    // The address as entered, trimmed: the entry's key.
    QString email;
    // The account the service found for it, if any.
    std::optional<models::UserResponse> user;
    bool usingAi = false;
    // The chosen role as its English label ("Admin", "Member").
    QString roleLabel = QStringLiteral("Member");
    // Why the entry was not sent with the others ("" when nothing is wrong).
    QString problem;

    bool operator==(const InviteItem &) const = default;
};

struct AddMembersState {
    QList<InviteItem> items;
    QList<models::RoleListResponse> roles;
    bool isSubmitting = false;
    bool isVerifying = false;

    static AddMembersState getDefault() { return {}; }
    bool operator==(const AddMembersState &) const = default;
};

// How an address check ended.
enum class VerifyResult { success, alreadyMember, alreadyInvited, alreadyInList, invalid, error };

// The list of people about to be invited to the current workspace, for the
// invite screens of both layouts: addresses are checked with the service,
// listed with a role and AI access, and sent as one request. It shows no
// text of its own; outcomes come back as results.
//
// Workspace state: a switch or a sign-out empties it.
#ifdef Q_MOC_RUN
class AddMembersNotifier : public kestrum::core::NotifierBase {
#else
class AddMembersNotifier : public core::Notifier<AddMembersState> {
#endif
    Q_OBJECT
public:
    explicit AddMembersNotifier(core::Container &container);

    // The workspace's roles; none after a failure.
    QCoro::Task<void> loadRoles();
    // Back to an empty list; remembered checks are forgotten.
    void reset();
    // Checks an address without listing it; a found account is remembered
    // for addEmailToList.
    QCoro::Task<VerifyResult> verifyEmailOnly(QString email);
    // Checks an address and lists it when it may be invited.
    QCoro::Task<VerifyResult> verifyAndAddEmail(QString email);
    // Lists an address checked before by verifyEmailOnly.
    void addEmailToList(const QString &email);
    void removeEmail(const QString &email);
    // A label of either interface language is kept as its English name.
    void updateRoleLabel(const QString &email, const QString &label);
    void updateUsingAi(const QString &email, bool usingAi);

    // Sends the listed invitations in one request and answers the addresses
    // invited. An entry whose role matches none of the workspace's roles is
    // not sent: it stays in the list with its problem and is not among the
    // addresses answered. Nothing sent: an empty answer.
    QCoro::Task<QStringList> submitInvites();

    // The message of an entry whose role matches no role of the workspace.
    static QString unknownRoleMessage(const QString &roleLabel);

private:
    struct Check {
        VerifyResult result = VerifyResult::error;
        std::optional<models::UserResponse> user;
    };
    QCoro::Task<Check> askService(QString email);
    bool isListed(const QString &email) const;
    static InviteItem newItem(const QString &email, std::optional<models::UserResponse> user);

    core::Container &m_container;
    api::MembersApi m_api;
    QHash<QString, std::optional<models::UserResponse>> m_verifiedUsers;
};

} // namespace kestrum
