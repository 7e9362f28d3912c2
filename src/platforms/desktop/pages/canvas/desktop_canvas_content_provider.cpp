#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "core/watched_reply.h"
#include "models/domain/document_status.h"
#include "pages/canvas/canvas_access.h"
#include "pages/canvas/canvas_download.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/canvas/canvas_rename_rules.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "services/apis/api_timeouts.h"
#include "widgets/commons/toast_helper.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariantMap>

namespace kestrum {

namespace {

const QString kCanvasCheckIcon = QStringLiteral("assets/app/svg/check_icon.svg");

// The text at a pre-signed address, or none on any failure. The address is
// never logged.
QCoro::Task<std::optional<QString>> fetchCanvasText(QString url, core::Clock *clock)
{
    const QUrl address(url);
    if (address.scheme() != u"http" && address.scheme() != u"https")
        co_return std::nullopt;
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    core::WatchedReply watched(network.get(request), api::ApiTimeouts().replyLimits(), *clock);
    co_await watched.finished();
    QNetworkReply *reply = watched.reply();
    if (watched.end() != core::WatchedReply::End::Finished || !reply || reply->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    co_return QString::fromUtf8(reply->readAll());
}

} // namespace

DesktopCanvasContentProvider::DesktopCanvasContentProvider(QObject *parent)
    : core::Notifier<DesktopCanvasContentUIModel>(core::Scope::Workspace, DesktopCanvasContentUIModel::getDefault(),
                                                  parent)
{
}

DesktopCanvasContentProvider::DesktopCanvasContentProvider(core::Container &container, QObject *parent)
    : core::Notifier<DesktopCanvasContentUIModel>(container, core::Scope::Workspace,
                                                  DesktopCanvasContentUIModel::getDefault(), parent)
{
}

DesktopCanvasContentProvider::~DesktopCanvasContentProvider()
{
    // Leaving the screen within the auto-save delay: the edits still go out.
    flush();
}

CanvasPageProvider &DesktopCanvasContentProvider::page() const
{
    return container()->get<CanvasPageProvider>();
}

const models::CanvasDetailData *DesktopCanvasContentProvider::detail() const
{
    if (!container())
        return nullptr;
    const auto &held = page().state().canvasDetail;
    if (!held || state().canvasId.isEmpty())
        return nullptr;
    const QString &id = state().canvasId;
    if (held->externalCanvasId != id && held->id != id && held->documentId != id)
        return nullptr;
    return &*held;
}

void DesktopCanvasContentProvider::started()
{
    m_saver = std::make_unique<CanvasAutoSaver>(*container(), CanvasAutoSaver::kDesktopDelayMs);
    m_saver->target = [this] { return saveTarget(); };
    m_saver->markdown = [this] { return markdown(); };
    connect(m_saver.get(), &CanvasAutoSaver::stateChanged, this, &DesktopCanvasContentProvider::stateChanged);
    connect(m_saver.get(), &CanvasAutoSaver::saved, this, &DesktopCanvasContentProvider::onSaved);
    connect(m_saver.get(), &CanvasAutoSaver::saveFailed, this, &DesktopCanvasContentProvider::onSaveFailed);
    // The header and the views follow the open canvas.
    connect(&page(), &CanvasPageProvider::stateChanged, this, &DesktopCanvasContentProvider::stateChanged);
    connect(&container()->get<ChatProvider>(), &ChatProvider::stateChanged, this,
            &DesktopCanvasContentProvider::followChosenModel);
    followChosenModel();
    auto &sharing = container()->get<ShareDialogController>();
    connect(&sharing, &ShareDialogController::shared, this, &DesktopCanvasContentProvider::accessChanged);
    connect(&sharing, &ShareDialogController::permissionRemoved, this, &DesktopCanvasContentProvider::accessChanged);
    connect(&sharing, &ShareDialogController::stateChanged, this, &DesktopCanvasContentProvider::shareDialogChanged);
    if (!state().canvasId.isEmpty())
        run(load(), [] {});
}

void DesktopCanvasContentProvider::setCanvasId(const QString &id)
{
    if (id == state().canvasId)
        return;
    // The edits of the canvas shown go out before another one is loaded.
    flush();
    if (m_saver)
        m_saver->drop();
    update([&](DesktopCanvasContentUIModel &next) {
        next = DesktopCanvasContentUIModel::getDefault();
        next.canvasId = id;
        next.initialLoading = !id.isEmpty();
    });
    if (container() && !id.isEmpty())
        run(load(), [] {});
}

desktop::CanvasEditorController *DesktopCanvasContentProvider::editor() const
{
    return m_editor;
}

void DesktopCanvasContentProvider::setEditor(desktop::CanvasEditorController *editor)
{
    if (m_editor == editor)
        return;
    if (m_editor)
        m_editor->disconnect(this);
    m_editor = editor;
    if (m_editor) {
        connect(m_editor, &desktop::CanvasEditorController::contentChanged, this,
                &DesktopCanvasContentProvider::edited);
        if (!state().initialLoading && detail()) {
            m_editor->setContent(state().content);
            takeBaseline();
        }
    }
    Q_EMIT editorChanged();
}

DesktopCanvasContentProvider::View DesktopCanvasContentProvider::view() const
{
    if (state().canvasId.isEmpty())
        return Empty;
    if (state().initialLoading || (container() && page().state().isLoading && !page().state().canvasDetail))
        return Loading;
    if (!detail())
        return Error;
    return Canvas;
}

QString DesktopCanvasContentProvider::errorText() const
{
    const QString message = container() ? page().state().errorText() : QString();
    return message.isEmpty() ? QStringLiteral("Failed to load canvas") : message;
}

bool DesktopCanvasContentProvider::isViewOnly() const
{
    const models::CanvasDetailData *held = detail();
    if (!held)
        return false;
    const std::optional<QString> &userId = container()->get<CacheAuth>().userInfo().id;
    if (!userId)
        return false;
    return canvas_access::isReadOnly(*held, *userId);
}

bool DesktopCanvasContentProvider::addedToKnowledge() const
{
    const models::CanvasDetailData *held = detail();
    return held && held->isAddedToKnowledge();
}

QString DesktopCanvasContentProvider::documentStatus() const
{
    const models::CanvasDetailData *held = detail();
    return held ? held->documentStatusText() : QString();
}

bool DesktopCanvasContentProvider::canSyncAIKnowledge() const
{
    const models::CanvasDetailData *held = detail();
    if (!held || isViewOnly() || !held->isAddedToKnowledge() || !held->owner)
        return false;
    const std::optional<QString> &userId = container()->get<CacheAuth>().userInfo().id;
    return userId && held->owner->id == *userId && held->documentStatus
        && document_status::fromByString(*held->documentStatus) == DocumentStatus::temporary;
}

models::CanvasDetailData DesktopCanvasContentProvider::canvasDetail() const
{
    const models::CanvasDetailData *held = detail();
    return held ? *held : models::CanvasDetailData();
}

QVariantList DesktopCanvasContentProvider::sharedMembers() const
{
    // Five at most, each 20 to the right of the one before; no count of the others.
    QVariantList members;
    for (const models::CanvasSharedMember &member : state().sharedMembers.mid(0, 5)) {
        const QString name = member.name.value_or(QString());
        members << QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("avatar"), member.avatar.value_or(QString())},
                               {QStringLiteral("initial"), name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper()},
                               {QStringLiteral("x"), 20 * members.size()}};
    }
    return members;
}

