#pragma once

// The canvas panel beside a conversation: the canvas a message card or the
// conversation's canvas list opened, loaded from the service and edited in
// the canvas editor, saved a while after the last change (two seconds on
// the desktop, `autoSaveDelayMs`). A
// card the service has not stored yet (no canvas id) opens with the card's
// own copy and is never saved. When the stored canvas cannot be loaded the
// chat's copy is stored under its id and edited (the fallback); without a
// copy the error shows with Retry. The canvas itself is held by the shared
// CanvasPageProvider; the panel keeps its title and text. An edit made while
// a save is on its way is saved after it (CanvasAutoSaver). Texts are fixed
// English.

#include "core/notifier.h"
#include "models/remote/canvas_response/canvas_detail_response.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

Q_MOC_INCLUDE("pages/canvas/editor/canvas_editor_controller.h")

namespace kestrum::api {
class CanvasTextDownload;
}

namespace kestrum::desktop {
class CanvasEditorController;
} // namespace kestrum::desktop

namespace kestrum {

class CanvasAutoSaver;
class CanvasPageProvider;

struct ChatCanvasUIModel {
    bool isLoading = true;
    bool isUsingFallback = false;
    bool isRenaming = false;
    bool isDownloading = false;
    bool isRefreshingAfterKnowledge = false;
    QString canvasId; // the panel's notion of the open canvas
    QString title;
    QString content; // what the editor was given
    // The card the panel was opened with.
    QString cardCanvasId;
    QString cardTitle;
    QString cardContent;
    bool hasCard = false;
    QString conversationId;

    static ChatCanvasUIModel getDefault() { return {}; }
    bool operator==(const ChatCanvasUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ChatCanvasState : public kestrum::core::NotifierBase {
#else
class ChatCanvasState : public core::Notifier<ChatCanvasUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // "empty", "loading", "local", "canvas" or "error".
    Q_PROPERTY(QString view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    Q_PROPERTY(QString canvasId READ canvasId NOTIFY stateChanged)
    Q_PROPERTY(QString conversationId READ conversationId NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY viewChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY viewChanged)
    Q_PROPERTY(bool isDraft READ isDraft NOTIFY viewChanged)
    // The header's flags for the view shown: draft, in the knowledge base.
    Q_PROPERTY(bool headerDraft READ headerDraft NOTIFY viewChanged)
    Q_PROPERTY(bool headerAdded READ headerAdded NOTIFY viewChanged)
    // The more menu offers Rename and Delete (a stored canvas card).
    Q_PROPERTY(bool hasMenuEntries READ hasMenuEntries NOTIFY stateChanged)

    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor MEMBER m_editor NOTIFY editorChanged)
    // The wait of the auto-save after the last edit, set by the view of a
    // layout before the panel starts (the desktop's by default).
    Q_PROPERTY(int autoSaveDelayMs MEMBER m_autoSaveDelayMs NOTIFY autoSaveDelayChanged)
public:
    static inline const QString kUntitled = QStringLiteral("Untitled Canvas");
    static inline const QString kFailedToLoad = QStringLiteral("Failed to load canvas");

    explicit ChatCanvasState(QObject *parent = nullptr);
    explicit ChatCanvasState(core::Container &container, QObject *parent = nullptr);
    ~ChatCanvasState() override;

    QString view() const;
    QString title() const { return state().title; }
    QString content() const { return state().content; }
    QString canvasId() const { return state().canvasId; }
    QString conversationId() const { return state().conversationId; }
    QString errorMessage() const;
    bool isSaving() const;
    bool isDraft() const;
    // The id saves, title commits, sharing and knowledge use.
    QString effectiveCanvasId() const;
    bool headerDraft() const;
    bool headerAdded() const;
    QString documentStatus() const;
    // The shared canvas detail the header reads, when the canvas view shows.
    std::optional<models::CanvasDetailData> headerDetail() const;
    bool hasMenuEntries() const { return !state().cardCanvasId.isEmpty(); }
    QString knowledgeConversationId() const;
    CanvasAutoSaver &autoSaver() { return *m_saver; }

    // The canvas to show: its id ("" none), and the card it came from (a
    // card gives its title and text; `hasCard` false: none). The same id
    // again changes nothing but a card's text without an id.
    Q_INVOKABLE void show(const QString &canvasId, bool hasCard, const QString &cardTitle, const QString &cardContent,
                          const QString &conversationId);
    // The error view's Retry.
    Q_INVOKABLE void retry();
    // The editor changed.
    Q_INVOKABLE void contentEdited();
    // The header's title edit.
    Q_INVOKABLE void commitTitle(const QString &text);
    // The rename dialog's save: only for a stored canvas; `renamed` closes
    // the dialog.
    Q_INVOKABLE void rename(const QString &title);
    // The delete confirmation's confirm: `canvasDeleted`, then `closeRequested`.
    Q_INVOKABLE void deleteCanvas();
    // The header's download ("pdf" or "docx"), saved where the person chooses.
    Q_INVOKABLE void download(const QString &format);
    // The header's share: `shareRequested` for a canvas with an id.
    Q_INVOKABLE void share();
    // The header's add to knowledge: `addToKnowledgeAsked` for a canvas
    // with an id.
    Q_INVOKABLE void addToKnowledge();
    // The add-to-knowledge dialog added the canvas.
    Q_INVOKABLE void addedToKnowledge();
    // A change of access: the detail is loaded again.
    Q_INVOKABLE void reloadDetail();

    QCoro::Task<void> downloadAs(QString format);
    QCoro::Task<void> refreshAfterKnowledge(QString canvasId);

Q_SIGNALS:
    void viewChanged();
    void editorChanged();
    void autoSaveDelayChanged();
    // A line for the toast; `failed` tells an error from a success.
    void notice(const QString &text, bool withCheck, bool failed);
    void renamed();
    void canvasDeleted(const QString &canvasId);
    void closeRequested();
    void downloadFinished();
    void shareRequested(const QString &canvasId, const QString &title);
    // The add-to-knowledge dialog opens with these.
    void addToKnowledgeAsked(const QString &canvasId, const QString &content, const QString &conversationId,
                             const QString &title);

protected:
    void started() override;
    void onReset() override;

private:
    void attach();
    QCoro::Task<void> load(QString canvasId);

    std::unique_ptr<CanvasAutoSaver> m_saver;
    bool m_textTooLarge = false; // the canvas's text was too large to open
    std::unique_ptr<api::CanvasTextDownload> m_download;
    QPointer<desktop::CanvasEditorController> m_editor;
    int m_autoSaveDelayMs;
    core::Lane m_load;
    core::Lane m_rename;
    core::Lane m_delete;
    core::Lane m_refresh;
    bool m_attached = false;
};

} // namespace kestrum
