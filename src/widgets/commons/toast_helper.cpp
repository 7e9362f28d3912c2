/*
 * Holds the messages now showing as a list model, oldest row first, and answers the view's
 * questions about colours, margins and text style. Each show call ends in add(), which appends a
 * row and starts a one-shot timer for it; the timeout comes back through expire(), which takes
 * that row out. Rows change only in these two, inside the matching begin and end calls, so an
 * attached view stays in step with m_toasts.
 */
#include "widgets/commons/toast_helper.h"

#include <algorithm>

#include "app/device_type_detector.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_text_styles.h"
#include "app/theme/responsive_utils.h"
#include "app/theme/size_extension.h"
#include "core/clock.h"

namespace kestrum {

ToastHelper::ToastHelper(core::Container &container)
    : m_container(container)
{
}

ToastHelper::~ToastHelper() = default;

void ToastHelper::showSuccess(const QString &message, const QString &iconPath)
{
    add(message, Success, iconPath);
}

void ToastHelper::showError(const QString &message)
{
    add(message, Error, QString());
}

void ToastHelper::showSuccessFor(const QString &message, int lifetimeMs)
{
    add(message, Success, QString(), lifetimeMs);
}

void ToastHelper::showErrorFor(const QString &message, int lifetimeMs)
{
    add(message, Error, QString(), lifetimeMs);
}

void ToastHelper::add(const QString &message, Kind kind, const QString &iconPath, int lifetimeMs)
{
    Toast toast;
    // The timer remembers this id and not the row, because rows shift when an earlier toast
    // leaves: with toasts 1, 2 and 3, once 1 is gone toast 3 sits in row 1 yet is still found.
    toast.id = m_nextId++;
    toast.message = message;
    toast.kind = kind;
    toast.iconPath = iconPath;
    toast.timer = m_container.clock().createTimer();
    toast.timer->setSingleShot(true);
    const int id = toast.id;
    connect(toast.timer.get(), &core::ClockTimer::timeout, this, [this, id] { expire(id); });
    toast.timer->start(lifetimeMs);
    // The count before the push is the new toast's row, and the model must announce it before
    // m_toasts changes.
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    // A Toast owns its timer through a unique_ptr, so it can be moved in but not copied.
    m_toasts.push_back(std::move(toast));
    endInsertRows();
    Q_EMIT countChanged();
}

void ToastHelper::expire(int id)
{
    for (size_t row = 0; row < m_toasts.size(); ++row) {
        // Ids are not reused, so the first match is the only one; an id that is not found changes
        // nothing.
        if (m_toasts[row].id != id)
            continue;
        beginRemoveRows(QModelIndex(), int(row), int(row));
        // The timer is inside its own timeout: let it go once it returns.
        m_toasts[row].timer.release()->deleteLater();
        // The timer was released above, so erasing the row does not delete it.
        m_toasts.erase(m_toasts.begin() + qsizetype(row));
        endRemoveRows();
        Q_EMIT countChanged();
        return;
    }
}

QString ToastHelper::messageAt(int row) const
{
    return row >= 0 && row < count() ? m_toasts[size_t(row)].message : QString();
}

int ToastHelper::kindAt(int row) const
{
    // -1 stands for no such row, as the kinds themselves are 0 and 1.
    return row >= 0 && row < count() ? m_toasts[size_t(row)].kind : -1;
}

int ToastHelper::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ToastHelper::data(const QModelIndex &index, int role) const
{
    // This also turns away rows past the end, which the unchecked subscript below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Toast &toast = m_toasts[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case MessageRole:
        return toast.message;
    case KindRole:
        return int(toast.kind);
    case ColorRole:
        return QColor::fromRgba(toast.kind == Error ? kErrorColor : kSuccessColor);
    case IconRole:
        return toast.iconPath;
    case HasIconRole:
        return !toast.iconPath.isEmpty();
    case IconGapRole:
        if (toast.iconPath.isEmpty())
            return 0.0;
        return DeviceTypeDetector::instance().isDesktop() ? 8.0 : SizeExtension::W(6);
    case IdRole:
        return toast.id;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ToastHelper::roleNames() const
{
    return {{MessageRole, "message"}, {KindRole, "kind"},         {ColorRole, "toastColor"}, {IconRole, "iconPath"},
            {HasIconRole, "hasIcon"}, {IconGapRole, "iconGap"}, {IdRole, "toastId"}};
}

bool ToastHelper::atBottom() const
{
    return DeviceTypeDetector::instance().isDesktop();
}

qreal ToastHelper::edgeMargin() const
{
    return atBottom() ? 24 : 16;
}

qreal ToastHelper::bottomMargin(qreal windowHeight, qreal dialogBottom, qreal stackHeight) const
{
    // A dialog that reaches the window's bottom edge leaves no room under it and counts as none.
    // Only this branch adds the inset: on desktop an inset of 60 gives 24 + 60 = 84.
    if (dialogBottom <= 0 || dialogBottom >= windowHeight)
        return edgeMargin() + m_bottomInset;
    const qreal room = windowHeight - dialogBottom;
    constexpr qreal kLeast = 4;
    if (stackHeight + 2 * kLeast > room)
        return kLeast;
    // On desktop, in a window 800 high with a stack of 48, a dialog ending at 720 leaves 80, so
    // the margin is min(24, 16) = 16. One ending at 750 leaves 50, less than the 56 needed, and
    // gives 4 above.
    return std::min(edgeMargin(), (room - stackHeight) / 2);
}

void ToastHelper::setBottomInset(qreal inset)
{
    inset = qMax<qreal>(0, inset);
    // The comparison is relative and useless next to zero, so both sides are raised by 1.
    if (qFuzzyCompare(inset + 1, m_bottomInset + 1))
        return;
    m_bottomInset = inset;
    Q_EMIT bottomInsetChanged();
}

AppTextStyle ToastHelper::textStyle() const
{
    return ResponsiveUtils::convertTextResponsive(atBottom() ? AppTextStyles::text12Regular()
                                                             : AppTextStyles::text14Medium());
}

QColor ToastHelper::textColor()
{
    return AppColors::white();
}

QColor ToastHelper::iconColor()
{
    return AppColors::green500();
}

QColor ToastHelper::shadowColor() const
{
    return AppColors::shadow();
}

} // namespace kestrum
