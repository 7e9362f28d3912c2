#pragma once

// What the canvas header shows at the width it is given and for the canvas
// it shows: the header's parts appear only above their widths (a part is
// hidden at exactly its threshold), a viewer never sees the editing
// controls, and the status line under the title. The header only shows
// this; every action is its host's.

#include "models/remote/canvas_response/canvas_detail_response.h"
#include "pages/canvas/download_option_rows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

Q_MOC_INCLUDE("pages/home/chat/chat_canvas_state.h")

namespace kestrum {

class ChatCanvasState;
class DesktopCanvasContentProvider;

class DesktopCanvasHeaderLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The width inside the header's padding.
    Q_PROPERTY(qreal availableWidth MEMBER m_width NOTIFY changed)
    // The canvas shown: view-only, draft, knowledge state, saving, members.
    Q_PROPERTY(kestrum::DesktopCanvasContentProvider *canvas READ canvas WRITE setCanvas NOTIFY changed)
    // Or the canvas beside a conversation.
    Q_PROPERTY(kestrum::ChatCanvasState *chatCanvas READ chatCanvas WRITE setChatCanvas NOTIFY changed)
    // What the header shows of the canvas, whichever it is.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool viewOnly READ viewOnly NOTIFY changed)
    Q_PROPERTY(bool chatOpen READ chatOpen NOTIFY changed)
    Q_PROPERTY(bool refreshingStatus READ refreshingStatus NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    Q_PROPERTY(qreal membersWidth READ membersWidth NOTIFY changed)
    Q_PROPERTY(QVariantList sharedMembers READ sharedMembers NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel *downloadOptions READ downloadOptions CONSTANT)
    Q_PROPERTY(bool hasFullscreen MEMBER m_hasFullscreen NOTIFY changed)
    Q_PROPERTY(bool hasChat MEMBER m_hasChat NOTIFY changed)
    Q_PROPERTY(bool hasClose MEMBER m_hasClose NOTIFY changed)

    Q_PROPERTY(bool showsTitle READ showsTitle NOTIFY changed)
    Q_PROPERTY(bool showsDraft READ showsDraft NOTIFY changed)
    Q_PROPERTY(bool showsStatusBadge READ showsStatusBadge NOTIFY changed)
    Q_PROPERTY(QString statusBadgeText READ statusBadgeText NOTIFY changed)
    Q_PROPERTY(bool showsAddToKnowledge READ showsAddToKnowledge NOTIFY changed)
    Q_PROPERTY(bool showsShare READ showsShare NOTIFY changed)
    Q_PROPERTY(bool showsAvatars READ showsAvatars NOTIFY changed)
    Q_PROPERTY(bool showsSync READ showsSync NOTIFY changed)
    Q_PROPERTY(bool showsFullscreen READ showsFullscreen NOTIFY changed)
    Q_PROPERTY(bool showsDownload READ showsDownload NOTIFY changed)
    Q_PROPERTY(bool showsChat READ showsChat NOTIFY changed)
    Q_PROPERTY(bool showsClose READ showsClose NOTIFY changed)
    Q_PROPERTY(bool titleEditable READ titleEditable NOTIFY changed)
    // The status line: "Saving changes..." while saving, else the update part
    // ("Last update Mar 05, 2025 09:07 PM"), the person and the AI part.
    Q_PROPERTY(QString updateText READ updateText NOTIFY changed)
    Q_PROPERTY(bool statusItalic READ isSaving NOTIFY changed)
    Q_PROPERTY(QString personName READ personName NOTIFY changed)
    Q_PROPERTY(QString personAvatar READ personAvatar NOTIFY changed)
    Q_PROPERTY(QString personInitial READ personInitial NOTIFY changed)
    Q_PROPERTY(QString aiText READ aiText NOTIFY changed)

public:
    explicit DesktopCanvasHeaderLayout(QObject *parent = nullptr);

    DesktopCanvasContentProvider *canvas() const { return m_canvas; }
    void setCanvas(DesktopCanvasContentProvider *canvas);
    ChatCanvasState *chatCanvas() const;
    void setChatCanvas(ChatCanvasState *canvas);
    QString title() const { return m_title; }
    bool viewOnly() const { return m_viewOnly; }
    bool chatOpen() const { return m_chatOpen; }
    bool refreshingStatus() const { return m_refreshingStatus; }
    bool syncing() const { return m_syncing; }
    qreal membersWidth() const { return m_membersWidth; }
    QVariantList sharedMembers() const { return m_sharedMembers; }
    QAbstractItemModel *downloadOptions() { return &m_downloadOptions; }
    // The canvas's flags without a canvas (tests).
    void setCanvasFlags(bool viewOnly, bool draft, bool added)
    {
        m_viewOnly = viewOnly;
        m_draft = draft;
        m_added = added;
        Q_EMIT changed();
    }
    // Reads the canvas's flags again (also on each change of the canvas).
    void refresh();

    bool showsTitle() const { return m_width > 150; }
    bool showsDraft() const { return m_draft && m_width > 250; }
    bool showsStatusBadge() const;
    QString statusBadgeText() const;
    bool showsAddToKnowledge() const { return !m_viewOnly && !m_added && m_width > 450; }
    bool showsShare() const { return !m_viewOnly && m_added && m_width > 400; }
    bool showsAvatars() const { return showsShare() && m_hasMembers; }
    bool showsSync() const { return m_canSync; }
    bool showsFullscreen() const { return m_hasFullscreen && !m_viewOnly; }
    bool showsDownload() const { return !m_viewOnly && m_width > 350; }
    bool showsChat() const { return m_hasChat && !m_viewOnly; }
    bool showsClose() const { return m_hasClose; }
    bool titleEditable() const { return !m_viewOnly; }
    bool isSaving() const { return m_saving; }
    QString updateText() const;
    QString personName() const;
    QString personAvatar() const;
    QString personInitial() const;
    QString aiText() const;

    // "Mar 05, 2025 09:07 PM" in local time; none for a missing or
    // unreadable ISO 8601 date-time.
    static std::optional<QString> formatDateTime(const QString &isoText);
    // The edited title to commit: trimmed; none when empty or unchanged.
    Q_INVOKABLE static QString committedTitle(const QString &edited, const QString &title);

Q_SIGNALS:
    void changed();

private:
    const models::CanvasOwner *person() const;

    QPointer<DesktopCanvasContentProvider> m_canvas;
    DownloadOptionRows m_downloadOptions;
    QPointer<ChatCanvasState> m_chatCanvas;
    QString m_title;
    bool m_chatOpen = false;
    bool m_refreshingStatus = false;
    bool m_syncing = false;
    qreal m_membersWidth = 0;
    QVariantList m_sharedMembers;
    qreal m_width = 0;
    bool m_viewOnly = false;
    bool m_draft = false;
    bool m_added = false;
    QString m_documentStatus;
    bool m_hasMembers = false;
    bool m_canSync = false;
    bool m_hasFullscreen = false;
    bool m_hasChat = false;
    bool m_hasClose = false;
    bool m_saving = false;
    models::CanvasDetailData m_detail;
};

} // namespace kestrum
