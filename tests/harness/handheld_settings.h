#pragma once

// The settings pages as the tests of both layouts reach them, and what the
// toasts tell.

#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace kestrum {
namespace core {
class Container;
}

namespace testing {

class SignedInApp;

// A finger's tap at the centre of `item` once the window has laid it out;
// false, and no tap, for a missing or hidden item.
bool tapItem(QQuickWindow &window, QQuickItem *item);
// The handheld settings tab's page `page` ("general", "members", "groups",
// ...), reached as a person does: the bar's third tab, then its menu entry.
bool openHandheldSettingsPage(SignedInApp &app, const QString &page);
// The texts of the toasts on show, oldest first.
QStringList toastsOnShow(QQuickWindow &window);
// A test's rows for both layouts: the column "deviceType", one row each;
// with `variant`, also a bool column of that name, the rows once without
// and once with it.
void addLayoutRows(const char *variant = nullptr);
// The text of the last toast, and whether it tells a failure.
QString lastToast(core::Container &container);
bool lastToastIsError(core::Container &container);

} // namespace testing
} // namespace kestrum
