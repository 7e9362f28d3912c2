/*
 * Carries the handheld home screen's own state on top of the shared home page: whether the tabs
 * are pinned, which part of the getting-started section shows, and the texts of quick actions and
 * slide shows. Taps either change m_stickyTabs or m_tutorial through changeView, or leave as
 * signals that the chat tab turns into navigation. Tutorial progress itself lives in the
 * TutorialNotifier; the state here adds only the local skip and the open slide show, and
 * tutorialView combines both. Anything that needs services waits for a container, which the
 * default constructor does not have.
 */
#include "pages/home/home_content/home_content_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "pages/tutorial/tutorial_tasks.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QUrl>

namespace kestrum {

namespace {

// The quick actions the service names by key, with their text ids.
struct QuickActionTexts {
    const char *key;
    // Members of S called on its current instance at lookup time, so a chip's text is in the
    // language in use at that moment.
    QString (S::*label)() const;
    QString (S::*prompt)() const;
};

// One name gives the key and both text ids: summarize becomes "summarize",
// quick_action_summarize_label and quick_action_summarize_prompt. A new action therefore needs
// both texts under exactly these names, or it does not compile.
#define KESTRUM_QUICK_ACTION(name) {#name, &S::quick_action_##name##_label, &S::quick_action_##name##_prompt}
const QuickActionTexts kQuickActions[] = {
    KESTRUM_QUICK_ACTION(data_analysis),      KESTRUM_QUICK_ACTION(keyword_extraction),
    KESTRUM_QUICK_ACTION(presentation_script), KESTRUM_QUICK_ACTION(improvement_suggestion),
    KESTRUM_QUICK_ACTION(execution_plan),     KESTRUM_QUICK_ACTION(summarize),
    KESTRUM_QUICK_ACTION(action_items),       KESTRUM_QUICK_ACTION(extract_core_goals),
    KESTRUM_QUICK_ACTION(risk_analysis),      KESTRUM_QUICK_ACTION(insights),
    KESTRUM_QUICK_ACTION(summary_report),     KESTRUM_QUICK_ACTION(faq_generation),
    KESTRUM_QUICK_ACTION(omission_check),     KESTRUM_QUICK_ACTION(key_clauses),
    KESTRUM_QUICK_ACTION(financial_analysis), KESTRUM_QUICK_ACTION(chat_summary),
    KESTRUM_QUICK_ACTION(suggest_next_question), KESTRUM_QUICK_ACTION(file_description),
    KESTRUM_QUICK_ACTION(follow_up_action),
};
#undef KESTRUM_QUICK_ACTION

const QuickActionTexts *quickActionOf(const QString &key)
{
    for (const QuickActionTexts &action : kQuickActions) {
        if (key == QLatin1String(action.key))
            return &action;
    }
    return nullptr;
}

const QString kUseCasesPath = QStringLiteral("/resources/use-cases");

} // namespace

constexpr HomePageState::Look kHandheldLook{
    .sharedContentDelayMs = HomeContentState::kSharedContentDelayMs,
    .loadsChatSettings = false,
    .loadsTabs = true,
    .sendWaitsForUploads = true,
    .handsOverAtOnce = true,
    .reloadsBeforeFile = false,
};

// There is no container yet, so the tutorial progress cannot be connected here; started() does
// that.
HomeContentState::HomeContentState(QObject *parent)
    : HomePageState(kHandheldLook, parent)
{
    connect(this, &HomePageState::messageSent, this, &HomeContentState::chatStarted);
}

HomeContentState::HomeContentState(core::Container &container, QObject *parent)
    : HomePageState(kHandheldLook, container, parent)
{
    connect(this, &HomePageState::messageSent, this, &HomeContentState::chatStarted);
    connect(tutorials(), &NotifierBase::stateChanged, this, &HomeContentState::tutorialChanged);
}

HomeContentState::~HomeContentState() = default;

void HomeContentState::started()
{
    HomePageState::started();
    // The constructor that takes a container has already made this connection. The unique flag
    // keeps it from being made twice, which would emit tutorialChanged twice for each change of
    // progress; it works because the target is a member function, not a lambda.
    connect(tutorials(), &NotifierBase::stateChanged, this, &HomeContentState::tutorialChanged, Qt::UniqueConnection);
    // The view was the guide for want of a notifier, or progress came before the connection, so
    // bindings are asked to read it again once.
    Q_EMIT tutorialChanged();
}

void HomeContentState::onReset()
{
    changeView(m_stickyTabs, [](bool &pinned) { pinned = false; });
    changeView(m_tutorial, [](HomeTutorialView &view) { view = {}; });
}

void HomeContentState::loadAfterFirstFrame()
{
    if (!container())
        return;
    HomePageState::loadAfterFirstFrame();
    tasks().load();
}

void HomeContentState::tabsMoved(qreal top)
{
    // Worked out from the current value before the change, since the threshold depends on whether
    // the copy already shows.
    const bool pinned = pinnedAfter(m_stickyTabs, top);
    changeView(m_stickyTabs, [pinned](bool &shown) { shown = pinned; });
}

void HomeContentState::quickPromptFilled()
{
    changeView(m_stickyTabs, [](bool &shown) { shown = false; });
}

void HomeContentState::recommendationsSet()
{
    if (!recommendations())
        return;
    // A load that ends without items takes the sticky copy away.
    connect(recommendations(), &NotifierBase::stateChanged, this, [this] {
        // The copy stays while a load runs, so a reload does not make it blink; this handler only
        // hides it and never shows it.
        if (recommendations() && !recommendations()->state().isLoading && recommendations()->shownSections().isEmpty())
            changeView(m_stickyTabs, [](bool &shown) { shown = false; });
    });
}

void HomeContentState::openChat(const HomeFileItem &item)
{
    // A chat card without a conversation id has nothing to open, so the tap is dropped.
    if (item.conversationId && !item.conversationId->isEmpty())
        Q_EMIT conversationRequested(*item.conversationId, item.title);
}

void HomeContentState::openCanvas(const HomeFileItem &item)
{
    Q_EMIT canvasRequested(item.id, item.title);
}

void HomeContentState::showFile(const HomeFileItem &item)
{
    Q_EMIT previewRequested(item);
}

TutorialNotifier *HomeContentState::tutorials() const
{
    return container() ? &container()->get<TutorialNotifier>() : nullptr;
}

TutorialTasks &HomeContentState::tasks()
{
    // Attached at first use, because the container may come after construction. Every use goes
    // through here rather than m_tasks, or the tasks could be used unattached.
    if (!m_tasks.attached() && container())
        m_tasks.attach(*container());
    return m_tasks;
}

bool HomeContentState::pinnedAfter(bool pinned, qreal top)
{
    // The two thresholds give hysteresis. Unpinned, a top of -4 changes nothing and -5 pins;
    // pinned, 3 keeps the copy and 4 takes it away.
    return pinned ? top < kStickyMargin : top < -kStickyMargin;
}

QString HomeContentState::quickActionLabel(const QVariantMap &action)
{
    const QString key = action.value(QStringLiteral("key")).toString();
    // Only an action without a key uses its own label. An unknown key gives an empty text even
    // when a label came along.
    if (key.isEmpty())
        return action.value(QStringLiteral("label")).toString();
    const QuickActionTexts *known = quickActionOf(key);
    return known ? (S::current().*known->label)() : QString();
}

QString HomeContentState::quickActionPrompt(const QVariantMap &action)
{
    const QString key = action.value(QStringLiteral("key")).toString();
    if (key.isEmpty())
        return action.value(QStringLiteral("prompt")).toString();
    const QuickActionTexts *known = quickActionOf(key);
    return known ? (S::current().*known->prompt)() : QString();
}

bool HomeContentState::isMember() const
{
    // Compared as an optional, so a role that is not set is not a member. Without a container the
    // answer is also no, and the callers then take the admin's branch.
    return container()
           && container()->get<CacheAuth>().originalWorkspace().userRole == std::optional<QString>(QStringLiteral("member"));
}

// Progress not marked completed always shows the guide. Beyond that, the completion card needs
// every condition to hold, and anything else falls to the collapsed bar.
int HomeContentState::tutorialView() const
{
    const TutorialNotifier *notifier = tutorials();
    if (!notifier)
        return Guide;
    const TutorialState &progress = notifier->state();
    if (!progress.isTutorialCompleted)
        return Guide;
    // Before progress data arrives the guide shows six fixed tasks, so the total is 6 to match
    // them; a change to that table must be made here too.
    const int total = progress.data ? int(progress.tutorials().size()) : 6;
    // Data that arrived with an empty list has a total of 0, which any completed count would
    // reach; this check keeps the completion card away in that case.
    const bool hasItems = !progress.data || !progress.tutorials().isEmpty();
    if (!m_tutorial.skippedHere && hasItems && progress.completedTasks() >= total && progress.isTutorialVisible)
        return Complete;
    return Collapsed;
}

QString HomeContentState::modalTitle() const
{
    // The switch names every kind and has no default, so a compiler that warns about unhandled
    // enumerators points here when a kind is added.
    switch (m_tutorial.openModal) {
    case TutorialKinds::ChatWithAi:
        return qtTrId("tutorial_chat_with_ai_title");
    case TutorialKinds::CreateCanvas:
        return qtTrId("tutorial_create_canvas_title");
    case TutorialKinds::CollaborateTeam:
        return qtTrId("tutorial_collaborate_title");
    case TutorialKinds::UploadFiles:
        return qtTrId("tutorial_upload_title");
    case TutorialKinds::AddTags:
        return qtTrId("tutorial_add_tags_title");
    case TutorialKinds::IntegratedConnection:
        return qtTrId("tutorial_integrated_title");
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
    return QString();
}

QString HomeContentState::modalCta() const
{
    switch (m_tutorial.openModal) {
    case TutorialKinds::ChatWithAi:
        return qtTrId("tutorial_start_ai_chat_cta");
    case TutorialKinds::CreateCanvas:
        return qtTrId("tutorial_create_canvas_cta");
    case TutorialKinds::CollaborateTeam:
        return qtTrId("tutorial_collaborate_cta");
    case TutorialKinds::UploadFiles:
        return qtTrId("tutorial_upload_cta");
    case TutorialKinds::AddTags:
        // Members and admins read different calls to action because modalAction leads them to
        // different places.
        return isMember() ? qtTrId("tutorial_add_tags_cta_member") : qtTrId("tutorial_add_tags_cta_admin");
    case TutorialKinds::IntegratedConnection:
        return qtTrId("tutorial_integrated_cta");
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
    return QString();
}

QList<TutorialStepData> HomeContentState::modalSteps() const
{
    return TutorialSteps::of(m_tutorial.openModal);
}

void HomeContentState::taskTapped(int position, const QString &key)
{
    // The tasks resolve the key, or the position for an unknown key, and record the completion;
    // only what to open is decided here.
    const TutorialKind kind = tasks().taskTapped(position, key);
    if (kind == TutorialKinds::None)
        return;
    if (kind == TutorialKinds::UseCases) {
        // The service may be missing on a platform; the tap then opens nothing. The path brings
        // its own leading slash, so the base address is joined without one.
        if (auto *opener = container()->platform().find<platform::UrlOpener>())
            opener->openExternalLink(QUrl(QString(container()->env().webBaseUrl).append(kUseCasesPath)));
        return;
    }
    // Use cases have returned above, so openModal never holds that kind and the empty texts for it
    // are not shown.
    changeView(m_tutorial, [kind](HomeTutorialView &view) { view.openModal = kind; });
}

void HomeContentState::closeModal()
{
    changeView(m_tutorial, [](HomeTutorialView &view) { view.openModal = TutorialKinds::None; });
}

void HomeContentState::modalAction()
{
    // Copied before closing, because closeModal sets openModal to None and the switch would then
    // find nothing to do.
    const TutorialKind kind = m_tutorial.openModal;
    closeModal();
    switch (kind) {
    case TutorialKinds::ChatWithAi:
        Q_EMIT newConversationRequested();
        break;
    case TutorialKinds::CreateCanvas:
        Q_EMIT promptFocusRequested();
        break;
    case TutorialKinds::CollaborateTeam:
        shareLatestCanvas();
        break;
    case TutorialKinds::UploadFiles:
        Q_EMIT knowledgeRequested(true);
        break;
    case TutorialKinds::AddTags:
        // A member is led to the knowledge tab without the upload offer, anyone else to the tags
        // page of the settings.
        if (isMember())
            Q_EMIT knowledgeRequested(false);
        else
            Q_EMIT settingsRequested(QStringLiteral("tags"));
        break;
    case TutorialKinds::IntegratedConnection:
        Q_EMIT settingsRequested(QStringLiteral("aiConnectors"));
        break;
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
}

void HomeContentState::canvasToShare(const QString &canvasId, const QString &title)
{
    Q_EMIT canvasShareRequested(canvasId, title);
}

void HomeContentState::nothingToShare()
{
    Q_EMIT noCanvasToShare();
}

void HomeContentState::skipTutorials()
{
    // Set before the tasks are told: if skipping marks the progress completed, tutorialView
    // already rules out the completion card, and it does not flash up.
    changeView(m_tutorial, [](HomeTutorialView &view) { view.skippedHere = true; });
    // tutorialView is notified by tutorialChanged, not stateChanged, so a change of skippedHere
    // has to be announced here.
    Q_EMIT tutorialChanged();
    tasks().skip();
}

void HomeContentState::replayTutorials()
{
    // Clears the local skip first, so finishing the replayed guide can bring the completion card
    // again.
    changeView(m_tutorial, [](HomeTutorialView &view) { view.skippedHere = false; });
    Q_EMIT tutorialChanged();
    tasks().replay();
}

void HomeContentState::closeTutorialComplete()
{
    tasks().closeComplete();
}

} // namespace kestrum
