#pragma once

// The handheld manage-tags sheet: the tags one item (or a selection) carries,
// the workspace's tags that can still be put on, a search over them, and a
// tap that puts a tag on or takes it off at once. One change at a time; the
// sheet tells its opener whether anything changed when it closes. Its second
// page creates a workspace tag by its name; back on the first page the tags
// are asked for again, so the new one is offered. Made by the sheet; it
// lives and dies with it.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

Q_MOC_INCLUDE("pages/knowledge/knowledge_choice_rows.h")

namespace kestrum {

class KnowledgeChoiceRows;

struct ManageTagsTag {
    QString id;
    QString name;
    QString color;
    bool operator==(const ManageTagsTag &) const = default;
};

struct ManageTagsUIModel {
    QList<ManageTagsTag> current; // as put on, in order
    QString searchText;
    bool loaded = false;
    bool busy = false;
    bool changed = false;
    // The create page.
    bool createShown = false;
    QString newName;
    bool validating = false; // set by the first text typed, or a create
    bool nameInvalid = false; // the name, trimmed, is empty
    bool creating = false;
    static ManageTagsUIModel getDefault() { return {}; }
    bool operator==(const ManageTagsUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ManageTagsState : public kestrum::core::NotifierBase {
#else
class ManageTagsState : public core::Notifier<ManageTagsUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *currentTags READ currentTags CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *availableTags READ availableTags CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY viewChanged)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY viewChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY viewChanged)
    Q_PROPERTY(bool listLoading READ listLoading NOTIFY viewChanged)
    // Empty while tags show or load: "No tags found" or "No more tags available".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY viewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY viewChanged)
    Q_PROPERTY(bool changed READ changed NOTIFY viewChanged)
    Q_PROPERTY(bool createShown READ createShown NOTIFY viewChanged)
    Q_PROPERTY(bool nameInvalid READ nameInvalid NOTIFY viewChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY viewChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY viewChanged)
public:
    static constexpr int kTake = 30;
    static constexpr int kSearchDelayMs = 300;
    static constexpr int kToastDelayMs = 150;
    static constexpr int kBackAfterCreateMs = 100;
    static constexpr int kMaxTagName = 100;

    explicit ManageTagsState(QObject *parent = nullptr);
    explicit ManageTagsState(core::Container &container, QObject *parent = nullptr);
    ~ManageTagsState() override;

    KnowledgeChoiceRows *currentTags() const { return m_currentRows; }
    KnowledgeChoiceRows *availableTags() const { return m_availableRows; }
    QString subtitle() const;
    QString currentTitle() const;
    bool hasCurrent() const { return !state().current.isEmpty(); }
    bool listLoading() const;
    QString emptyText() const;
    bool busy() const { return state().busy; }
    bool changed() const { return state().changed; }
    bool createShown() const { return state().createShown; }
    bool nameInvalid() const { return state().validating && state().nameInvalid; }
    bool canCreate() const { return !state().newName.trimmed().isEmpty() && !state().creating; }
    bool creating() const { return state().creating; }

    // What the sheet edits: the items, their tags now ({"id", "name",
    // "color"}), the subject named under the title, and whether several
    // items are edited. Called once, before the sheet shows.
    Q_INVOKABLE void begin(const QStringList &itemIds, const QVariantList &tags, const QString &subtitle, bool bulk);
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void attach(const QString &tagId);
    Q_INVOKABLE void detach(const QString &tagId);
    // The create page: shown by the add control, left by its back control,
    // Cancel or a tag created (the tags are then asked for again).
    Q_INVOKABLE void showCreate();
    Q_INVOKABLE void backToManage();
    Q_INVOKABLE void setNewName(const QString &text);
    Q_INVOKABLE void createTag();

Q_SIGNALS:
    void viewChanged();
    // A tag was created: the name field starts empty again.
    void newNameCleared();

protected:
    void started() override;

private:
    void show();
    void load();
    QCoro::Task<void> searchLater(QString text);
    QCoro::Task<void> change(ManageTagsTag tag, bool add);
    QCoro::Task<void> create(QString name);
    QList<ManageTagsTag> available() const;

    KnowledgeChoiceRows *m_currentRows = nullptr;
    KnowledgeChoiceRows *m_availableRows = nullptr;
    QStringList m_itemIds;
    QString m_subtitle;
    bool m_bulk = false;
    bool m_attached = false;
    core::Lane m_loadLane;
};

} // namespace kestrum
