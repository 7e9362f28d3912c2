#pragma once

// The move of knowledge items that both layouts offer: what moves and where
// it is now, the folders walked into from the top level (each level's
// folders asked for on one lane, so the answer of a level left behind is
// dropped), the move into the folder shown (or the top level) under the
// app's loading cover, a folder made at the level shown, and the leaving
// without a move. Each layout's chooser derives from it and adds its rows,
// its texts and which moves it allows; the outcome comes to it through
// `moveEnded`, `folderSaveEnded` and `left`.

#include "core/notifier.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"
#include "pages/knowledge/knowledge_item_actions.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum {

class FolderListNotifier;
class KnowledgeProvider;

struct KnowledgeMoveCrumb {
    QString id;
    QString name;
    bool operator==(const KnowledgeMoveCrumb &) const = default;
};

struct KnowledgeMoveModel {
    bool open = false;
    int opening = 0; // each opening's own number
    std::optional<QString> sourceFolderId; // where the items are now; none: the top level
    QString knowledgeId; // the item the folder lists are asked for
    QStringList documentIds;
    QStringList folderIds;
    QStringList itemIds; // the list's ids of the moved items
    QList<KnowledgeMoveCrumb> crumbs; // the folders walked into; none: the top level
    QList<models::FolderData> folders; // the level's folders
    bool levelLoading = false;
    bool moving = false;
    bool closing = false; // a leaving is under way
    bool savingFolder = false;
    bool folderCreated = false; // a folder was made here: the browser's list is read again at leaving
    static KnowledgeMoveModel getDefault() { return {}; }
    bool operator==(const KnowledgeMoveModel &) const;
};

// How a move ended.
struct KnowledgeMoveOutcome {
    int opening = 0;
    QStringList documentIds;
    QStringList folderIds;
    QStringList itemIds;
    std::optional<QString> target;
    QString targetName;
    bool stillOpen = false; // the chooser still showed this opening
    KnowledgeActionOutcome result;
};

#ifdef Q_MOC_RUN
class KnowledgeMoveState : public kestrum::core::NotifierBase {
#else
class KnowledgeMoveState : public core::Notifier<KnowledgeMoveModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
public:
    // What differs between the layouts' choosers.
    struct Look {
        // The folder list the chooser's levels are read into.
        FolderListNotifier &(*folderList)(core::Container &);
        int take = 30;
        // Inside a folder, its files and folders are read too.
        bool listsContents = false;
        // A move ends the selection the items were chosen on.
        bool endsSelection = false;
    };

    // The chooser for the documents and folders given (the list's `itemIds`
    // of them), now in `sourceFolderId`. The opening's number.
    int begin(QStringList documentIds, QStringList folderIds, QStringList itemIds, const QString &knowledgeId,
              const std::optional<QString> &sourceFolderId);
    // The chooser closes: nothing it awaits is heard any more.
    void end();

    // The folder shown; none: the top level.
    std::optional<QString> target() const;
    bool atTop() const { return state().crumbs.isEmpty(); }

    // Walks into a folder of the level shown; to the crumb at `index` (-1:
    // the top level); the level shown asked again; its next page.
    void enter(const QString &folderId, const QString &name);
    void toCrumb(int index);
    void reloadLevel();
    void loadMore();

    // The move into the folder shown; nothing when one is under way.
    void move();
    // A folder made at the level shown, then the level asked again.
    void createFolder(const QString &name, std::optional<bool> inheritParent);
    // Leaves without moving: the browser's list read again when a folder
    // was made here, the selection ended when `endSelection`; then `left`.
    void leave(bool endSelection);

    // The service call of a level, for tests that await it.
    QCoro::Task<void> loadLevel(std::optional<QString> parent);

Q_SIGNALS:
    void moveEnded(const kestrum::KnowledgeMoveOutcome &outcome);
    void folderSaveEnded(bool saved);
    void left();

protected:
    KnowledgeMoveState(Look look, QObject *parent);
    KnowledgeMoveState(Look look, core::Container &container, QObject *parent);

    FolderListNotifier &levelList() const;
    // The entered folder's contents, apart from the browser's lists.
    KnowledgeProvider &contents() const;

private:
    std::optional<QString> reference() const;
    void loadContents();
    QCoro::Task<void> moveTask(KnowledgeMoveModel moving);
    QCoro::Task<void> createTask(QString name, std::optional<bool> inheritParent);
    QCoro::Task<void> leaveTask(bool endSelection);

    Look m_look;
    int m_lastOpening = 0;
    core::Lane m_levelLane;
    core::Lane m_contentsLane;
};

} // namespace kestrum
