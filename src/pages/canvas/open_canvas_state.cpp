/*
 * Keeps one open canvas in step between the service, the editor and the auto-saver. setCanvasId()
 * or retry() starts load(), which fetches the detail into CanvasPageProvider, settles on a text
 * and hands it to setUp(); what the editor then writes becomes the saver's baseline. Edits reach
 * the saver through edited(), and the saver asks back through saveTarget() and markdown(). The
 * detail stays in the page provider and is read through held(), which gives null when the provider
 * has another canvas, so pointers from it are not kept across an await.
 */
#include "pages/canvas/open_canvas_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/canvas/canvas_access.h"
#include "core/cancelled.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/canvas/canvas_rename_rules.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/file_preview/preview_rules.h"
#include "services/apis/canvas/canvas_text_download.h"
#include "widgets/commons/toast_helper.h"

#include <algorithm>

namespace kestrum {

OpenCanvasState::OpenCanvasState(Rules rules, QObject *parent)
    : core::Notifier<OpenCanvasUIModel>(core::Scope::Workspace, OpenCanvasUIModel::getDefault(), parent)
    , m_rules(rules)
{
}

OpenCanvasState::OpenCanvasState(core::Container &container, Rules rules, QObject *parent)
    : core::Notifier<OpenCanvasUIModel>(container, core::Scope::Workspace, OpenCanvasUIModel::getDefault(), parent)
    , m_rules(rules)
{
}

OpenCanvasState::~OpenCanvasState() = default;

CanvasPageProvider &OpenCanvasState::page() const
{
    return container()->get<CanvasPageProvider>();
}

void OpenCanvasState::started()
{
    // Until this runs m_saver is null, which is why the other methods test it before use.
    m_saver = std::make_unique<CanvasAutoSaver>(*container(), m_rules.saveDelayMs);
    m_saver->target = [this] { return saveTarget(); };
    m_saver->markdown = [this] { return markdown(); };
    // isSaving() and saveFailed() read the saver's state, so its changes count as changes of this
    // one.
    connect(m_saver.get(), &CanvasAutoSaver::stateChanged, this, &OpenCanvasState::stateChanged);
    connect(m_saver.get(), &CanvasAutoSaver::saved, this, &OpenCanvasState::onSaved);
    connect(m_saver.get(), &CanvasAutoSaver::saveFailed, this, &OpenCanvasState::saveRefused);
    // What shows follows the open canvas and who is signed in.
    connect(&page(), &CanvasPageProvider::stateChanged, this, &OpenCanvasState::stateChanged);
    connect(&container()->get<CacheAuth>(), &CacheAuth::userInfoChanged, this, &OpenCanvasState::stateChanged);
    // An id set while there was no container was only stored by setCanvasId(); its load starts
    // here.
    if (!state().canvasId.isEmpty())
        run(load(), [] {});
}

void OpenCanvasState::setCanvasId(const QString &id)
{
    if (id == state().canvasId)
        return;
    if (!container()) {
        update([&](OpenCanvasUIModel &next) { next.canvasId = id; });
        return;
    }
    // The edits of the canvas shown go out before another one is loaded.
    flush();
    if (m_saver)
        m_saver->drop();
    // Replaces the whole model, so the title, content and groups of the former canvas go with it.
    // It has to come after flush(): savable() and saveTarget() find the canvas to save through the
    // id in the state.
    setState({.canvasId = id, .loading = !id.isEmpty()});
    canvasChanged();
    if (!id.isEmpty())
        run(load(), [] {});
}

desktop::CanvasEditorController *OpenCanvasState::editor() const
{
    return m_editor;
}

void OpenCanvasState::setEditor(desktop::CanvasEditorController *editor)
{
    if (m_editor == editor)
        return;
    // Cuts all connections from the old editor to this object, so that its edits no longer reach
    // the saver of the new one's text.
    if (m_editor)
        m_editor->disconnect(this);
    m_editor = editor;
    if (m_editor) {
        connect(m_editor, &desktop::CanvasEditorController::contentChanged, this, &OpenCanvasState::edited);
        // What the editor writes of the text as loaded is what the service holds.
        connect(m_editor, &desktop::CanvasEditorController::readyChanged, this, [this] {
            if (m_editor && m_editor->ready())
                takeBaseline();
        });
        // An editor that arrives after the load gets its text here; one that is there earlier gets
        // it from setUp().
        if (!state().loading && held()) {
            m_editor->setContent(state().content);
            takeBaseline();
        }
    }
    Q_EMIT editorChanged();
}

// The canvas may have been opened by its external id, its own id or its document id, so a match on
// one of the three is enough. The pointer leads into the provider's state: copy what is needed
// before an await, and call this again afterwards.
const models::CanvasDetailData *OpenCanvasState::held() const
{
    if (!container())
        return nullptr;
    const auto &detail = page().state().canvasDetail;
    const QString &id = state().canvasId;
    if (!detail || id.isEmpty())
        return nullptr;
    if (detail->externalCanvasId != id && detail->id != id && detail->documentId != id)
        return nullptr;
    return &*detail;
}

bool OpenCanvasState::addedToKnowledge() const
{
    const models::CanvasDetailData *detail = held();
    return detail && detail->isAddedToKnowledge();
}

// The markdown preview's limit also bounds the download in load().
qint64 OpenCanvasState::maxTextBytes()
{
    return preview::previewByteLimit(preview::PreviewViewer::Markdown);
}

bool OpenCanvasState::viewOnly() const
{
    const models::CanvasDetailData *detail = held();
    // Without a detail the answer is false, which does not allow saving: savable() asks held()
    // itself.
    if (!detail)
        return false;
    if (m_textTooLarge)
        return true;
    const std::optional<QString> &userId = container()->get<CacheAuth>().userInfo().id;
    return userId && canvas_access::isReadOnly(*detail, *userId, state().groupIds);
}

bool OpenCanvasState::isSaving() const
{
    return m_saver && m_saver->state().isSaving;
}

bool OpenCanvasState::saveFailed() const
{
    return m_saver && m_saver->state().saveFailed;
}

QString OpenCanvasState::markdown() const
{
    // Without an editor this is the text as loaded, not as edited, so flush() insists on an
    // editor.
    return m_editor ? m_editor->markdownContent() : state().content;
}

QCoro::Task<void> OpenCanvasState::load()
{
    // Kept for the whole load, as the id in the state can change during an await. The awaits below
    // share m_load, and an empty result from one ends this load without setUp() or notLoaded().
    const QString id = state().canvasId;
    if (id.isEmpty()) {
        notLoaded({});
        co_return;
    }
    const bool fetched = co_await guarded(m_load, page().fetchCanvasDetail(id));
    if (!fetched)
        co_return;
    const models::CanvasDetailData *detail = held();
    if (!detail) {
        // A canvas the chat made that the service does not know yet: stored once.
        const QString message = page().state().errorText();
        const std::optional<OpenerCanvas> opener = unknownCanvas();
        // The no-access answer is left out, so that a canvas the person may not open is not stored
        // again from the chat's copy. The message was read before this save, so notLoaded()
        // reports the fetch's error and not one from storing.
        if (!message.isEmpty() && message != CanvasPageProvider::kNotAccessible && opener) {
            const auto stored = co_await guarded(
                m_load, page().saveCanvasContent(opener->text, id, opener->title, opener->conversationId));
            if (!stored)
                co_return;
        }
        notLoaded(message);
        co_return;
    }
    // A copy, because the download and the group requests below give the provider time to replace
    // its detail.
    const models::CanvasDetailData copy = *detail;
    QString text = copy.content.value_or(QString());
    const QString url = copy.preSignedUrl.value_or(QString());
    m_textTooLarge = false;
    // Text behind the URL takes the place of the inline content. When the download yields neither
    // a text nor tooLarge, the inline content stays.
    if (!url.isEmpty()) {
        api::CanvasTextDownload download(container()->clock());
        const auto got = co_await guarded(m_load, download.fetch(url, maxTextBytes()));
        if (!got)
            co_return;
        if (got->text) {
            text = *got->text;
        } else if (got->tooLarge) {
            // Shown read-only without its text, so that no edit of what
            // is shown replaces it.
            m_textTooLarge = true;
            text.clear();
            container()->get<ToastHelper>().showError(S::current().canvas_text_too_large());
        } else {
            qCWarning(lcState) << "Error fetching content from preSignedUrl";
        }
    }
    // A viewer grant to a group makes the canvas read-only for its members:
    // their groups are known before the editor opens.
    const QString userId = container()->get<CacheAuth>().userInfo().id.value_or(QString());
    if (canvas_access::needsGroups(copy, userId)) {
        const auto groups = co_await guarded(m_load, personGroups(userId));
        if (!groups)
            co_return;
        // Has to be stored before setUp(), which decides through viewOnly() whether the editor may
        // be edited.
        update([&](OpenCanvasUIModel &next) { next.groupIds = *groups; });
    }
    const QString title = copy.titleText().isEmpty() ? fallbackTitle() : copy.titleText();
    update([&](OpenCanvasUIModel &next) { next.title = title; });
    setUp(text);
    loaded(copy);
    // Runs on its own, so the canvas is shown without waiting for its members.
    if (m_rules.keepsSharedMembers && copy.isAddedToKnowledge())
        run(fetchSharedMembers(), [] {});
}

// Collects the ids of the groups whose member list names the person, from at most 20 pages of 100,
// so 2000 groups. A failed page ends the search and keeps what the earlier pages gave.
QCoro::Task<QStringList> OpenCanvasState::personGroups(QString userId)
{
    constexpr int kPageSize = 100;
    constexpr int kMostPages = 20;
    api::KnowledgeApi api(*container());
    QStringList groups;
    for (int page = 1; page <= kMostPages; ++page) {
        models::group_knowledge::ListGroupRequest request;
        request.page = page;
        request.take = kPageSize;
        std::optional<models::group_knowledge::ListGroupResponse> answer;
        try {
            answer = co_await api.getListGroups(std::move(request));
        } catch (const core::Cancelled &) {
            // Passed on, so that a cancelled request ends the whole search instead of counting as
            // a failed page.
            throw;
        } catch (...) {
            // The service decides on each save: the canvas stays as its other grants make it.
            qCWarning(lcState) << "The person's groups could not be loaded";
        }
        if (!answer)
            break;
        for (const models::group_knowledge::GroupData &group : answer->data) {
            const bool member = std::any_of(group.members.cbegin(), group.members.cend(),
                                            [&userId](const auto &entry) { return entry.userId == userId; });
            // The check for a known id keeps the list free of duplicates when a group turns up on
            // two pages.
            if (member && !groups.contains(group.id))
                groups.append(group.id);
        }
        const qsizetype total = answer->meta ? answer->meta->total.value_or(0) : 0;
        // With a total of 250, pages 1 and 2 are full and reach 200, so page 3 is asked for; its
        // 50 entries end the loop. With a total of 200, page 2 ends it without an empty third
        // request. A missing total counts as 0 and stops after the first page.
        if (answer->data.size() < kPageSize || qsizetype(page) * kPageSize >= total)
            break;
    }
    co_return groups;
}

// Loads the same id once more, which setCanvasId() would ignore as no change.
void OpenCanvasState::retry()
{
    if (state().canvasId.isEmpty() || !container())
        return;
    update([](OpenCanvasUIModel &next) { next.loading = true; });
    run(load(), [] {});
}

void OpenCanvasState::setUp(const QString &text)
{
    // Changes still waiting belong to the text about to be replaced, so they are dropped before
    // the new one goes in.
    if (m_saver)
        m_saver->drop();
    update([&](OpenCanvasUIModel &next) {
        next.content = text;
        next.loading = false;
    });
    if (m_editor) {
        m_editor->setEditable(!viewOnly());
        m_editor->setContent(text);
    }
    // Taken after setContent(), because markdown() reads the editor, and the editor may write the
    // same text differently from how it was loaded. Taken earlier, it would be the former text.
    takeBaseline();
}

void OpenCanvasState::takeBaseline()
{
    if (m_saver)
        m_saver->setBaseline(markdown());
}

bool OpenCanvasState::savable() const
{
    return held() && !viewOnly() && savesEdits();
}

// The saver calls this through the hook set in started(). An empty target means that nothing may
// be saved now.
CanvasAutoSaver::Target OpenCanvasState::saveTarget() const
{
    const models::CanvasDetailData *detail = held();
    if (!detail || !savable())
        return {};
    const QString &title = state().title;
    // Where the rules ask for it, a placeholder title is sent as an empty string; otherwise the
    // title goes out as shown.
    return {.canvasId = detail->externalCanvasIdText(),
            .title = m_rules.placeholderTitleSavedEmpty && CanvasRenameRules::isPlaceholderTitle(title) ? QString() : title,
            .conversationId = std::nullopt,
            .description = detail->description,
            .silent = true};
}

void OpenCanvasState::edited()
{
    // Changes to a canvas that may not be saved stop here, so neither editMade() nor the saver
    // hears of them.
    if (!m_saver || !savable())
        return;
    editMade();
    m_saver->changed();
}

void OpenCanvasState::flush()
{
    // Without the editor the edited text is not known.
    if (!container() || !m_editor || !m_saver || !savable())
        return;
    m_saver->flush();
}

void OpenCanvasState::onSaved()
{
    bool titleChanged = false;
    if (const models::CanvasDetailData *after = held()) {
        // The title the service now holds.
        const QString title = after->titleText();
        // An empty title from the service does not wipe the one shown: a placeholder may have been
        // saved as empty by saveTarget().
        if (!title.isEmpty() && title != state().title) {
            update([&](OpenCanvasUIModel &next) { next.title = title; });
            titleChanged = true;
            listTitle(after->externalCanvasIdText(), title);
        }
    }
    // Looked up again, since the updates above notify listeners. The choice to refresh is made
    // before saved() runs, so it rests on the detail as the save left it.
    const models::CanvasDetailData *after = held();
    const bool refresh = m_rules.refreshStatusAfterSave && after && after->isAddedToKnowledge();
    saved(titleChanged);
    if (refresh)
        run(refreshStatus(false, std::nullopt), [] {});
}

// Gives nullopt when there is nothing to rename or the call brought no answer, and Refused when
// the answer was no.
QCoro::Task<std::optional<OpenCanvasState::RenameOutcome>> OpenCanvasState::renameCanvas(QString title)
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty())
        co_return std::nullopt;
    const QString externalId = detail->externalCanvasIdText();
    const auto renamed = co_await guarded(core::acrossResets, page().updateCanvasTitle(externalId, title));
    if (!renamed)
        co_return std::nullopt;
    if (!*renamed)
        co_return RenameOutcome::Refused;
    // The person may have moved to another canvas during the await. Its title is then left alone,
    // while the list entry of the renamed one is still updated.
    if (held() && held()->externalCanvasIdText() == externalId)
        update([&](OpenCanvasUIModel &next) { next.title = title; });
    listTitle(externalId, title);
    co_return RenameOutcome::Renamed;
}

