#pragma once

// The tags page of the settings: the workspace's knowledge tags with
// their item counts, searched 500 ms after typing pauses, paged (30 a page)
// as the list is scrolled, and each tag's menu to edit or delete it. The
// tags are the shared tag list (TagListNotifier); this holds the page's own
// view state. Texts follow the interface language. A load or a deletion
// that fails says so in an error toast.

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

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
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kLoadMoreDistance = 200;
    static constexpr int kAnimatedRows = 8;

    explicit TagsContentState(QObject *parent = nullptr);
    explicit TagsContentState(core::Container &container);
    ~TagsContentState() override;

    QAbstractItemModel *rows() const;
    QString countText() const;
    bool showsEmpty() const;
    QString emptyText() const;
    bool loadingMore() const { return state().loadingMore; }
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
    void started() override;

private:
    TagListNotifier *tags() const;
    void refreshRows();
    QCoro::Task<void> reload(bool firstPage = true);
    void tellLoadFailure();
    QCoro::Task<void> loadMore();
    QCoro::Task<void> remove(QString tagId, QString name);

    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
    QString m_typed;
};

} // namespace kestrum
