#include "platforms/desktop/pages/setting/desktop_general_content_state.h"

#include "core/container.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/setting/general/workspace_rules.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/navigation/desktop_sidebar_state.h"
#include "services/image/workspace_image_service.h"
#include "widgets/commons/dialog_host.h"

namespace kestrum {

namespace general_content {

std::optional<QString> validateName(const QString &text)
{
    switch (workspace_rules::nameProblem(text)) {
    case workspace_rules::NameProblem::Empty:
        return QStringLiteral("Name cannot be empty");
    case workspace_rules::NameProblem::TooLong:
        return QStringLiteral("Name cannot exceed 100 characters");
    case workspace_rules::NameProblem::None:
        break;
    }
    return std::nullopt;
}

bool logoIsEmpty(const std::optional<QString> &logo)
{
    return workspace_rules::logoIsEmpty(logo);
}

bool isMemberView(const std::optional<QString> &role)
{
    return workspace_rules::isMemberView(role);
}

} // namespace general_content

namespace {

GeneralSettingProvider *settingsOf(core::Container *container)
{
    return container ? &container->get<GeneralSettingProvider>() : nullptr;
}

} // namespace

DesktopGeneralContentState::DesktopGeneralContentState(QObject *parent)
    : core::Notifier<DesktopGeneralContentModel>(core::Scope::Workspace, DesktopGeneralContentModel::getDefault(), parent)
{
}

DesktopGeneralContentState::DesktopGeneralContentState(core::Container &container)
    : core::Notifier<DesktopGeneralContentModel>(container, core::Scope::Workspace)
{
    started();
}

void DesktopGeneralContentState::started()
{
    GeneralSettingProvider *settings = settingsOf(container());
    if (!settings)
        return;
    connect(settings, &core::NotifierBase::stateChanged, this, &DesktopGeneralContentState::workspaceChanged);
    update([&](DesktopGeneralContentModel &next) { next.nameText = workspaceName(); });
    Q_EMIT workspaceChanged();
    // The person's workspaces again: that also brings the stored workspace's
    // name, role and member total up to date, which the page then shows.
    run(container()->get<WorkspaceListModel>().getWorkspaces(), [settings] { settings->syncWorkspaceFromCache(); });
}

QVariant DesktopGeneralContentState::workspace() const
{
    GeneralSettingProvider *settings = settingsOf(container());
    return settings ? QVariant::fromValue(settings->shownWorkspace()) : QVariant();
}

QString DesktopGeneralContentState::workspaceName() const
{
    GeneralSettingProvider *settings = settingsOf(container());
    return settings ? settings->state().workspace.name.value_or(QString()) : QString();
}

QString DesktopGeneralContentState::workspaceLogo() const
{
    GeneralSettingProvider *settings = settingsOf(container());
    return settings ? settings->shownLogo() : QString();
}

QString DesktopGeneralContentState::workspaceInitial() const
{
    return DesktopSidebarState::initialOf(workspaceName(), QStringLiteral("W"));
}

bool DesktopGeneralContentState::logoEmpty() const
{
    GeneralSettingProvider *settings = settingsOf(container());
    return !settings || general_content::logoIsEmpty(settings->state().workspace.logo);
}

bool DesktopGeneralContentState::memberView() const
{
    GeneralSettingProvider *settings = settingsOf(container());
    return settings && general_content::isMemberView(settings->state().workspace.userRole);
}

void DesktopGeneralContentState::setNameText(const QString &text)
{
    update([&](DesktopGeneralContentModel &next) {
        next.nameText = text;
        next.nameError = general_content::validateName(text);
    });
}

void DesktopGeneralContentState::startEdit()
{
    if (memberView())
        return;
    update([&](DesktopGeneralContentModel &next) {
        next.nameText = workspaceName();
        next.nameError.reset();
        next.editing = true;
    });
}

bool DesktopGeneralContentState::saveEdit()
{
    const QString name = state().nameText.trimmed();
    if (const auto error = general_content::validateName(name)) {
        update([&](DesktopGeneralContentModel &next) { next.nameError = error; });
        return false;
    }
    update([](DesktopGeneralContentModel &next) {
        next.editing = false;
        next.nameError.reset();
    });
    if (GeneralSettingProvider *settings = settingsOf(container()))
        run(settings->editWorkspaceName(name), [](bool) {});
    return true;
}

void DesktopGeneralContentState::cancelEdit()
{
    update([&](DesktopGeneralContentModel &next) {
        next.editing = false;
        next.nameText = workspaceName();
        next.nameError.reset();
    });
}

void DesktopGeneralContentState::uploadImage()
{
    if (!container() || memberView())
        return;
    run(container()->get<WorkspaceImageService>().pickFromGallery(), [this](const std::optional<QFileInfo> &picked) {
        if (!picked)
            return; // cancelled
        // The upload goes on if the page is left meanwhile.
        run(container()->get<GeneralSettingProvider>().uploadWorkspaceLogo(picked->absoluteFilePath()), [](bool) {});
    });
}

void DesktopGeneralContentState::confirmDeleteLogo()
{
    if (!container() || memberView())
        return;
    container()->get<DialogHost>().showDeleteConfirmation(
        QStringLiteral("Are you sure delete the profile image?"), QString(), QStringLiteral("Delete"),
        whileAlive([this] { run(container()->get<GeneralSettingProvider>().clearWorkspaceLogo(), [](bool) {}); }), {});
}

} // namespace kestrum