QCoro::Task<std::optional<bool>> OpenCanvasState::removeCanvas()
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty())
        co_return std::nullopt;
    const QString externalId = detail->externalCanvasIdText();
    // Compared after the await, so that a canvas opened meanwhile keeps its waiting edits. The
    // list entry goes in either case, as it is found by external id.
    const QString id = state().canvasId;
    const auto removed = co_await guarded(core::acrossResets, page().deleteCanvas(externalId));
    if (!removed)
        co_return std::nullopt;
    // Nothing of it is saved any more, nor listed.
    if (*removed && state().canvasId == id && m_saver)
        m_saver->drop();
    if (*removed)
        container()->get<CanvasListPageProvider>().removeCanvasItem(externalId);
    co_return *removed;
}

QCoro::Task<canvas_download::ExportResult> OpenCanvasState::exportAs(QString format)
{
    const models::CanvasDetailData *detail = held();
    const QString externalId = detail ? detail->externalCanvasIdText() : QString();
    // A canvas without a known external id is exported by the id it was opened with.
    const QString id = externalId.isEmpty() ? state().canvasId : externalId;
    const QString title = state().title;
    co_return co_await canvas_download::exportAndSave(*container(), id, format, title);
}

QCoro::Task<std::optional<OpenCanvasState::SyncOutcome>> OpenCanvasState::syncKnowledge()
{
    // One sync at a time: a second call gives nullopt and sends nothing.
    if (state().syncing)
        co_return std::nullopt;
    const models::CanvasDetailData *detail = held();
    const QString knowledgeId = detail ? detail->knowledgeId.value_or(QString()) : QString();
    // The knowledge id wins over the document id: with "k1" and "d1" the sync is asked for "k1",
    // and "d1" is used only when the knowledge id is missing or empty.
    const QString target = !knowledgeId.isEmpty() ? knowledgeId : (detail ? detail->documentIdText() : QString());
    if (target.isEmpty())
        co_return SyncOutcome::NoDocument;
    const QString id = state().canvasId;
    update([](OpenCanvasUIModel &next) { next.syncing = true; });
    // A failure on the way frees the sync for another try.
    const auto failed = [this](const QString &message) {
        update([](OpenCanvasUIModel &next) { next.syncing = false; });
        reportFailure(message);
    };
    const auto requested = co_await guarded(page().syncAIKnowledge(target), failed);
    if (!requested)
        co_return std::nullopt;
    // The reload brings the detail up to date after an accepted sync. Some screens want it after a
    // refusal too, by their rules.
    if (*requested || m_rules.reloadAfterRefusedSync) {
        const bool reloaded = co_await guarded(page().fetchCanvasDetail(id), failed);
        if (!reloaded)
            co_return std::nullopt;
    }
    update([](OpenCanvasUIModel &next) { next.syncing = false; });
    co_return *requested ? SyncOutcome::Synced : SyncOutcome::Refused;
}