qreal DesktopCanvasContentProvider::membersWidth() const
{
    const qsizetype shown = std::min<qsizetype>(5, state().sharedMembers.size());
    return shown == 0 ? 0 : (shown - 1) * 20 + 28;
}

QString DesktopCanvasContentProvider::externalCanvasId() const
{
    const models::CanvasDetailData *held = detail();
    return held ? held->externalCanvasIdText() : QString();
}

QString DesktopCanvasContentProvider::detailConversationId() const
{
    const models::CanvasDetailData *held = detail();
    return held ? held->conversationIdText() : QString();
}

QString DesktopCanvasContentProvider::conversationId() const
{
    if (state().canvasConversationId)
        return *state().canvasConversationId;
    const models::CanvasDetailData *held = detail();
    return held ? held->canvasConversationId.value_or(QString()) : QString();
}

QVariantList DesktopCanvasContentProvider::downloadOptions() const
{
    return canvas_download::downloadOptionsForView();
}

QString DesktopCanvasContentProvider::markdown() const
{
    return m_editor ? m_editor->markdownContent() : state().content;
}

QString DesktopCanvasContentProvider::renameError(const QString &text)
{
    return CanvasRenameRules::renameError(text);
}

bool DesktopCanvasContentProvider::renameValid(const QString &text, const QString &current)
{
    return CanvasRenameRules::renameValid(text, current);
}

