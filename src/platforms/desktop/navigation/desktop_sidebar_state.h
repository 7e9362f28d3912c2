#pragma once

#include "core/container.h"
#include "core/notifier.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

struct DesktopSidebarUIModel {
    Q_GADGET
    QML_VALUE_TYPE(desktopSidebarUIModel)
    Q_PROPERTY(bool popupOpen MEMBER popupOpen)
    Q_PROPERTY(bool headerHovered MEMBER headerHovered)
public:
    // The workspace popup shows.
    bool popupOpen = false;
    // The pointer is over the workspace header.
    bool headerHovered = false;

    static DesktopSidebarUIModel getDefault() { return {}; }
    bool operator==(const DesktopSidebarUIModel &) const = default;
};

// The desktop sidebar: who and where (the workspace the settings show as
// current, and the signed-in person), the workspace popup's open flag with its pointer and
// tap rules, the actions the shell gives the sidebar and the sign-out
// sequence. Made by the sidebar; a new sidebar starts with the popup closed.
// The QML tools are shown the non-template base.
#ifdef Q_MOC_RUN
class DesktopSidebarState : public kestrum::core::NotifierBase {
#else
class DesktopSidebarState : public core::Notifier<DesktopSidebarUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::DesktopSidebarUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY identityChanged)
    Q_PROPERTY(QString workspaceLogo READ workspaceLogo NOTIFY identityChanged)
    Q_PROPERTY(QString workspaceInitial READ workspaceInitial NOTIFY identityChanged)
    Q_PROPERTY(QString userAvatar READ userAvatar NOTIFY identityChanged)
    Q_PROPERTY(QString userInitial READ userInitial NOTIFY identityChanged)
    // The signed-in person's name, empty without one.
    Q_PROPERTY(QString userName READ userName NOTIFY identityChanged)
    // Avatars::Content of the two pictures: Picture with an address, else Initial.
    Q_PROPERTY(int workspaceLogoContent READ workspaceLogoContent NOTIFY identityChanged)
    Q_PROPERTY(int userAvatarContent READ userAvatarContent NOTIFY identityChanged)
    // The destination the frame shows: the navigation state's, followed only
    // while this frame belongs to the signed-in person and the current
    // workspace. A sign-out or a switch replaces the frame; until it is gone
    // it keeps its view instead of building (and loading) another one.
    Q_PROPERTY(int destination READ destination NOTIFY destinationChanged)
public:
    // The mark of a workspace without a name.
    static inline const QString kWorkspaceMark = QStringLiteral("W");
    // The mark of a person without a name.
    static inline const QString kUserMark = QStringLiteral("U");

    explicit DesktopSidebarState(QObject *parent = nullptr);
    explicit DesktopSidebarState(core::Container &container);

    QString workspaceName() const;
    QString workspaceLogo() const;
    QString workspaceInitial() const;
    QString userAvatar() const;
    QString userInitial() const;
    QString userName() const;
    int workspaceLogoContent() const;
    int userAvatarContent() const;

    // The first character of `name` in upper case, or `mark` without one.
    static QString initialOf(const QString &name, const QString &mark);

    // The workspace header: entering opens the popup, leaving only clears
    // the hover, a tap opens or closes it. The first tap after the pointer
    // came in and opened the popup keeps it open: it is the click that
    // meant to open it.
    Q_INVOKABLE void setHeaderHovered(bool hovered) { hovered ? headerEntered() : headerExited(); }
    Q_INVOKABLE void headerTapped();
    // The pointer over the popup: leaving it closes it, but for the
    // sign-out question coming up over it.
    Q_INVOKABLE void setPopupHovered(bool hovered)
    {
        if (!hovered && !m_askingToSignOut)
            closePopup();
    }
    // The window-filling layer was tapped, or the popup asked to close
    // (Escape, or before any of its actions).
    Q_INVOKABLE void closePopup();

    // The shell's actions.
    Q_INVOKABLE void select(int destination);
    Q_INVOKABLE void newChat();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openWorkspaceSettings();
    Q_INVOKABLE void inviteMembers();

    // Signs out (after the person confirmed): the stored sign-in, the current
    // workspace and everything of the person and the workspace go, then
    // "/sign-in" replaces the shell.
    Q_INVOKABLE void signOut();
    // "Log out" of the workspace popup: asks the person to confirm, the popup
    // open under the question, then signs out (which closes the popup).
    Q_INVOKABLE void confirmSignOut();

    int destination() const { return m_destination; }

Q_SIGNALS:
    void identityChanged();
    void destinationChanged();

protected:
    void started() override;
    // A question cut short by a reset is no longer up.
    void onReset() override { m_askingToSignOut = false; }

private:
    void headerEntered();
    void headerExited();
    void setPopupOpen(bool open);
    void followNavigation();
    bool frameIsCurrent() const;
    // The pointer's arrival on the header opened the popup, and no tap
    // followed yet.
    bool m_openedByEntry = false;
    // The sign-out question is up.
    bool m_askingToSignOut = false;
    int m_destination = 0;
    // Whose frame this is: the workspace it was opened for (empty: none yet).
    std::optional<QString> m_frameWorkspace;
    void watchIdentity();
    // No one is signed in any more (the shell on its way out).
    bool signedOut() const;
    QCoro::Task<void> askToSignOut();
};

} // namespace kestrum
