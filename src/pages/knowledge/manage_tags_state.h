#pragma once

// The handheld manage-tags sheet, the phone's face of ItemTagsState (which
// loads and searches the workspace's tags and saves a change): the tags one
// item (or a selection) carries, the workspace's tags that can still be put
// on, a search over them, and a tap that puts a tag on or takes it off at
// once. One change at a time; the sheet tells its opener whether anything
// changed when it closes. Its second page creates a workspace tag by its
// name; back on the first page the tags are asked for again, so the new one
// is offered. Made by the sheet; it lives and dies with it.

#include "pages/knowledge/item_tags_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

Q_MOC_INCLUDE("pages/knowledge/knowledge_choice_rows.h")

namespace kestrum {

class KnowledgeChoiceRows;

// What the sheet alone keeps: a change told, and the create page.
struct ManageTagsView {
    bool busy = false; // a change is under way or being told
    bool createShown = false;
    QString newName;
    bool validating = false; // set by the first text typed, or a create
    bool nameInvalid = false; // the name, trimmed, is empty
    bool creating = false;
    bool operator==(const ManageTagsView &) const = default;
};

class ManageTagsState : public kestrum::ItemTagsState {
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
    bool busy() const { return m_view.busy; }
    bool changed() const { return state().changed; }
    bool createShown() const { return m_view.createShown; }
    bool nameInvalid() const { return m_view.validating && m_view.nameInvalid; }
    bool canCreate() const { return !m_view.newName.trimmed().isEmpty() && !m_view.creating; }
    bool creating() const { return m_view.creating; }

    // What the sheet edits: the items, their tags now ({"id", "name",
    // "color"}), the subject named under the title, and whether several
    // items are edited. Called at every opening, before the sheet shows:
    // the search starts empty and the tags load.
    Q_INVOKABLE void begin(const QStringList &itemIds, const QVariantList &tags, const QString &subtitle, bool bulk);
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
    void change(const QString &tagId, bool add);
    QCoro::Task<void> tell(ItemTagsChange change);
    QCoro::Task<void> created(bool success, QString message);
    QList<models::TagData> available() const;

    KnowledgeChoiceRows *m_currentRows = nullptr;
    KnowledgeChoiceRows *m_availableRows = nullptr;
    ManageTagsView m_view;
    models::TagData m_changing; // the tag of the change under way
    QString m_subtitle;
    bool m_attached = false;
};

} // namespace kestrum
