#include "pages/canvas/canvas_screen_state.h"

#include "app/storage/cache_auth.h"
#include "app/utils/date_time_extension.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "models/domain/document_status.h"
#include "pages/canvas/canvas_access.h"
#include "pages/canvas/canvas_download.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/home/chat/chat_provider.h"
#include "services/apis/canvas/canvas_text_download.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QDateTime>
#include <QVariantMap>

namespace kestrum {

namespace {

const QString kCheckIcon = QStringLiteral("assets/app/svg/check_success_icon.svg");
constexpr int kSavedTickMs = 1000;

// An ISO time stamp in the person's time, or "" when there is none or it
// does not read.
QString formatted(const std::optional<QString> &stamp)
{
    if (!stamp || stamp->isEmpty())
        return {};
    const QDateTime time = QDateTime::fromString(*stamp, Qt::ISODateWithMs);
    const QDateTime read = time.isValid() ? time : QDateTime::fromString(*stamp, Qt::ISODate);
    if (!read.isValid())
        return {};
    return DateTimeExtension::toCanvasInfoDateTime(read.toLocalTime());
}

bool processing(const models::CanvasDetailData &detail)
{
    const QString status = detail.documentStatusText();
    return status == QStringLiteral("processing") || status == QStringLiteral("inQueue");
}

} // namespace

CanvasScreenState::CanvasScreenState(QObject *parent)
    : core::Notifier<CanvasScreenUIModel>(core::Scope::Workspace, CanvasScreenUIModel::getDefault(), parent)
{
}

CanvasScreenState::CanvasScreenState(core::Container &container, QObject *parent)
    : core::Notifier<CanvasScreenUIModel>(container, core::Scope::Workspace, CanvasScreenUIModel::getDefault(), parent)
{
}

CanvasScreenState::~CanvasScreenState() = default;

CanvasPageProvider &CanvasScreenState::page() const
{
    return container()->get<CanvasPageProvider>();
}

void CanvasScreenState::setCanvasId(const QString &id)
{
    if (id != state().canvasId)
        update([&](CanvasScreenUIModel &next) { next.canvasId = id; });
}

void CanvasScreenState::setOpenerTitle(const QString &title)
{
    if (title != state().openerTitle)
        update([&](CanvasScreenUIModel &next) {
            next.openerTitle = title;
            if (next.loading)
                next.title = title;
        });
}

void CanvasScreenState::setOpenerContent(const QString &content)
{
    if (content != state().openerContent)
        update([&](CanvasScreenUIModel &next) { next.openerContent = content; });
}

void CanvasScreenState::setConversationId(const QString &id)
{
    if (id != state().conversationId)
        update([&](CanvasScreenUIModel &next) { next.conversationId = id; });
}

void CanvasScreenState::setIsDraft(bool draft)
{
    if (draft != state().isDraft)
        update([&](CanvasScreenUIModel &next) { next.isDraft = draft; });
}

desktop::CanvasEditorController *CanvasScreenState::editor() const
{
    return m_editor;
}

void CanvasScreenState::setEditor(desktop::CanvasEditorController *editor)
{
    if (m_editor == editor)
        return;
    if (m_editor)
        m_editor->disconnect(this);
    m_editor = editor;
    if (m_editor) {
        connect(m_editor, &desktop::CanvasEditorController::contentChanged, this, &CanvasScreenState::edited);
        // What the editor writes of the text as loaded is what the service holds.
        connect(m_editor, &desktop::CanvasEditorController::readyChanged, this, [this] {
            if (m_saver && m_editor && m_editor->ready())
                m_saver->setBaseline(m_editor->markdownContent());
        });
    }
    Q_EMIT editorChanged();
}

void CanvasScreenState::started()
{
    m_saver = std::make_unique<CanvasAutoSaver>(*container(), CanvasAutoSaver::kHandheldDelayMs);
    m_saver->target = [this] { return saveTarget(); };
    m_saver->markdown = [this] { return saveContent(); };
    connect(m_saver.get(), &CanvasAutoSaver::stateChanged, this, &CanvasScreenState::stateChanged);
    connect(m_saver.get(), &CanvasAutoSaver::saved, this, &CanvasScreenState::onSaved);
    m_tick = container()->clock().createTimer();
    m_tick->setSingleShot(true);
    connect(m_tick.get(), &core::ClockTimer::timeout, this,
            [this] { update([](CanvasScreenUIModel &next) { next.savedTick = false; }); });
    connect(&page(), &CanvasPageProvider::stateChanged, this, &CanvasScreenState::stateChanged);
    connect(&container()->get<CacheAuth>(), &CacheAuth::userInfoChanged, this, &CanvasScreenState::stateChanged);
    connect(&container()->get<ChatProvider>(), &ChatProvider::stateChanged, this, &CanvasScreenState::stateChanged);
    if (state().canvasId.isEmpty())
        setUp(state().openerContent);
    else
        run(load(), [] {});
}

const models::CanvasDetailData *CanvasScreenState::held() const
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

QCoro::Task<void> CanvasScreenState::load()
{
    const QString id = state().canvasId;
    if (id.isEmpty()) {
        update([](CanvasScreenUIModel &next) { next.fallback = true; });
        setUp(state().openerContent);
        co_return;
    }
    const bool loaded = co_await guarded(m_load, page().fetchCanvasDetail(id));
    if (!loaded)
        co_return;
    if (const models::CanvasDetailData *detail = held()) {
        const models::CanvasDetailData copy = *detail;
        QString text = copy.content.value_or(QString());
        const QString url = copy.preSignedUrl.value_or(QString());
        if (!url.isEmpty()) {
            api::CanvasTextDownload download(container()->clock());
            const auto fetched = co_await guarded(m_load, download.fetch(url));
            if (!fetched)
                co_return;
            if (*fetched)
                text = **fetched;
            else
                qCWarning(lcState) << "Error fetching content from preSignedUrl";
        }
        update([&](CanvasScreenUIModel &next) {
            next.detail = copy;
            next.title = copy.titleText().isEmpty() ? next.openerTitle : copy.titleText();
        });
        setUp(text);
        co_return;
    }
    const QString message = page().state().errorText();
    if (message.isEmpty())
        co_return;
    qCWarning(lcState) << "Error fetching canvas detail:" << message;
    if (message == CanvasPageProvider::kNotAccessible) {
        Q_EMIT notAccessible();
        co_return;
    }
    // A canvas the chat made that the service does not know yet: stored once.
    if (!state().conversationId.isEmpty() && !state().openerContent.isEmpty()) {
        const QString text = state().openerContent;
        const QString title = state().openerTitle;
        const std::optional<QString> conversation = state().conversationId;
        const auto stored = co_await guarded(m_load, page().saveCanvasContent(text, id, title, conversation));
        if (!stored)
            co_return;
    }
    update([](CanvasScreenUIModel &next) {
        next.fallback = true;
        next.title = next.openerTitle;
    });
    setUp(state().openerContent);
}

void CanvasScreenState::setUp(const QString &text)
{
    if (m_saver)
        m_saver->drop();
    update([&](CanvasScreenUIModel &next) {
        next.content = text;
        next.loading = false;
    });
    if (m_editor) {
        m_editor->setEditable(!readOnly());
        m_editor->setContent(text);
        if (m_saver)
            m_saver->setBaseline(m_editor->markdownContent());
    }
}

void CanvasScreenState::retry()
{
    if (state().canvasId.isEmpty())
        return;
    update([](CanvasScreenUIModel &next) { next.loading = true; });
    run(load(), [] {});
}

bool CanvasScreenState::busy() const
{
    return state().loading || (container() && page().state().isLoading);
}

bool CanvasScreenState::showsEditor() const
{
    if (state().loading)
        return false;
    return state().fallback || state().canvasId.isEmpty() || held()
        || (container() && page().state().errorText().isEmpty());
}

QString CanvasScreenState::errorText() const
{
    return container() ? page().state().errorText() : QString();
}

QString CanvasScreenState::shownTitle() const
{
    return state().title.isEmpty() ? S::current().label_untitled() : state().title;
}

bool CanvasScreenState::readOnly() const
{
    const models::CanvasDetailData *detail = held();
    if (!detail || state().fallback)
        return false;
    const std::optional<QString> &userId = container()->get<CacheAuth>().userInfo().id;
    return userId && canvas_access::isReadOnly(*detail, *userId);
}

bool CanvasScreenState::canShare() const
{
    const models::CanvasDetailData *detail = held();
    const QString status = detail && detail->status ? *detail->status : QStringLiteral("processing");
    return document_status::fromByString(status) != DocumentStatus::failed && !readOnly();
}

QString CanvasScreenState::shareKnowledgeId() const
{
    const models::CanvasDetailData *detail = held();
    return detail ? detail->externalCanvasIdText() : QString();
}

void CanvasScreenState::shareChanged()
{
    // Who may open or change the canvas follows the new access.
    if (!state().canvasId.isEmpty())
        run(m_load, page().fetchCanvasDetail(state().canvasId), [] {});
}

bool CanvasScreenState::addedToKnowledge() const
{
    const models::CanvasDetailData *detail = held();
    return detail && detail->isAddedToKnowledge();
}

bool CanvasScreenState::canSync() const
{
    const models::CanvasDetailData *detail = held();
    return detail && !detail->documentIdText().isEmpty();
}

bool CanvasScreenState::savable() const
{
    return !state().isDraft && !state().fallback && !readOnly() && held() && m_editor;
}

CanvasAutoSaver::Target CanvasScreenState::saveTarget() const
{
    const models::CanvasDetailData *detail = held();
    if (!savable() || !detail)
        return {};
    return {.canvasId = detail->externalCanvasIdText(),
            .title = state().title,
            .conversationId = std::nullopt,
            .description = detail->description,
            .silent = true};
}

QString CanvasScreenState::saveContent() const
{
    return m_editor ? m_editor->markdownContent() : QString();
}

bool CanvasScreenState::saving() const
{
    return m_saver && m_saver->state().isSaving;
}

bool CanvasScreenState::unsaved() const
{
    return m_saver && !m_saver->state().isSaving && m_saver->state().saveFailed;
}

void CanvasScreenState::edited()
{
    if (!m_saver || !savable() || m_leaving)
        return;
    update([](CanvasScreenUIModel &next) { next.savedTick = false; });
    m_saver->changed();
}

void CanvasScreenState::onSaved()
{
    if (const models::CanvasDetailData *detail = held()) {
        const QString title = detail->titleText();
        if (!title.isEmpty() && title != state().title)
            update([&](CanvasScreenUIModel &next) { next.title = title; });
    }
    update([](CanvasScreenUIModel &next) { next.savedTick = true; });
    m_tick->start(kSavedTickMs);
    run(container()->get<CanvasListPageProvider>().refresh(), [] {});
}

void CanvasScreenState::back()
{
    run(leave(), [] {});
}

QCoro::Task<void> CanvasScreenState::leave()
{
    if (m_leaving)
        co_return;
    m_leaving = true;
    if (m_saver && savable()) {
        m_saver->flush();
        const bool done = co_await guarded(core::acrossResets, page().savesDone());
        if (!done)
            co_return;
    }
    if (m_saver)
        m_saver->drop();
    page().reset();
    Q_EMIT closeRequested();
}

QString CanvasScreenState::updatedLine() const
{
    const models::CanvasDetailData *detail = state().detail ? &*state().detail : nullptr;
    const QString when = detail ? formatted(detail->updatedAt) : QString();
    return when.isEmpty() ? QString() : S::current().canvas_label_last_update(when);
}

QString CanvasScreenState::aiLine() const
{
    if (!state().detail)
        return {};
    const models::CanvasDetailData &detail = *state().detail;
    if (processing(detail)) {
        if (!detail.ragAt)
            return {};
        return S::current().canvas_label_last_trigger_ai(formatted(detail.ragAt));
    }
    const QString done = formatted(detail.ragCompletedAt);
    return done.isEmpty() ? QString() : S::current().canvas_label_last_indexing_ai(done);
}

QString CanvasScreenState::updaterName() const
{
    const auto &detail = state().detail;
    return detail && detail->updatedBy && detail->updatedBy->avatar ? detail->updatedBy->name : QString();
}

QString CanvasScreenState::updaterAvatar() const
{
    const auto &detail = state().detail;
    return detail && detail->updatedBy && !detail->updatedBy->name.isEmpty() ? detail->updatedBy->avatarText()
                                                                             : QString();
}

QVariantList CanvasScreenState::menuEntries() const
{
    const S &s = S::current();
    QVariantList entries;
    const auto add = [&entries](const QString &key, const QString &label, const QString &icon, bool enabled,
                                bool destructive) {
        entries << QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("label"), label},
                               {QStringLiteral("icon"), icon},
                               {QStringLiteral("enabled"), enabled},
                               {QStringLiteral("destructive"), destructive}};
    };
    if (offerKnowledge())
        add(QStringLiteral("addKnowledge"), s.canvas_button_add_to_knowledge(),
            QStringLiteral("assets/app/svg/add_knowledge_icon.svg"), true, false);
    add(QStringLiteral("changeName"), s.canvas_menu_rename(), QStringLiteral("assets/app/svg/rename_icon.svg"), true,
        false);
    add(QStringLiteral("download"), s.canvas_menu_download(), QStringLiteral("assets/app/svg/download_icon.svg"), true,
        false);
    if (addedToKnowledge()) {
        add(QStringLiteral("share"), s.canvas_menu_share(), QStringLiteral("assets/app/svg/share_canvas_icon.svg"),
            canShare(), false);
        add(QStringLiteral("syncAIKnowledge"), s.canvas_menu_sync_ai_knowledge(),
            QStringLiteral("assets/app/svg/md_sync_outlined.svg"), canSync(), false);
    }
    add(QStringLiteral("delete"), s.canvas_menu_delete(), QStringLiteral("assets/app/svg/delete_icon.svg"), true, true);
    return entries;
}

