/*
 * Runs the service calls on the open canvas and folds their answers into one shared state.
 * Blocking operations follow one pattern: startBlocking() raises isLoading and clears the old
 * error, guarded() awaits the call in the operation's lane, and then either a failure handler
 * stores the message or the success path ends the loading. An answer that patches the held canvas
 * does so only after holds() confirms, once the call is back, that it is still the one concerned.
 * Saves also queue on a one-permit semaphore, and savesDone() waits in that same queue.
 */
#include "pages/canvas/canvas_page_provider.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "services/analytics/analytics_service.h"

namespace kestrum {

namespace {

// Wraps the wait in a task that guarded() can take. The pointer comes by value, so the coroutine's
// frame keeps the semaphore alive while it waits.
QCoro::Task<void> waitForTurn(std::shared_ptr<core::Semaphore> turn)
{
    co_await turn->acquire();
}

} // namespace

CanvasPageProvider::CanvasPageProvider(core::Container &container)
    : core::Notifier<CanvasPageState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
    , m_knowledgeApi(container)
{
}

// True also means canvasDetail is set, which is why callers dereference it without a check of
// their own. An empty id is refused first, because it would match a canvas that has one of its ids
// empty.
bool CanvasPageProvider::holds(const QString &id) const
{
    const auto &detail = state().canvasDetail;
    if (!detail || id.isEmpty())
        return false;
    return detail->externalCanvasId == id || detail->id == id || detail->documentId == id;
}

void CanvasPageProvider::startBlocking()
{
    update([](CanvasPageState &state) {
        state.isLoading = true;
        state.errorMessage.reset();
    });
}

core::FailureHandler CanvasPageProvider::failWith()
{
    return [this](const QString &message) {
        update([&](CanvasPageState &state) {
            state.errorMessage = message;
            state.isLoading = false;
        });
    };
}

void CanvasPageProvider::logEvent(const QString &name)
{
    m_container.get<AnalyticsService>().logEvent(name);
}

QCoro::Task<void> CanvasPageProvider::fetchCanvasDetail(QString canvasId)
{
    // Read before the update, which may drop the canvas. Reloading the open canvas keeps it in
    // view while the request runs; asking for another empties the state at once.
    const bool same = holds(canvasId);
    update([&](CanvasPageState &state) {
        state.isLoading = true;
        state.errorMessage.reset();
        if (!same)
            state.canvasDetail.reset();
    });
    const auto answer = co_await guarded(m_detail, m_api.getCanvasDetail(canvasId), [this](const QString &message) {
        update([&](CanvasPageState &state) {
            state.errorMessage = message;
            state.isLoading = false;
            state.canvasDetail.reset();
        });
    });
    if (!answer)
        co_return;
    update([&](CanvasPageState &state) {
        state.canvasDetail = answer->data;
        state.isLoading = false;
    });
}

QCoro::Task<std::optional<qint64>> CanvasPageProvider::saveCanvasContent(QString content, QString externalId,
                                                                         QString title,
                                                                         std::optional<QString> conversationId,
                                                                         std::optional<QString> description,
                                                                         bool silent)
{
    if (!silent)
        startBlocking();
    // Declared before `release`, so it is destroyed after it: the semaphore still exists when the
    // permit goes back, even if m_saveTurn is gone.
    const std::shared_ptr<core::Semaphore> turn = m_saveTurn;
    const bool myTurn = co_await guarded(waitForTurn(turn));
    // The permit goes back when this save ends, whatever became of the state.
    const std::unique_ptr<core::Semaphore, void (*)(core::Semaphore *)> release(turn.get(),
                                                                              [](core::Semaphore *s) { s->release(); });
    // `release` already exists here, so this exit gives the turn back too; with a single permit,
    // keeping it would block every later save.
    if (!myTurn)
        co_return std::nullopt; // the state is gone or was reset meanwhile
    // Silent saves use the same handler: a failure sets errorMessage even though no loading was
    // shown.
    const auto answer = co_await guarded(
        m_save, m_api.saveCanvasContentV2(content, conversationId, description, externalId, title), failWith());
    if (!answer)
        co_return std::nullopt;
    // An answer without data ends as a save without a version: the caller gets none, the held
    // canvas keeps its text, and contentSaved is not sent.
    const std::optional<qint64> version = answer->data ? answer->data->version : std::nullopt;
    const std::optional<QString> storedTitle = answer->data ? answer->data->title : std::nullopt;
    // The answer is the version just made: its creation is the canvas's
    // last update.
    const QString savedAt = answer->data ? answer->data->createdAt.value_or(QString()) : QString();
    // Only the canvas that was saved takes the saved text: another one may
    // have been opened meanwhile.
    const bool apply = !silent && version && holds(externalId);
    update([&](CanvasPageState &state) {
        state.isLoading = false;
        state.errorMessage.reset();
        if (apply) {
            if (storedTitle)
                state.canvasDetail->title = storedTitle;
            state.canvasDetail->content = content;
            state.canvasDetail->version = version;
        }
    });
    logEvent(QStringLiteral("canvas_saved"));
    if (version && !savedAt.isEmpty())
        Q_EMIT contentSaved(externalId, savedAt);
    co_return version;
}

QCoro::Task<void> CanvasPageProvider::savesDone()
{
    const std::shared_ptr<core::Semaphore> turn = m_saveTurn;
    // Getting the permit means the saves queued earlier have returned it: behind two saves, it
    // comes after the second. It is only a marker, so it goes straight back.
    co_await turn->acquire();
    turn->release();
}

QCoro::Task<bool> CanvasPageProvider::updateCanvasTitle(QString externalId, QString title)
{
    startBlocking();
    const bool renamed = co_await guarded(m_rename, m_api.updateCanvasTitle(externalId, title), failWith());
    if (!renamed)
        co_return false;
    // Checked after the answer, not before the call, since another canvas may have been opened
    // during the wait.
    const bool apply = holds(externalId);
    update([&](CanvasPageState &state) {
        state.isLoading = false;
        if (apply)
            state.canvasDetail->title = title;
    });
    logEvent(QStringLiteral("canvas_renamed"));
    co_return true;
}

QCoro::Task<bool> CanvasPageProvider::deleteCanvas(QString externalId)
{
    startBlocking();
    const bool deleted = co_await guarded(m_delete, m_api.deleteCanvas(externalId), failWith());
    if (!deleted)
        co_return false;
    update([](CanvasPageState &state) { state.isLoading = false; });
    co_return true;
}

QCoro::Task<CanvasPageProvider::ExportAnswer> CanvasPageProvider::exportAnswer(QString canvasId, QString format)
{
    // Turns a service error into a value, so that a 404 gets its own text instead of the service's
    // message. Other exceptions pass on to the guarded() call in exportCanvas().
    try {
        const models::CanvasExportResponse answer = co_await m_api.exportCanvas(canvasId, format);
        co_return ExportAnswer{answer.url, std::nullopt};
    } catch (const api::CommonErrorResponse &error) {
        qCDebug(lcState) << "Error exporting canvas:" << error.toString();
        if (error.statusCode == 404 || error.httpStatus == 404)
            co_return ExportAnswer{std::nullopt, S::current().error_canvas_not_found()};
        const QString message = error.messageText();
        co_return ExportAnswer{std::nullopt, message.isEmpty() ? QStringLiteral("Export failed") : message};
    }
}

QCoro::Task<std::optional<QString>> CanvasPageProvider::exportCanvas(QString canvasId, QString format)
{
    startBlocking();
    const auto answer = co_await guarded(m_export, exportAnswer(canvasId, format), [this](const QString &message) {
        qCDebug(lcState).noquote() << "Error exporting canvas:" << message;
        failWith()(message);
    });
    if (!answer)
        co_return std::nullopt;
    const bool hasUrl = answer->url && !answer->url->isEmpty();
    // The error from exportAnswer() comes first; without one, an address means no error. An empty
    // url with no error gives the invalid-response text, and the caller gets none.
    const std::optional<QString> error =
        answer->error ? answer->error
                      : (hasUrl ? std::nullopt : std::optional(S::current().error_export_invalid_response()));
    update([&](CanvasPageState &state) {
        state.isLoading = false;
        state.errorMessage = error;
    });
    if (!hasUrl)
        co_return std::nullopt;
    co_return answer->url;
}

QCoro::Task<bool> CanvasPageProvider::addCanvasToKnowledge(QString canvasId, QString content,
                                                           std::optional<QString> conversationId,
                                                           std::optional<QString> folderId, QString title)
{
    update([](CanvasPageState &state) { state.errorMessage.reset(); });
    if (conversationId && conversationId->isEmpty())
        conversationId.reset();
    const auto answer = co_await guarded(
        m_addToKnowledge,
        m_api.addCanvasToKnowledgeContentV2(canvasId, content, conversationId, folderId, title),
        [this](const QString &message) {
        update([&](CanvasPageState &state) { state.errorMessage = message; });
    });
    if (!answer)
        co_return false;
    // An answer can arrive and still be a refusal, which the failure handler above does not see,
    // so it is turned into an error here.
    if (!answer->status || !answer->data) {
        update([](CanvasPageState &state) {
            state.errorMessage = S::current().error_add_knowledge_failed();
        });
        co_return false;
    }
    const std::optional<QString> documentId = answer->data->documentId;
    const bool apply = holds(canvasId);
    update([&](CanvasPageState &state) {
        if (!apply)
            return;
        // From here on holds() also knows the canvas by this id; an answer without one keeps the
        // id held before.
        if (documentId)
            state.canvasDetail->documentId = documentId;
        state.canvasDetail->addedToKnowledge = true;
        state.canvasDetail->documentStatus = QStringLiteral("active");
        state.isLoading = false;
    });
    logEvent(QStringLiteral("canvas_added_to_knowledge"));
    co_return true;
}

QCoro::Task<bool> CanvasPageProvider::syncAIKnowledge(QString knowledgeId)
{
    startBlocking();
    const QStringList ids{knowledgeId};
    // True tells that the request went through, not that the build has finished.
    const bool started = co_await guarded(m_sync, m_knowledgeApi.triggerRagBulk(ids), failWith());
    if (!started)
        co_return false;
    update([](CanvasPageState &state) { state.isLoading = false; });
    co_return true;
}

QCoro::Task<QList<models::CanvasSharedMember>> CanvasPageProvider::fetchSharedMembers(QString documentId)
{
    const auto answer = co_await guarded(m_members, m_api.getCanvasSharedMembers(documentId),
                                         [](const QString &message) {
        // Only logged: errorMessage stays as it is, and the caller gets the same empty list as for
        // a document shared with nobody.
        qCDebug(lcState).noquote() << "Error fetching shared members:" << message;
    });
    if (!answer)
        co_return {};
    co_return answer->data;
}

} // namespace kestrum
