#include "pages/setting/general/general_tab_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/general/workspace_rules.h"
#include "pages/setting/members/members_provider.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/image/workspace_image_service.h"

#include <QFileInfo>

namespace kestrum {

GeneralTabState::GeneralTabState(QObject *parent)
    : core::Notifier<GeneralTabModel>(core::Scope::Workspace, GeneralTabModel::getDefault(), parent)
{
}

GeneralTabState::GeneralTabState(core::Container &container)
    : core::Notifier<GeneralTabModel>(container, core::Scope::Workspace)
{
    started();
}

void GeneralTabState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    connect(&c->get<GeneralSettingProvider>(), &core::NotifierBase::stateChanged, this, &GeneralTabState::workspaceChanged);
    connect(&c->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, &GeneralTabState::workspaceChanged);
    connect(&c->get<MembersProvider>(), &core::NotifierBase::stateChanged, this, &GeneralTabState::countsChanged);
    update([this](GeneralTabModel &next) { next.nameText = editedName(); });
    Q_EMIT workspaceChanged();
    Q_EMIT countsChanged();
}

int GeneralTabState::fieldMaxLength() const
{
    return workspace_rules::kFieldMaxLength;
}

std::optional<QString> GeneralTabState::validateName(const QString &text)
{
    const S &s = S::current();
    switch (workspace_rules::nameProblem(text)) {
    case workspace_rules::NameProblem::Empty:
        return s.setting_general_validation_name_empty();
    case workspace_rules::NameProblem::TooLong:
        return s.setting_general_validation_name_length();
    case workspace_rules::NameProblem::None:
        break;
    }
    return std::nullopt;
}

QVariant GeneralTabState::workspace() const
{
    return container() ? QVariant::fromValue(container()->get<GeneralSettingProvider>().shownWorkspace()) : QVariant();
}

QString GeneralTabState::editedName() const
{
    return container() ? container()->get<GeneralSettingProvider>().state().workspace.name.value_or(QString()) : QString();
}

QString GeneralTabState::shownName() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().name.value_or(QString()) : QString();
}

bool GeneralTabState::logoEmpty() const
{
    return !container() || workspace_rules::logoIsEmpty(container()->get<GeneralSettingProvider>().state().workspace.logo);
}

bool GeneralTabState::memberView() const
{
    return !container() || workspace_rules::isMemberView(container()->get<GeneralSettingProvider>().state().workspace.userRole);
}

int GeneralTabState::allCount() const
{
    return container() ? container()->get<MembersProvider>().state().allCount : 0;
}

int GeneralTabState::adminCount() const
{
    return container() ? container()->get<MembersProvider>().state().adminCount : 0;
}

int GeneralTabState::memberCount() const
{
    return container() ? container()->get<MembersProvider>().state().memberCount : 0;
}

void GeneralTabState::setNameText(const QString &text)
{
    if (text == state().nameText && state().editing)
        return;
    update([&](GeneralTabModel &next) {
        next.nameText = text;
        next.nameError = validateName(text);
    });
}

void GeneralTabState::startEdit()
{
    if (memberView())
        return;
    update([this](GeneralTabModel &next) {
        next.nameText = editedName();
        next.nameError.reset();
        next.editing = true;
    });
}

void GeneralTabState::cancelEdit()
{
    update([this](GeneralTabModel &next) {
        next.editing = false;
        next.nameText = editedName();
        next.nameError.reset();
    });
}

bool GeneralTabState::saveEdit()
{
    if (!state().editing)
        return true;
    const QString name = state().nameText.trimmed();
    if (const auto error = validateName(name)) {
        update([&](GeneralTabModel &next) { next.nameError = error; });
        return false;
    }
    update([](GeneralTabModel &next) {
        next.editing = false;
        next.nameError.reset();
    });
    if (container())
        run(core::acrossResets, container()->get<GeneralSettingProvider>().editWorkspaceName(name), [](bool) {});
    return true;
}

void GeneralTabState::changeImage(const QString &source)
{
    if (!container() || memberView())
        return;
    WorkspaceImageService &images = container()->get<WorkspaceImageService>();
    QCoro::Task<std::optional<QFileInfo>> chosen =
        source == u"capture" ? images.captureWithCamera() : images.pickFromGallery();
    run(std::move(chosen), [this](const std::optional<QFileInfo> &picked) {
        if (!picked)
            return; // nothing chosen
        // The upload goes on if the page is left meanwhile.
        run(core::acrossResets, container()->get<GeneralSettingProvider>().uploadWorkspaceLogo(picked->absoluteFilePath()),
            [](bool) {});
    });
}

void GeneralTabState::removeImage()
{
    if (!container() || memberView())
        return;
    run(core::acrossResets, container()->get<GeneralSettingProvider>().clearWorkspaceLogo(), [](bool) {});
}

} // namespace kestrum
