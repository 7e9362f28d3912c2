/*
 * Keeps the screen's side of one open canvas and answers the base's hooks with what the person
 * sees. What the opener passed in and the screen's own flags live in m_view; loaded, notLoaded and
 * knowledgeReloaded settle what is shown once the canvas is read. An action runs from a start
 * call, such as startRename, to its hook, such as renameEnded, which reports by signal, toast or
 * dialog. Leaving goes through back, or through removeEnded after a deletion, and both set
 * m_leaving so that a later back does nothing.
 */
#include "pages/canvas/canvas_screen_state.h"

#include "app/utils/date_time_extension.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "models/domain/document_status.h"
#include "pages/canvas/canvas_page_provider.h"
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
    // A stamp that does not read with ISODateWithMs gets a second try with ISODate.
    const QDateTime read = time.isValid() ? time : QDateTime::fromString(*stamp, Qt::ISODate);
    if (!read.isValid())
        return {};
    // A stamp with a zone is moved to the local one: 10:00Z shows as 12:00 at UTC+2.
    return DateTimeExtension::toCanvasInfoDateTime(read.toLocalTime());
}

// A canvas waiting in the queue counts as processing too; aiLine chooses its stamp by this.
bool processing(const models::CanvasDetailData &detail)
{
    const QString status = detail.documentStatusText();
    return status == QStringLiteral("processing") || status == QStringLiteral("inQueue");
}

} // namespace

CanvasScreenState::CanvasScreenState(QObject *parent)
    : OpenCanvasState({.saveDelayMs = CanvasAutoSaver::kHandheldDelayMs}, parent)
{
}

CanvasScreenState::CanvasScreenState(core::Container &container, QObject *parent)
    : OpenCanvasState(container, {.saveDelayMs = CanvasAutoSaver::kHandheldDelayMs}, parent)
{
}

CanvasScreenState::~CanvasScreenState() = default;

void CanvasScreenState::setOpenerTitle(const QString &title)
{
    if (title == m_view.openerTitle)
        return;
    changeView(m_view, [&](CanvasScreenView &view) { view.openerTitle = title; });
    // While the canvas loads, the opener's title stands in for its own. Afterwards only the stored
    // copy changes, so a late call does not overwrite the title of a loaded canvas.
    if (loading())
        update([&](OpenCanvasUIModel &next) { next.title = title; });
}

void CanvasScreenState::setOpenerContent(const QString &content)
{
    changeView(m_view, [&](CanvasScreenView &view) { view.openerContent = content; });
}

void CanvasScreenState::setConversationId(const QString &id)
{
    changeView(m_view, [&](CanvasScreenView &view) { view.conversationId = id; });
}

void CanvasScreenState::setIsDraft(bool draft)
{
    changeView(m_view, [&](CanvasScreenView &view) { view.isDraft = draft; });
}

void CanvasScreenState::started()
{
    OpenCanvasState::started();
    // The clock comes from the container, which the first constructor does not have, so the timer
    // is made here and not there.
    m_tick = container()->clock().createTimer();
    m_tick->setSingleShot(true);
    connect(m_tick.get(), &core::ClockTimer::timeout, this,
            [this] { changeView(m_view, [](CanvasScreenView &view) { view.savedTick = false; }); });
    // Each version the service stores is the canvas's last update.
    connect(&page(), &CanvasPageProvider::contentSaved, this, [this](const QString &externalId, const QString &savedAt) {
        // The signal names the canvas it is about. A save of another canvas, or one that comes
        // before a detail is there, must not touch this stamp.
        if (!m_view.detail || m_view.detail->externalCanvasIdText() != externalId)
            return;
        changeView(m_view, [&](CanvasScreenView &view) { view.detail->updatedAt = savedAt; });
    });
    // Without an id there is no canvas to read, so the editor gets the opener's content at once.
    if (canvasId().isEmpty())
        setUp(m_view.openerContent);
}

void CanvasScreenState::resetState()
{
    OpenCanvasState::resetState();
    m_view = {};
}

// This is a copy beside the one held() gives and does not follow it by itself; syncEnded and
// knowledgeReloaded take it anew.
void CanvasScreenState::loaded(const models::CanvasDetailData &detail)
{
    changeView(m_view, [&](CanvasScreenView &view) { view.detail = detail; });
}

