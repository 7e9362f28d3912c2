#pragma once

// The drive's edit-tags dialog: the tags the items carry, the workspace's
// tags to add (searched 300 ms after the last key), and the changes saved
// in one request through the knowledge feature's item actions; the opener
// hears how it ended. Made by the drive view.

#include "core/notifier.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "pages/knowledge/knowledge_item_actions.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

struct TagsDialog {
    bool open = false;
    int dialogId = 0;
    bool bulk = false;
    QStringList itemIds;
    QList<models::TagData> current;
    QStringList initialIds;
    QList<models::TagData> available;
    bool loadRequested = false;
    bool changed = false;
    bool saving = false;
    bool dropdownOpen = false;
    QString searchText;
    static TagsDialog getDefault() { return {}; }
    bool operator==(const TagsDialog &) const;
};

// How a save of tags ended, for the opener.
struct TagsOutcome {
    int dialogId = 0;
    bool bulk = false;
    QStringList itemIds;
    QList<models::Tag> tags; // what the items carry now
    KnowledgeActionOutcome result;
};

#ifdef Q_MOC_RUN
class DriveTagsDialogState : public kestrum::core::NotifierBase {
#else
class DriveTagsDialogState : public core::Notifier<TagsDialog> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tagsDialogOpen READ tagsDialogOpen NOTIFY stateChanged)
    Q_PROPERTY(QString tagsSubtitle READ tagsSubtitle NOTIFY stateChanged)
    Q_PROPERTY(QVariantList tagChips READ tagChips NOTIFY stateChanged)
    Q_PROPERTY(QVariantList tagOptions READ tagOptions NOTIFY stateChanged)
    Q_PROPERTY(QString tagMenuText READ tagMenuText NOTIFY stateChanged)
    Q_PROPERTY(bool tagMenuLoading READ tagMenuLoading NOTIFY stateChanged)
    Q_PROPERTY(bool tagDropdownOpen READ tagDropdownOpen NOTIFY stateChanged)
    Q_PROPERTY(bool tagsSaving READ tagsSaving NOTIFY stateChanged)
public:
    static constexpr int kTagSearchDelayMs = 300;

    explicit DriveTagsDialogState(QObject *parent = nullptr);
    explicit DriveTagsDialogState(core::Container &container, QObject *parent = nullptr);

    // The dialog for the items `itemIds`, which carry `tags` between them
    // (`bulk`: a selection's); the opening's id.
    int openFor(const QList<models::Tag> &tags, QStringList itemIds, bool bulk);

    Q_INVOKABLE void toggleTagDropdown();
    Q_INVOKABLE void closeTagDropdown();
    Q_INVOKABLE void setTagSearch(const QString &text);
    Q_INVOKABLE void addTag(const QString &tagId);
    Q_INVOKABLE void removeTag(const QString &tagId);
    Q_INVOKABLE void saveTags();
    Q_INVOKABLE void cancelTags();

    bool tagsDialogOpen() const { return state().open; }
    QString tagsSubtitle() const;
    QVariantList tagChips() const;
    QVariantList tagOptions() const;
    QString tagMenuText() const;
    bool tagMenuLoading() const;
    bool tagDropdownOpen() const { return state().dropdownOpen; }
    bool tagsSaving() const { return state().saving; }

Q_SIGNALS:
    void finished(const kestrum::TagsOutcome &outcome);

protected:
    void started() override;

private:
    QCoro::Task<void> loadTags(int dialogId);
    QCoro::Task<void> searchTagsLater(int dialogId, QString text);
    QCoro::Task<void> save(TagsDialog dialog);

    int m_lastDialogId = 0;
    core::Lane m_loadLane;
};

} // namespace kestrum
