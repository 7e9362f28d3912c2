#pragma once

#include "core/container.h"
#include "widgets/commons/dialog_request.h"

#include <QAbstractListModel>
#include <QColor>
#include <QVariant>
#include <qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

// The app-wide dialogs: the general dialog (one or two actions) with its
// confirmation and error shortcuts, the one-button confirm dialog, the
// delete confirmation and the update-required dialog. Dialogs are rows of
// this model; the root view draws them (DialogLayer) and reports presses
// back. Callbacks get the dialog's id so that they can close it with a
// result.
class DialogHost : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(DialogHost)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString topName READ topName NOTIFY countChanged)
public:
    using Callback = std::function<void(int id)>;
    enum Role { RequestRole = Qt::UserRole + 1, IdRole };

    static constexpr QRgb kConfirmDefaultColor = 0xFF252B37;
    static constexpr QRgb kDeleteDefaultColor = 0xFFD92D20;

    explicit DialogHost(core::Container &container);
    ~DialogHost() override;

    // Two actions, dismissible by the barrier (result: null). Confirm runs
    // `onConfirm` (which closes the dialog with a result if it wants one);
    // cancel runs `onCancel`, or without one closes with false.
    QCoro::Task<QVariant> showConfirmation(QString title, QString message, QString confirmText, QString cancelText,
                                           Callback onConfirm, Callback onCancel = {});
    // One "OK" action that closes it; dismissible. Completes when closed.
    QCoro::Task<void> showError(QString message, QString title);
    // The one-button notice: "Confirm" and 0xFF252B37 by default; the button
    // closes it, then runs `onConfirm`. Dismissible.
    int showConfirmDialog(const QString &message, const QString &title,
                          const std::optional<QString> &buttonText = std::nullopt,
                          const std::optional<QColor> &buttonColor = std::nullopt,
                          std::function<void()> onConfirm = {});
    // A destructive confirmation in the layout's form: confirm (red unless a
    // colour is given) and cancel; each closes it, then runs its callback.
    // The barrier does not close it. A `messageView` is shown instead of the
    // message text; `cancelText` names the cancel button ("Cancel" else).
    int showDeleteConfirmation(const QString &title, const QString &message, const QString &buttonText,
                               std::function<void()> onConfirm, std::function<void()> onCancel,
                               const std::optional<QColor> &buttonColor = std::nullopt,
                               QQmlComponent *messageView = nullptr,
                               const std::optional<QString> &cancelText = std::nullopt);
    // A notice that a limit was reached: an optional icon (amber) above the
    // title, the main button in `primaryColor`'s fill (dark, or red for a
    // destructive choice) and an optional outlined second button. Result:
    // true for the main button, false for the second, null for a click
    // outside it.
    struct Notice {
        QString title;
        QString message;
        QString primaryLabel;
        std::optional<QString> secondaryLabel;
        bool destructive = false;
        QString iconPath;
    };
    QCoro::Task<QVariant> showNotice(Notice notice);
    // "Update Required": its button runs `onUpdate`; nothing closes it. The
    // application's version check opens it (once) with the store page as
    // its update action.
    int showForceUpdate(std::function<void()> onUpdate);
    // The general dialog itself.
    int showAppDialog(const QString &title, const QString &message, const QString &primaryLabel,
                      const std::optional<QString> &secondaryLabel, bool twoActions, Callback onPrimary,
                      Callback onSecondary = {}, bool dismissible = true);

    // Closes dialog `id` with `result` (nothing when it is not open).
    Q_INVOKABLE void close(int id, const QVariant &result = QVariant());
    // What the layer reports.
    Q_INVOKABLE void primaryPressed(int id);
    Q_INVOKABLE void secondaryPressed(int id);
    Q_INVOKABLE void barrierPressed(int id);

    int count() const { return int(m_dialogs.size()); }
    std::optional<DialogRequest> request(int id) const;
    // The newest open dialog's id, or 0.
    int topId() const { return m_dialogs.empty() ? 0 : m_dialogs.back().request.id; }
    // What a screen reader calls the newest open dialog (empty: none).
    QString topName() const { return m_dialogs.empty() ? QString() : m_dialogs.back().request.accessibleName(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void closed(int id, const QVariant &result);

private:
    struct Entry {
        DialogRequest request;
        Callback onPrimary;
        Callback onSecondary;
        bool closeBeforePrimary = false;
        bool closeBeforeSecondary = false;
    };
    int open(Entry entry);
    const Entry *find(int id) const;
    QCoro::Task<QVariant> waitClosed(int id);
    DialogRequest generalLook() const;

    core::Container &m_container;
    std::vector<Entry> m_dialogs;
    int m_nextId = 1;
    // The update-required dialog opened by the version check (0: none).
    int m_forceUpdateId = 0;
};

} // namespace kestrum
