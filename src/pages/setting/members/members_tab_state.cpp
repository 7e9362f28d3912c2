/*
 * Fills in what the shared members page leaves to the handheld layout: the tab strip, the
 * questions before a change and the toasts after it. The base's membersChanged rebuilds the strip,
 * so the waiting count in its last label follows the member state, and changeEnded ends in one
 * toast. A question reaches confirm together with its follow-up, which goes on to the dialog.
 * Without a container the strip is still filled, but nothing is asked or told.
 */
#include "pages/setting/members/members_tab_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QVariantMap>

namespace kestrum {

namespace {
constexpr MembersPageState::Look kHandheldMembersLook{.topBorderOnFirst = false, .tellsLoadFailure = true};
} // namespace

MembersTabState::MembersTabState(QObject *parent)
    : MembersPageState(kHandheldMembersLook, parent)
    , m_tabs(std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "value", "label"}))
{
    connect(this, &MembersPageState::changeEnded, this, &MembersTabState::tell);
    connect(this, &MembersPageState::membersChanged, this, &MembersTabState::refreshTabs);
    // No signal has come yet, so the first rows are put in by hand.
    refreshTabs();
}

MembersTabState::MembersTabState(core::Container &container)
    : MembersPageState(kHandheldMembersLook, container)
    , m_tabs(std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "value", "label"}))
{
    connect(this, &MembersPageState::changeEnded, this, &MembersTabState::tell);
    connect(this, &MembersPageState::membersChanged, this, &MembersTabState::refreshTabs);
    // The connections stand before this call, so a signal that started() emits already finds its
    // receivers. The refresh after it fills the strip even when none was emitted.
    started();
    refreshTabs();
}

// Defined here because the header only forward-declares KeyedRowListModel, and the unique_ptr
// needs the full type to delete it.
MembersTabState::~MembersTabState() = default;

QString MembersTabState::waitingLabel() const
{
    // With no members provider the count is 0, which picks the label without a number; a count of
    // 3 picks the other text and passes it the 3.
    const int waiting = members() ? members()->state().waitingCount : 0;
    const S &s = S::current();
    return waiting == 0 ? s.tab_awaiting_access() : s.tab_awaiting_access_with_count(waiting);
}

QAbstractItemModel *MembersTabState::tabEntries() const
{
    return m_tabs.get();
}

void MembersTabState::refreshTabs()
{
    const S &s = S::current();
    // The key comes from the tab alone, so a new count or language changes just the label: Waiting
    // keeps the key "2" and the value 2.
    const auto entry = [](MemberTabType tab, const QString &label) {
        return QVariantMap{{QStringLiteral("key"), QString::number(int(tab))},
                           {QStringLiteral("value"), int(tab)},
                           {QStringLiteral("label"), label}};
    };
    m_tabs->show({entry(MemberTab::All, s.tab_all_members()), entry(MemberTab::Active, s.tab_active_members()),
                  entry(MemberTab::Waiting, waitingLabel())});
}

// Nothing here calls `proceed`: it is moved into the dialog. Without a container it is dropped,
// and the change does not go ahead.
void MembersTabState::confirm(MemberQuestion question, const models::MembersResponse &member, std::function<void()> proceed)
{
    Q_UNUSED(member)
    if (!container())
        return;
    const S &s = S::current();
    DialogHost &dialogs = container()->get<DialogHost>();
    switch (question) {
    case MemberQuestion::Removal: {
        // A blank line sets the question apart from the note on files. The three parts of that
        // note are joined with nothing between them, so any space must be in the texts themselves.
        const QString message = s.setting_members_dialog_remove_member_message() + QStringLiteral("\n\n")
                                + s.setting_members_dialog_remove_files_1() + s.setting_members_dialog_remove_files_2()
                                + s.setting_members_dialog_remove_files_3();
        dialogs.showDeleteConfirmation(s.dialog_remove_member_title(), message, s.button_remove(), std::move(proceed), {});
        return;
    }
    case MemberQuestion::Cancellation:
        dialogs.showDeleteConfirmation(s.dialog_cancel_invitation_title(), s.dialog_cancel_invitation_message(),
                                       s.button_remove(), std::move(proceed), {});
        return;
    case MemberQuestion::OwnDowngrade:
        dialogs.showDeleteConfirmation(s.dialog_change_role_title(UserRoleX::getLabel(UserRole::member)),
                                       s.setting_members_popup_change_role_message(), s.button_downgrade(),
                                       std::move(proceed), {});
        return;
    }
}

void MembersTabState::tell(const MemberChange &change)
{
    if (!container())
        return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    const S &s = S::current();
    // Checked before the kind, so every failed change gets the same text.
    if (!change.succeeded) {
        toasts.showError(s.setting_members_toast_change_failed());
        return;
    }
    switch (change.kind) {
    case MemberChange::Kind::Role:
        toasts.showSuccess(s.setting_members_toast_role_updated());
        return;
    case MemberChange::Kind::Ai:
        toasts.showSuccess(change.usingAi ? s.setting_members_toast_ai_access_enabled()
                                          : s.setting_members_toast_ai_access_disabled());
        return;
    case MemberChange::Kind::Removal:
        toasts.showSuccess(s.setting_members_toast_member_removed());
        return;
    case MemberChange::Kind::Cancellation:
        toasts.showSuccess(s.setting_members_toast_invitation_canceled());
        return;
    case MemberChange::Kind::Invitation:
        toasts.showSuccess(s.setting_members_toast_invitation_sent());
        return;
    }
}

} // namespace kestrum
