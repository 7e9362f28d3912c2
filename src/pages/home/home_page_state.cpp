/*
 * Runs the home page around a composer and a recommendations object that the view hands in; both
 * are held as QPointer, so either may be missing. Changes of the signed-in user and of the chat
 * state are passed on as stateChanged, so values computed from them are read afresh. Shared
 * content and quick prompts end up in the composer, send() turns the composer's state into one
 * pending message, and handOver() moves that message into ChatProvider. Members that read their
 * own container return early or fall back to a default while there is none.
 */
#include "pages/home/home_page_state.h"

#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "pages/composer/composer_state.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/home_content/home_message_rules.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/home/shared_content_handover.h"
#include "pages/home/welcome_rules.h"
#include "services/apis/canvas/canvas_api.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// The api object is a local of this coroutine, so it stays alive in the coroutine's frame until
// the answer is back. The container is held by reference and must outlive the task.
QCoro::Task<models::CanvasLatestResponse> latestCanvasOf(core::Container &container)
{
    api::CanvasApi api(container);
    co_return co_await api.getLatestCanvas();
}

} // namespace

HomePageState::HomePageState(Look look, QObject *parent)
    : core::Notifier<HomePageModel>(core::Scope::Workspace, HomePageModel::getDefault(), parent)
    , m_look(look)
{
}

HomePageState::HomePageState(Look look, core::Container &container, QObject *parent)
    : core::Notifier<HomePageModel>(container, core::Scope::Workspace, HomePageModel::getDefault(), parent)
    , m_look(look)
{
    // The container is known already, so following starts here; started() then finds m_following
    // set and connects nothing twice.
    follow();
}

void HomePageState::started()
{
    follow();
    // The greeting and the notice read the container from now on.
    Q_EMIT stateChanged();
    if (m_look.sharedContentDelayMs == 0)
        takeSharedNow();
}

// The greeting and the notice follow the signed-in user and the chat
// state's user record; what others share lands while the home is shown.
void HomePageState::follow()
{
    if (m_following || !container())
        return;
    m_following = true;
    auto &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::authChanged, this, &NotifierBase::stateChanged);
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, &NotifierBase::stateChanged);
    connect(&container()->get<ChatProvider>(), &NotifierBase::stateChanged, this, &NotifierBase::stateChanged);
    auto &sharedText = container()->get<SharedTextNotifier>();
    // With a delay only a non-empty text starts a wait, so a change that empties it starts none.
    // The captured reference is to the sender itself, so the lambda can't run after it is gone.
    connect(&sharedText, &SharedTextNotifier::stateChanged, this, [this, &sharedText] {
        if (m_look.sharedContentDelayMs == 0)
            takeSharedNow();
        else if (!sharedText.text().isEmpty())
            takeSharedContent();
    });
    auto &sharedFiles = container()->get<SharedFilesNotifier>();
    connect(&sharedFiles, &SharedFilesNotifier::stateChanged, this, [this, &sharedFiles] {
        if (m_look.sharedContentDelayMs == 0)
            takeSharedNow();
        else if (!sharedFiles.state().isEmpty())
            takeSharedContent();
    });
}

QString HomePageState::greetingName() const
{
    return welcome_rules::firstNameOf(container() ? container()->get<CacheAuth>().user() : std::nullopt);
}

bool HomePageState::aiAllowed() const
{
    if (!container())
        return true;
    return welcome_rules::mayUseAi(container()->get<ChatProvider>().state().userInfo,
                                   container()->get<CacheAuth>().xOrgId());
}

composer::ComposerState *HomePageState::composer() const
{
    return m_composer;
}

RecommendationsNotifier *HomePageState::recommendations() const
{
    return m_recommendations;
}

void HomePageState::setComposer(composer::ComposerState *composer)
{
    if (m_composer == composer)
        return;
    m_composer = composer;
    Q_EMIT stateChanged();
    // Shared content may have arrived before the composer did; takeSharedNow() did nothing then,
    // so it is tried again.
    if (m_look.sharedContentDelayMs == 0)
        takeSharedNow();
}

void HomePageState::setRecommendations(RecommendationsNotifier *recommendations)
{
    if (m_recommendations == recommendations)
        return;
    m_recommendations = recommendations;
    recommendationsSet();
    Q_EMIT stateChanged();
}

void HomePageState::takeSharedContent()
{
    if (!container())
        return;
    if (m_look.sharedContentDelayMs == 0) {
        takeSharedNow();
        return;
    }
    // The composer is looked up after the sleep, not before, so one set during the wait still gets
    // the content.
    run(container()->clock().sleep(m_look.sharedContentDelayMs), [this] { takeSharedNow(); });
}

void HomePageState::takeSharedNow()
{
    // Without a container or a composer nothing is handed over, and a later call can try again.
    // Focus is asked for only when the handover reports true.
    if (container() && m_composer && handOverSharedContent(*container(), *m_composer))
        Q_EMIT promptFocusRequested();
}

void HomePageState::loadAfterFirstFrame()
{
    if (!container())
        return;
    auto &chat = container()->get<ChatProvider>();
    if (m_look.loadsChatSettings)
        run(chat.getChatSettings(), [](bool) {});
    run(chat.getUserInfo(), [](bool) {});
    if (m_look.loadsTabs && m_recommendations)
        m_recommendations->loadTab(state().selectedTab);
}

