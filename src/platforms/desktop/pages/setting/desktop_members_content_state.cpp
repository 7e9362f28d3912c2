/*
 * Gives the shared members page its desktop questions and toasts. A change that needs consent
 * comes in through confirm, which hands its continuation to a dialog or runs it at once; when a
 * change has ended, the changeEnded signal brings the outcome to tell, which picks the toast. Both
 * do nothing without a container, since the dialog host and the toast helper come from it.
 */
#include "platforms/desktop/pages/setting/desktop_members_content_state.h"

#include "core/container.h"
#include "pages/setting/members/add_members_notifier.h"
#include "pages/setting/members/members_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace {
constexpr MembersPageState::Look kDesktopMembersLook{.topBorderOnFirst = true, .tellsLoadFailure = false, .loadsOnOpen = true};
} // namespace

DesktopMembersContentState::DesktopMembersContentState(QObject *parent)
    : MembersPageState(kDesktopMembersLook, parent)
{
    // Both constructors make this connection, but only the one given a container calls started()
    // itself.
    connect(this, &MembersPageState::changeEnded, this, &DesktopMembersContentState::tell);
}

DesktopMembersContentState::DesktopMembersContentState(core::Container &container)
    : MembersPageState(kDesktopMembersLook, container)
{
    // Connected before started(), so a change that ends while the page starts is still told.
    connect(this, &MembersPageState::changeEnded, this, &DesktopMembersContentState::tell);
    started();
}

// The change happens only if proceed runs. It is moved into the dialog for a removal or a
// downgrade, called directly for a cancellation, and dropped when there is no container.
void DesktopMembersContentState::confirm(MemberQuestion question, const models::MembersResponse &member,
                                         std::function<void()> proceed)
{
    if (!container())
        return;
    DialogHost &dialogs = container()->get<DialogHost>();
    switch (question) {
    case MemberQuestion::Removal: {
        // A member without a name is called "this user", so the sentence below still reads whole.
        const QString name = member.name ? *member.name : QStringLiteral("this user");
        dialogs.showDeleteConfirmation(
            QStringLiteral("Remove member"),
            QStringLiteral("Are you sure you want to remove %1 from the workspace? If this member owns any files, their "
                           "ownership will be transferred to the workspace owner.")
                .arg(name),
            QStringLiteral("Remove"), std::move(proceed), {});
        return;
    }
    case MemberQuestion::Cancellation:
        // The desktop cancels an invitation without asking.
        proceed();
        return;
    case MemberQuestion::OwnDowngrade:
        // The label is that of the member role whatever the member argument holds, as this
        // question covers only stepping down to it.
        dialogs.showDeleteConfirmation(
            QStringLiteral("Are you sure you want to change your \nrole to %1?").arg(UserRoleX::getLabel(UserRole::member)),
            QStringLiteral("To become an Admin again, another \nAdmin will need to update your role"),
            QStringLiteral("Downgrade"), std::move(proceed), {});
        return;
    }
}

void DesktopMembersContentState::tell(const MemberChange &change)
{
    if (!container())
        return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    // Tested before succeeded, because an unknown role has its own message even when the change
    // did not succeed.
    if (change.unknownRole) {
        toasts.showError(AddMembersNotifier::unknownRoleMessage(change.label));
        return;
    }
    // A refused change shows the row as it was, and nothing else.
    if (!change.succeeded)
        return;
    // Reached only by changes that succeeded. There is no default, so a compiler that checks enum
    // switches can point out a new kind that has no toast.
    switch (change.kind) {
    case MemberChange::Kind::Role:
        toasts.showSuccess(QStringLiteral("Role has been updated"));
        return;
    case MemberChange::Kind::Removal:
        toasts.showSuccess(QStringLiteral("The member has been removed"));
        return;
    case MemberChange::Kind::Cancellation:
        toasts.showSuccess(QStringLiteral("Invitation has been canceled"));
        return;
    case MemberChange::Kind::Invitation:
        toasts.showSuccess(QStringLiteral("Send a workspace invitation link by email"));
        return;
    case MemberChange::Kind::Ai:
        return; // the switch itself shows it
    }
}

} // namespace kestrum
