#pragma once

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointF>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class DesktopTagRowListModel;
class TagListNotifier;
namespace core {
class ClockTimer;
}

struct DesktopTagManagementUIModel {
    // The search text last applied by the debounce (not what is being typed).
    QString searchText;

    static DesktopTagManagementUIModel getDefault() { return {}; }
    bool operator==(const DesktopTagManagementUIModel &) const = default;
};

// The desktop tag page: the workspace's tags in a table, searched 500 ms
// after the last keystroke and paged as the table is scrolled, with the
// delete flow and the hand-over of one tag to the knowledge screen. The
// tags are the shared tag list (TagListNotifier); the create and change
// dialog has its own state (DesktopTagModalState). All texts are fixed
// English. Made by the page.
#ifdef Q_MOC_RUN
class DesktopTagManagementState : public kestrum::core::NotifierBase {
#else
class DesktopTagManagementState : public core::Notifier<DesktopTagManagementUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY tagsChanged)
    Q_PROPERTY(bool showsOverlaySpinner READ showsOverlaySpinner NOTIFY tagsChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY tagsChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY tagsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kMenuWidth = 190;

    explicit DesktopTagManagementState(QObject *parent = nullptr);
    explicit DesktopTagManagementState(core::Container &container);
    ~DesktopTagManagementState() override;

    QAbstractItemModel *rows() const;
    bool showsSpinner() const;
    bool showsOverlaySpinner() const;
    bool showsEmpty() const;
    bool isLoadingMore() const;
    QString emptyText() const;
    // The keyword of loads and refreshes: the applied search text, none when empty.
    std::optional<QString> keyword() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // The table was scrolled: its visible bottom and its whole height. Near
    // the end (200 or less left) the next page is asked for.
    Q_INVOKABLE void listScrolled(qreal visibleBottom, qreal contentHeight);
    // Asks first; deletes on confirmation.
    Q_INVOKABLE void deleteTag(const QString &tagId);
    Q_INVOKABLE void viewItems(const QString &tagId);
    // A save of the dialog succeeded: told, and the list refreshed with the
    // search text.
    void tagSaved(bool edited);

    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

Q_SIGNALS:
    void tagsChanged();
    // The knowledge screen lists the items carrying this tag.
    void viewItemsRequested(const QString &tagId);

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    QCoro::Task<void> removeTag(QString tagId);
    void refreshTags();

    core::Container *m_container = nullptr;
    TagListNotifier *m_tags = nullptr;
    std::unique_ptr<DesktopTagRowListModel> m_rows;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
    QString m_typed;
};

} // namespace kestrum