void OpenCanvasState::listTitle(const QString &externalId, const QString &title)
{
    if (!externalId.isEmpty())
        container()->get<CanvasListPageProvider>().updateCanvasTitle(externalId, title);
}

// Copies the status from the fetched detail to the canvas list; without a status the list keeps
// its own.
void OpenCanvasState::listStatus()
{
    const models::CanvasDetailData *detail = held();
    if (detail && !detail->externalCanvasIdText().isEmpty() && detail->status)
        container()->get<CanvasListPageProvider>().updateCanvasStatus(detail->externalCanvasIdText(), *detail->status);
}

void OpenCanvasState::startRename(const QString &title, bool told)
{
    run(renameCanvas(title), [this, told](std::optional<RenameOutcome> outcome) { renameEnded(outcome, told); });
}

void OpenCanvasState::startRemove()
{
    // removeEnded() is told which canvas was open at the start, since another may be open when the
    // answer comes.
    const QString id = state().canvasId;
    run(removeCanvas(), [this, id](std::optional<bool> removed) { removeEnded(removed, id); });
}

void OpenCanvasState::startDownload(const QString &format)
{
    // An export that finishes reports through its result, while a failure on the way arrives as a
    // message.
    run(exportAs(format), [this](const canvas_download::ExportResult &result) { downloadEnded(result); },
        [this](const QString &message) { downloadBroke(message); });
}

