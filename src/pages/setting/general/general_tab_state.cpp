/*
 * Adds to GeneralPageState the name messages in the interface language, the cached workspace's
 * name and the member counts. started() runs the base's wiring first, then passes each state
 * change of MembersProvider on as countsChanged. The getters keep no copies; without a container
 * they give an empty name and zero counts.
 */
#include "pages/setting/general/general_tab_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_provider.h"

namespace kestrum {

namespace {

// Every problem but TooLong gets the empty-name message, so None has to be sorted out before the
// call, as validateName and the base's nameMessage do.
QString handheldNameText(workspace_rules::NameProblem problem)
{
    const S &s = S::current();
    return problem == workspace_rules::NameProblem::TooLong ? s.setting_general_validation_name_length()
                                                            : s.setting_general_validation_name_empty();
}

} // namespace

GeneralTabState::GeneralTabState(QObject *parent)
    : GeneralPageState(Look{}, parent)
{
}

GeneralTabState::GeneralTabState(core::Container &container)
    : GeneralPageState(Look{}, container)
{
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's override.
    started();
}

void GeneralTabState::started()
{
    GeneralPageState::started();
    if (!container())
        return;
    connect(&container()->get<MembersProvider>(), &core::NotifierBase::stateChanged, this, &GeneralTabState::countsChanged);
    Q_EMIT countsChanged();
}

std::optional<QString> GeneralTabState::validateName(const QString &text)
{
    const workspace_rules::NameProblem problem = workspace_rules::nameProblem(text);
    if (problem == workspace_rules::NameProblem::None)
        return std::nullopt;
    return handheldNameText(problem);
}

QString GeneralTabState::nameProblemText(workspace_rules::NameProblem problem) const
{
    return handheldNameText(problem);
}

QString GeneralTabState::shownName() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().name.value_or(QString()) : QString();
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

void GeneralTabState::changeImage(const QString &source)
{
    // The call is qualified because this overload hides the base's. Any text other than "capture"
    // opens the library.
    GeneralPageState::changeImage(source == u"capture" ? ImageSource::Camera : ImageSource::Library);
}

} // namespace kestrum
