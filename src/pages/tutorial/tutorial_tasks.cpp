/*
 * Turns taps on the guide's tasks into calls on the shared TutorialNotifier and tells the caller
 * what to open. attach must come first: until then the public actions do nothing and a tap returns
 * None. The Look decides how keys and positions are read.
 */
#include "pages/tutorial/tutorial_tasks.h"

#include "core/container.h"
#include "pages/tutorial/tutorial_notifier.h"

namespace kestrum {

TutorialTasks::Look TutorialTasks::handheld()
{
    Look look;
    look.lastByPosition = TutorialKinds::UseCases;
    look.completesItsPlace = true;
    look.useCasesIsTask = true;
    return look;
}

TutorialTasks::Look TutorialTasks::desktop()
{
    return Look();
}

TutorialTasks::TutorialTasks(Look look, QObject *parent)
    : QObject(parent)
    , core::ScopedState(this, core::Scope::Workspace)
    , m_look(look)
{
}

void TutorialTasks::attach(core::Container &container)
{
    m_container = &container;
}

// Needs an attached container; callers check m_container first.
TutorialNotifier &TutorialTasks::tutorials() const
{
    return m_container->get<TutorialNotifier>();
}

void TutorialTasks::load()
{
    if (m_container)
        run(tutorials().loadTutorialProgress(), [] {});
}

void TutorialTasks::complete(const QString &key)
{
    // Not awaited: the slide show opens while the service saves the step.
    run(tutorials().completeTutorial(key), [] {});
}

TutorialKind TutorialTasks::taskTapped(int position, const QString &key)
{
    if (!m_container)
        return TutorialKinds::None;
    complete(key);
    TutorialKind kind = TutorialKinds::kindOf(key);
    // On the desktop, "use-cases" at position 2 therefore falls through to the position rule and
    // opens CollaborateTeam.
    if (kind == TutorialKinds::UseCases && !m_look.useCasesIsTask)
        kind = TutorialKinds::None;
    if (kind != TutorialKinds::None)
        return kind;
    // An unknown key stands for the task of its place.
    if (position < 0 || position > int(m_look.lastByPosition))
        return TutorialKinds::None;
    kind = TutorialKind(position);
    // The tapped key was already sent above; this sends a second completion, under the known key.
    if (m_look.completesItsPlace)
        complete(TutorialKinds::keyOf(kind));
    return kind;
}

void TutorialTasks::skip()
{
    if (m_container)
        run(tutorials().skipAllTutorials(), [] {});
}

void TutorialTasks::replay()
{
    if (m_container)
        run(tutorials().replayTutorial(), [] {});
}

void TutorialTasks::closeComplete()
{
    if (m_container)
        tutorials().closeTutorialComplete();
}

} // namespace kestrum
