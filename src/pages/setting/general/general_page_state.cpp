/*
 * Keeps a draft of the workspace name and turns the page's actions into calls on
 * GeneralSettingProvider, which holds the workspace itself. The draft goes from startEdit through
 * setNameText to saveEdit or cancelEdit, and a save outside an open edit does nothing. Questions
 * about the workspace are answered from the provider at the moment they are asked, so
 * workspaceChanged has to follow a change there for bindings to read again. Without a container
 * there is no provider, and the page then reads as a member's view with no logo.
 */
#include "pages/setting/general/general_page_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/image/workspace_image_service.h"

#include <QFileInfo>

namespace kestrum {

GeneralPageState::GeneralPageState(Look look, QObject *parent)
    : core::Notifier<GeneralPageModel>(core::Scope::Workspace, GeneralPageModel::getDefault(), parent)
    , m_look(look)
{
}

GeneralPageState::GeneralPageState(Look look, core::Container &container)
    : core::Notifier<GeneralPageModel>(container, core::Scope::Workspace)
    , m_look(look)
{
}

// Null only when there is no container, which is why changeImage and removeImage test just the
// container before they use the result.
GeneralSettingProvider *GeneralPageState::settings() const
{
    return container() ? &container()->get<GeneralSettingProvider>() : nullptr;
}

void GeneralPageState::started()
{
    GeneralSettingProvider *shown = settings();
    if (!shown)
        return;
    connect(shown, &core::NotifierBase::stateChanged, this, &GeneralPageState::workspaceChanged);
    connect(&container()->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, &GeneralPageState::workspaceChanged);
    // The draft is filled here once; a later workspace change does not touch it, and startEdit and
    // cancelEdit read the name anew.
    update([this](GeneralPageModel &next) { next.nameText = editedName(); });
    Q_EMIT workspaceChanged();
    if (m_look.reloadsWorkspaces)
        run(container()->get<WorkspaceListModel>().getWorkspaces(), [shown] { shown->syncWorkspaceFromCache(); });
}

QVariant GeneralPageState::workspace() const
{
    GeneralSettingProvider *shown = settings();
    return shown ? QVariant::fromValue(shown->shownWorkspace()) : QVariant();
}

QString GeneralPageState::editedName() const
{
    GeneralSettingProvider *shown = settings();
    return shown ? shown->state().workspace.name.value_or(QString()) : QString();
}

bool GeneralPageState::logoEmpty() const
{
    GeneralSettingProvider *shown = settings();
    return !shown || workspace_rules::logoIsEmpty(shown->state().workspace.logo);
}

bool GeneralPageState::memberView() const
{
    GeneralSettingProvider *shown = settings();
    return !shown || workspace_rules::isMemberView(shown->state().workspace.userRole);
}

std::optional<QString> GeneralPageState::nameMessage(const QString &text) const
{
    const workspace_rules::NameProblem problem = workspace_rules::nameProblem(text);
    if (problem == workspace_rules::NameProblem::None)
        return std::nullopt;
    return nameProblemText(problem);
}

void GeneralPageState::setNameText(const QString &text)
{
    // Text and message change in one update so that they stay matched. The text is kept as typed,
    // outer blanks included.
    update([&](GeneralPageModel &next) {
        next.nameText = text;
        next.nameError = nameMessage(text);
    });
}

void GeneralPageState::startEdit()
{
    if (memberView())
        return;
    update([this](GeneralPageModel &next) {
        next.nameText = editedName();
        next.nameError.reset();
        next.editing = true;
    });
}

void GeneralPageState::cancelEdit()
{
    update([this](GeneralPageModel &next) {
        next.editing = false;
        next.nameText = editedName();
        next.nameError.reset();
    });
}

bool GeneralPageState::saveEdit()
{
    if (!state().editing)
        return true;
    const QString name = state().nameText.trimmed();
    // Checked again because startEdit clears the message without checking the name it puts in the
    // field. "  Team  " is checked and sent as "Team"; a name of blanks is refused and the edit
    // stays open.
    if (const auto error = nameMessage(name)) {
        update([&](GeneralPageModel &next) { next.nameError = error; });
        return false;
    }
    // The edit closes before the request goes out and the request's result is not used here, so
    // true means that the name passed the check, not that it was stored.
    update([](GeneralPageModel &next) {
        next.editing = false;
        next.nameError.reset();
    });
    if (GeneralSettingProvider *shown = settings())
        run(shown->editWorkspaceName(name), [](bool) {});
    return true;
}

void GeneralPageState::changeImage(ImageSource source)
{
    if (!container() || memberView())
        return;
    WorkspaceImageService &images = container()->get<WorkspaceImageService>();
    QCoro::Task<std::optional<QFileInfo>> chosen =
        source == ImageSource::Camera ? images.captureWithCamera() : images.pickFromGallery();
    run(std::move(chosen), [this](const std::optional<QFileInfo> &picked) {
        if (!picked)
            return; // nothing chosen
        // The upload goes on if the page is left meanwhile.
        run(settings()->uploadWorkspaceLogo(picked->absoluteFilePath()), [](bool) {});
    });
}

void GeneralPageState::removeImage()
{
    if (!container() || memberView())
        return;
    run(settings()->clearWorkspaceLogo(), [](bool) {});
}

} // namespace kestrum