QString CanvasScreenState::menuNeeds(const QString &key)
{
    // What the view opens for a menu entry, or "" when nothing opens (an
    // error is shown instead, or the entry does nothing here).
    const bool hasId = !state().canvasId.isEmpty();
    if (key == QLatin1String("changeName"))
        return held() ? QStringLiteral("rename") : QString();
    if (key == QLatin1String("delete"))
        return held() ? QStringLiteral("delete") : QString();
    if (key == QLatin1String("download")) {
        if (!hasId)
            error(S::current().error_download_canvas_id_required(), {});
        return hasId ? QStringLiteral("download") : QString();
    }
    if (key == QLatin1String("share")) {
        const models::CanvasDetailData *detail = held();
        return canShare() && detail && !detail->externalCanvasIdText().isEmpty() ? QStringLiteral("share") : QString();
    }
    if (key == QLatin1String("addKnowledge")) {
        if (!hasId)
            error(S::current().error_canvas_id_required(), {});
        return hasId ? QStringLiteral("addKnowledge") : QString();
    }
    return {};
}

QVariantList CanvasScreenState::downloadOptions() const
{
    return canvas_download::downloadOptionsForView();
}

QString CanvasScreenState::modelName() const
{
    return container() ? container()->get<ChatProvider>().state().modelName() : QString();
}

