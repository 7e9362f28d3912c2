#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_state.h"

#include <QObject>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The one channel through which desktop screens change the main frame's
// destination or ask another destination to open something. Each operation
// replaces the state exactly once; the receiving screen calls the matching
// clear operation once it has acted. The two counters only grow.
//
// Workspace state: a workspace switch keeps the destination shown and the
// requests, but forgets the conversation, canvas and folder asked for, so
// none of the previous workspace is opened in the next one. Where a person
// was is that person's own: a sign-out brings the next one to the home with
// no request waiting.
class DesktopNavigationProvider : public core::Notifier<DesktopNavigationState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(DesktopNavigationProvider)
    Q_PROPERTY(kestrum::DesktopNavigationState state READ state NOTIFY stateChanged)
public:
    // Files or an address another program shares bring the home to the
    // front, where they wait in the prompt.
    explicit DesktopNavigationProvider(core::Container &container);

    Q_INVOKABLE void navigateTo(int destination);
    // An empty or absent id keeps the one held.
    void navigateToChat(const std::optional<QString> &conversationId = std::nullopt);
    void navigateToCanvas(const std::optional<QString> &canvasId);
    // Without an id the selection is emptied; the destination stays.
    void selectCanvas(const std::optional<QString> &canvasId = std::nullopt);
    Q_INVOKABLE void navigateToDrive() { navigateTo(DesktopNavigationDestinations::Drive); }
    void navigateToDriveFolder(const std::optional<QString> &folderId);
    Q_INVOKABLE void clearPendingDriveFolder();
    Q_INVOKABLE void openCreateAgent();
    Q_INVOKABLE void clearOpenCreateAgentForm();
    void navigateToSettings(std::optional<SettingPageType> page);
    Q_INVOKABLE void clearInitialSettingsPage();
    Q_INVOKABLE void clearSelectedConversation();
    Q_INVOKABLE void triggerNewConversation();
    // A chat screen takes the new-conversation request numbered `trigger`:
    // true the first time that request (or a later one) is taken, so only
    // one screen acts on it (the one made for it gives its prompt the
    // keyboard).
    bool takeNewConversationTrigger(int trigger);

    // QML forms of the operations that take an optional id ("" is none).
    Q_INVOKABLE void openChat(const QString &conversationId);
    Q_INVOKABLE void openCanvas(const QString &canvasId);
    Q_INVOKABLE void openDriveFolder(const QString &folderId);
    // The settings destination at the workspace's connectors.
    Q_INVOKABLE void openConnectors() { navigateToSettings(SettingPageType::AiConnectors); }

Q_SIGNALS:
    // The shown destination changed (not sent when a request keeps it).
    void destinationChanged(int previous, int current);
    // The destination shown was asked for again (its item in the side rail
    // pressed while it shows): it goes back to its start.
    void destinationAskedAgain(int destination);

protected:
    // A switch: only the conversation, canvas and folder asked for go. A
    // sign-out: everything but the counters. The counters keep growing from
    // where they are, so a receiver that outlives the reset never sees an
    // old value again.
    void resetState() override;

private:
    void publish(DesktopNavigationState next);

    core::Container &m_container;
    int m_newConversationTriggerTaken = 0;
};

} // namespace kestrum
