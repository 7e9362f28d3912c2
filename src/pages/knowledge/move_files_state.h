#pragma once

// The handheld move page: a person walks down the folder tree from the top
// level and moves the chosen files and folders into the folder shown, or to
// the top level; at the top level a new folder can be made. Its folder list
// and the entered folder's contents are its own, 30 a page, so the browser
// beneath keeps its folder and its lists whichever way the page closes.
// Made by the page; it lives and dies with it.

#include "pages/knowledge/knowledge_move_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

class MoveFilesState : public kestrum::KnowledgeMoveState {
    Q_OBJECT
    QML_ELEMENT
    // What moves, where it is now and the item the folder list is asked for.
    Q_PROPERTY(QStringList folderIds MEMBER m_folderIds NOTIFY viewChanged)
    Q_PROPERTY(QStringList documentIds MEMBER m_documentIds NOTIFY viewChanged)
    Q_PROPERTY(QString sourceFolderId MEMBER m_sourceFolderId NOTIFY viewChanged)
    Q_PROPERTY(QString knowledgeId MEMBER m_knowledgeId NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(bool atTop READ atTop NOTIFY viewChanged)
    // The top level: {"id", "name", "isCurrent", "enabled", "shared"} of its folders.
    Q_PROPERTY(QVariantList folders READ folders NOTIFY viewChanged)
    // Inside a folder: its files and folders, {"id", "folderId", "name",
    // "isFolder", "enabled", "isCurrent", "icon", "info", "sharedWithOthers",
    // "showsInfo", "tags", "chipText", "chipTextColor", "chipBackground"}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY viewChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY viewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY viewChanged)
    Q_PROPERTY(bool canMove READ canMove NOTIFY viewChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY viewChanged)
    Q_PROPERTY(bool savingFolder READ savingFolder NOTIFY viewChanged)
public:
    static constexpr int kTake = 30;

    explicit MoveFilesState(QObject *parent = nullptr);
    explicit MoveFilesState(core::Container &container, QObject *parent = nullptr);

    QString title() const;
    QVariantList folders() const;
    QVariantList entries() const;
    bool loadFailed() const;
    bool isLoading() const;
    bool canMove() const { return !state().moving; }
    bool canCancel() const { return !state().moving && !state().closing; }
    bool savingFolder() const { return state().savingFolder; }

    Q_INVOKABLE void openFolder(const QString &folderId, const QString &name);
    // One level up; at the top level the page closes without moving.
    Q_INVOKABLE void goBack();
    // Leaves without moving and ends the browser's selection.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();
    // The list was scrolled to its end: the level's next folders or entries.
    Q_INVOKABLE void loadMore() { KnowledgeMoveState::loadMore(); }

    // "Add new folder": the folder limit's notice, or the name dialog.
    Q_INVOKABLE void addFolder();
    // What the name dialog asks of whoever saves its name.
    Q_INVOKABLE QString folderNameError(const QString &name) const;
    Q_INVOKABLE bool inFolder() const { return false; }
    Q_INVOKABLE void saveFolder(const QString &name, bool inherit);

Q_SIGNALS:
    void viewChanged();
    // The move went through: {"success", "isInFolderView", "targetFolderId", "targetFolderName"}.
    void finished(const QVariantMap &result);
    void folderDialogRequested();
    void folderSaved();
    void folderSaveFailed(const QString &message);

protected:
    void started() override;

private:
    void moveEnd(const KnowledgeMoveOutcome &outcome);
    void folderSaveEnd(bool saved);

    QStringList m_folderIds;
    QStringList m_documentIds;
    QString m_sourceFolderId;
    QString m_knowledgeId;
    bool m_attached = false;
};

} // namespace kestrum
