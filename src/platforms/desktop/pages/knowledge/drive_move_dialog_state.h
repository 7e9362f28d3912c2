#pragma once

// The drive's move dialog: the folders one level at a time from the top,
// a path back up, the target chosen by entering a folder (none of the moved
// folders, not the folder the items are in now), and the move through the
// knowledge feature's item actions under the app's loading cover; the
// opener hears how it ended. "Add new folder" asks the opener for the
// create-folder dialog at the level shown. Made by the drive view.

#include "pages/knowledge/knowledge_move_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// How a move ended, for the opener (`opening` the dialog's opening).
using MoveOutcome = KnowledgeMoveOutcome;

class DriveMoveDialogState : public kestrum::KnowledgeMoveState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool moveDialogOpen READ moveDialogOpen NOTIFY stateChanged)
    Q_PROPERTY(QString moveTitle READ moveTitle NOTIFY stateChanged)
    Q_PROPERTY(QStringList moveCrumbs READ moveCrumbs NOTIFY stateChanged)
    Q_PROPERTY(QVariantList moveRows READ moveRows NOTIFY stateChanged)
    Q_PROPERTY(bool moveAtRoot READ moveAtRoot NOTIFY stateChanged)
    Q_PROPERTY(bool moveRootIsCurrent READ moveRootIsCurrent NOTIFY stateChanged)
    Q_PROPERTY(bool moveShowsEmpty READ moveShowsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool moveLoading READ moveLoading NOTIFY stateChanged)
    Q_PROPERTY(bool moveCanMove READ moveCanMove NOTIFY stateChanged)
public:
    static constexpr int kFolderPageSize = 100;

    explicit DriveMoveDialogState(QObject *parent = nullptr);
    explicit DriveMoveDialogState(core::Container &container, QObject *parent = nullptr);

    // The dialog for the documents and folders given (the list's `itemIds`
    // of them), now in `folderId` (none: the top level); `knowledgeId` the
    // one the service checks the folders against. The opening's id.
    int openFor(QStringList documentIds, QStringList folderIds, QStringList itemIds, const QString &knowledgeId,
                const std::optional<QString> &folderId);

    Q_INVOKABLE void moveOpenFolder(const QString &folderId);
    // -1: the top ("Knowledge").
    Q_INVOKABLE void moveToCrumb(int index);
    Q_INVOKABLE void confirmMove();
    Q_INVOKABLE void cancelMove();
    Q_INVOKABLE void dismissMove();
    Q_INVOKABLE void moveAddFolder();

    bool moveDialogOpen() const { return state().open; }
    QString moveTitle() const;
    QStringList moveCrumbs() const;
    QVariantList moveRows() const;
    bool moveAtRoot() const { return state().crumbs.isEmpty(); }
    bool moveRootIsCurrent() const { return !state().sourceFolderId; }
    bool moveShowsEmpty() const;
    bool moveLoading() const { return state().levelLoading; }
    // This dialog moves into a folder, never to the top level.
    bool moveCanMove() const { return !state().crumbs.isEmpty() && !state().moving; }

Q_SIGNALS:
    void finished(const kestrum::KnowledgeMoveOutcome &outcome);
    // "Add new folder": the create-folder dialog at the level shown
    // (`target` none: the top level; `name` the level's).
    void newFolderRequested(const std::optional<QString> &target, const std::optional<QString> &name);

private:
    void moveEnd(const KnowledgeMoveOutcome &outcome);
};

} // namespace kestrum
