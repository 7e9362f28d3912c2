/*
 * Adapts the shared tag list logic of TagsContentState to the desktop: both constructors hand the
 * base one fixed look, and the rest supplies wording, dialogs, toasts and menu placement. A
 * deletion passes through confirmDeletion, which holds the continuation until the person agrees,
 * while tellDeletion reports a result. Dialogs and toasts are fetched from the container at the
 * moment of use.
 */
#include "platforms/desktop/pages/knowledge/desktop_tag_management_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace {

constexpr TagsContentState::Look kDriveLook{
    .firstTake = TagListNotifier::kWideTake,
    .appWideCover = false,
    .tellsLoadFailure = false,
    .animatesRows = false,
};

} // namespace

DesktopTagManagementState::DesktopTagManagementState(QObject *parent)
    : TagsContentState(kDriveLook, parent)
{
}

DesktopTagManagementState::DesktopTagManagementState(core::Container &container)
    : TagsContentState(kDriveLook, container)
{
    // Called from this body, since a virtual call made while the base is still under construction
    // would not reach this class's overrides.
    started();
}

QString DesktopTagManagementState::emptyText() const
{
    return keyword() ? QStringLiteral("No tags found") : QStringLiteral("No tags yet");
}

QString DesktopTagManagementState::itemCountText(qint64 count) const
{
    // Zero and negative counts give an empty string, so 0 shows no number while 1 shows "1".
    return count >= 1 ? QString::number(count) : QString();
}

void DesktopTagManagementState::confirmDeletion(const QString &, const QString &, std::function<void()> proceed)
{
    // The wording ignores the tag's id and name; `proceed` is moved into the dialog, and the empty
    // lambda makes cancelling do nothing.
    container()->get<DialogHost>().showDeleteConfirmation(
        QStringLiteral("Delete this tag?"), QStringLiteral("Tag will be deleted, items remain."), QStringLiteral("Delete"),
        std::move(proceed), [] {}, QColor::fromRgba(DialogHost::kDeleteDefaultColor));
}

void DesktopTagManagementState::tellDeletion(bool deleted, const std::optional<QString> &)
{
    // Only success is told here; a failure shows no toast and its text is ignored.
    if (deleted)
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Tag deleted successfully"),
                                                    AppAssets::init().checkIcon().path);
}

void DesktopTagManagementState::viewItems(const QString &tagId)
{
    Q_EMIT viewItemsRequested(tagId);
}

QPointF DesktopTagManagementState::menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                                qreal windowHeight)
{
    // The first four numbers form the anchor rectangle, in the same coordinates as the window
    // size.
    return anchored_menu::place(QRectF(x, y, width, height), QSizeF(windowWidth, windowHeight), kMenuWidth);
}

} // namespace kestrum