// Both the conversation and the content are needed; the title may be empty.
std::optional<OpenCanvasState::OpenerCanvas> CanvasScreenState::unknownCanvas() const
{
    if (m_view.conversationId.isEmpty() || m_view.openerContent.isEmpty())
        return std::nullopt;
    return OpenerCanvas{m_view.openerContent, m_view.openerTitle, m_view.conversationId};
}

// With an id, an empty error ends here quietly and kNotAccessible is only signalled. Any other
// error, and any call without an id, leads to the fallback: the editor opens with the opener's
// title and content.
void CanvasScreenState::notLoaded(const QString &error)
{
    if (!canvasId().isEmpty()) {
        if (error.isEmpty())
            return;
        qCWarning(lcState) << "Error fetching canvas detail:" << error;
        if (error == CanvasPageProvider::kNotAccessible) {
            Q_EMIT notAccessible();
            return;
        }
    }
    // This flag lets showsEditor return true even if the page's state holds an error.
    changeView(m_view, [](CanvasScreenView &view) { view.fallback = true; });
    update([&](OpenCanvasUIModel &next) { next.title = m_view.openerTitle; });
    setUp(m_view.openerContent);
}

bool CanvasScreenState::busy() const
{
    return loading() || (container() && page().state().isLoading);
}

// Loading hides the editor whatever else is true. After that one reason is enough: the fallback,
// no id, a held canvas, or a page state without an error.
bool CanvasScreenState::showsEditor() const
{
    if (loading())
        return false;
    return m_view.fallback || canvasId().isEmpty() || held() || (container() && page().state().errorText().isEmpty());
}

QString CanvasScreenState::errorText() const
{
    return container() ? page().state().errorText() : QString();
}

QString CanvasScreenState::shownTitle() const
{
    return title().isEmpty() ? S::current().label_untitled() : title();
}

bool CanvasScreenState::canShare() const
{
    const models::CanvasDetailData *detail = held();
    // With nothing held, or no status on the detail, "processing" stands in for the status.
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
    accessChanged();
}

bool CanvasScreenState::canSync() const
{
    const models::CanvasDetailData *detail = held();
    return detail && !detail->documentIdText().isEmpty();
}

// A failed save stops counting while another is under way, so the warning goes during the new try
// and returns only if that fails too.
bool CanvasScreenState::unsaved() const
{
    return !isSaving() && saveFailed();
}

void CanvasScreenState::editMade()
{
    changeView(m_view, [](CanvasScreenView &view) { view.savedTick = false; });
}

// The tick goes out after 1000 ms through the timer set up in started, or earlier when editMade
// clears it.
void CanvasScreenState::saved(bool)
{
    changeView(m_view, [](CanvasScreenView &view) { view.savedTick = true; });
    m_tick->start(kSavedTickMs);
}

void CanvasScreenState::back()
{
    if (m_leaving)
        return;
    // Edits can be waiting only with a saver, a held canvas that may be changed, and saving turned
    // on. If one of these is missing there is nothing to wait for.
    const bool pending = saver() && held() && !readOnly() && savesEdits();
    if (!pending) {
        // Set before close, so a back() called in answer to closeRequested returns at once.
        m_leaving = true;
        close();
        return;
    }
    // Closing waits for the save, as close drops the saver and would take waiting edits with it.
    // Meanwhile m_leaving turns away a second back().
    whenSaved([this] { close(); }, true);
    m_leaving = true;
}

// The saver is dropped before the page is reset, so it is not left working on an emptied page. The
// view hears of the closing last.
void CanvasScreenState::close()
{
    if (saver())
        saver()->drop();
    page().reset();
    Q_EMIT closeRequested();
}

QString CanvasScreenState::updatedLine() const
{
    const models::CanvasDetailData *detail = m_view.detail ? &*m_view.detail : nullptr;
    const QString when = detail ? formatted(detail->updatedAt) : QString();
    // A missing or unreadable stamp gives no line at all, not a label with a gap where the time
    // belongs.
    return when.isEmpty() ? QString() : S::current().canvas_label_last_update(when);
}

