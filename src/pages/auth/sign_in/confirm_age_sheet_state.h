#pragma once

#include "core/scoped_state.h"
#include "models/remote/auth_response/org_invite_response.h"

#include <QList>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

namespace core {
class Container;
}

// The age confirmation a new account passes before entering: a tick box and
// Confirm. Confirm makes the new account's first workspace (as the
// service's own list has it, when it is there) the current workspace,
// shows it in the workspace settings and opens home. A second press while the first one works does nothing.
// It lives with the code screen; nothing resets it.
class ConfirmAgeSheetState : public QObject, public core::ScopedState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the code screen")
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The red line under the box: shown while the box is not ticked.
    Q_PROPERTY(bool showsError READ showsError NOTIFY changed)

public:
    ConfirmAgeSheetState(core::Container &container, QList<models::OrgInviteResponse> workspaces,
                         QObject *parent = nullptr);

    bool confirmed() const { return m_confirmed; }
    bool busy() const { return m_busy; }
    bool showsError() const { return !m_confirmed; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // Confirm finished: the workspace is saved and home is opening.
    void closed();
    // Confirm failed: the text for the view.
    void failed(const QString &message);

protected:
    void resetState() override {}
    void reportFailure(const QString &message) override { Q_EMIT failed(message); }

private:
    QCoro::Task<void> runConfirm();

    core::Container &m_container;
    QList<models::OrgInviteResponse> m_workspaces;
    bool m_confirmed = false;
    bool m_busy = false;
};

} // namespace kestrum
