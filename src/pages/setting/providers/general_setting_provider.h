#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/setting/providers/general_setting_ui_model.h"
#include "services/apis/organization/organization_api.h"
#include "services/apis/upload/api_pre_signed_upload.h"
#include "services/apis/upload/api_upload_pre_signed_url.h"

#include <QCoro/QCoroTask>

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
    // The workspace as the views draw it: its logo an address the image
    // loader may read (an uploaded image is kept as a storage path), the
    // empty text when it has none.
    models::OrgInviteResponse shownWorkspace() const;
    // The logo of shownWorkspace().
    QString shownLogo() const;

    // Shows the stored current workspace; loading and error stay. Every
    // call notifies, also when the workspace is the same.
    Q_INVOKABLE void syncWorkspaceFromCache();
    // Shows `workspace`; nothing else changes.
    void updateWorkspace(const models::OrgInviteResponse &workspace);

    // The general page's edits of the current workspace. Each stores the
    // service's workspace (with the role shown before) as the current one
    // and completes with true; a failure keeps the workspace and leaves its
    // text in `errorTextFromServer`. An answer that comes after a workspace
    // switch or a sign-out changes nothing.
    QCoro::Task<bool> editWorkspaceName(QString name);
    // `localPath`: a picture already reduced for upload.
    QCoro::Task<bool> uploadWorkspaceLogo(QString localPath);
    // The service keeps the text "null" as the logo: no logo.
    QCoro::Task<bool> clearWorkspaceLogo();

protected:
    void resetState() override;

private:
    // Sends the name or the logo and stores the answer.
    QCoro::Task<bool> sendEdit(std::optional<QString> name, std::optional<QString> logo);
    void startEdit();
    void failEdit(const QString &text);
    GeneralSettingUIModel fromCache() const;
    void publish(GeneralSettingUIModel next);

    core::Container &m_container;
    api::OrganizationApi m_api;
    api::ApiPreSignedUpload m_preSignedUpload;
    api::ApiUploadPreSignedUrl m_upload;
};

} // namespace kestrum