// While the canvas is processing, the line tells when that was triggered (ragAt); otherwise it
// tells when the last indexing was completed (ragCompletedAt).
QString CanvasScreenState::aiLine() const
{
    if (!m_view.detail)
        return {};
    const models::CanvasDetailData &detail = *m_view.detail;
    if (processing(detail)) {
        if (!detail.ragAt)
            return {};
        return S::current().canvas_label_last_trigger_ai(formatted(detail.ragAt));
    }
    const QString done = formatted(detail.ragCompletedAt);
    return done.isEmpty() ? QString() : S::current().canvas_label_last_indexing_ai(done);
}

// The name is given only when an avatar is set, and updaterAvatar in turn asks for a name.
QString CanvasScreenState::updaterName() const
{
    const auto &detail = m_view.detail;
    return detail && detail->updatedBy && detail->updatedBy->avatar ? detail->updatedBy->name : QString();
}

QString CanvasScreenState::updaterAvatar() const
{
    const auto &detail = m_view.detail;
    return detail && detail->updatedBy && !detail->updatedBy->name.isEmpty() ? detail->updatedBy->avatarText()
                                                                             : QString();
}

// Add to knowledge appears only when offerKnowledge allows it. Share and sync appear only for a
// canvas already in the knowledge base, where canShare and canSync may still grey them out. The
// keys are the ones menuNeeds tests.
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
    const bool hasId = !canvasId().isEmpty();
    if (key == QLatin1String("changeName"))
        return held() ? QStringLiteral("rename") : QString();
    if (key == QLatin1String("delete"))
        return held() ? QStringLiteral("delete") : QString();
    if (key == QLatin1String("download")) {
        // A missing id is told in a dialog here and for addKnowledge, while rename and delete
        // without a held canvas return "" silently.
        if (!hasId)
            error(S::current().error_download_canvas_id_required(), {});
        return hasId ? QStringLiteral("download") : QString();
    }
    if (key == QLatin1String("share")) {
        const models::CanvasDetailData *detail = held();
        // canShare can be true with nothing held, since it assumes a status then, so the detail
        // and its id are tested as well.
        return canShare() && detail && !detail->externalCanvasIdText().isEmpty() ? QStringLiteral("share") : QString();
    }
    if (key == QLatin1String("addKnowledge")) {
        if (!hasId)
            error(S::current().error_canvas_id_required(), {});
        return hasId ? QStringLiteral("addKnowledge") : QString();
    }
    // Other keys end here, syncAIKnowledge among them: it opens nothing, and the method of that
    // name starts the sync.
    return {};
}

void CanvasScreenState::error(const QString &message, const QString &fallbackText)
{
    DialogHost &dialogs = container()->get<DialogHost>();
    // The dialog runs as a task of its own with nothing to do afterwards, so callers go on without
    // waiting for it to close.
    run(dialogs.showError(message.isEmpty() ? fallbackText : message, S::current().dialog_error_title()), [] {});
}

void CanvasScreenState::toast(const QString &message)
{
    container()->get<ToastHelper>().showSuccess(message, kCheckIcon);
}

void CanvasScreenState::rename(const QString &title)
{
    startRename(title);
}

// No outcome is only signalled, without a message. A refusal is signalled before its dialog opens,
// and renameErrorClosed follows once that has closed.
void CanvasScreenState::renameEnded(std::optional<RenameOutcome> outcome, bool)
{
    if (!outcome) {
        Q_EMIT renameFailed();
        return;
    }
    if (*outcome == RenameOutcome::Refused) {
        Q_EMIT renameRefused();
        run(showRenameRefusal(), [] {});
        return;
    }
    Q_EMIT renamed();
    toast(S::current().canvas_toast_name_updated());
}

QCoro::Task<void> CanvasScreenState::showRenameRefusal()
{
    // The message is read before the wait, because the page's state may have changed by the time
    // the dialog closes.
    const QString message = page().state().errorText();
    const auto closed = co_await guarded(container()->get<DialogHost>().showError(
        message.isEmpty() ? QStringLiteral("Failed to update") : message, S::current().dialog_error_title()));
    if (closed)
        Q_EMIT renameErrorClosed();
}