void OpenCanvasState::startSync()
{
    run(syncKnowledge(), [this](std::optional<SyncOutcome> outcome) { syncEnded(outcome); });
}

void OpenCanvasState::startStatusRefresh(bool withMembers)
{
    run(refreshStatus(withMembers, std::nullopt), [] {});
}

void OpenCanvasState::knowledgeAdded()
{
    // markdown() is read now, before the fetch, so the text handed to knowledgeReloaded() is the
    // one at the moment of adding.
    run(refreshStatus(true, markdown()), [] {});
}

QCoro::Task<void> OpenCanvasState::refreshStatus(bool withMembers, std::optional<QString> keeping)
{
    const QString id = state().canvasId;
    if (state().refreshingStatus || id.isEmpty())
        co_return;
    update([](OpenCanvasUIModel &next) { next.refreshingStatus = true; });
    const bool fetched = co_await guarded(page().fetchCanvasDetail(id));
    // Another canvas came meanwhile: its state starts anew.
    if (!fetched || state().canvasId != id)
        co_return;
    listStatus();
    const models::CanvasDetailData *detail = held();
    // The kept text is handed over once the fetch has a clear end, be it a detail or an error. A
    // call without one, as from startStatusRefresh(), only refreshes.
    if (keeping && (detail || !page().state().errorText().isEmpty()))
        knowledgeReloaded(*keeping);
    // held() is asked anew because knowledgeReloaded() runs in between.
    if (withMembers && m_rules.keepsSharedMembers && held() && held()->isAddedToKnowledge())
        run(fetchSharedMembers(), [] {});
    update([](OpenCanvasUIModel &next) { next.refreshingStatus = false; });
}

