#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/setting/providers/general_setting_ui_model.h"

#include <qqmlintegration.h>

namespace kestrum {

// The workspace the settings, the sidebar header and the shell show as the
// current one. Whoever makes another workspace current saves it into
// CacheAuth first and then tells this state (`syncWorkspaceFromCache` or
// `updateWorkspace`).
//
// Workspace state: a switch or a sign-out puts it back to the stored
// current workspace of that moment, so nothing of the previous workspace
// shows, and answers to edits made before are dropped.
// The QML tools cannot follow a template base: they are shown the
// non-template one, which holds every signal QML reaches.
#ifdef Q_MOC_RUN
class GeneralSettingProvider : public kestrum::core::NotifierBase {
#else
class GeneralSettingProvider : public core::Notifier<GeneralSettingUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(GeneralSettingProvider)
    Q_PROPERTY(kestrum::GeneralSettingUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString workspaceId READ workspaceId NOTIFY stateChanged)
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY stateChanged)
public:
    explicit GeneralSettingProvider(core::Container &container);

    QString workspaceId() const { return state().workspace.id.value_or(QString()); }
    QString workspaceName() const { return state().workspace.name.value_or(QString()); }

    // Shows the stored current workspace; loading and error stay. Every
    // call notifies, also when the workspace is the same.
    Q_INVOKABLE void syncWorkspaceFromCache();
    // Shows `workspace`; nothing else changes.
    void updateWorkspace(const models::OrgInviteResponse &workspace);

protected:
    void resetState() override;

private:
    GeneralSettingUIModel fromCache() const;
    void publish(GeneralSettingUIModel next);

    core::Container &m_container;
};

} // namespace kestrum
