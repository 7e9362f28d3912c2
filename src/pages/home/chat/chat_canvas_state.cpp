/*
 * Runs the canvas panel beside a conversation from three sources: the panel's own model, the
 * detail held by the shared CanvasPageProvider, and the state of the auto-saver. view() folds them
 * into one word, so attach() relays a change of each of them as viewChanged. show() swaps the
 * whole model for another canvas and starts load() on a lane that the next show() or a reset
 * empties. The header's actions raise a busy flag where they need one and report their outcome
 * through notice().
 */
#include "pages/home/chat/chat_canvas_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "pages/canvas/canvas_auto_saver.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/canvas/canvas_download.h"
#include "pages/canvas/open_canvas_state.h"
#include "generated/l10n.h"
#include "services/apis/canvas/canvas_text_download.h"

namespace kestrum {

// No container is known here, so the wiring waits for started() or the first show().
ChatCanvasState::ChatCanvasState(QObject *parent)
    : core::Notifier<ChatCanvasUIModel>(core::Scope::Workspace, ChatCanvasUIModel::getDefault(), parent)
    , m_autoSaveDelayMs(CanvasAutoSaver::kDesktopDelayMs)
{
}

ChatCanvasState::ChatCanvasState(core::Container &container, QObject *parent)
    : core::Notifier<ChatCanvasUIModel>(container, core::Scope::Workspace, ChatCanvasUIModel::getDefault(), parent)
    , m_autoSaveDelayMs(CanvasAutoSaver::kDesktopDelayMs)
{
    attach();
}

ChatCanvasState::~ChatCanvasState() = default;

void ChatCanvasState::started()
{
    attach();
}

void ChatCanvasState::attach()
{
    // Called from a constructor, started() and show(). The flag keeps the signals from being
    // connected twice; without a container it stays unset, so that a later call can still do the
    // work.
    if (m_attached || !container())
        return;
    m_attached = true;
    m_download = std::make_unique<api::CanvasTextDownload>(container()->clock());
    m_saver = std::make_unique<CanvasAutoSaver>(*container(), m_autoSaveDelayMs);
    // The saver asks for its target and text through callbacks, so a title or id that changed
    // since the last call is picked up.
    m_saver->target = [this] {
        const auto &detail = container()->get<CanvasPageProvider>().state().canvasDetail;
        return CanvasAutoSaver::Target{effectiveCanvasId(), state().title,
                                       state().conversationId.isEmpty() ? std::nullopt
                                                                        : std::optional<QString>(state().conversationId),
                                       detail ? detail->description : std::nullopt};
    };
    // state().content is what the editor was given and does not follow the typing, so the editor's
    // own markdown comes first.
    m_saver->markdown = [this] { return m_editor ? m_editor->markdownContent() : state().content; };
    connect(m_saver.get(), &CanvasAutoSaver::stateChanged, this, &ChatCanvasState::viewChanged);
    connect(&container()->get<CanvasPageProvider>(), &CanvasPageProvider::stateChanged, this,
            &ChatCanvasState::viewChanged);
    connect(this, &ChatCanvasState::stateChanged, this, &ChatCanvasState::viewChanged);
}

// Goes from what the panel knows to what the provider knows. A card without an id is settled
// without a look at the shared detail. Once loading has ended without a detail, a card whose copy
// was taken over gives "local", while a canvas opened without a card gives "error".
QString ChatCanvasState::view() const
{
    const ChatCanvasUIModel &s = state();
    if (!s.hasCard && s.canvasId.isEmpty())
        return QStringLiteral("empty");
    if (s.hasCard && s.cardCanvasId.isEmpty())
        return s.isLoading ? QStringLiteral("loading") : QStringLiteral("local");
    if (!container())
        return QStringLiteral("loading");
    const CanvasPageState &shared = container()->get<CanvasPageProvider>().state();
    const bool busy = isSaving() || s.isRenaming || s.isDownloading || s.isRefreshingAfterKnowledge;
    // While one of the panel's own actions runs, a loading flag does not replace the canvas with
    // the loading view, so the editor stays in place.
    if ((!shared.isLoading && !s.isLoading) || busy) {
        // Tested before the detail: the fallback is taken when no detail came, and would otherwise
        // show as an error.
        if (s.isUsingFallback)
            return QStringLiteral("local");
        if (!shared.canvasDetail)
            return QStringLiteral("error");
        return QStringLiteral("canvas");
    }
    return QStringLiteral("loading");
}

QString ChatCanvasState::errorMessage() const
{
    const QString shared = container() ? container()->get<CanvasPageProvider>().state().errorText() : QString();
    return shared.isEmpty() ? kFailedToLoad : shared;
}

bool ChatCanvasState::isSaving() const
{
    return m_saver && m_saver->state().isSaving;
}

// A local copy is a draft whatever the detail says; a stored canvas is one only with the status
// "temporary". The container needs no test here, because view() gives "canvas" only when there is
// one.
bool ChatCanvasState::isDraft() const
{
    const QString shown = view();
    if (shown == QLatin1String("local"))
        return true;
    if (shown != QLatin1String("canvas"))
        return false;
    const auto &detail = container()->get<CanvasPageProvider>().state().canvasDetail;
    return detail && detail->documentStatus == QLatin1String("temporary");
}

// Takes the first id that is not empty: the loaded detail's, the card's, then the panel's. With a
// card c1 the result is c1 until a detail naming e7 arrives, then e7. It can be empty, and the
// title, share and knowledge actions test for that.
QString ChatCanvasState::effectiveCanvasId() const
{
    if (container()) {
        const auto &detail = container()->get<CanvasPageProvider>().state().canvasDetail;
        if (detail && detail->externalCanvasId && !detail->externalCanvasId->isEmpty())
            return *detail->externalCanvasId;
    }
    if (!state().cardCanvasId.isEmpty())
        return state().cardCanvasId;
    return state().canvasId;
}

void ChatCanvasState::show(const QString &canvasId, bool hasCard, const QString &cardTitle,
                           const QString &cardContent, const QString &conversationId)
{
    attach();
    const QString cardId = hasCard ? canvasId : QString();
    if (canvasId == state().canvasId && hasCard == state().hasCard && m_saver) {
        // The same canvas: only a card without an id follows its text.
        const bool follows = hasCard && cardId.isEmpty() && cardContent != state().cardContent && !state().isLoading;
        update([&](ChatCanvasUIModel &s) {
            s.conversationId = conversationId;
            s.cardContent = cardContent;
            if (follows) {
                s.title = cardTitle;
                s.content = cardContent;
            }
        });
        return;
    }
    // The saver reads its target from the state, so it has to drop what is waiting before the
    // state names another canvas.
    if (m_saver)
        m_saver->drop();
    // A load still on its way would write the last canvas's title and text into the new model.
    m_load.take();
    ChatCanvasUIModel next;
    next.canvasId = canvasId;
    next.hasCard = hasCard;
    next.cardCanvasId = cardId;
    next.cardTitle = cardTitle;
    next.cardContent = cardContent;
    next.conversationId = conversationId;
    // Nothing will be loaded for such a card, so its text is given at once and isLoading is
    // lowered here.
    if (hasCard && cardId.isEmpty()) {
        next.title = cardTitle;
        next.content = cardContent;
        next.isLoading = false;
    }
    setState(next);
    if (!container())
        return;
    // The provider is shared: a detail left from the last canvas would answer for this one in
    // view() and effectiveCanvasId().
    container()->get<CanvasPageProvider>().reset();
    if (!canvasId.isEmpty() && !(hasCard && cardId.isEmpty()))
        run(m_load, load(canvasId), [] {});
}

void ChatCanvasState::retry()
{
    if (state().canvasId.isEmpty() || !container())
        return;
    // Raised before the load starts, so that the error view gives way to the loading view at once.
    update([](ChatCanvasUIModel &s) { s.isLoading = true; });
    run(m_load, load(state().canvasId), [] {});
}

// Takes the text from the pre-signed address when the detail has one, else from the detail itself.
// With an error instead of a detail, it stores the card's copy and falls back to it. Where
// guarded() gives nothing, the task ends without a further change of the model.
QCoro::Task<void> ChatCanvasState::load(QString canvasId)
{
    CanvasPageProvider &canvas = container()->get<CanvasPageProvider>();
    const bool fetched = co_await guarded(canvas.fetchCanvasDetail(canvasId));
    if (!fetched)
        co_return;
    // A copy, because the download below suspends and the shared detail may be replaced in the
    // meantime.
    const std::optional<models::CanvasDetailData> detail = canvas.state().canvasDetail;
    if (detail) {
        QString text = detail->content.value_or(QString());
        // Cleared for each detail, since the mark of a canvas opened earlier would keep
        // contentEdited() from saving this one.
        m_textTooLarge = false;
        if (detail->preSignedUrl && !detail->preSignedUrl->isEmpty()) {
            const auto downloaded = co_await guarded(m_download->fetch(*detail->preSignedUrl, OpenCanvasState::maxTextBytes()));
            if (!downloaded)
                co_return;
            if (downloaded->text)
                text = *downloaded->text;
            // Shown without its text, and no edit of what is shown is saved
            // over it.
            m_textTooLarge = downloaded->tooLarge;
            if (downloaded->tooLarge) {
                text.clear();
                Q_EMIT notice(S::current().canvas_text_too_large(), false, true);
            }
        }
        update([&](ChatCanvasUIModel &s) {
            s.title = detail->title.value_or(kUntitled);
            s.content = text;
            s.isLoading = false;
        });
        co_return;
    }
    const std::optional<QString> error = canvas.state().errorMessage;
    if (!error)
        co_return;
    qCDebug(lcState) << "Error fetching canvas detail:" << *error;
    const ChatCanvasUIModel &s = state();
    // Stored only with a conversation to file it under and a text to keep. Otherwise the step is
    // skipped and the card still shows as the fallback.
    if (!s.conversationId.isEmpty() && s.hasCard && !s.cardContent.isEmpty()) {
        // The chat's copy is stored under the canvas's id.
        const auto saved = co_await guarded(canvas.saveCanvasContent(s.cardContent, s.cardCanvasId, s.cardTitle,
                                                                     s.conversationId));
        // Asks only whether guarded() gave a result. What the save returned is not looked at, so
        // the copy shows either way.
        if (!saved)
            co_return;
    }
    update([](ChatCanvasUIModel &next) {
        if (next.hasCard) {
            next.title = next.cardTitle;
            next.content = next.cardContent;
            next.isUsingFallback = true;
        }
        // Without a copy the error shows (with Retry) instead of loading
        // for ever.
        next.isLoading = false;
    });
}

// A change the editor reports while the panel is loading or shows an error starts no save.
void ChatCanvasState::contentEdited()
{
    if (m_saver && !m_textTooLarge && (view() == QLatin1String("canvas") || view() == QLatin1String("local")))
        m_saver->changed();
}

// The title changes on screen first and the service is told afterwards, so a failed rename is
// reported but leaves the typed title standing. Without an id the title stays in the panel only.
void ChatCanvasState::commitTitle(const QString &text)
{
    if (text.isEmpty() || text == state().title)
        return;
    update([&](ChatCanvasUIModel &s) { s.title = text; });
    const QString id = effectiveCanvasId();
    if (id.isEmpty() || !container())
        return;
    update([](ChatCanvasUIModel &s) { s.isRenaming = true; });
    CanvasPageProvider &canvas = container()->get<CanvasPageProvider>();
    run(m_rename, canvas.updateCanvasTitle(id, text),
        [this, id, text](bool renamed) {
            update([](ChatCanvasUIModel &s) { s.isRenaming = false; });
            if (renamed) {
                container()->get<CanvasListPageProvider>().updateCanvasTitle(id, text);
                Q_EMIT notice(QStringLiteral("Canvas renamed"), false, false);
            } else {
                Q_EMIT notice(QStringLiteral("Failed to rename canvas"), false, true);
            }
        },
        [this](const QString &) { update([](ChatCanvasUIModel &s) { s.isRenaming = false; }); });
}

void ChatCanvasState::onReset()
{
    m_load.take();
    if (m_saver)
        m_saver->drop();
}

// ---- the header and its actions ----

bool ChatCanvasState::headerDraft() const
{
    const QString shown = view();
    if (shown == QLatin1String("local"))
        return true;
    return shown == QLatin1String("canvas") && documentStatus() == QLatin1String("temporary");
}

// Needs the canvas view besides the detail, so a loading or local panel does not carry the mark.
// An absent flag counts as not added.
bool ChatCanvasState::headerAdded() const
{
    const std::optional<models::CanvasDetailData> detail = headerDetail();
    return view() == QLatin1String("canvas") && detail && detail->addedToKnowledge.value_or(false);
}

QString ChatCanvasState::documentStatus() const
{
    const std::optional<models::CanvasDetailData> detail = headerDetail();
    return detail ? detail->documentStatus.value_or(QString()) : QString();
}

// Returns a copy, which a caller can keep while the provider's detail is replaced.
std::optional<models::CanvasDetailData> ChatCanvasState::headerDetail() const
{
    if (!container())
        return std::nullopt;
    return container()->get<CanvasPageProvider>().state().canvasDetail;
}

// The detail's own conversation goes before the one the panel stands beside: with k1 in the detail
// and k2 in the panel the result is k1.
QString ChatCanvasState::knowledgeConversationId() const
{
    const std::optional<models::CanvasDetailData> detail = headerDetail();
    const QString own = detail ? detail->conversationId.value_or(QString()) : QString();
    return own.isEmpty() ? state().conversationId : own;
}

// Unlike commitTitle(), shows the new title only once the service has taken it, and works only
// with the id of the loaded detail.
void ChatCanvasState::rename(const QString &title)
{
    const std::optional<models::CanvasDetailData> detail = headerDetail();
    const QString id = detail ? detail->externalCanvasIdText() : QString();
    if (id.isEmpty()) {
        // The chat's own copy has no record to rename: the dialog closes
        // and nothing changes.
        Q_EMIT renamed();
        return;
    }
    update([](ChatCanvasUIModel &s) { s.isRenaming = true; });
    run(m_rename, container()->get<CanvasPageProvider>().updateCanvasTitle(id, title),
        [this, title](bool done) {
            // Sent on failure too, so the dialog closes either way and the notice tells the
            // outcome.
            Q_EMIT renamed();
            update([&](ChatCanvasUIModel &s) {
                s.isRenaming = false;
                if (done)
                    s.title = title;
            });
            Q_EMIT notice(done ? QStringLiteral("Canvas renamed") : QStringLiteral("Failed to rename canvas"), false, !done);
        },
        [this](const QString &) {
            Q_EMIT renamed();
            update([](ChatCanvasUIModel &s) { s.isRenaming = false; });
            Q_EMIT notice(QStringLiteral("Failed to rename canvas"), false, true);
        });
}

void ChatCanvasState::deleteCanvas()
{
    const std::optional<models::CanvasDetailData> detail = headerDetail();
    const QString id = detail ? detail->externalCanvasIdText() : QString();
    if (id.isEmpty())
        return;
    run(m_delete, container()->get<CanvasPageProvider>().deleteCanvas(id), [this](bool done) {
        if (!done) {
            Q_EMIT notice(QStringLiteral("Failed to delete canvas"), false, true);
            return;
        }
        Q_EMIT notice(QStringLiteral("Canvas deleted"), true, false);
        // Sent before closeRequested, while the state still names the deleted canvas.
        Q_EMIT canvasDeleted(state().canvasId);
        Q_EMIT closeRequested();
    });
}

QCoro::Task<void> ChatCanvasState::downloadAs(QString format)
{
    const std::optional<models::CanvasDetailData> detail = headerDetail();
    const QString id = detail ? detail->externalCanvasIdText() : QString();
    if (id.isEmpty())
        co_return;
    // Read before the waits, so a rename or another canvas shown meanwhile does not change the
    // title the file is saved with.
    const QString title = state().title;
    update([](ChatCanvasUIModel &s) { s.isDownloading = true; });
    CanvasPageProvider &page = container()->get<CanvasPageProvider>();
    const auto url = co_await guarded(page.exportCanvas(id, format));
    if (!url)
        co_return;
    // A result without an address is a failed export. The provider's error text is shown, or a
    // fixed line when it has none.
    if (!*url || (*url)->isEmpty()) {
        update([](ChatCanvasUIModel &s) { s.isDownloading = false; });
        const QString message = page.state().errorText();
        Q_EMIT notice(message.isEmpty() ? QStringLiteral("Export failed") : message, false, true);
        co_return;
    }
    const auto result = co_await guarded(canvas_download::downloadAndSave(*container(), **url, format, title));
    if (!result)
        co_return;
    update([](ChatCanvasUIModel &s) { s.isDownloading = false; });
    if (result->saved())
        Q_EMIT notice(QStringLiteral("File saved"), true, false);
    else if (!result->cancelled())
        Q_EMIT notice(result->errorMessage.isEmpty() ? QStringLiteral("Failed to download file") : result->errorMessage,
                      false, true);
}

// Wraps downloadAs() so that downloadFinished also comes after an error, where the busy flag has
// to be lowered here.
void ChatCanvasState::download(const QString &format)
{
    run(downloadAs(format), [this] { Q_EMIT downloadFinished(); },
        [this](const QString &message) {
            update([](ChatCanvasUIModel &s) { s.isDownloading = false; });
            Q_EMIT notice(QStringLiteral("Export failed: %1").arg(message), false, true);
            Q_EMIT downloadFinished();
        });
}

void ChatCanvasState::share()
{
    const QString id = effectiveCanvasId();
    if (id.isEmpty()) {
        Q_EMIT notice(QStringLiteral("Canvas ID is required for sharing"), false, true);
        return;
    }
    Q_EMIT shareRequested(id, state().title);
}

void ChatCanvasState::addToKnowledge()
{
    const QString id = effectiveCanvasId();
    if (id.isEmpty()) {
        Q_EMIT notice(QStringLiteral("Canvas ID is required"), false, true);
        return;
    }
    // Takes the editor's present text, with edits that are not saved yet.
    const QString markdown = m_editor ? m_editor->markdownContent() : state().content;
    Q_EMIT addToKnowledgeAsked(id, markdown, knowledgeConversationId(), state().title);
}

QCoro::Task<void> ChatCanvasState::refreshAfterKnowledge(QString canvasId)
{
    // view() counts this flag as busy, which keeps the canvas on screen during the fetch.
    update([](ChatCanvasUIModel &s) { s.isRefreshingAfterKnowledge = true; });
    const bool fetched = co_await guarded(container()->get<CanvasPageProvider>().fetchCanvasDetail(canvasId));
    if (!fetched)
        co_return;
    update([](ChatCanvasUIModel &s) { s.isRefreshingAfterKnowledge = false; });
}

void ChatCanvasState::addedToKnowledge()
{
    const QString id = effectiveCanvasId();
    if (id.isEmpty() || !container())
        return;
    Q_EMIT notice(QStringLiteral("Added to knowledge"), false, false);
    // The list shows the new status at once and does not wait for the refresh below.
    container()->get<CanvasListPageProvider>().updateCanvasStatus(id, QStringLiteral("active"));
    run(m_refresh, refreshAfterKnowledge(id), [] {},
        [this](const QString &) { update([](ChatCanvasUIModel &s) { s.isRefreshingAfterKnowledge = false; }); });
}

// Renews only the provider's detail. The title and text in the model are left alone, so what is
// being edited is kept, and a failure passes silently.
void ChatCanvasState::reloadDetail()
{
    if (state().canvasId.isEmpty() || !container())
        return;
    run(m_refresh, container()->get<CanvasPageProvider>().fetchCanvasDetail(state().canvasId), [] {}, [](const QString &) {});
}

} // namespace kestrum
