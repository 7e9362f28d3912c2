/*
 * Runs the tutorial section of the home screen: which of three views shows, which tutorial modal
 * is open and where its action leads. Progress is read from the shared TutorialNotifier, whose
 * changes are passed on as viewChanged so that view() is worked out again, while taps, skip and
 * replay go to m_tasks. The open modal and the popup are kept in this notifier's own state.
 * attach() has to supply the container first; until then view() answers Guide and the navigation
 * methods go nowhere.
 */
#include "platforms/desktop/pages/home/tutorial/desktop_tutorial_launcher.h"

#include "core/container.h"
#include "pages/home/home_page_state.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

namespace kestrum {

DesktopTutorialLauncher::DesktopTutorialLauncher(QObject *parent)
    : core::Notifier<DesktopTutorialLauncherUIModel>(core::Scope::Workspace, DesktopTutorialLauncherUIModel::getDefault(),
                                                     parent)
{
}

DesktopTutorialLauncher::DesktopTutorialLauncher(core::Container &container)
    : core::Notifier<DesktopTutorialLauncherUIModel>(container, core::Scope::Workspace)
{
    // Attaches at once but loads nothing; loading is left to started().
    attach(container);
}

DesktopTutorialLauncher::~DesktopTutorialLauncher() = default;

void DesktopTutorialLauncher::started()
{
    if (core::Container *found = container()) {
        attach(*found);
        // The section is part of the home screen, which shows fresh progress
        // each time it is made.
        m_tasks.load();
    }
}

void DesktopTutorialLauncher::attach(core::Container &container)
{
    // Both the constructor and started() can come here. A second pass would connect the signals
    // again and report each failure twice.
    if (m_container)
        return;
    // Has to be set before the connections below, since tutorials() dereferences it.
    m_container = &container;
    m_tasks.attach(container);
    connect(&tutorials(), &TutorialNotifier::stateChanged, this, &DesktopTutorialLauncher::viewChanged);
    // A refused save of the progress reaches the view through this state.
    connect(&tutorials(), &TutorialNotifier::failed, this, &DesktopTutorialLauncher::failed);
    // view() could only answer Guide until now; with the progress within reach the answer may
    // differ.
    Q_EMIT viewChanged();
}

TutorialNotifier &DesktopTutorialLauncher::tutorials() const
{
    return m_container->get<TutorialNotifier>();
}

int DesktopTutorialLauncher::view() const
{
    if (!m_container)
        return Guide;
    const TutorialState &progress = tutorials().state();
    // Completion is decided first: unfinished progress shows Guide whatever the visible flag says.
    // Finished and visible gives Complete, finished and hidden gives Collapsed.
    if (!progress.isTutorialCompleted)
        return Guide;
    return progress.isTutorialVisible ? Complete : Collapsed;
}

void DesktopTutorialLauncher::taskTapped(int position, const QString &key)
{
    const TutorialKind kind = m_tasks.taskTapped(position, key);
    // None means the tap opens no tutorial; a modal already open is left as it is.
    if (kind != TutorialKinds::None)
        open(kind);
}

void DesktopTutorialLauncher::open(TutorialKind kind)
{
    update([kind](DesktopTutorialLauncherUIModel &s) { s.openModal = kind; });
}

void DesktopTutorialLauncher::closeModal()
{
    // None in openModal stands for no modal, so closing is opening None.
    open(TutorialKinds::None);
}

void DesktopTutorialLauncher::modalAction(int kind)
{
    // Closed before the container check and the navigation, so the modal goes away even when the
    // action leads nowhere.
    closeModal();
    if (!m_container)
        return;
    auto &navigation = m_container->get<DesktopNavigationProvider>();
    switch (TutorialKind(kind)) {
    case TutorialKinds::ChatWithAi:
        navigation.navigateTo(DesktopNavigationDestinations::Chat);
        break;
    case TutorialKinds::CreateCanvas:
        navigation.navigateTo(DesktopNavigationDestinations::Canvas);
        break;
    case TutorialKinds::UploadFiles:
    case TutorialKinds::AddTags:
        navigation.navigateTo(DesktopNavigationDestinations::Drive);
        break;
    case TutorialKinds::IntegratedConnection:
        navigation.navigateToSettings(SettingPageType::AiConnectors);
        break;
    case TutorialKinds::CollaborateTeam:
        // The one action whose destination isn't known yet: it depends on whether a canvas is
        // found.
        shareLatestCanvas();
        break;
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
}

// Needs m_container, which modalAction() has checked before calling.
void DesktopTutorialLauncher::shareLatestCanvas()
{
    // Any failure is taken as a workspace without a canvas; one there is
    // is shared from the canvas destination.
    HomePageState::findLatestCanvas(*this, m_shareLane, *m_container,
                                    [this](std::optional<models::CanvasLatestResponse> answer) {
        // No answer, an answer without the flag and a flag of false all open the popup; only an
        // explicit true navigates.
        if (answer && answer->hasCanvas.value_or(false))
            m_container->get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Canvas);
        else
            update([](DesktopTutorialLauncherUIModel &s) { s.popupOpen = true; });
    });
}

void DesktopTutorialLauncher::closePopup()
{
    update([](DesktopTutorialLauncherUIModel &s) { s.popupOpen = false; });
}

void DesktopTutorialLauncher::popupCreateCanvas()
{
    // The popup's state is cleared first, so it isn't still open when the user returns from the
    // destination.
    closePopup();
    if (m_container)
        m_container->get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Canvas);
}

void DesktopTutorialLauncher::popupUpload()
{
    closePopup();
    if (m_container)
        m_container->get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Drive);
}

void DesktopTutorialLauncher::popupSkip()
{
    // Only closes the popup; the tutorial progress stays untouched, unlike with skipTutorials().
    closePopup();
}

void DesktopTutorialLauncher::skipTutorials()
{
    m_tasks.skip();
}

void DesktopTutorialLauncher::replayTutorials()
{
    m_tasks.replay();
}

void DesktopTutorialLauncher::closeTutorialComplete()
{
    m_tasks.closeComplete();
}

void DesktopTutorialLauncher::startAiChat()
{
    if (m_container)
        m_container->get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Chat);
}

void DesktopTutorialLauncher::openKnowledge()
{
    if (m_container)
        m_container->get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Drive);
}

void DesktopTutorialLauncher::viewMembers()
{
    if (m_container)
        m_container->get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Settings);
}

} // namespace kestrum
