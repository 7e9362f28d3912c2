/*
 * Keeps the open dialogs as rows of a list model, oldest first, and turns presses into callbacks
 * and results. The show methods fill an Entry with a look, texts and callbacks, and open() gives
 * it an id and appends it. The view's presses come back by id and either run a callback, close the
 * row or both. close() removes the row and emits closed(), which is what the awaiting show methods
 * resume on through waitClosed().
 */
#include "widgets/commons/dialog_host.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_text_styles.h"
#include "app/theme/responsive_utils.h"
#include "app/theme/size_extension.h"
#include "app/utils/app_version.h"
#include "generated/l10n.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

namespace kestrum {

DialogHost::DialogHost(core::Container &container)
    : m_container(container)
{
    // The version check asks for the blocking update dialog; its button
    // opens the application's page when the desktop can open it.
    AppVersion &version = container.get<AppVersion>();
    connect(&version, &AppVersion::updateRequiredChanged, this, [this, &version] {
        // The id is never set back to 0, so a later change signal does not open a second update
        // dialog.
        if (version.updateRequired() && m_forceUpdateId == 0)
            m_forceUpdateId = showForceUpdate([&version] { version.openStorePage(); });
    });
}

DialogHost::~DialogHost() = default;

// The starting look for showAppDialog and showNotice, which then override parts of it. Fields not
// set here keep the DialogRequest defaults, such as a padding of 24 and a transition of 150 ms.
DialogRequest DialogHost::generalLook() const
{
    DialogRequest look;
    look.kind = DialogRequest::General;
    look.barrierColor = AppColors::barrier();
    look.cardColor = AppColors::white();
    look.cardBorderColor = AppColors::gray200();
    look.titleColor = AppColors::gray800();
    look.messageColor = AppColors::gray500();
    look.width = 324;
    look.sideInset = 24;
    look.radius = 16;
    look.titleStyle = AppTextStyles::text16SemiBold();
    look.messageStyle = AppTextStyles::text16Regular();
    look.buttonStyle = AppTextStyles::text14Medium();
    look.buttonHeight = m_container.isDesktop() ? 36 : SizeExtension::H(36);
    look.primaryColor = AppColors::gray800();
    look.primaryLabelColor = AppColors::white();
    look.secondaryColor = AppColors::white();
    look.secondaryBorderColor = AppColors::gray300();
    look.secondaryLabelColor = AppColors::gray800();
    return look;
}

// Both closeBefore flags stay false here, so a press only runs its callback and the dialog stays
// open until something calls close() with its id.
int DialogHost::showAppDialog(const QString &title, const QString &message, const QString &primaryLabel,
                              const std::optional<QString> &secondaryLabel, bool twoActions, Callback onPrimary,
                              Callback onSecondary, bool dismissible)
{
    Entry entry;
    entry.request = generalLook();
    entry.request.title = title;
    entry.request.message = message;
    entry.request.primaryLabel = primaryLabel;
    entry.request.twoActions = twoActions;
    // `twoActions` alone decides whether there is a second button: a label given without it is
    // dropped, and a missing label with it becomes "Action 2".
    entry.request.secondaryLabel = twoActions ? secondaryLabel.value_or(QStringLiteral("Action 2")) : QString();
    entry.request.primaryIsCommonButton = !twoActions;
    entry.request.dismissible = dismissible;
    entry.onPrimary = std::move(onPrimary);
    entry.onSecondary = std::move(onSecondary);
    return open(std::move(entry));
}

QCoro::Task<QVariant> DialogHost::showConfirmation(QString title, QString message, QString confirmText,
                                                   QString cancelText, Callback onConfirm, Callback onCancel)
{
    // Only cancel gets a default. A confirm callback that does not call close() leaves the dialog
    // open and the task waiting.
    if (!onCancel)
        onCancel = [this](int id) { close(id, false); };
    const int id = showAppDialog(title, message, confirmText, cancelText, true, std::move(onConfirm),
                                 std::move(onCancel), true);
    co_return co_await waitClosed(id);
}

QCoro::Task<void> DialogHost::showError(QString message, QString title)
{
    // The button has to close the dialog itself, as a general dialog does not. A press on the
    // barrier also ends the wait, since `dismissible` is left at its default of true.
    const int id = showAppDialog(title, message, QStringLiteral("OK"), std::nullopt, false,
                                 [this](int dialog) { close(dialog); });
    co_await waitClosed(id);
}

int DialogHost::showConfirmDialog(const QString &message, const QString &title,
                                  const std::optional<QString> &buttonText, const std::optional<QColor> &buttonColor,
                                  std::function<void()> onConfirm)
{
    const bool desktop = m_container.isDesktop();
    Entry entry;
    DialogRequest &look = entry.request;
    look.kind = DialogRequest::Confirm;
    look.title = title;
    look.message = message;
    look.primaryLabel = buttonText.value_or(QStringLiteral("Confirm"));
    look.primaryColor = buttonColor.value_or(AppColors::of(kConfirmDefaultColor));
    look.primaryLabelColor = AppColors::white();
    look.barrierColor = AppColors::barrierLight();
    look.cardColor = AppColors::white();
    look.cardBorderColor = AppColors::transparent();
    look.titleColor = AppColors::gray800();
    look.messageColor = AppColors::gray500();
    look.dismissible = true;
    look.transitionMs = 250;
    look.startScale = 0.95;
    look.radius = 12;
    if (desktop) {
        look.width = 320;
        look.titleStyle = AppTextStyles::text16Medium();
        look.messageStyle = AppTextStyles::text14Regular();
        look.buttonStyle = ResponsiveUtils::convertTextResponsive(AppTextStyles::text12Medium());
        look.buttonHeight = 38;
    } else {
        // Width 0 makes cardWidth() fill the window less the insets. On the desktop the card is
        // 320 wide with the default inset of 24, so it shrinks only in windows narrower than 368.
        look.width = 0;
        look.sideInset = SizeExtension::W(25);
        look.titleStyle = AppTextStyles::text16SemiBold();
        look.messageStyle = AppTextStyles::text16Regular();
        look.buttonStyle = AppTextStyles::text14Medium();
        look.buttonHeight = SizeExtension::H(44);
    }
    // The row is gone and closed() has been emitted with a null result before `onConfirm` runs, so
    // the callback may open another dialog without this one under it.
    entry.closeBeforePrimary = true;
    entry.onPrimary = [onConfirm = std::move(onConfirm)](int) {
        if (onConfirm)
            onConfirm();
    };
    return open(std::move(entry));
}

int DialogHost::showDeleteConfirmation(const QString &title, const QString &message, const QString &buttonText,
                                       std::function<void()> onConfirm, std::function<void()> onCancel,
                                       const std::optional<QColor> &buttonColor, QQmlComponent *messageView,
                                       const std::optional<QString> &cancelText)
{
    const bool desktop = m_container.isDesktop();
    Entry entry;
    DialogRequest &look = entry.request;
    look.kind = DialogRequest::Delete;
    look.title = title;
    look.message = message;
    // The request holds this in a QPointer and takes no ownership: the caller keeps the component
    // alive while the dialog is open.
    look.messageView = messageView;
    look.primaryLabel = buttonText;
    look.secondaryLabel = cancelText.value_or(desktop ? QStringLiteral("Cancel") : S::current().btn_cancel());
    look.twoActions = true;
    look.primaryColor = buttonColor.value_or(AppColors::of(kDeleteDefaultColor));
    look.primaryLabelColor = AppColors::white();
    look.secondaryColor = AppColors::white();
    look.secondaryBorderColor = AppColors::gray300();
    look.secondaryLabelColor = AppColors::gray800();
    look.barrierColor = AppColors::barrier();
    look.cardColor = AppColors::white();
    look.cardBorderColor = AppColors::transparent();
    look.titleColor = AppColors::gray800();
    look.messageColor = AppColors::gray500();
    // barrierPressed() ignores this dialog, so the user has to choose one of the two buttons.
    look.dismissible = false;
    look.transitionMs = 200;
    look.startScale = 0.95;
    look.radius = 12;
    look.width = desktop ? 400 : 0;
    look.sideInset = desktop ? 24 : SizeExtension::W(25);
    look.titleStyle = ResponsiveUtils::convertTextResponsive(AppTextStyles::text16SemiBold());
    look.messageStyle = ResponsiveUtils::convertTextResponsive(AppTextStyles::text14Regular());
    look.buttonStyle = ResponsiveUtils::convertTextResponsive(AppTextStyles::text14Medium());
    look.buttonHeight = desktop ? 40 : SizeExtension::H(44);
    entry.closeBeforePrimary = true;
    entry.closeBeforeSecondary = true;
    entry.onPrimary = [onConfirm = std::move(onConfirm)](int) {
        if (onConfirm)
            onConfirm();
    };
    entry.onSecondary = [onCancel = std::move(onCancel)](int) {
        if (onCancel)
            onCancel();
    };
    return open(std::move(entry));
}

QCoro::Task<QVariant> DialogHost::showNotice(Notice notice)
{
    Entry entry;
    entry.request = generalLook();
    DialogRequest &look = entry.request;
    look.title = notice.title;
    look.message = notice.message;
    look.primaryLabel = notice.primaryLabel;
    look.twoActions = notice.secondaryLabel.has_value();
    look.secondaryLabel = notice.secondaryLabel.value_or(QString());
    look.primaryColor = notice.destructive ? AppColors::of(kDeleteDefaultColor) : AppColors::gray800();
    look.width = 360;
    look.dismissible = true;
    look.iconPath = notice.iconPath;
    look.iconColor = AppColors::amber800();
    // The two buttons give the result as a bool, while barrierPressed() closes with a null
    // QVariant, so callers can tell a refusal from a dismissal.
    entry.onPrimary = [this](int id) { close(id, true); };
    entry.onSecondary = [this](int id) { close(id, false); };
    const int id = open(std::move(entry));
    co_return co_await waitClosed(id);
}

// The callback ignores the id and never closes the dialog, so the button can be pressed again and
// runs `onUpdate` each time.
int DialogHost::showForceUpdate(std::function<void()> onUpdate)
{
    const S &s = S::current();
    return showAppDialog(s.dialog_update_required_title(), s.dialog_update_required_message(), s.btn_update(),
                         std::nullopt, false,
                         [onUpdate = std::move(onUpdate)](int) {
                             if (onUpdate)
                                 onUpdate();
                         },
                         {}, false);
}

int DialogHost::open(Entry entry)
{
    // Ids start at 1 and are not reused, which leaves 0 free to mean "none" and makes a late press
    // on a closed dialog find nothing.
    entry.request.id = m_nextId++;
    const int row = count();
    // The new row goes at the end, so with two dialogs open it is row 2. The vector may change
    // only between the begin and end calls, or attached views lose track of the rows.
    beginInsertRows(QModelIndex(), row, row);
    m_dialogs.push_back(std::move(entry));
    endInsertRows();
    Q_EMIT countChanged();
    return m_dialogs.back().request.id;
}

// The pointer leads into the vector, so it is valid only until the next open() or close(). Null
// when no open dialog has the id.
const DialogHost::Entry *DialogHost::find(int id) const
{
    for (const Entry &entry : m_dialogs) {
        if (entry.request.id == id)
            return &entry;
    }
    return nullptr;
}

void DialogHost::close(int id, const QVariant &result)
{
    for (size_t row = 0; row < m_dialogs.size(); ++row) {
        if (m_dialogs[row].request.id != id)
            continue;
        beginRemoveRows(QModelIndex(), int(row), int(row));
        m_dialogs.erase(m_dialogs.begin() + qsizetype(row));
        endRemoveRows();
        // Both signals come after the row is gone, so their receivers already see the new count
        // and no longer find the id.
        Q_EMIT countChanged();
        Q_EMIT closed(id, result);
        // Slots may have opened or closed other dialogs by now, so the loop must not go on over
        // the vector.
        return;
    }
}

void DialogHost::primaryPressed(int id)
{
    const Entry *entry = find(id);
    if (!entry)
        return;
    // Copied because close(), called here or by the callback itself, erases the entry and with it
    // the stored function.
    const Callback callback = entry->onPrimary;
    // `entry` dangles after this call; only the copied callback and the id may be used below.
    if (entry->closeBeforePrimary)
        close(id);
    if (callback)
        callback(id);
}

void DialogHost::secondaryPressed(int id)
{
    const Entry *entry = find(id);
    // A press on a second button that the dialog does not have is ignored, even where a callback
    // is stored, as showNotice always does.
    if (!entry || !entry->request.twoActions)
        return;
    const Callback callback = entry->onSecondary;
    if (entry->closeBeforeSecondary)
        close(id);
    if (callback)
        callback(id);
}

void DialogHost::barrierPressed(int id)
{
    const Entry *entry = find(id);
    if (entry && entry->request.dismissible)
        close(id);
}

std::optional<DialogRequest> DialogHost::request(int id) const
{
    const Entry *entry = find(id);
    return entry ? std::optional<DialogRequest>(entry->request) : std::nullopt;
}

// Waits until dialog `id` closes and gives the result passed to close().
QCoro::Task<QVariant> DialogHost::waitClosed(int id)
{
    // closed() fires for every dialog: while waiting for 3, the closing of 4 only leads to another
    // round.
    while (find(id)) {
        const auto [closedId, result] = co_await qCoro(this, &DialogHost::closed);
        if (closedId == id)
            co_return result;
    }
    // Reached when the dialog was already closed before the wait began; its result is not kept, so
    // the caller gets null.
    co_return QVariant();
}

int DialogHost::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant DialogHost::data(const QModelIndex &index, int role) const
{
    // Turns away stale rows and foreign indexes before the vector is accessed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const DialogRequest &request = m_dialogs[size_t(index.row())].request;
    if (role == RequestRole)
        return QVariant::fromValue(request);
    if (role == IdRole)
        return request.id;
    return QVariant();
}

QHash<int, QByteArray> DialogHost::roleNames() const
{
    return {{RequestRole, "request"}, {IdRole, "dialogId"}};
}

} // namespace kestrum
