#pragma once

#include "pages/setting/members/member_row_model.h"

#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

// The sizes and places of the desktop settings pages that follow what they
// show: a member row's role column and menu, the group dialogs' results
// dropdown and where a tag's menu opens. The pages' state is shared with
// the handheld layout and holds none of them.
class DesktopSettingLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qreal kTagMenuWidth = 240;

    using QObject::QObject;

    // {roleWidth, menuWidth, menuShift} of a member row: the role column is
    // 100 wide in the invite list, else 235; a menu that only cancels an
    // invitation is 200 wide and shifted 100 to the right, else 240.
    Q_INVOKABLE static QVariantMap memberRowSizes(const kestrum::MemberRowView &row);
    // The members dropdown of the group dialogs: 160 while searching, 80
    // without results, else 60 a result within 80 to 240.
    Q_INVOKABLE static int memberDropdownHeight(bool searching, int results);
    // Where a tag's menu opens for a row at (x, y) sized (width, height) in a
    // window of (windowWidth, windowHeight): left and top, height 1 when it
    // opens above the row.
    Q_INVOKABLE static QRectF tagMenuPlacement(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                               qreal windowHeight);
};

} // namespace kestrum