bool DesktopCanvasContentProvider::isPlaceholderTitle(const QString &title)
{
    return CanvasRenameRules::isPlaceholderTitle(title);
}

void DesktopCanvasContentProvider::toast(const QString &message, bool withCheck)
{
    if (container())
        container()->get<ToastHelper>().showSuccess(message, withCheck ? kCanvasCheckIcon : QString());
}

QCoro::Task<void> DesktopCanvasContentProvider::load()
{
    const QString id = state().canvasId;
    const bool loaded = co_await guarded(m_load, page().fetchCanvasDetail(id));
    if (!loaded)
        co_return;
    const models::CanvasDetailData *held = detail();
    if (!held) {
        update([](DesktopCanvasContentUIModel &next) { next.initialLoading = false; });
        co_return;
    }
    const QString title = held->titleText();
    const QString url = held->preSignedUrl.value_or(QString());
    QString text = held->content.value_or(QString());
    if (!url.isEmpty()) {
        const auto fetched = co_await guarded(m_load, fetchCanvasText(url, &container()->clock()));
        if (!fetched)
            co_return;
        if (*fetched)
            text = **fetched;
    }
    update([&](DesktopCanvasContentUIModel &next) {
        next.title = title;
        next.content = text;
        next.initialLoading = false;
    });
    if (m_editor)
        m_editor->setContent(text);
    takeBaseline();
    if (addedToKnowledge())
        run(fetchSharedMembers(), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::fetchSharedMembers()
{
    const models::CanvasDetailData *held = detail();
    const QString documentId = held ? held->documentIdText() : QString();
    if (documentId.isEmpty())
        co_return;
    const QString id = state().canvasId;
    const auto members = co_await guarded(page().fetchSharedMembers(documentId));
    if (!members || state().canvasId != id)
        co_return;
    update([&](DesktopCanvasContentUIModel &next) { next.sharedMembers = *members; });
}

void DesktopCanvasContentProvider::edited()
{
    if (m_saver)
        m_saver->changed();
}

bool DesktopCanvasContentProvider::isSaving() const
{
    return m_saver && m_saver->state().isSaving;
}

bool DesktopCanvasContentProvider::saveFailed() const
{
    return m_saver && m_saver->state().saveFailed;
}

CanvasAutoSaver::Target DesktopCanvasContentProvider::saveTarget() const
{
    const models::CanvasDetailData *held = detail();
    if (!held || isViewOnly())
        return {};
    return {.canvasId = held->externalCanvasIdText(),
            .title = isPlaceholderTitle(state().title) ? QString() : state().title,
            .conversationId = std::nullopt,
            .description = held->description,
            .silent = true};
}

void DesktopCanvasContentProvider::takeBaseline()
{
    // The baseline is the editor's own writing of the text, so that opening
    // a canvas never saves it.
    if (m_saver)
        m_saver->setBaseline(markdown());
}

void DesktopCanvasContentProvider::onSaved()
{
    const models::CanvasDetailData *after = detail();
    if (!after)
        return;
    const QString externalId = after->externalCanvasIdText();
    const QString serverTitle = after->titleText();
    if (!serverTitle.isEmpty() && serverTitle != state().title) {
        update([&](DesktopCanvasContentUIModel &next) { next.title = serverTitle; });
        container()->get<CanvasListPageProvider>().updateCanvasTitle(externalId, serverTitle);
    }
    if (after->isAddedToKnowledge())
        run(refreshCanvasStatus(false), [] {});
}

void DesktopCanvasContentProvider::onSaveFailed(bool repeated)
{
    if (!repeated)
        toast(QStringLiteral("Failed to save changes"));
    // Tried again after the delay.
    m_saver->retryLater();
}

void DesktopCanvasContentProvider::flush()
{
    // Without the editor the edited text is not known.
    if (!container() || !m_editor || !m_saver)
        return;
    m_saver->flush();
}

void DesktopCanvasContentProvider::saveNow()
{
    flush();
}

bool DesktopCanvasContentProvider::holdClose()
{
    if (m_closeHeld || !container())
        return false;
    const bool pending = m_saver
        && (m_saver->state().isSaving || (m_saver->state().hasUnsavedChanges && m_editor && !isViewOnly()));
    if (!pending)
        return false;
    m_closeHeld = true;
    flush();
    run(page().savesDone(), [this] { Q_EMIT readyToClose(); });
    return true;
}

void DesktopCanvasContentProvider::retry()
{
    if (state().canvasId.isEmpty() || !container())
        return;
    update([](DesktopCanvasContentUIModel &next) { next.initialLoading = true; });
    run(load(), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::refreshCanvasStatus(bool refreshAvatars)
{
    if (state().refreshingStatus || state().canvasId.isEmpty())
        co_return;
    const QString id = state().canvasId;
    update([](DesktopCanvasContentUIModel &next) { next.refreshingStatus = true; });
    const bool loaded = co_await guarded(page().fetchCanvasDetail(id));
    if (!loaded)
        co_return;
    const models::CanvasDetailData *held = detail();
    if (held && !held->externalCanvasIdText().isEmpty() && held->status)
        container()->get<CanvasListPageProvider>().updateCanvasStatus(held->externalCanvasIdText(), *held->status);
    if (refreshAvatars && held && held->isAddedToKnowledge())
        run(fetchSharedMembers(), [] {});
    update([](DesktopCanvasContentUIModel &next) { next.refreshingStatus = false; });
}

void DesktopCanvasContentProvider::refreshStatus()
{
    if (state().refreshingStatus)
        return;
    run(refreshCanvasStatus(true), [] {});
}

void DesktopCanvasContentProvider::addedToKnowledgeBase()
{
    toast(QStringLiteral("Added to knowledge"));
    run(refreshCanvasStatus(true), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::renameTo(QString title, bool fromMenu)
{
    const models::CanvasDetailData *held = detail();
    if (!held || held->externalCanvasIdText().isEmpty())
        co_return;
    const QString externalId = held->externalCanvasIdText();
    const auto renamed = co_await guarded(core::acrossResets, page().updateCanvasTitle(externalId, title));
    if (!renamed)
        co_return;
    if (fromMenu)
        Q_EMIT renameFinished();
    if (*renamed) {
        if (detail() && detail()->externalCanvasIdText() == externalId)
            update([&](DesktopCanvasContentUIModel &next) { next.title = title; });
        container()->get<CanvasListPageProvider>().updateCanvasTitle(externalId, title);
        if (fromMenu)
            toast(QStringLiteral("Canvas renamed"));
    } else if (fromMenu) {
        toast(QStringLiteral("Failed to rename canvas"));
    }
}

void DesktopCanvasContentProvider::commitTitle(const QString &title)
{
    if (title.isEmpty() || title == state().title)
        return;
    run(renameTo(title, false), [] {});
}

void DesktopCanvasContentProvider::rename(const QString &title)
{
    run(renameTo(title, true), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::removeCanvas()
{
    const models::CanvasDetailData *held = detail();
    if (!held || held->externalCanvasIdText().isEmpty())
        co_return;
    const QString externalId = held->externalCanvasIdText();
    const QString id = state().canvasId;
    const auto removed = co_await guarded(core::acrossResets, page().deleteCanvas(externalId));
    if (!removed)
        co_return;
    if (*removed) {
        // Nothing of it is saved any more.
        if (state().canvasId == id && m_saver)
            m_saver->drop();
        toast(QStringLiteral("Canvas deleted"), true);
        Q_EMIT deleted(id);
    } else {
        toast(QStringLiteral("Failed to delete canvas"));
    }
}

void DesktopCanvasContentProvider::deleteCanvas()
{
    run(removeCanvas(), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::downloadAs(QString format)
{
    const models::CanvasDetailData *held = detail();
    if (!held || held->externalCanvasIdText().isEmpty())
        co_return;
    const QString externalId = held->externalCanvasIdText();
    const QString title = state().title;
    const auto result = co_await guarded(canvas_download::exportAndSave(*container(), externalId, format, title));
    if (!result)
        co_return;
    using Outcome = canvas_download::ExportResult::Outcome;
    switch (result->outcome) {
    case Outcome::Saved:
        toast(QStringLiteral("File saved"), true);
        break;
    case Outcome::Cancelled:
        break;
    case Outcome::ExportRefused:
        toast(result->message.isEmpty() ? QStringLiteral("Export failed") : result->message);
        break;
    case Outcome::Failed:
        toast(result->message.isEmpty() ? QStringLiteral("Failed to download file") : result->message);
        break;
    }
}

void DesktopCanvasContentProvider::download(const QString &format)
{
    run(downloadAs(format), [this] { Q_EMIT downloadFinished(); },
        [this](const QString &message) {
        toast(QStringLiteral("Export failed: %1").arg(message));
        Q_EMIT downloadFinished();
    });
}

QCoro::Task<void> DesktopCanvasContentProvider::sync()
{
    const models::CanvasDetailData *held = detail();
    if (state().syncing || !held)
        co_return;
    const QString knowledgeId = held->knowledgeId.value_or(QString());
    const QString target = !knowledgeId.isEmpty() ? knowledgeId : held->documentIdText();
    if (target.isEmpty())
        co_return;
    const QString id = state().canvasId;
    update([](DesktopCanvasContentUIModel &next) { next.syncing = true; });
    const auto requested = co_await guarded(page().syncAIKnowledge(target));
    if (!requested)
        co_return;
    const bool reloaded = co_await guarded(page().fetchCanvasDetail(id));
    if (!reloaded)
        co_return;
    update([](DesktopCanvasContentUIModel &next) { next.syncing = false; });
    toast(*requested ? QStringLiteral("AI Knowledge sync started") : QStringLiteral("Failed to sync AI Knowledge"));
}

void DesktopCanvasContentProvider::syncAIKnowledge()
{
    run(sync(), [] {});
}

void DesktopCanvasContentProvider::followChosenModel()
{
    const QString name = container()->get<ChatProvider>().state().modelName();
    if (name == m_modelName)
        return;
    m_modelName = name;
    Q_EMIT modelNameChanged();
}

void DesktopCanvasContentProvider::share()
{
    const models::CanvasDetailData *held = detail();
    if (!held || held->externalCanvasIdText().isEmpty() || !container())
        return;
    m_sharing = held->externalCanvasIdText();
    container()->get<ShareDialogController>().show(m_sharing, state().title);
}

void DesktopCanvasContentProvider::accessChanged(const QStringList &knowledgeIds)
{
    // A share made, a role changed or someone's access taken away.
    if (!m_sharing.isEmpty() && knowledgeIds.contains(m_sharing))
        run(reloadAfterSharing(), [] {});
}

void DesktopCanvasContentProvider::shareDialogChanged()
{
    if (m_sharing.isEmpty() || container()->get<ShareDialogController>().isOpen())
        return;
    m_sharing.clear();
    run(reloadAfterSharing(), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::reloadAfterSharing()
{
    const QString id = state().canvasId;
    if (id.isEmpty())
        co_return;
    // Whoever may open or change the canvas now: the viewer check follows
    // the reloaded permissions. A canvas the person can no longer load stays
    // as it was shown.
    const bool loaded = co_await guarded(m_shareReload, page().fetchCanvasDetail(id));
    if (!loaded || state().canvasId != id)
        co_return;
    co_await fetchSharedMembers();
}

void DesktopCanvasContentProvider::toggleChat()
{
    const bool open = !state().chatOpen;
    update([&](DesktopCanvasContentUIModel &next) { next.chatOpen = open; });
    if (open && m_editor)
        m_editor->clearSelection();
}

void DesktopCanvasContentProvider::setCanvasConversationId(const QString &id)
{
    update([&](DesktopCanvasContentUIModel &next) { next.canvasConversationId = id; });
}

} // namespace kestrum