void CanvasScreenState::deleteCanvas()
{
    if (!held())
        return;
    DialogHost &dialogs = container()->get<DialogHost>();
    const S &s = S::current();
    // The removal starts only in the confirm callback, which first closes the dialog by its id.
    // The callback holds this and may be called after the screen has gone, hence whileAlive. The
    // dialog's own result is not used.
    run(dialogs.showConfirmation(s.dialog_delete_canvas_title(), s.canvas_dialog_delete_message(),
                                 s.canvas_dialog_delete_confirm(), s.canvas_dialog_rename_cancel(),
                                 whileAlive([this, &dialogs](int id) {
                                     dialogs.close(id, true);
                                     startRemove();
                                 })),
        [](const QVariant &) {});
}

void CanvasScreenState::removeEnded(std::optional<bool> deleted, const QString &)
{
    if (!deleted)
        return;
    if (!*deleted) {
        // The page's own message comes first; the fixed text is used when that is empty.
        error(page().state().errorText(), QStringLiteral("Failed to delete"));
        return;
    }
    // Set before the signal, so a back() made while the view closes does nothing.
    m_leaving = true;
    toast(S::current().canvas_toast_deleted());
    Q_EMIT closeRequested();
}

void CanvasScreenState::download(const QString &format)
{
    startDownload(format);
}

void CanvasScreenState::downloadBroke(const QString &)
{
    container()->get<ToastHelper>().showError(S::current().error_export_failed());
}

void CanvasScreenState::downloadEnded(const canvas_download::ExportResult &result)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    using Outcome = canvas_download::ExportResult::Outcome;
    // A cancelled export says nothing. A refused one always shows a message, its own or the
    // general text, while a failed one is reported only when it brings a message.
    switch (result.outcome) {
    case Outcome::Saved:
        toasts.showSuccess(S::current().canvas_download_success(), kCheckIcon);
        break;
    case Outcome::Cancelled:
        break;
    case Outcome::ExportRefused:
        toasts.showError(result.message.isEmpty() ? S::current().error_export_failed() : result.message);
        break;
    case Outcome::Failed:
        if (!result.message.isEmpty())
            toasts.showError(result.message);
        break;
    }
}

void CanvasScreenState::syncAIKnowledge()
{
    startSync();
}

void CanvasScreenState::syncEnded(std::optional<SyncOutcome> outcome)
{
    // Without an outcome there is nothing to report, so no dialog or toast is shown.
    if (!outcome)
        return;
    switch (*outcome) {
    case SyncOutcome::NoDocument:
        error(S::current().canvas_error_sync_ai_knowledge_no_document(), {});
        return;
    case SyncOutcome::Refused:
        error(page().state().errorText(), QStringLiteral("Failed to sync AI Knowledge"));
        return;
    case SyncOutcome::Synced:
        // The app bar's time stamps follow the canvas read again.
        if (const models::CanvasDetailData *after = held()) {
            // Copied before the view changes, so the update does not read through a pointer into
            // the held canvas.
            const models::CanvasDetailData copy = *after;
            changeView(m_view, [&](CanvasScreenView &view) { view.detail = copy; });
        }
        toast(S::current().canvas_toast_sync_ai_knowledge_success());
        return;
    }
}

void CanvasScreenState::addedToKnowledgeBase()
{
    // From now on edits are saved.
    changeView(m_view, [](CanvasScreenView &view) { view.fallback = false; });
    knowledgeAdded();
    toast(S::current().canvas_toast_added_to_knowledge());
}

// The title and the app bar's details are renewed only when a canvas is held, with the opener's
// title in place of an empty one. The editor is set up with the given text in either case.
void CanvasScreenState::knowledgeReloaded(const QString &text)
{
    if (const models::CanvasDetailData *detail = held()) {
        const models::CanvasDetailData copy = *detail;
        changeView(m_view, [&](CanvasScreenView &view) { view.detail = copy; });
        update([&](OpenCanvasUIModel &next) { next.title = copy.titleText().isEmpty() ? m_view.openerTitle : copy.titleText(); });
    }
    setUp(text);
}

} // namespace kestrum
