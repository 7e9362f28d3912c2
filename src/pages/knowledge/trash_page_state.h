#pragma once

// The trash page of both layouts: the search (run once typing pauses) and
// the filters of the list, the list loaded from its first page and the
// next page asked for near its end (the list shown continues: words typed
// but not yet searched wait for their own load), and the restore,
// delete-for-good and empty actions with what follows each (the list
// loaded again, a restored file's folder shown afresh). The list, its
// selection and the requests belong to the workspace's trash
// (TrashProvider). Each layout's page derives from it and adds its texts:
// the question it asks first (`confirm`), how it tells an outcome
// (`actionEnded`), its rows and its view state. Made by the screen: each
// opening starts without a search or a filter.

#include "core/notifier.h"
#include "pages/knowledge/trash_provider.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class TagListNotifier;
namespace core {
class Debouncer;
}

struct TrashPageModel {
    QString searchText; // as typed; searched once typing pauses
    std::optional<QString> selectedType; // a file-type filter value
    QStringList selectedTagIds;
    std::optional<QString> selectedPeriod; // "today" ... "last_90_days"
    std::optional<QDateTime> rangeStart; // local 00:00:00 of the first day
    std::optional<QDateTime> rangeEnd; // local 23:59:59 of the last day
    bool loadingMore = false; // the page asks for the next page
    // The query of the list shown: further pages continue it, and emptying
    // may be refused while it narrows the trash down.
    TrashQuery shownQuery;

    static TrashPageModel getDefault() { return {}; }
    bool operator==(const TrashPageModel &) const = default;
};

#ifdef Q_MOC_RUN
class TrashPageState : public kestrum::core::NotifierBase {
#else
class TrashPageState : public core::Notifier<TrashPageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY viewChanged)
    Q_PROPERTY(bool canActOnSelected READ canActOnSelected NOTIFY viewChanged)
    Q_PROPERTY(bool canEmpty READ canEmpty NOTIFY viewChanged)
public:
    // How a layout runs the page.
    struct Look {
        int pageSize = TrashProvider::kDefaultPageSize;
        int searchPauseMs = 1000;
        // Every reload goes on to the further pages (at most
        // kMaxFurtherPages), so that the list holds the whole trash.
        bool loadsWholeTrash = false;
        // Loads of the list show the app-wide loading overlay; without, the
        // overlay of an action stays until the list is loaded again.
        bool overlayWhileLoading = false;
        // The list is filtered by tags: the workspace's tags load with it.
        bool filtersByTag = false;
        // Emptying is offered only while the list shows the whole trash
        // (no search, no filter); otherwise whenever something is loaded.
        bool emptiesOnlyWholeTrash = false;
        // A restore shows the drive beneath afresh when it shows a folder
        // a restored entry came from.
        bool refreshesDriveBeneath = false;
    };

    static constexpr int kMaxFurtherPages = 200;

    ~TrashPageState() override;

    bool hasItems() const;
    bool isSelectionMode() const;
    bool canActOnSelected() const;
    bool canEmpty() const;

    // The request of the next load, from the search text and the filters.
    TrashQuery query() const;

    // The search field's text; the list loads once typing pauses. The same
    // text again asks for nothing.
    Q_INVOKABLE void setSearchText(const QString &text);
    // An empty value clears the filter.
    Q_INVOKABLE void chooseType(const QString &value);
    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void clearTags();
    Q_INVOKABLE void choosePeriod(const QString &key);
    // A type ("" for none) and a range of days (invalid for none) at once.
    Q_INVOKABLE void applyFilter(const QString &type, const QDateTime &start, const QDateTime &end);
    // The list from its first page again (pull to refresh).
    Q_INVOKABLE void refresh();
    // The list is near its end: the next page of the list shown, when
    // there is one.
    Q_INVOKABLE void nearEnd();

    // Each asks first; on yes the overlay shows while it runs.
    Q_INVOKABLE void restoreItem(const QString &id);
    Q_INVOKABLE void deleteItem(const QString &id);
    Q_INVOKABLE void restoreSelected();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void emptyTrash();

    // Reloads from page 1 (and on, with `loadsWholeTrash`).
    QCoro::Task<void> loadTrashList();

Q_SIGNALS:
    // The workspace's trash changed: its list, selection or busy flags.
    void trashChanged();
    // The trash or the page changed (or a layout's own view state).
    void viewChanged();
    // An action has its answer, told before the list loads again.
    void actionEnded(const kestrum::TrashOutcome &outcome);
    // After every successful restore, once the list was loaded again.
    void itemsRestored();

protected:
    TrashPageState(Look look, QObject *parent);
    TrashPageState(Look look, core::Container &container);

    void started() override;
    void onReset() override;
    // Asks about `action` on `ids` and calls `proceed` on yes.
    virtual void confirm(TrashAction action, const QStringList &ids, std::function<void()> proceed) = 0;

    // The workspace's trash; none before the page knows its container.
    TrashProvider *trash() const { return m_trash; }
    // The search field emptied without a load: the list keeps the last
    // search's answer until the next load.
    void dropSearch();

private:
    void attach(core::Container &container);
    void reload();
    void ask(TrashAction action, QStringList ids);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> perform(TrashAction action, QStringList ids);
    void refreshDriveIfShowing(const QList<std::optional<QString>> &parents);

    Look m_look;
    TrashProvider *m_trash = nullptr;
    std::unique_ptr<core::Debouncer> m_search;
    core::Lane m_loadLane;
    bool m_started = false;
};

} // namespace kestrum

Q_DECLARE_METATYPE(kestrum::TrashOutcome)
