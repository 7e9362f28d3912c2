/*
 * Takes a new account from the ticked age box to home. toggle() and confirm() work on the same two
 * flags: the tick opens the way for a press, and the busy flag, set before runConfirm() starts,
 * makes both return early while it runs. The coroutine then picks a workspace, saves it, announces
 * the close and navigates, in that order.
 */
#include "pages/auth/sign_in/confirm_age_sheet_state.h"

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

ConfirmAgeSheetState::ConfirmAgeSheetState(core::Container &container, QList<models::OrgInviteResponse> workspaces,
                                           QObject *parent)
    : QObject(parent)
    , core::ScopedState(this, core::Scope::App)
    , m_container(container)
    , m_workspaces(std::move(workspaces))
{
}

void ConfirmAgeSheetState::toggle()
{
    if (m_busy)
        return;
    m_confirmed = !m_confirmed;
    Q_EMIT changed();
}

void ConfirmAgeSheetState::confirm()
{
    if (!m_confirmed || m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    run(runConfirm(), [] {});
}

QCoro::Task<void> ConfirmAgeSheetState::runConfirm()
{
    // Held in the coroutine's frame, so the navigation after closed() reads no member of this
    // object.
    core::Container &container = m_container;
    if (!m_workspaces.isEmpty()) {
        models::OrgInviteResponse chosen = m_workspaces.first();
        WorkspaceListModel &list = container.get<WorkspaceListModel>();
        // A failed load keeps the rows the list already had.
        const bool listed = co_await guarded(list.getWorkspaces());
        if (!listed)
            co_return;
        // The list's entry with the same id replaces the copy given to the constructor; without a
        // match that copy is saved.
        for (const models::OrgInviteResponse &entry : list.ownWorkspaces()) {
            if (entry.id == chosen.id) {
                chosen = entry;
                break;
            }
        }
        container.get<CacheAuth>().saveOriginalWorkspace(chosen);
        // The settings, the sidebar and the shell show the new workspace.
        container.get<GeneralSettingProvider>().syncWorkspaceFromCache();
    }
    m_busy = false;
    Q_EMIT changed();
    Q_EMIT closed();
    container.get<AppRoute>().navigateWithFade(AppRoute::kHome, QVariantMap());
}

} // namespace kestrum