void CanvasScreenState::error(const QString &message, const QString &fallbackText)
{
    DialogHost &dialogs = container()->get<DialogHost>();
    run(dialogs.showError(message.isEmpty() ? fallbackText : message, S::current().dialog_error_title()), [] {});
}

void CanvasScreenState::toast(const QString &message)
{
    container()->get<ToastHelper>().showSuccess(message, kCheckIcon);
}

void CanvasScreenState::rename(const QString &title)
{
    run(renameTo(title), [] {});
}

QCoro::Task<void> CanvasScreenState::renameTo(QString title)
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty()) {
        Q_EMIT renameFailed();
        co_return;
    }
    const QString externalId = detail->externalCanvasIdText();
    const auto done = co_await guarded(page().updateCanvasTitle(externalId, title));
    if (!done)
        co_return;
    if (!*done) {
        Q_EMIT renameRefused();
        const QString message = page().state().errorText();
        const auto closed = co_await guarded(container()->get<DialogHost>().showError(
            message.isEmpty() ? QStringLiteral("Failed to update") : message, S::current().dialog_error_title()));
        if (closed)
            Q_EMIT renameErrorClosed();
        co_return;
    }
    update([&](CanvasScreenUIModel &next) { next.title = title; });
    Q_EMIT renamed();
    run(container()->get<CanvasListPageProvider>().refresh(), [] {});
    toast(S::current().canvas_toast_name_updated());
}

