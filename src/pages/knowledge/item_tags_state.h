#pragma once

// The tags of drive items, as both layouts edit them: the items and the tags
// they carry when the editor opens, the workspace's tags to put on (loaded
// afresh at every opening, searched once typing pauses), a change of tags
// saved for all the items in one request, and a workspace tag created by
// its name. Each layout derives from it its editor: the desktop's dialog
// saves the whole difference on "Save", the phone's sheet saves each tap at
// once; each tells the outcome in its own words (`changeSaved`,
// `tagCreated`).

#include "core/notifier.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "pages/knowledge/knowledge_item_actions.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum {

struct ItemTagsModel {
    int session = 0; // the opening; none before the first and after an end
    QStringList itemIds;
    bool bulk = false;
    QList<models::TagData> current; // what the editor shows the items carry, in order
    QStringList initialIds; // the ids carried at the opening
    QString searchText;
    QList<models::TagData> available; // the workspace's tags the opening's last load gave
    bool loadRequested = false;
    bool saving = false;
    bool changed = false; // the tags were edited (the phone: a change was saved)

    static ItemTagsModel getDefault() { return {}; }
    bool operator==(const ItemTagsModel &) const;
};

// A change of tags that has its answer.
struct ItemTagsChange {
    int session = 0;
    QStringList added;
    QStringList removed;
    KnowledgeActionOutcome result;
};

#ifdef Q_MOC_RUN
class ItemTagsState : public kestrum::core::NotifierBase {
#else
class ItemTagsState : public core::Notifier<ItemTagsModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int kSearchDelayMs = 300;

    struct Look {
        // How many of the workspace's tags a load asks for.
        int take = 30;
    };

    // The workspace's tags, with the search text when there is one.
    void load();
    // Stored at once; the tags are searched once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);
    // Puts `added` on and takes `removed` off every item of the opening;
    // `changeSaved` follows once the service answered.
    void saveChange(const QStringList &added, const QStringList &removed);
    // A workspace tag called `name`; `tagCreated` follows.
    void createWorkspaceTag(const QString &name);

Q_SIGNALS:
    void changeSaved(const kestrum::ItemTagsChange &change);
    // `message`: the service's refusal, when it gave one.
    void tagCreated(bool created, const QString &message);

protected:
    ItemTagsState(Look look, QObject *parent);
    ItemTagsState(Look look, core::Container &container, QObject *parent);

    // A new opening for the items `itemIds`, which carry `tags` between them
    // (`bulk`: several items); the search starts empty and the tags load.
    int beginEditing(QStringList itemIds, const QList<models::TagData> &tags, bool bulk);
    // The opening ends; what it still waits for is dropped.
    void end();

private:
    QCoro::Task<void> loadTags(int session);
    QCoro::Task<void> searchLater(int session, QString text);
    QCoro::Task<void> save(int session, QStringList added, QStringList removed);
    QCoro::Task<void> create(QString name);

    Look m_look;
    int m_lastSession = 0;
    core::Lane m_loadLane;
};

} // namespace kestrum

Q_DECLARE_METATYPE(kestrum::ItemTagsChange)
