/*
 * Runs one slide show from two pieces of state, the tutorial kind and the page shown; the title,
 * the call to action and the steps are worked out from the kind at each read. Paging goes round
 * through the view: next, previous and goToPage only check the range and emit pageRequested, and
 * currentPage follows when the pager answers through pageReported.
 */
#include "platforms/desktop/pages/home/tutorial/desktop_tutorial_modal_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"

namespace kestrum {

DesktopTutorialModalState::DesktopTutorialModalState(QObject *parent)
    : core::Notifier<DesktopTutorialModalUIModel>(core::Scope::Workspace, DesktopTutorialModalUIModel::getDefault(),
                                                  parent)
{
}

DesktopTutorialModalState::DesktopTutorialModalState(core::Container &container)
    : core::Notifier<DesktopTutorialModalUIModel>(container, core::Scope::Workspace)
{
}

void DesktopTutorialModalState::started()
{
    // The role may have been read before the container was known.
    Q_EMIT stateChanged();
}

// Anything outside ChatWithAi to UseCases becomes None, so the cast never yields a kind the
// switches below don't list.
void DesktopTutorialModalState::setKind(int kind)
{
    const TutorialKind next = kind >= int(TutorialKinds::ChatWithAi) && kind <= int(TutorialKinds::UseCases)
                                  ? TutorialKind(kind)
                                  : TutorialKinds::None;
    // Kind and page change in one update, so a new slide show is never paired with the page of the
    // one before.
    update([next](DesktopTutorialModalUIModel &s) {
        s.kind = next;
        s.currentPage = 0;
    });
}

// Without a container this is false, so the texts take their non-member form until started() has
// them read again.
bool DesktopTutorialModalState::isMember() const
{
    core::Container *owner = container();
    return owner && owner->get<CacheAuth>().originalWorkspace().userRole == QStringLiteral("member");
}

bool DesktopTutorialModalState::ctaRunsAction() const
{
    return !(state().kind == TutorialKinds::AddTags && isMember());
}

// The headers and most calls to action are the desktop's fixed texts.
QString DesktopTutorialModalState::title() const
{
    switch (state().kind) {
    case TutorialKinds::ChatWithAi:
        return QStringLiteral("Chat with AI");
    case TutorialKinds::CreateCanvas:
        return QStringLiteral("Create Canvas");
    case TutorialKinds::UploadFiles:
        return QStringLiteral("Upload Files");
    case TutorialKinds::AddTags:
        return QStringLiteral("Add Tags");
    case TutorialKinds::IntegratedConnection:
        return QStringLiteral("Integrated Connection");
    case TutorialKinds::CollaborateTeam:
        return QStringLiteral("Collaborate with Team");
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
    return QString();
}

QString DesktopTutorialModalState::ctaText() const
{
    switch (state().kind) {
    case TutorialKinds::ChatWithAi:
        return QStringLiteral("Start AI chat");
    case TutorialKinds::CreateCanvas:
        return QStringLiteral("Create New Canvas");
    case TutorialKinds::UploadFiles:
        return S::current().tutorial_upload_cta();
    case TutorialKinds::AddTags:
        return isMember() ? QStringLiteral("Tagging files") : QStringLiteral("Add tags");
    case TutorialKinds::IntegratedConnection:
        return QStringLiteral("Set up Integration");
    case TutorialKinds::CollaborateTeam:
        return QStringLiteral("Share Your Canvas");
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
    return QString();
}

QList<TutorialStepData> DesktopTutorialModalState::steps() const
{
    return TutorialSteps::of(state().kind);
}

QString DesktopTutorialModalState::stepTitle(int index) const
{
    const QList<TutorialStepData> all = steps();
    return index >= 0 && index < all.size() ? all.at(index).title : QString();
}

// On the last of three steps 2 < 2 fails and nothing is emitted; without steps 0 < -1 fails as
// well.
void DesktopTutorialModalState::next()
{
    if (currentPage() < stepCount() - 1)
        goToPage(currentPage() + 1);
}

void DesktopTutorialModalState::previous()
{
    if (currentPage() > 0)
        goToPage(currentPage() - 1);
}

void DesktopTutorialModalState::goToPage(int page)
{
    if (page >= 0 && page < stepCount())
        Q_EMIT pageRequested(page);
}

void DesktopTutorialModalState::pageReported(int page)
{
    // Checked against the steps of the present kind, so a late report from a longer slide show
    // can't leave currentPage past the end.
    if (page < 0 || page >= stepCount())
        return;
    update([page](DesktopTutorialModalUIModel &s) { s.currentPage = page; });
}

void DesktopTutorialModalState::ctaPressed()
{
    // Read before closeRequested: a handler that resets the kind to None would turn a member's
    // false into true, and the action would run after all.
    const bool runsAction = ctaRunsAction();
    Q_EMIT closeRequested();
    if (runsAction)
        Q_EMIT actionRequested();
}

} // namespace kestrum
