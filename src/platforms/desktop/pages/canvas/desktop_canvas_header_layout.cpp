/*
 * Copies what the header needs from one of two sources, a desktop canvas or a chat canvas, into
 * plain members. Each setter connects the source's signals to refresh() and also calls it
 * directly, so the members are filled without waiting for a signal. The badge, person and status
 * texts are worked out from those copies, so a change in the source shows only after refresh() has
 * run and emitted changed().
 */
#include "platforms/desktop/pages/canvas/desktop_canvas_header_layout.h"

#include "models/domain/document_status.h"
#include "pages/canvas/canvas_download.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/home/chat/chat_canvas_state.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"

#include <QDateTime>

namespace kestrum {

namespace {

// Waiting in the queue counts as indexing too, so aiText() treats both states alike; an empty
// status does not.
bool isCanvasIndexing(const QString &status)
{
    if (status.isEmpty())
        return false;
    const DocumentStatus value = document_status::fromByString(status);
    return value == DocumentStatus::processing || value == DocumentStatus::inQueue;
}

} // namespace

DesktopCanvasHeaderLayout::DesktopCanvasHeaderLayout(QObject *parent)
    : QObject(parent)
{
}

void DesktopCanvasHeaderLayout::setCanvas(DesktopCanvasContentProvider *canvas)
{
    if (m_canvas == canvas)
        return;
    // The old source must be cut off first, or its later signals would still call refresh(). A
    // destroyed source leaves the QPointer null, and Qt has then dropped the connections itself.
    if (m_canvas)
        m_canvas->disconnect(this);
    m_canvas = canvas;
    if (m_canvas)
        connect(m_canvas, &DesktopCanvasContentProvider::stateChanged, this, &DesktopCanvasHeaderLayout::refresh);
    refresh();
}

ChatCanvasState *DesktopCanvasHeaderLayout::chatCanvas() const
{
    return m_chatCanvas;
}

void DesktopCanvasHeaderLayout::setChatCanvas(ChatCanvasState *canvas)
{
    if (m_chatCanvas == canvas)
        return;
    if (m_chatCanvas)
        m_chatCanvas->disconnect(this);
    m_chatCanvas = canvas;
    if (m_chatCanvas) {
        connect(m_chatCanvas, &ChatCanvasState::stateChanged, this, &DesktopCanvasHeaderLayout::refresh);
        connect(m_chatCanvas, &ChatCanvasState::viewChanged, this, &DesktopCanvasHeaderLayout::refresh);
    }
    refresh();
}

void DesktopCanvasHeaderLayout::refresh()
{
    // The desktop canvas wins when both sources are set. With neither set no branch runs: the
    // members keep their last values and only changed() goes out.
    if (m_canvas) {
        m_viewOnly = m_canvas->isViewOnly();
        m_draft = m_canvas->isDraft();
        m_added = m_canvas->addedToKnowledge();
        m_documentStatus = m_canvas->documentStatus();
        m_hasMembers = m_canvas->memberCount() > 0;
        m_canSync = m_canvas->canSyncAIKnowledge();
        m_saving = m_canvas->isSaving();
        m_detail = m_canvas->canvasDetail();
        m_title = m_canvas->title();
        m_chatOpen = m_canvas->chatOpen();
        m_refreshingStatus = m_canvas->isRefreshingStatus();
        m_syncing = m_canvas->isSyncing();
        m_membersWidth = m_canvas->membersWidth();
        m_sharedMembers = m_canvas->sharedMembers();
    } else if (m_chatCanvas) {
        // Beside a conversation: editable, no members, no sync.
        m_viewOnly = false;
        m_draft = m_chatCanvas->headerDraft();
        m_added = m_chatCanvas->headerAdded();
        m_documentStatus = m_chatCanvas->documentStatus();
        m_hasMembers = false;
        m_canSync = false;
        m_saving = m_chatCanvas->isSaving();
        // A default detail replaces a missing one, so nothing of an earlier canvas's detail stays
        // behind.
        m_detail = m_chatCanvas->headerDetail().value_or(models::CanvasDetailData());
        m_title = m_chatCanvas->title();
        m_chatOpen = false;
        m_refreshingStatus = false;
        m_syncing = false;
        m_membersWidth = 0;
        m_sharedMembers.clear();
    }
    Q_EMIT changed();
}

bool DesktopCanvasHeaderLayout::showsStatusBadge() const
{
    // An empty text doubles as the sign for no badge, so a status without wording in
    // statusBadgeText() hides it.
    return !m_draft && !statusBadgeText().isEmpty();
}

QString DesktopCanvasHeaderLayout::statusBadgeText() const
{
    if (m_documentStatus.isEmpty())
        return {};
    switch (document_status::fromByString(m_documentStatus)) {
    case DocumentStatus::processing:
        return QStringLiteral("Processing");
    case DocumentStatus::inQueue:
        return QStringLiteral("In queue");
    case DocumentStatus::failed:
        return QStringLiteral("Failed");
    default:
        return {};
    }
}

std::optional<QString> DesktopCanvasHeaderLayout::formatDateTime(const QString &isoText)
{
    if (isoText.isEmpty())
        return std::nullopt;
    // Text the millisecond format rejects gets a second try as plain ISO before the caller is
    // given no value.
    QDateTime time = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(isoText, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    const QDateTime local = time.toLocalTime();
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int hour = local.time().hour();
    // Hours 0 and 12 leave a remainder of 0 but must read 12: hour 0 gives 12 AM, hour 21 gives 9,
    // padded to 09 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // Passing all six strings to one arg() call fills the places in a single pass. month() counts
    // from 1, the table from 0.
    return QStringLiteral("%1 %2, %3 %4:%5 %6")
        .arg(QLatin1String(months[local.date().month() - 1]),
             QStringLiteral("%1").arg(local.date().day(), 2, 10, QLatin1Char('0')),
             QString::number(local.date().year()),
             QStringLiteral("%1").arg(hour12, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1").arg(local.time().minute(), 2, 10, QLatin1Char('0')),
             hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString DesktopCanvasHeaderLayout::committedTitle(const QString &edited, const QString &title)
{
    // Trimming comes before the comparison, so a title that only gained outer spaces counts as
    // unchanged and yields an empty result.
    const QString trimmed = edited.trimmed();
    if (trimmed.isEmpty() || trimmed == title)
        return {};
    return trimmed;
}

const models::CanvasOwner *DesktopCanvasHeaderLayout::person() const
{
    // updatedBy goes before owner. The pointer leads into m_detail, which refresh() overwrites, so
    // callers use it at once and do not keep it.
    if (m_detail.updatedBy)
        return &*m_detail.updatedBy;
    if (m_detail.owner)
        return &*m_detail.owner;
    return nullptr;
}

QString DesktopCanvasHeaderLayout::updateText() const
{
    if (m_saving)
        return QStringLiteral("Saving changes...");
    if (!m_detail.externalCanvasId && !m_detail.id)
        return {};
    return QStringLiteral("Last update ") + formatDateTime(m_detail.updatedAtText()).value_or(QStringLiteral("Just now"));
}

QString DesktopCanvasHeaderLayout::personName() const
{
    if (m_saving)
        return {};
    const models::CanvasOwner *who = person();
    return who ? who->name : QString();
}

QString DesktopCanvasHeaderLayout::personAvatar() const
{
    const models::CanvasOwner *who = person();
    return who ? who->avatarText() : QString();
}

QString DesktopCanvasHeaderLayout::personInitial() const
{
    const QString name = personName();
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

QString DesktopCanvasHeaderLayout::aiText() const
{
    if (m_saving || (!m_detail.externalCanvasId && !m_detail.id))
        return {};
    const bool indexing = isCanvasIndexing(m_detail.documentStatusText());
    // Label and time are chosen by the same flag: ragAt while indexing, ragCompletedAt otherwise.
    // A missing time becomes an empty string, for which formatDateTime() gives no value, so no
    // label appears without its time.
    const std::optional<QString> time
        = formatDateTime(indexing ? m_detail.ragAt.value_or(QString()) : m_detail.ragCompletedAt.value_or(QString()));
    if (!time)
        return {};
    return (indexing ? QStringLiteral("Last trigger AI: ") : QStringLiteral("Last indexing AI: ")) + *time;
}

} // namespace kestrum