void CanvasScreenState::deleteCanvas()
{
    if (!held())
        return;
    DialogHost &dialogs = container()->get<DialogHost>();
    const S &s = S::current();
    run(dialogs.showConfirmation(s.dialog_delete_canvas_title(), s.canvas_dialog_delete_message(),
                                 s.canvas_dialog_delete_confirm(), s.canvas_dialog_rename_cancel(),
                                 whileAlive([this, &dialogs](int id) {
                                     dialogs.close(id, true);
                                     run(removeCanvas(), [] {});
                                 })),
        [](const QVariant &) {});
}

QCoro::Task<void> CanvasScreenState::removeCanvas()
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty())
        co_return;
    const QString externalId = detail->externalCanvasIdText();
    const auto done = co_await guarded(page().deleteCanvas(externalId));
    if (!done)
        co_return;
    if (!*done) {
        error(page().state().errorText(), QStringLiteral("Failed to delete"));
        co_return;
    }
    if (m_saver)
        m_saver->drop();
    m_leaving = true;
    run(container()->get<CanvasListPageProvider>().refresh(), [] {});
    toast(S::current().canvas_toast_deleted());
    Q_EMIT closeRequested();
}

void CanvasScreenState::download(const QString &format)
{
    run(downloadAs(format), [] {});
}

