/*
 * Takes a selection of documents and folders through a prepared download and exposes its progress
 * to an overlay panel. download() starts downloadKnowledge, which asks the service for a file,
 * asks for a save path, adds a row and runs the transfer into that path. The rows live in the
 * notifier's state, and stateChanged copies them into the list model; titles, counts and ring
 * values are computed from them on request. m_running, m_cancelled and m_tooLarge, keyed by row
 * id, carry what the transfer's plain true or false cannot say.
 */
#include "pages/knowledge/download_notifier.h"

#include "app/utils/source_helpers.h"
#include "core/cancelled.h"
#include "core/clock.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/file_manager_reveal.h"
#include "os/file_picker.h"
#include "os/platform_services.h"
#include "services/apis/api_timeouts.h"
#include "widgets/commons/toast_helper.h"

#include <QFileInfo>
#include <QNetworkReply>

#include <algorithm>
#include <QSaveFile>

#include <cmath>

namespace kestrum {

namespace {

bool isActive(DownloadStatus status)
{
    return status == DownloadStatus::Pending || status == DownloadStatus::Running;
}
// Cancelled rows count as failed, so a cancelled download ends the panel in the "errors" state and
// shows its error message.
bool isFailed(DownloadStatus status)
{
    return status == DownloadStatus::Failed || status == DownloadStatus::Canceled;
}

} // namespace

QHash<int, QByteArray> DownloadRows::roleNames() const
{
    return {{DisplayNameRole, "displayName"}, {ProgressRole, "progress"},     {IsActiveRole, "isActive"},
            {IsIndeterminateRole, "isIndeterminate"}, {IsCompleteRole, "isComplete"}, {IsFailedRole, "isFailed"},
            {ErrorMessageRole, "errorMessage"}, {FileNameRole, "fileName"}, {SizeTextRole, "sizeText"},
            {LocalPathRole, "localPath"}};
}

QVariant DownloadRows::roleData(const FileDownloadItem &row, int role) const
{
    switch (role) {
    case DisplayNameRole:
        return DownloadNotifier::middleTruncate(row.fileName);
    case ProgressRole:
        return row.progress / 100.0;
    case IsActiveRole:
        return isActive(row.status);
    case IsIndeterminateRole:
        // Progress moves only when the total size is known, so a download of unknown length stays
        // indeterminate while it is active.
        return isActive(row.status) && row.progress < 1;
    case IsCompleteRole:
        return row.status == DownloadStatus::Complete;
    case IsFailedRole:
        return isFailed(row.status);
    case ErrorMessageRole:
        return isFailed(row.status) ? row.errorMessage.value_or(QString()) : QString();
    case FileNameRole:
        return row.fileName;
    case SizeTextRole:
        return formatFileSize(row.fileSize);
    case LocalPathRole:
        return row.localPath.value_or(QString());
    default:
        return {};
    }
}

DownloadNotifier::DownloadNotifier(core::Container &container)
    : core::Notifier<DownloadState>(core::Scope::User)
    , m_container(container)
    , m_api(container)
    , m_rows(new DownloadRows(core::Scope::User, this))
{
    // The overlay flags are not part of the state, but their setters emit the same signal, so this
    // also runs when the panel is merely opened or folded. The lambda gives each row's id as its
    // key.
    connect(this, &DownloadNotifier::stateChanged, this, [this] {
        m_rows->applyRows(state().downloadItems, [](const FileDownloadItem &row) { return row.id; });
    });
}

DownloadNotifier::~DownloadNotifier()
{
    for (const core::WatchedReply::Canceller &running : std::as_const(m_running))
        running.cancel();
}

// Keeps what follows the last slash or backslash, so "a/b\c.txt" gives "c.txt"; with neither, cut
// is -1 and the whole name stays. An empty result means the name is unusable, which
// downloadKnowledge treats as a failure before any dialog opens.
QString DownloadNotifier::safeFileName(const QString &name)
{
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString last = name.mid(cut + 1);
    last.remove(QChar(0));
    if (last.trimmed().isEmpty() || last == u"." || last == u"..")
        return QString();
    return last;
}

// Names above 34 characters are cut to exactly 34. For 40 characters ending in ".pdf", keep is 33
// - 4 = 29, head is floor(17.4) = 17 and tail is 12: 17 + 1 + 12 + 4 = 34. The base is always
// longer than keep here, so head and tail never overlap.
QString DownloadNotifier::middleTruncate(const QString &name)
{
    if (name.size() <= 34)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString base = name.left(name.size() - extension.size());
    const qsizetype keep = 33 - extension.size();
    // An extension of 28 characters or more leaves too little of the base to show, so the name is
    // cut at the end instead.
    if (keep < 6)
        return name.left(33) + QStringLiteral("…");
    const qsizetype head = qsizetype(std::floor(keep * 0.6));
    const qsizetype tail = keep - head;
    return base.left(head) + QStringLiteral("…") + base.right(tail) + extension;
}

DownloadNotifier::Counts DownloadNotifier::counts() const
{
    Counts out;
    for (const FileDownloadItem &row : state().downloadItems) {
        if (row.status == DownloadStatus::Complete)
            ++out.completed;
        else if (isFailed(row.status))
            ++out.failed;
        else
            ++out.active;
    }
    // Without rows the total falls back to the state's own number; transferState() is then
    // "active" whatever that number is, as nothing counts as finished.
    out.total = state().downloadItems.isEmpty() ? state().totalFiles : int(state().downloadItems.size());
    return out;
}

// Finished means that every row has ended, in whatever way: 2 complete and 1 failed give "errors",
// but the same with one more row pending is still "active".
QString DownloadNotifier::transferState() const
{
    const Counts c = counts();
    if (c.total <= 0 || c.active > 0 || c.completed + c.failed < c.total)
        return QStringLiteral("active");
    return c.failed > 0 ? QStringLiteral("errors") : QStringLiteral("completed");
}

QString DownloadNotifier::title() const
{
    const QString kind = transferState();
    if (kind == u"completed")
        return QStringLiteral("Download complete");
    if (kind == u"errors")
        return QStringLiteral("Finished with errors");
    const int total = counts().total;
    return QStringLiteral("Downloading %1 %2").arg(QString::number(total), total == 1 ? QStringLiteral("item") : QStringLiteral("items"));
}

QString DownloadNotifier::subtitle() const
{
    const Counts c = counts();
    const QString kind = transferState();
    if (kind == u"completed")
        return QStringLiteral("%1 item%2 downloaded").arg(QString::number(c.total), c.total == 1 ? QString() : QStringLiteral("s"));
    if (kind == u"errors")
        return QString(); // told by the coloured parts
    // Failed rows are done but not completed: 5 rows with 2 complete and 1 failed read "3 of 5
    // done · 2 completed".
    return QStringLiteral("%1 of %2 done · %3 completed")
        .arg(QString::number(c.completed + c.failed), QString::number(c.total), QString::number(c.completed));
}

QString DownloadNotifier::completedText() const
{
    return transferState() == u"errors" ? QStringLiteral("%1 downloaded").arg(counts().completed) : QString();
}

QString DownloadNotifier::failedText() const
{
    return transferState() == u"errors" ? QStringLiteral("%1 failed").arg(counts().failed) : QString();
}

qreal DownloadNotifier::completedFraction() const
{
    const Counts c = counts();
    return c.total < 1 ? 0 : qreal(c.completed) / c.total;
}

qreal DownloadNotifier::failedFraction() const
{
    const Counts c = counts();
    return c.total < 1 ? 0 : qreal(c.failed) / c.total;
}

qreal DownloadNotifier::doneFraction() const
{
    return completedFraction() + failedFraction();
}

// While rows are active the blue arc covers failures too; red appears only once all have ended. Of
// 4 rows, 2 complete and 1 failed sweep 0.75 blue and no red; when the last one completes, blue is
// 0.75 and red 0.25.
qreal DownloadNotifier::ringBlueSweep() const
{
    const QString kind = transferState();
    if (kind == u"completed")
        return 1;
    return kind == u"errors" ? completedFraction() : doneFraction();
}

qreal DownloadNotifier::ringRedSweep() const
{
    return transferState() == u"errors" ? failedFraction() : 0;
}

QString DownloadNotifier::ringText() const
{
    const QString kind = transferState();
    if (kind == u"completed")
        return QString(); // the check mark
    const qreal fraction = kind == u"errors" ? completedFraction() : doneFraction();
    // Counts whole files, not bytes: a single download reads 0% while it runs, whatever its row's
    // progress.
    return QStringLiteral("%1%").arg(qRound(fraction * 100));
}

void DownloadNotifier::showOverlay()
{
    if (m_overlayShown)
        return;
    m_overlayShown = true;
    m_expanded = true;
    Q_EMIT stateChanged();
}

void DownloadNotifier::toggleExpanded()
{
    m_expanded = !m_expanded;
    Q_EMIT stateChanged();
}

void DownloadNotifier::hideOverlay()
{
    if (!m_overlayShown)
        return;
    m_overlayShown = false;
    Q_EMIT stateChanged();
}

void DownloadNotifier::closeOverlay()
{
    // Nothing was written outside the chosen place, so there is nothing to clean up.
    resetDownloadState();
    m_overlayShown = false;
    Q_EMIT stateChanged();
}

void DownloadNotifier::openDownloadedFile(const QString &path) const
{
    if (!path.isEmpty())
        qCDebug(lcState).noquote() << QStringLiteral("File location: ") + path;
}

void DownloadNotifier::onReset()
{
    // A cancel may end its transfer at once, which takes it out of m_running.
    const QHash<int, core::WatchedReply::Canceller> running = m_running;
    for (auto it = running.cbegin(); it != running.cend(); ++it) {
        // Marked before the cancel, because downloadKnowledge reads the mark to tell a cancelled
        // transfer from a failed one.
        m_cancelled.insert(it.key());
        it.value().cancel();
    }
    m_overlayShown = false;
}

void DownloadNotifier::resetDownloadState()
{
    setState(DownloadState::getDefault());
}

// The id depends on running transfers as well as on the list. If the panel was closed with
// transfer 0 still running, the list is empty but the new row gets max(0, 0 + 1) = 1, so updates
// for the old transfer do not reach it.
int DownloadNotifier::addRow(const models::DownloadData &data)
{
    int id = 0;
    update([&](DownloadState &next) {
        // Ids stay unique across closes of the panel: running transfers keep theirs.
        id = std::max<int>(next.downloadItems.size(), m_running.isEmpty() ? 0 : *std::max_element(m_running.keyBegin(), m_running.keyEnd()) + 1);
        FileDownloadItem row;
        row.id = id;
        row.fileName = data.fileName;
        row.fileSize = data.fileSize;
        row.downloadUrl = data.downloadUrl;
        next.downloadItems.append(row);
        next.totalFiles = int(next.downloadItems.size());
        if (!next.downloadStartTime)
            next.downloadStartTime = m_container.clock().now();
    });
    return id;
}

// An unknown id changes no row, which lets a transfer outlive its row when the panel was closed.
void DownloadNotifier::setRow(int id, const std::function<void(FileDownloadItem &)> &change)
{
    update([&](DownloadState &next) {
        for (FileDownloadItem &row : next.downloadItems) {
            if (row.id == id)
                change(row);
        }
    });
}

// Without an id the failure came before a row existed, so only the counter and isDownloading
// change. With one, a row that already completed or failed keeps its status and message.
void DownloadNotifier::markFailed(std::optional<int> id, DownloadStatus status)
{
    // A row the panel no longer holds (closed, or signed out) counts nowhere.
    if (id && std::none_of(state().downloadItems.cbegin(), state().downloadItems.cend(),
                           [&](const FileDownloadItem &row) { return row.id == *id; }))
        return;
    update([&](DownloadState &next) {
        for (FileDownloadItem &row : next.downloadItems) {
            if (id && row.id == *id && !isFailed(row.status) && row.status != DownloadStatus::Complete) {
                row.status = status;
                row.errorMessage = QStringLiteral("Download failed");
            }
        }
        ++next.failedCount;
        next.isDownloading = false;
    });
}

// An empty result stands alike for a missing dialog, a dismissed one, a choice that is not a local
// file, or an error; the caller just stops.
QCoro::Task<std::optional<QString>> DownloadNotifier::askSavePath(QString fileName)
{
    auto *picker = m_container.platform().find<platform::FilePicker>();
    if (!picker) {
        qCWarning(lcState) << "Save dialog error on desktop: no dialog";
        co_return std::nullopt;
    }
    const qsizetype dot = fileName.lastIndexOf(u'.');
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save File");
    request.suggestedName = fileName;
    // The extension goes without its dot and in lower case: "Report.PDF" gives "pdf", while
    // "notes." gives none.
    if (dot >= 0 && dot + 1 < fileName.size())
        request.extensions = QStringList{fileName.mid(dot + 1).toLower()};
    try {
        const std::optional<QUrl> chosen = co_await picker->saveFile(request);
        if (!chosen || !chosen->isLocalFile())
            co_return std::nullopt;
        co_return chosen->toLocalFile();
    } catch (const std::exception &error) {
        qCWarning(lcState) << "Save dialog error on desktop:" << error.what();
    }
    co_return std::nullopt;
}

// Returns true only when the file was put in place at the chosen path. A false result carries no
// reason; downloadKnowledge looks for it in m_cancelled and m_tooLarge.
QCoro::Task<bool> DownloadNotifier::transfer(int id, QString url, QString path, qint64 maxBytes)
{
    const QUrl address(url);
    if (address.scheme() != u"http" && address.scheme() != u"https") {
        qCWarning(lcState) << "DownloadNotifier - the prepared file has no web address";
        co_return false;
    }
    // Written beside the chosen path and put there only when complete: a
    // failed or cancelled transfer leaves no partial file anywhere.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcState) << "DownloadNotifier - the chosen file cannot be written";
        co_return false;
    }
    const QNetworkRequest request = core::storageRequest(address);
    core::WatchedReply watched(m_network.get(request), api::ApiTimeouts().replyLimits(), m_container.clock());
    QNetworkReply *reply = watched.reply();
    // From here cancel() and onReset() can reach the transfer; the early returns above leave
    // nothing registered.
    m_running.insert(id, watched.canceller());
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, id](qint64 received, qint64 total) {
        // Qt reports -1 when the length is unknown, and 0 would divide by zero.
        if (total <= 0)
            return;
        const int percent = int(std::lround(double(received) / double(total) * 100));
        setRow(id, [percent](FileDownloadItem &row) {
            // A late signal must not move the progress of a row that has already ended.
            if (row.status == DownloadStatus::Running)
                row.progress = percent;
        });
    });
    // The notifier cancels what runs when it goes: from here on the transfer
    // reads only what it holds itself. A file larger than allowed stops with
    // little more off the connection than the limit.
    const core::BodyWritten written = co_await core::writeBodyTo(&watched, &out, maxBytes);
    const bool tooLarge = written.tooLarge;
    const bool writeFailed = written.writeFailed;
    QNetworkReply *ended = watched.reply();
    if (tooLarge) {
        qCWarning(lcState) << "DownloadNotifier - the transfer stopped: more than" << maxBytes << "bytes";
        m_tooLarge.insert(id);
        out.cancelWriting();
        co_return false;
    }
    // Without a reply the status stays 0 and the transfer counts as failed. An HTTP error can
    // carry a body of its own, so a status outside 200 to 299 also keeps that body from being
    // saved as the file.
    const int status = ended ? ended->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    const bool received = watched.end() == core::WatchedReply::End::Finished && ended
        && ended->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!received || writeFailed) {
        // The reply's own error text holds the address: only the numbers go to the log.
        qCWarning(lcState) << "DownloadNotifier - the transfer failed: status" << status << "error"
                           << (ended ? int(ended->error()) : -1) << "write failed" << writeFailed;
        out.cancelWriting();
        co_return false;
    }
    // commit() moves the temporary file to the chosen path; if that fails, the transfer counts as
    // failed although all bytes arrived.
    co_return out.commit();
}