void HomePageState::selectTab(const QString &tab)
{
    // Stored even without recommendations, because loadAfterFirstFrame() loads whichever tab is
    // stored here.
    update([&](HomePageModel &next) { next.selectedTab = tab; });
    if (!m_recommendations)
        return;
    if (m_look.loadsTabs)
        m_recommendations->loadTab(tab);
    else
        m_recommendations->selectTab(tab);
}

void HomePageState::quickPrompt(const HomeFileItem &item, const QString &prompt)
{
    if (!m_composer)
        return;
    m_composer->setText(prompt);
    if (item.isChat()) {
        m_composer->setTarget(item.conversationId.value_or(QString()), item.title);
        // A copy, because each removal below changes the composer's own attachments while the loop
        // runs.
        const QList<composer::ComposerAttachment> attached = m_composer->attachments();
        for (const auto &file : attached)
            m_composer->removeAttachment(QString::number(file.key));
    } else {
        attachOnly(item, item.previewUrl().value_or(QString()));
    }
    quickPromptFilled();
    Q_EMIT promptFocusRequested();
}

// Uses m_composer unchecked, so a caller must have tested it, as quickPrompt() does. Clearing the
// target keeps a quick prompt to one context: either a conversation to continue or this single
// file.
void HomePageState::attachOnly(const HomeFileItem &item, const QString &url)
{
    composer::ComposerAttachment file;
    file.name = item.title;
    file.path = item.storagePath.value_or(QString());
    file.url = url;
    file.sourceType = item.sourceType.value_or(QString());
    file.documentId = item.id;
    m_composer->attachOnly(std::move(file));
    m_composer->clearTarget();
}

void HomePageState::openItem(const HomeFileItem &item)
{
    if (item.isChat()) {
        openChat(item);
        return;
    }
    if (item.isCanvas()) {
        openCanvas(item);
        return;
    }
    if (!container())
        return;
    if (m_look.reloadsBeforeFile) {
        // openFile() takes its own copy of the item, since the reference held here may be gone
        // when the reload ends.
        run(openFile(item), [] {});
        return;
    }
    showFile(item);
    // The file opens in the preview sheet after the access check.
    container()->get<preview::FilePreviewLauncher>().openDocument(item.id, item.title,
                                                                  preview::FilePreviewLauncher::PreviewSource::drive, true);
}

QCoro::Task<void> HomePageState::openFile(HomeFileItem item)
{
    // The preview opens on the reloaded recommendations.
    if (m_recommendations) {
        const bool wanted = co_await guarded(m_recommendations->loadRecommendations());
        if (!wanted)
            co_return;
    }
    showFile(item);
}

bool HomePageState::send()
{
    if (!m_composer)
        return false;
    // A file still on its way or whose upload failed would go missing from
    // the message: the send waits until it is stored or removed.
    if (m_look.sendWaitsForUploads
        && (!container() || !aiAllowed() || m_composer->hasUploading() || m_composer->hasFailedUpload()))
        return false;
    // Built before anything is cleared: when no message comes out, the prompt stays as it was.
    std::optional<PendingMessageModel> message = home_message_rules::messageOf(m_composer->state());
    if (!message)
        return false;
    m_pending = std::move(message);
    // The agent and the sources stay chosen for the next prompt.
    m_composer->clearAfterSend();
    m_composer->clearTarget();
    // After an immediate handover with a container, m_pending is empty again when messageSent goes
    // out, so a listener finds the message in the chat state.
    if (m_look.handsOverAtOnce)
        handOver();
    Q_EMIT messageSent();
    return true;
}

void HomePageState::handOver()
{
    if (!m_pending || !container())
        return;
    auto &chat = container()->get<ChatProvider>();
    chat.clearMessages();
    chat.setPendingMessageToSend(std::move(*m_pending));
    // Moving the message out leaves the optional engaged with a moved-from value; the reset is
    // what makes a second handOver() do nothing.
    m_pending.reset();
}

void HomePageState::findLatestCanvas(core::ScopedState &owner, core::Lane &lane, core::Container &container,
                                     std::function<void(std::optional<models::CanvasLatestResponse>)> answer)
{
    // Both outcomes end in the same callback, copied into each lambda; an error's message is
    // dropped and arrives as nullopt.
    owner.run(
        lane, latestCanvasOf(container), [answer](models::CanvasLatestResponse latest) { answer(std::move(latest)); },
        [answer](const QString &) { answer(std::nullopt); });
}

void HomePageState::shareLatestCanvas()
{
    if (!container())
        return;
    findLatestCanvas(*this, m_shareLane, *container(), [this](std::optional<models::CanvasLatestResponse> latest) {
        // Every part may be missing: an answer with hasCanvas true but an empty id counts as no
        // canvas, and so does a failed request.
        if (latest && latest->hasCanvas.value_or(false) && latest->latestCanvas && !latest->latestCanvas->id.isEmpty())
            canvasToShare(latest->latestCanvas->id, latest->latestCanvas->title);
        else
            nothingToShare();
    });
}

} // namespace kestrum