QCoro::Task<void> CanvasScreenState::downloadAs(QString format)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    const QString canvasId = state().canvasId;
    const QString title = state().title;
    const auto result = co_await guarded(canvas_download::exportAndSave(*container(), canvasId, format, title),
                                         [&toasts](const QString &) { toasts.showError(S::current().error_export_failed()); });
    if (!result)
        co_return;
    using Outcome = canvas_download::ExportResult::Outcome;
    switch (result->outcome) {
    case Outcome::Saved:
        toasts.showSuccess(S::current().canvas_download_success(), kCheckIcon);
        break;
    case Outcome::Cancelled:
        break;
    case Outcome::ExportRefused:
        toasts.showError(result->message.isEmpty() ? S::current().error_export_failed() : result->message);
        break;
    case Outcome::Failed:
        if (!result->message.isEmpty())
            toasts.showError(result->message);
        break;
    }
}

void CanvasScreenState::syncAIKnowledge()
{
    run(sync(), [] {});
}

QCoro::Task<void> CanvasScreenState::sync()
{
    const models::CanvasDetailData *detail = held();
    const QString knowledgeId = detail ? detail->knowledgeId.value_or(QString()) : QString();
    const QString id = !knowledgeId.isEmpty() ? knowledgeId : (detail ? detail->documentIdText() : QString());
    if (id.isEmpty()) {
        error(S::current().canvas_error_sync_ai_knowledge_no_document(), {});
        co_return;
    }
    const auto done = co_await guarded(page().syncAIKnowledge(id));
    if (!done)
        co_return;
    if (!*done) {
        error(page().state().errorText(), QStringLiteral("Failed to sync AI Knowledge"));
        co_return;
    }
    if (!state().canvasId.isEmpty()) {
        const QString canvasId = state().canvasId;
        const bool fetched = co_await guarded(page().fetchCanvasDetail(canvasId));
        if (!fetched)
            co_return;
        if (const models::CanvasDetailData *after = held()) {
            const models::CanvasDetailData copy = *after;
            update([&](CanvasScreenUIModel &next) { next.detail = copy; });
        }
    }
    toast(S::current().canvas_toast_sync_ai_knowledge_success());
}

void CanvasScreenState::addedToKnowledgeBase()
{
    const QString text = saveContent();
    update([](CanvasScreenUIModel &next) { next.fallback = false; });
    run(reloadKeeping(text), [] {});
    run(container()->get<CanvasListPageProvider>().refresh(), [] {});
    toast(S::current().canvas_toast_added_to_knowledge());
}

QCoro::Task<void> CanvasScreenState::reloadKeeping(QString text)
{
    if (state().canvasId.isEmpty())
        co_return;
    const QString canvasId = state().canvasId;
    const bool fetched = co_await guarded(m_load, page().fetchCanvasDetail(canvasId));
    if (!fetched)
        co_return;
    if (const models::CanvasDetailData *detail = held()) {
        const models::CanvasDetailData copy = *detail;
        update([&](CanvasScreenUIModel &next) {
            next.detail = copy;
            next.title = copy.titleText().isEmpty() ? next.openerTitle : copy.titleText();
        });
        setUp(text);
    } else if (!page().state().errorText().isEmpty()) {
        setUp(text);
    }
}

} // namespace kestrum