QCoro::Task<std::optional<models::KnowledgeDownloadResponse>>
DownloadNotifier::downloadKnowledge(QList<models::DownloadItem> items, std::function<void(const QString &)> onSavePathSelected)
{
    // Each wait may outlast the notifier (the app closing while a file is
    // prepared, chosen or sent): after an empty result nothing of it is
    // touched.
    models::KnowledgeDownloadRequest request;
    request.items = std::move(items);
    const auto answer = co_await guarded(core::acrossResets, m_api.downloadKnowledge(request),
                                         [this](const QString &message) {
                                             qCWarning(lcState) << "DownloadNotifier - the download failed:" << message;
                                             markFailed(std::nullopt);
                                         });
    if (!answer || !answer->status)
        co_return std::nullopt;
    const QString fileName = safeFileName(answer->data.fileName);
    if (fileName.isEmpty()) {
        qCWarning(lcState) << "DownloadNotifier - the prepared file has no usable name";
        markFailed(std::nullopt);
        co_return std::nullopt;
    }
    const auto path = co_await guarded(core::acrossResets, askSavePath(fileName));
    if (!path || !*path)
        co_return std::nullopt;
    const QString chosen = **path;
    // Called before the row is added: download() passes a callback that opens the overlay, so a
    // dismissed dialog never shows it.
    if (onSavePathSelected)
        onSavePathSelected(chosen);
    update([&](DownloadState &next) {
        next.isDownloading = true;
        next.downloadStartTime = m_container.clock().now();
    });
    models::DownloadData data = answer->data;
    data.fileName = fileName;
    const int rowId = addRow(data);
    // Progress and completion are accepted only for a Running row, so the status changes before
    // the transfer begins.
    setRow(rowId, [](FileDownloadItem &row) {
        if (row.status == DownloadStatus::Pending)
            row.status = DownloadStatus::Running;
    });
    const auto saved = co_await guarded(core::acrossResets,
                                        transfer(rowId, data.downloadUrl, chosen, core::downloadLimitFor(data.fileSize)));
    if (!saved)
        co_return std::nullopt;
    // Unregistered before the outcome is handled, so a later cancel() for this id does nothing.
    m_running.remove(rowId);
    if (!*saved) {
        const bool cancelled = m_cancelled.remove(rowId);
        markFailed(rowId, cancelled ? DownloadStatus::Canceled : DownloadStatus::Failed);
        // Must follow markFailed(), which writes the general message that this one replaces.
        if (m_tooLarge.remove(rowId)) {
            setRow(rowId, [](FileDownloadItem &row) { row.errorMessage = S::current().error_download_too_large(); });
            m_container.get<ToastHelper>().showError(S::current().error_download_too_large());
        }
        co_return std::nullopt;
    }
    // The size on disk replaces the announced one, unless it reads as 0, which QFileInfo also
    // gives for a file it cannot find.
    const qint64 size = QFileInfo(chosen).size();
    update([&](DownloadState &next) {
        bool held = false;
        for (FileDownloadItem &row : next.downloadItems) {
            if (row.id == rowId && row.status == DownloadStatus::Running) {
                row.status = DownloadStatus::Complete;
                row.progress = 100;
                row.localPath = chosen;
                if (size >= 1)
                    row.fileSize = size;
            }
            held = held || row.id == rowId;
        }
        // A row the panel no longer holds counts nowhere.
        if (held)
            ++next.completedCount;
        next.isDownloading = false;
    });
    if (auto *reveal = m_container.platform().find<platform::FileManagerReveal>())
        reveal->showItem(chosen);
    co_return *answer;
}

void DownloadNotifier::download(const QStringList &documentIds, const QStringList &folderIds)
{
    QList<models::DownloadItem> items;
    for (const QString &id : documentIds)
        items.append(models::DownloadItem{QStringLiteral("document"), id});
    for (const QString &id : folderIds)
        items.append(models::DownloadItem{QStringLiteral("folder"), id});
    run(core::acrossResets, downloadKnowledge(std::move(items), whileAlive([this](const QString &) { showOverlay(); })),
        [](const std::optional<models::KnowledgeDownloadResponse> &) {});
}

// Acts only on a transfer registered in m_running; a row still waiting or already ended is left
// alone. The row's status is not touched here but in downloadKnowledge, once the transfer has
// returned false.
void DownloadNotifier::cancel(int id)
{
    const auto running = m_running.constFind(id);
    if (running == m_running.constEnd())
        return;
    m_cancelled.insert(id);
    running->cancel();
}

} // namespace kestrum