void OpenCanvasState::accessChanged()
{
    run(reloadAfterAccess(), [] {});
}

// Fetches the detail without going through setUp(), so the text in the editor and the edits still
// waiting stay. It has a guard of its own, m_accessReload, apart from the one load() uses.
QCoro::Task<void> OpenCanvasState::reloadAfterAccess()
{
    const QString id = state().canvasId;
    if (id.isEmpty())
        co_return;
    // Whoever may open or change the canvas now: the viewer check follows
    // the reloaded permissions. A canvas the person can no longer load stays
    // as it was shown.
    const bool loaded = co_await guarded(m_accessReload, page().fetchCanvasDetail(id));
    if (!loaded || state().canvasId != id || !m_rules.keepsSharedMembers)
        co_return;
    co_await fetchSharedMembers();
}

QCoro::Task<void> OpenCanvasState::fetchSharedMembers()
{
    const models::CanvasDetailData *detail = held();
    const QString documentId = detail ? detail->documentIdText() : QString();
    if (documentId.isEmpty())
        co_return;
    const QString id = state().canvasId;
    const auto members = co_await guarded(page().fetchSharedMembers(documentId));
    // Members that arrive after a change of canvas are thrown away, or they would show on the
    // wrong one. An empty result leaves the present list.
    if (!members || state().canvasId != id)
        co_return;
    update([&](OpenCanvasUIModel &next) { next.sharedMembers = *members; });
}

void OpenCanvasState::whenSaved(std::function<void()> then, bool acrossResets)
{
    // Comes first, so that the wait for savesDone() takes in the last edits.
    flush();
    if (acrossResets)
        run(core::acrossResets, page().savesDone(), std::move(then));
    else
        run(page().savesDone(), std::move(then));
}

} // namespace kestrum
