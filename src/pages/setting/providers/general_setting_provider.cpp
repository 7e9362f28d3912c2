/*
 * Holds the workspace on show beside the one stored in CacheAuth, and runs the edits of its name
 * and logo. An edit turns loading on, goes out through sendEdit, is stored in CacheAuth and only
 * then shown; a new logo first needs an upload address and the file transfer. Each wait goes
 * through guarded, and an empty result from it ends the edit without touching the state, since
 * that state may by then belong to another workspace.
 */
#include "pages/setting/providers/general_setting_provider.h"

#include "app/storage/cache_auth.h"
#include "core/env.h"
#include "pages/setting/general/workspace_rules.h"
#include "services/image/storage_address.h"
#include "pages/knowledge/knowledge_outcome.h"

#include <QFileInfo>

namespace kestrum {

GeneralSettingProvider::GeneralSettingProvider(core::Container &container)
    : core::Notifier<GeneralSettingUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
    , m_preSignedUpload(container)
    , m_upload(container)
{
    setState(fromCache());
}

QString GeneralSettingProvider::shownLogo() const
{
    const std::optional<QString> &logo = state().workspace.logo;
    // This check must also cover a missing logo, because `*logo` is read right after it.
    if (workspace_rules::logoIsEmpty(logo))
        return QString();
    return storage_address::of(m_container.env().storageBaseUrl, *logo);
}

// Works on a copy, so the state keeps the logo's storage path. The result is for drawing: saved
// back, it would put the full address where the path belongs.
models::OrgInviteResponse GeneralSettingProvider::shownWorkspace() const
{
    models::OrgInviteResponse shown = state().workspace;
    shown.logo = shownLogo();
    return shown;
}

void GeneralSettingProvider::syncWorkspaceFromCache()
{
    GeneralSettingUIModel next = state();
    next.workspace = m_container.get<CacheAuth>().originalWorkspace();
    publish(std::move(next));
}

// CacheAuth is not written here, so a later sync or reset shows whatever is stored there instead.
void GeneralSettingProvider::updateWorkspace(const models::OrgInviteResponse &workspace)
{
    GeneralSettingUIModel next = state();
    next.workspace = workspace;
    publish(std::move(next));
}

void GeneralSettingProvider::startEdit()
{
    update([](GeneralSettingUIModel &next) {
        next.isLoading = true;
        next.errorTextFromServer.clear();
    });
}

void GeneralSettingProvider::failEdit(const QString &text)
{
    update([&](GeneralSettingUIModel &next) {
        next.isLoading = false;
        next.errorTextFromServer = text;
    });
}

QCoro::Task<bool> GeneralSettingProvider::editWorkspaceName(QString name)
{
    startEdit();
    co_return co_await sendEdit(std::move(name), std::nullopt);
}

QCoro::Task<bool> GeneralSettingProvider::clearWorkspaceLogo()
{
    startEdit();
    // The text "null" is a value to send, whereas std::nullopt, as passed for the name, stands for
    // a field this edit does not set.
    co_return co_await sendEdit(std::nullopt, QStringLiteral("null"));
}

QCoro::Task<bool> GeneralSettingProvider::uploadWorkspaceLogo(QString localPath)
{
    startEdit();
    models::PreSignedUploadRequest request;
    request.filename = QFileInfo(localPath).fileName();
    request.dataSource = QStringLiteral("logo_org");
    const auto address = co_await guarded(knowledge_outcome::outcomeOf(m_preSignedUpload.getPreSignedUpload(request)));
    if (!address)
        co_return false;
    if (address->failure) {
        failEdit(knowledge_outcome::failureText(address->failure));
        co_return false;
    }
    const std::optional<models::UtilsPreSignedUploadData> &data = address->value->data;
    const QString uploadUrl = data ? data->preSignedUrl.value_or(QString()) : QString();
    const QString storagePath = data ? data->path.value_or(QString()) : QString();
    const auto sent = co_await guarded(knowledge_outcome::outcomeOf(m_upload.uploadFilePreSignedUrl(localPath, uploadUrl)));
    if (!sent)
        co_return false;
    // The failure is tested first, as the value is read only when there is none. A transfer that
    // answers false counts as failed too.
    if (sent->failure || !*sent->value) {
        failEdit(QStringLiteral("Upload failed"));
        co_return false;
    }
    // The storage path is sent, not the upload address; shownLogo builds the readable address from
    // it.
    co_return co_await sendEdit(std::nullopt, storagePath);
}

QCoro::Task<bool> GeneralSettingProvider::sendEdit(std::optional<QString> name, std::optional<QString> logo)
{
    CacheAuth &auth = m_container.get<CacheAuth>();
    // Role and identifier are read before the wait, so both belong to the workspace the edit was
    // started for.
    const std::optional<QString> role = state().workspace.userRole;
    const QString workspaceId = auth.originalWorkspace().id.value_or(QString());
    const auto answer = co_await guarded(knowledge_outcome::outcomeOf(m_api.updateWorkspace(workspaceId, name, logo)));
    if (!answer)
        co_return false; // another workspace or signed out meanwhile
    if (answer->failure) {
        failEdit(knowledge_outcome::failureText(answer->failure));
        co_return false;
    }
    // Loading ends before the data is looked at, so an answer without data does not leave it on.
    update([](GeneralSettingUIModel &next) { next.isLoading = false; });
    if (!answer->value->data)
        co_return false;
    models::OrgInviteResponse workspace = *answer->value->data;
    if (role)
        workspace.userRole = role;
    auth.saveOriginalWorkspace(workspace);
    // The state changes only after the store has settled, so a watcher that then reads CacheAuth
    // finds the edited workspace there.
    const auto saved = co_await guarded(auth.settled());
    if (!saved)
        co_return false;
    update([&](GeneralSettingUIModel &next) { next.workspace = workspace; });
    co_return true;
}

void GeneralSettingProvider::resetState()
{
    // A switch has stored the new workspace before the reset comes; a
    // sign-out has cleared it.
    publish(fromCache());
}

// Starts from the defaults, so loading and error text are cleared along with the change of
// workspace.
GeneralSettingUIModel GeneralSettingProvider::fromCache() const
{
    GeneralSettingUIModel model = GeneralSettingUIModel::getDefault();
    model.workspace = m_container.get<CacheAuth>().originalWorkspace();
    return model;
}

void GeneralSettingProvider::publish(GeneralSettingUIModel next)
{
    // Watchers hear of every call, an unchanged workspace included.
    const bool same = next == state();
    setState(std::move(next));
    if (same)
        Q_EMIT stateChanged();
}

} // namespace kestrum
