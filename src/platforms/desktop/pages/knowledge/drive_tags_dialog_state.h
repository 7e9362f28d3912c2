#pragma once

// The drive's edit-tags dialog, the desktop face of ItemTagsState (which
// loads and searches the workspace's tags and saves a change): the chips of
// the tags the items carry, the dropdown of tags to add, and the changes
// saved in one request on "Save"; the opener hears how it ended. Made by
// the drive view.

#include "pages/knowledge/item_tags_state.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

// What the dialog alone keeps: whether its dropdown shows.
struct DriveTagsView {
    bool dropdownOpen = false;
    bool operator==(const DriveTagsView &) const = default;
};

// How a save of tags ended, for the opener.
struct TagsOutcome {
    int dialogId = 0;
    bool bulk = false;
    QStringList itemIds;
    QList<models::Tag> tags; // what the items carry now
    KnowledgeActionOutcome result;
};

class DriveTagsDialogState : public kestrum::ItemTagsState {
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

    bool tagsDialogOpen() const { return state().session != 0; }
    QString tagsSubtitle() const;
    QVariantList tagChips() const;
    QVariantList tagOptions() const;
    QString tagMenuText() const;
    bool tagMenuLoading() const;
    bool tagDropdownOpen() const { return m_view.dropdownOpen; }
    bool tagsSaving() const { return state().saving; }

Q_SIGNALS:
    void finished(const kestrum::TagsOutcome &outcome);

protected:
    void started() override;

private:
    void saved(const ItemTagsChange &change);

    DriveTagsView m_view;
    bool m_followed = false;
};

} // namespace kestrum
