#include "pages/home/home_content/home_content_state.h"

#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/home_content/home_message_rules.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/home/shared_content_handover.h"
#include "pages/home/welcome_rules.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "services/apis/canvas/canvas_api.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QUrl>

namespace kestrum {

namespace {

// The quick actions the service names by key, with their text ids.
struct QuickActionTexts {
    const char *key;
    QString (S::*label)() const;
    QString (S::*prompt)() const;
};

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

HomeContentState::HomeContentState(QObject *parent)
    : core::Notifier<HomeContentUIModel>(core::Scope::Workspace, HomeContentUIModel::getDefault(), parent)
{
}

HomeContentState::HomeContentState(core::Container &container, QObject *parent)
    : core::Notifier<HomeContentUIModel>(container, core::Scope::Workspace, HomeContentUIModel::getDefault(), parent)
{
    follow();
}

HomeContentState::~HomeContentState() = default;

void HomeContentState::started()
{
    follow();
    Q_EMIT stateChanged();
    Q_EMIT tutorialChanged();
}

void HomeContentState::follow()
{
    if (m_following || !container())
        return;
    m_following = true;
    auto &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::authChanged, this, &NotifierBase::stateChanged);
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, &NotifierBase::stateChanged);
    connect(&container()->get<ChatProvider>(), &NotifierBase::stateChanged, this, &NotifierBase::stateChanged);
    connect(tutorials(), &NotifierBase::stateChanged, this, &HomeContentState::tutorialChanged);
    auto &sharedText = container()->get<SharedTextNotifier>();
    connect(&sharedText, &SharedTextNotifier::stateChanged, this, [this, &sharedText] {
        if (!sharedText.text().isEmpty())
            takeSharedContent();
    });
    auto &sharedFiles = container()->get<SharedFilesNotifier>();
    connect(&sharedFiles, &SharedFilesNotifier::stateChanged, this, [this, &sharedFiles] {
        if (!sharedFiles.state().isEmpty())
            takeSharedContent();
    });
}

void HomeContentState::takeSharedContent()
{
    if (!container())
        return;
    run(container()->clock().sleep(kSharedContentDelayMs), [this] { takeSharedNow(); });
}

void HomeContentState::takeSharedNow()
{
    if (!container() || !m_composer)
        return;
    if (handOverSharedContent(*container(), *m_composer))
        Q_EMIT promptFocusRequested();
}

TutorialNotifier *HomeContentState::tutorials() const
{
    return container() ? &container()->get<TutorialNotifier>() : nullptr;
}

bool HomeContentState::pinnedAfter(bool pinned, qreal top)
{
    return pinned ? top < kStickyMargin : top < -kStickyMargin;
}

