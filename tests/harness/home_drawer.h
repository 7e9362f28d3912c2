#pragma once

#include "harness/quick_items.h"
#include "harness/signed_in_app.h"

#include <QQuickItem>
#include <QQuickWindow>

// The phone home's conversation drawer, as the screen tests reach it.
namespace kestrum::testing {

inline QObject *homeDrawerOf(SignedInApp &app)
{
    QQuickItem *home = app.find(QStringLiteral("homeScreen"));
    return home ? home->property("drawer").value<QObject *>() : nullptr;
}

inline bool homeDrawerOpen(SignedInApp &app)
{
    QObject *drawer = homeDrawerOf(app);
    return drawer && drawer->property("opened").toBool();
}

inline bool homeDrawerClosed(SignedInApp &app)
{
    QObject *drawer = homeDrawerOf(app);
    return drawer && !drawer->property("visible").toBool();
}

// The drawer's shown row of the conversation titled `title`.
inline QQuickItem *drawerRowTitled(SignedInApp &app, const QString &title)
{
    for (QQuickItem *row : itemsNamed(app.window().contentItem(), QStringLiteral("drawerConversationRow"))) {
        if (row->isVisible() && row->property("text").toString() == title)
            return row;
    }
    return nullptr;
}

} // namespace kestrum::testing
