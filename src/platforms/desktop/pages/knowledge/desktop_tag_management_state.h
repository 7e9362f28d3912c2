#pragma once

// The drive's tag page: the shared tag page in a table, opened with 100
// tags, under a spinner of its own, with its question before a deletion
// and its texts in fixed English (a failed load or deletion shows
// nothing), and the hand-over of one tag to the knowledge screen. The
// create and change dialog is DesktopTagModalState. Made by the page.

#include "pages/setting/tag/tags_content_state.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DesktopTagManagementState : public kestrum::TagsContentState {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr qreal kMenuWidth = 190;

    explicit DesktopTagManagementState(QObject *parent = nullptr);
    explicit DesktopTagManagementState(core::Container &container);

    QString emptyText() const override;

    Q_INVOKABLE void viewItems(const QString &tagId);
    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

Q_SIGNALS:
    // The knowledge screen lists the items carrying this tag.
    void viewItemsRequested(const QString &tagId);

protected:
    void confirmDeletion(const QString &tagId, const QString &name, std::function<void()> proceed) override;
    void tellDeletion(bool deleted, const std::optional<QString> &error) override;
    QString itemCountText(qint64 count) const override;
};

} // namespace kestrum
