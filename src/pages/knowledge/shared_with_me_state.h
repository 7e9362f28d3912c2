#pragma once

// "Shared with me" of both layouts: the first page loaded with the search
// text (stored once typing pauses), the filters and the sort; the next page
// near the list's end; the list refreshed; a row opened (a shared folder
// opens in the drive); the items removed from the list after the layout's
// question, with what follows (the list read again, the refused rows kept
// selected); and what follows a change made elsewhere to a listed item (a
// new name in place, its row read again after tags, a move or a share). The
// list, its filters, paging and selection are the workspace's
// ShareWithMeProvider. Each layout derives from it and adds its texts: the
// question it asks (`confirmRemoval`), how it opens a file (`openFile`) and
// how it tells a removal's outcome (`removalEnded`).

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class ShareWithMeProvider;
namespace core {
class Debouncer;
}
namespace models {
struct KnowledgeDataResponse;
struct ShareWithMeItem;
}

struct SharedWithMeModel {
    QString searchText; // as typed; the keyword of every first-page load
    std::optional<QString> sortField; // "name" or "updated"
    bool sortAscending = true;

    static SharedWithMeModel getDefault() { return {}; }
    bool operator==(const SharedWithMeModel &) const = default;
};

// How a removal from the list ended: the items asked for, and the names of
// those the service refused (none: all went).
struct SharedRemoval {
    QStringList itemIds;
    QStringList refusedNames;
    bool operator==(const SharedRemoval &) const = default;
};

#ifdef Q_MOC_RUN
class SharedWithMeState : public kestrum::core::NotifierBase {
#else
class SharedWithMeState : public core::Notifier<SharedWithMeModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int kSearchDebounceMs = 500;

    // How a layout shows the list.
    struct Look {
        // The first page goes with the sort of the list's column headers
        // and its order; without, the list keeps the sort it holds.
        bool sortsByColumn = false;
        // The list and the tags its filter offers load when the state
        // starts (the phone loads the list as "Shared with me" opens).
        bool loadsOnOpen = false;
    };

    ~SharedWithMeState() override;

    // Page 1 with the search text, the filters and, where the layout sorts
    // by column, the sort.
    QCoro::Task<void> loadFirstPage();
    void load();
    // The next page, once the list has one and no page is on its way.
    void loadMore();
    // The list read again from its first page; `refreshEnded` follows
    // either way.
    void refresh();
    // The workspace's tags, as the tag filter offers them.
    void loadFilterTags();

    // The search field's text; stored and loaded once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);
    // "name" or "updated"; the other columns do not sort.
    Q_INVOKABLE void sortBy(const QString &key);
    // Each stores the filter and loads the first page again; "" clears.
    Q_INVOKABLE void chooseType(const QString &value);
    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void clearTags();
    Q_INVOKABLE void chooseUpdated(const QString &value);

    // A row opened: a folder in the drive (`openFolderRequested`), a file
    // as the layout opens one.
    void open(const QString &id);
    // Removes the listed items the person may remove, after the layout's
    // question; nothing when one of them may not be removed. `coversApp`:
    // the app-wide loading cover shows from the answer to the question
    // until the outcome is told.
    void remove(const QStringList &ids, bool coversApp = false);
    // Removes the items (knowledge ids), each by its own request, all sent
    // together, then reads the list again: refused rows stay listed and
    // selected.
    QCoro::Task<void> removeItems(QStringList ids, bool coversApp = false);

    // The shared documents and folders (their share ids) downloaded
    // through the download progress, which tells how it goes.
    void downloadShared(const QStringList &documentIds, const QStringList &folderIds);

    // --- What follows a change made to listed items elsewhere
    // A new name, shown in place.
    void renamed(const QStringList &ids, const QString &name);
    // Tags or a place changed, or who has access: the rows are read again;
    // `endsSelection`: the selection that was changed ends.
    void itemsChanged(const QStringList &ids, bool endsSelection = false);
    // A subfolder was made in a listed folder.
    void subfolderCreated();
    // The selection ends.
    Q_INVOKABLE void endSelection();

    const models::ShareWithMeItem *itemOf(const QString &id) const;
    // The listed items, in list order, that are selected.
    QList<const models::ShareWithMeItem *> selectedItems() const;

Q_SIGNALS:
    void listChanged();
    // A shared folder opened: the drive shows it.
    void openFolderRequested(const QString &folderId, const QString &name);
    void removalEnded(const kestrum::SharedRemoval &removal);
    void refreshEnded();

protected:
    SharedWithMeState(Look look, QObject *parent);
    SharedWithMeState(Look look, core::Container &container, QObject *parent = nullptr);

    void started() override;
    void onReset() override;
    // Asks before the items go from the list and calls `proceed` on yes.
    virtual void confirmRemoval(const QStringList &ids, std::function<void()> proceed) = 0;
    virtual void openFile(const models::KnowledgeDataResponse &item) = 0;

    bool hasList() const { return m_list != nullptr; }
    ShareWithMeProvider &list() const;
    void attach(core::Container &container);

private:
    void reloadFilters();

    Look m_look;
    ShareWithMeProvider *m_list = nullptr;
    std::unique_ptr<core::Debouncer> m_search;
};

} // namespace kestrum

Q_DECLARE_METATYPE(kestrum::SharedRemoval)
