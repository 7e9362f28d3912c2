#pragma once

#include "app/routes/app_route.h"
#include "app/state/in_app_provider.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/auth/join_workspace/providers/join_workspace_provider.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/auth/join_workspace/providers/workspace_switch_state.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

template <class Model>
void WorkspaceSwitchState<Model>::setBusy(bool busy)
{
    this->update([busy](Model &next) { next.busy = busy; });
}

template <class Model>
void WorkspaceSwitchState<Model>::reopenHome()
{
    core::Container &c = *this->container();
    c.get<GeneralSettingProvider>().syncWorkspaceFromCache();
    c.get<InAppProvider>().setIsFirstTimeOpenApp(true);
    // Closing may delete this view's state: nothing of it is touched after.
    requestClose();
    c.get<AppRoute>().navigateWithFade(AppRoute::kHome);
}

template <class Model>
QCoro::Task<void> WorkspaceSwitchState<Model>::chooseWorkspace(int row)
{
    if (!this->container() || this->state().busy)
        co_return;
    const auto &list = this->container()->template get<WorkspaceListModel>();
    if (row < 0 || row >= list.rowCount())
        co_return;
    const WorkspaceRow chosen = list.rows().at(row);
    auto &joining = this->container()->template get<JoinWorkspaceProvider>();
    if (!chosen.invited) {
        // The same workspace is saved again without a switch; another
        // identifier switches it, and every workspace list starts again.
        // Its members and detail load while "/home" opens.
        joining.startEnter(chosen.entry);
        reopenHome();
        co_return;
    }
    setBusy(true);
    const auto joined = co_await this->guarded(joining.acceptInvitation(chosen.entry));
    if (!joined)
        co_return;
    setBusy(false);
    if (!*joined) {
        // Told through the joining state's failure.
        afterFailedJoin();
        co_return;
    }
    this->container()->template get<ToastHelper>().showSuccess(S::current().toast_join_workspace_success());
    reopenHome();
}

template <class Model>
QCoro::Task<void> WorkspaceSwitchState<Model>::create()
{
    if (!this->container() || this->state().busy)
        co_return;
    setBusy(true);
    const auto created = co_await this->guarded(this->container()->template get<JoinWorkspaceProvider>().create());
    if (!created)
        co_return;
    setBusy(false);
    if (!*created)
        co_return; // a failure was told; the view stays open
    this->container()->template get<ToastHelper>().showSuccess(S::current().toast_create_workspace_success());
    reopenHome();
}

} // namespace kestrum
