#pragma once

// The tag page of both layouts: the workspace's knowledge tags with their
// item counts, searched 500 ms after typing pauses, paged (30 a page) as
// the list is scrolled, and each tag's deletion after a question. The tags
// are the shared tag list (TagListNotifier); this holds the page's own view
// state. The settings' page (this class as it is) loads under the app-wide
// loading overlay, its texts follow the interface language and a load or a
// deletion that fails says so in an error toast. The drive's tag page
// derives from it with its `Look`, its question and its texts.

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;
class TagListNotifier;
namespace core {
class Debouncer;
}

struct TagsContentModel {
    QString searchText; // applied by the debounce
    bool animateRows = true; // until the first search
    bool loadingMore = false;

    static TagsContentModel getDefault() { return {}; }
    bool operator==(const TagsContentModel &) const = default;
};

#ifdef Q_MOC_RUN
class TagsContentState : public kestrum::core::NotifierBase {
#else
class TagsContentState : public core::Notifier<TagsContentModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY tagsChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY tagsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    // A page without the app-wide overlay: its spinner while a first page
    // loads, alone when there are no rows yet, over the page otherwise.
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY tagsChanged)
    Q_PROPERTY(bool showsOverlaySpinner READ showsOverlaySpinner NOTIFY tagsChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kLoadMoreDistance = 200;
    static constexpr int kAnimatedRows = 8;

    // How a layout shows the page.
    struct Look {
        // The size of the page opened with: the drive's table starts with
        // 100 (0: the list's own 30); searches, refreshes and further pages
        // ask for 30.
        int firstTake = 0;
        // First pages load under the app-wide loading overlay; otherwise
        // the page draws its own spinner (`showsSpinner`).
        bool appWideCover = true;
        // A failed load is told in an error toast.
        bool tellsLoadFailure = true;
        // The first rows of the first load come in one after another.
        bool animatesRows = true;
    };

    explicit TagsContentState(QObject *parent = nullptr);
    explicit TagsContentState(core::Container &container);
    ~TagsContentState() override;

    QAbstractItemModel *rows() const;
    QString countText() const;
    bool showsEmpty() const;
    virtual QString emptyText() const;
    bool loadingMore() const { return state().loadingMore; }
    bool showsSpinner() const;
    bool showsOverlaySpinner() const;
    std::optional<QString> keyword() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // Asks first, then deletes the tag.
    Q_INVOKABLE void deleteTag(const QString &tagId);

    // Pulled down, or the create sheet closed: page 1 again with the search
    // in effect, under the loading overlay.
    Q_INVOKABLE void refresh();
    // The create sheet another screen asked for (over this page) closed:
    // the workspace's tags load again, awaited by `owner`.
    static void createSheetClosed(core::ScopedState &owner, core::Container &container);

Q_SIGNALS:
    void tagsChanged();
    // The deletion was called off at its confirmation: the tag's options
    // come back.
    void deletionCancelled(const QString &tagId, const QString &name);

protected:
    TagsContentState(Look look, QObject *parent);
    // The face calls started() once it is made.
    TagsContentState(Look look, core::Container &container);

    void started() override;
    void onReset() override;
    // Asks before the tag `tagId` (named `name`) is deleted and calls
    // `proceed` on yes.
    virtual void confirmDeletion(const QString &tagId, const QString &name, std::function<void()> proceed);
    // Tells how a deletion ended; `error` is the list's error text.
    virtual void tellDeletion(bool deleted, const std::optional<QString> &error);
    // A row's item count as shown.
    virtual QString itemCountText(qint64 count) const;

private:
    TagListNotifier *tags() const;
    void refreshRows();
    QCoro::Task<void> reload(bool firstPage = true, int take = 0);
    void tellLoadFailure();
    QCoro::Task<void> loadMore();
    QCoro::Task<void> askDeletion(QString tagId, QString name, std::function<void()> proceed);
    QCoro::Task<void> remove(QString tagId);

    Look m_look;
    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
    QString m_typed;
};

} // namespace kestrum
