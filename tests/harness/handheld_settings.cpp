#include "harness/handheld_settings.h"

#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

namespace kestrum::testing {

bool tapItem(QQuickWindow &window, QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    window.grabWindow();
    tapByTouch(window, centreOf(item));
    return true;
}

bool openHandheldSettingsPage(SignedInApp &app, const QString &page)
{
    if (!app.waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([&app] { return app.app().navigatorSettled(); }, 10000))
        return false;
    const auto tabs = itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
    const QString entry = QStringLiteral("settingMenuItem_") + page;
    return tabs.size() == 5 && tapItem(app.window(), tabs.at(2)) && app.waitFor(entry)
           && tapItem(app.window(), app.find(entry));
}

QStringList toastsOnShow(QQuickWindow &window)
{
    QStringList texts;
    for (QQuickItem *item : itemsNamed(window.contentItem(), QStringLiteral("toastMessage"))) {
        if (item->isVisible())
            texts.append(item->property("text").toString());
    }
    return texts;
}

void addLayoutRows(const char *variant)
{
    QTest::addColumn<DeviceType>("deviceType");
    if (!variant) {
        QTest::newRow("desktop") << DeviceType::Desktop;
        QTest::newRow("handheld") << DeviceType::Mobile;
        return;
    }
    QTest::addColumn<bool>(variant);
    for (const bool with : {false, true}) {
        const QByteArray suffix = with ? QByteArray(", ") + variant : QByteArray();
        QTest::newRow("desktop" + suffix) << DeviceType::Desktop << with;
        QTest::newRow("handheld" + suffix) << DeviceType::Mobile << with;
    }
}

QString lastToast(core::Container &container)
{
    const ToastHelper &toasts = container.get<ToastHelper>();
    return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
}

bool lastToastIsError(core::Container &container)
{
    const ToastHelper &toasts = container.get<ToastHelper>();
    return toasts.count() && toasts.kindAt(toasts.count() - 1) == ToastHelper::Error;
}

} // namespace kestrum::testing
