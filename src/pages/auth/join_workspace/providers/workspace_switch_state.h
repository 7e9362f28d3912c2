#pragma once

#include "core/notifier.h"

#include <QCoroTask>

namespace kestrum {

// What the handheld workspace sheet and the desktop workspace popup both do
// with a row of the workspace list or the create button: an own workspace
// is entered, an invitation joined first, a new workspace created; then the
// sheet or popup closes and "/home" opens anew on the workspace now current.
// `Model` has the flag `busy`, set while a join or a creation is under way.
// The definitions are in workspace_switch_state_impl.h, which only the two
// states' sources include.
template <class Model>
class WorkspaceSwitchState : public core::Notifier<Model> {
public:
    using core::Notifier<Model>::Notifier;

    // Switches to the workspace of row `row`; an invitation is joined first.
    QCoro::Task<void> chooseWorkspace(int row);
    QCoro::Task<void> create();

protected:
    // The sheet or popup is to close (and may be deleted by it).
    virtual void requestClose() = 0;
    void setBusy(bool busy);
    // The new workspace is in: the view closes and "/home" opens anew.
    void reopenHome();
    // A join failed (and was told): the sheet stays as it is; the desktop
    // popup closes and "/home" opens anew on the workspace still current.
    virtual void afterFailedJoin() {}
};

} // namespace kestrum
