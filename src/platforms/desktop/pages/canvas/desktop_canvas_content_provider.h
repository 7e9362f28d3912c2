#pragma once

// The right-hand pane of the desktop canvas screen: the open canvas of both
// layouts (OpenCanvasState, which starts every request) with the person's
// edits saved two seconds after the last change, the header's actions
// (title, rename, delete, download, share, AI-knowledge sync, status
// refresh) told in fixed-English toasts, the members the canvas is shared
// with and the canvas chat beside it.
//
// Edits are never lost: choosing another canvas, leaving the screen or
// closing the window while edits wait for their save saves them first; an
// edit made while a save runs is saved after it; a failed save says so and
// is tried again.

#include "pages/canvas/open_canvas_state.h"

#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// What only the desktop canvas pane keeps.
struct DesktopCanvasContentView {
    bool chatOpen = false;
    std::optional<QString> canvasConversationId;

    bool operator==(const DesktopCanvasContentView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class DesktopCanvasContentProvider : public kestrum::OpenCanvasState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View view READ view NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool isViewOnly READ isViewOnly NOTIFY stateChanged)
    Q_PROPERTY(bool isDraft READ isDraft NOTIFY stateChanged)
    Q_PROPERTY(QString documentStatus READ documentStatus NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY stateChanged)
    Q_PROPERTY(bool canSyncAIKnowledge READ canSyncAIKnowledge NOTIFY stateChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshingStatus READ isRefreshingStatus NOTIFY stateChanged)
    Q_PROPERTY(bool chatOpen READ chatOpen NOTIFY stateChanged)
    Q_PROPERTY(QString externalCanvasId READ externalCanvasId NOTIFY stateChanged)
    Q_PROPERTY(QString detailConversationId READ detailConversationId NOTIFY stateChanged)
    // The first five, each: name, avatar, initial, x.
    Q_PROPERTY(QVariantList sharedMembers READ sharedMembers NOTIFY stateChanged)
    Q_PROPERTY(qreal membersWidth READ membersWidth NOTIFY stateChanged)
    Q_PROPERTY(QString conversationId READ conversationId NOTIFY stateChanged)

public:
    enum View { Empty, Loading, Error, Canvas };
    Q_ENUM(View)

    explicit DesktopCanvasContentProvider(QObject *parent = nullptr);
    explicit DesktopCanvasContentProvider(core::Container &container, QObject *parent = nullptr);
    ~DesktopCanvasContentProvider() override;

    View view() const;
    QString errorText() const;
    bool isViewOnly() const { return viewOnly(); }
    bool isDraft() const { return !addedToKnowledge(); }
    QString documentStatus() const;
    bool canSyncAIKnowledge() const;
    bool isSyncing() const { return state().syncing; }

    bool chatOpen() const { return m_view.chatOpen; }
    models::CanvasDetailData canvasDetail() const;
    QVariantList sharedMembers() const;
    int memberCount() const { return int(sharedMemberList().size()); }
    qreal membersWidth() const;
    QString externalCanvasId() const;
    QString detailConversationId() const;
    QString conversationId() const;

    // Saves now what waits for its save (the view is going).
    Q_INVOKABLE void saveNow() { flush(); }
    // The window is closing: true holds it open while edits still go out;
    // readyToClose follows once they are saved.
    Q_INVOKABLE bool holdClose();
    Q_INVOKABLE void commitTitle(const QString &title);
    Q_INVOKABLE void rename(const QString &title);
    Q_INVOKABLE void deleteCanvas();
    Q_INVOKABLE void download(const QString &format);
    Q_INVOKABLE void syncAIKnowledge();
    // Opens the drive's share dialog for the canvas; each change of access
    // made there, and its closing, bring the canvas and its members again.
    Q_INVOKABLE void share();
    Q_INVOKABLE void refreshStatus();
    Q_INVOKABLE void toggleChat();
    Q_INVOKABLE void setCanvasConversationId(const QString &id);
    // After the canvas was added to the knowledge base.
    Q_INVOKABLE void addedToKnowledgeBase();

    // The rename dialog's check of a typed title: "" when fine.
    Q_INVOKABLE static QString renameError(const QString &text);
    Q_INVOKABLE static bool renameValid(const QString &text, const QString &current);
    static bool isPlaceholderTitle(const QString &title);

Q_SIGNALS:
    // The canvas was deleted on the service.
    void deleted(const QString &canvasId);
    // The rename finished; the dialog closes.
    void renameFinished();
    // A download ended (saved, cancelled or failed).
    void downloadFinished();
    void readyToClose();

protected:
    void started() override;
    void resetState() override;
    void canvasChanged() override;
    void notLoaded(const QString &error) override;
    void saved(bool) override {}
    void saveRefused(bool repeated) override;
    void renameEnded(std::optional<RenameOutcome> outcome, bool told) override;
    void removeEnded(std::optional<bool> removed, const QString &canvasId) override;
    void downloadEnded(const canvas_download::ExportResult &result) override;
    void downloadBroke(const QString &message) override;
    void syncEnded(std::optional<SyncOutcome> outcome) override;

private:
    void toast(const QString &message, bool withCheck = false);
    // The share dialog this canvas opened changed access or closed.
    void sharedChanged(const QStringList &knowledgeIds);
    void shareDialogChanged();

    DesktopCanvasContentView m_view;
    // The external id of the canvas whose share dialog is open, "" none.
    QString m_sharing;
    bool m_closeHeld = false;
};

} // namespace kestrum
