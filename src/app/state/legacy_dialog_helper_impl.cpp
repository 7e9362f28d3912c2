#include "app/state/legacy_dialog_helper_impl.h"

#include "app/theme/app_colors.h"
#include "core/logging.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrum {

namespace {

// Runs the result callback when the popup's closed() signal fires.
class DialogWatch : public QObject {
    Q_OBJECT
public:
    DialogWatch(QObject *dialog, std::function<void(const QVariant &)> onResult)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_onResult(std::move(onResult))
    {
    }

public Q_SLOTS:
    void closed()
    {
        if (auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow())) {
            if (QQuickItem *focused = window->activeFocusItem())
                focused->setFocus(false);
        }
        const QVariant result = m_dialog ? m_dialog->property("result") : QVariant();
        auto callback = std::move(m_onResult);
        deleteLater();
        if (callback)
            callback(result);
    }

private:
    QPointer<QObject> m_dialog;
    std::function<void(const QVariant &)> m_onResult;
};

// Puts the barrier (black at 70 %) behind a modal popup made in QML.
bool setBarrier(QObject *dialog)
{
    QQmlEngine *engine = qmlEngine(dialog);
    QQmlContext *context = qmlContext(dialog);
    if (!engine || !context)
        return false;
    QQmlProperty modal(dialog, QStringLiteral("Overlay.modal"), context);
    if (!modal.isValid())
        return false;
    auto *barrier = new QQmlComponent(engine, dialog);
    barrier->setData(QStringLiteral("import QtQuick\nRectangle { objectName: \"dialogBarrier\"; color: \"%1\" }")
                         .arg(AppColors::barrierDark().name(QColor::HexArgb))
                         .toUtf8(),
                     QUrl());
    return modal.write(QVariant::fromValue(barrier));
}

} // namespace

bool LegacyDialogHelperImpl::show(QObject *dialog, std::function<void(const QVariant &)> onResult)
{
    if (!dialog || dialog->metaObject()->indexOfSignal("closed()") < 0
        || dialog->metaObject()->indexOfMethod("open()") < 0) {
        qCWarning(lcApp) << "only a popup can be shown as a dialog";
        return false;
    }
    dialog->setProperty("modal", true);
    dialog->setProperty("closePolicy", 0); // no automatic close
    dialog->setProperty("dim", true);
    if (!setBarrier(dialog))
        qCWarning(lcApp) << "the dialog's barrier could not be set";
    auto *watch = new DialogWatch(dialog, std::move(onResult));
    connect(dialog, SIGNAL(closed()), watch, SLOT(closed()));
    QMetaObject::invokeMethod(dialog, "open");
    return true;
}

} // namespace kestrum

#include "legacy_dialog_helper_impl.moc"