QString HomeContentState::quickActionLabel(const QVariantMap &action)
{
    const QString key = action.value(QStringLiteral("key")).toString();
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

QString HomeContentState::greetingName() const
{
    return welcome_rules::firstNameOf(container() ? container()->get<CacheAuth>().user() : std::nullopt);
}

bool HomeContentState::aiAllowed() const
{
    if (!container())
        return true;
    return welcome_rules::mayUseAi(container()->get<ChatProvider>().state().userInfo,
                                   container()->get<CacheAuth>().xOrgId());
}

bool HomeContentState::isMember() const
{
    return container()
           && container()->get<CacheAuth>().originalWorkspace().userRole == std::optional<QString>(QStringLiteral("member"));
}

int HomeContentState::tutorialView() const
{
    const TutorialNotifier *notifier = tutorials();
    if (!notifier)
        return Guide;
    const TutorialState &progress = notifier->state();
    if (!progress.isTutorialCompleted)
        return Guide;
    const int total = progress.data ? int(progress.tutorials().size()) : 6;
    const bool hasItems = !progress.data || !progress.tutorials().isEmpty();
    if (!state().skippedHere && hasItems && progress.completedTasks() >= total && progress.isTutorialVisible)
        return Complete;
    return Collapsed;
}

QString HomeContentState::modalTitle() const
{
    switch (state().openModal) {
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
    switch (state().openModal) {
    case TutorialKinds::ChatWithAi:
        return qtTrId("tutorial_start_ai_chat_cta");
    case TutorialKinds::CreateCanvas:
        return qtTrId("tutorial_create_canvas_cta");
    case TutorialKinds::CollaborateTeam:
        return qtTrId("tutorial_collaborate_cta");
    case TutorialKinds::UploadFiles:
        return qtTrId("tutorial_upload_cta");
    case TutorialKinds::AddTags:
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
    return TutorialSteps::of(state().openModal);
}

composer::ComposerState *HomeContentState::composer() const
{
    return m_composer;
}

RecommendationsNotifier *HomeContentState::recommendations() const
{
    return m_recommendations;
}

void HomeContentState::setComposer(composer::ComposerState *composer)
{
    if (m_composer == composer)
        return;
    m_composer = composer;
    Q_EMIT stateChanged();
}

void HomeContentState::setRecommendations(RecommendationsNotifier *recommendations)
{
    if (m_recommendations == recommendations)
        return;
    m_recommendations = recommendations;
    if (m_recommendations) {
        // A load that ends without items takes the sticky copy away.
        connect(m_recommendations, &NotifierBase::stateChanged, this, [this] {
            if (m_recommendations && !m_recommendations->state().isLoading
                && m_recommendations->shownSections().isEmpty())
                update([](HomeContentUIModel &next) { next.stickyTabs = false; });
        });
    }
    Q_EMIT stateChanged();
}

void HomeContentState::loadAfterFirstFrame()
{
    if (!container())
        return;
    auto &chat = container()->get<ChatProvider>();
    run(chat.getUserInfo(), [](bool) {});
    tutorials()->load();
    if (m_recommendations)
        m_recommendations->loadTab(state().selectedTab);
}

void HomeContentState::selectTab(const QString &tab)
{
    update([&](HomeContentUIModel &next) { next.selectedTab = tab; });
    if (m_recommendations)
        m_recommendations->loadTab(tab);
}

void HomeContentState::tabsMoved(qreal top)
{
    const bool pinned = pinnedAfter(state().stickyTabs, top);
    update([&](HomeContentUIModel &next) { next.stickyTabs = pinned; });
}

void HomeContentState::quickPrompt(const HomeFileItem &item, const QString &prompt)
{
    if (!m_composer)
        return;
    m_composer->setText(prompt);
    update([](HomeContentUIModel &next) { next.stickyTabs = false; });
    if (item.isChat()) {
        m_composer->setTarget(item.conversationId.value_or(QString()), item.title);
        const QList<composer::ComposerAttachment> attached = m_composer->attachments();
        for (const auto &file : attached)
            m_composer->removeAttachment(QString::number(file.key));
    } else {
        composer::ComposerAttachment file;
        file.name = item.title;
        file.path = item.storagePath.value_or(QString());
        file.url = item.previewUrl().value_or(QString());
        file.sourceType = item.sourceType.value_or(QString());
        file.documentId = item.id;
        m_composer->attachOnly(std::move(file));
        m_composer->clearTarget();
    }
    Q_EMIT promptFocusRequested();
}

void HomeContentState::openItem(const HomeFileItem &item)
{
    if (item.isChat()) {
        if (item.conversationId && !item.conversationId->isEmpty())
            Q_EMIT conversationRequested(*item.conversationId, item.title);
        return;
    }
    if (item.isCanvas()) {
        Q_EMIT canvasRequested(item.id, item.title);
        return;
    }
    Q_EMIT previewRequested(item);
    // The file opens in the preview sheet after the access check.
    if (container())
        container()->get<preview::FilePreviewLauncher>().openDocument(
            item.id, item.title, preview::FilePreviewLauncher::PreviewSource::drive, true);
}

bool HomeContentState::send()
{
    if (!m_composer || !container() || !aiAllowed())
        return false;
    // A file still on its way or whose upload failed would go missing from
    // the message: the send waits until it is stored or removed.
    if (m_composer->hasUploading() || m_composer->hasFailedUpload())
        return false;
    std::optional<PendingMessageModel> message = home_message_rules::messageOf(m_composer->state());
    if (!message)
        return false;
    auto &chat = container()->get<ChatProvider>();
    chat.clearMessages();
    chat.setPendingMessageToSend(std::move(*message));
    m_composer->clearAfterSend();
    m_composer->clearTarget();
    Q_EMIT chatStarted();
    return true;
}

void HomeContentState::taskTapped(int position, const QString &key)
{
    TutorialNotifier *notifier = tutorials();
    if (!notifier)
        return;
    notifier->complete(key);
    TutorialKind kind = TutorialKinds::kindOf(key);
    if (kind == TutorialKinds::None) {
        // An unknown key stands for the task of its place.
        if (position < 0 || position >= TutorialKinds::keys().size())
            return;
        kind = TutorialKind(position);
        notifier->complete(TutorialKinds::keyOf(kind));
    }
    if (kind == TutorialKinds::UseCases) {
        if (auto *opener = container()->platform().find<platform::UrlOpener>())
            opener->openExternalLink(QUrl(QString(container()->env().webBaseUrl).append(kUseCasesPath)));
        return;
    }
    update([kind](HomeContentUIModel &next) { next.openModal = kind; });
}

void HomeContentState::closeModal()
{
    update([](HomeContentUIModel &next) { next.openModal = TutorialKinds::None; });
}

void HomeContentState::modalAction()
{
    const TutorialKind kind = state().openModal;
    closeModal();
    switch (kind) {
    case TutorialKinds::ChatWithAi:
        Q_EMIT newConversationRequested();
        break;
    case TutorialKinds::CreateCanvas:
        Q_EMIT promptFocusRequested();
        break;
    case TutorialKinds::CollaborateTeam:
        if (container())
            run(shareLatestCanvas(), [] {});
        break;
    case TutorialKinds::UploadFiles:
        Q_EMIT knowledgeRequested(true);
        break;
    case TutorialKinds::AddTags:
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

QCoro::Task<void> HomeContentState::shareLatestCanvas()
{
    api::CanvasApi api(*container());
    // Any failure is taken as a workspace without a canvas.
    bool failed = false;
    const auto answer = co_await guarded(m_shareLane, api.getLatestCanvas(), [&failed](const QString &) { failed = true; });
    if (!answer && !failed)
        co_return;
    if (answer && answer->hasCanvas.value_or(false) && answer->latestCanvas && !answer->latestCanvas->id.isEmpty()) {
        Q_EMIT canvasShareRequested(answer->latestCanvas->id, answer->latestCanvas->title);
        co_return;
    }
    Q_EMIT noCanvasToShare();
}

void HomeContentState::skipTutorials()
{
    update([](HomeContentUIModel &next) { next.skippedHere = true; });
    Q_EMIT tutorialChanged();
    if (TutorialNotifier *notifier = tutorials())
        notifier->skipAll();
}

void HomeContentState::replayTutorials()
{
    update([](HomeContentUIModel &next) { next.skippedHere = false; });
    Q_EMIT tutorialChanged();
    if (TutorialNotifier *notifier = tutorials())
        notifier->replay();
}

void HomeContentState::closeTutorialComplete()
{
    if (TutorialNotifier *notifier = tutorials())
        notifier->closeTutorialComplete();
}

} // namespace kestrum
