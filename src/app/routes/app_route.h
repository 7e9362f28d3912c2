#pragma once

#include "app/routes/my_route_observer.h"
#include "app/routes/route_settings.h"
#include "core/container.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <vector>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

// Fires once, when the route that one `navigateToRoute` pushed has left the
// stack.
class RouteLeft : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void left();
};

// The named routes and the navigation operations. AppRoute decides what the
// navigator holds (the stack of routes, the screen of each name for the
// layout in use) and records the current route name that the sign-out rule
// of the request base reads; the QML navigator (AppNavigator) only shows it.
class AppRoute : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(AppRoute)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)

public:
    // The names of the routes so far. A feature adds its routes, and new
    // names, from its own folder (see RouteRegistry); this list stays as it is.
    static inline const QString kSplashScreen = QStringLiteral("/splash-screen");
    static inline const QString kSignIn = QStringLiteral("/sign-in");
    static inline const QString kSignInOtp = QStringLiteral("/sign-in-otp");
    static inline const QString kJoinWorkspace = QStringLiteral("/join-workspace");
    static inline const QString kHome = QStringLiteral("/home");
    static inline const QString kKnowledge = QStringLiteral("/knowledge");
    static inline const QString kWebview = QStringLiteral("/webview");
    static inline const QString kCanvasList = QStringLiteral("/canvas-list");
    static constexpr int kFadeDurationMs = 500;

    // How the QML navigator moves to the new page; the values of
    // StackView.Operation.
    enum class Transition { Immediate = 0, Push = 1, Replace = 2, Pop = 3 };
    Q_ENUM(Transition)

    explicit AppRoute(core::Container &container);
    ~AppRoute() override;

    // The name of the route that shows; "" before the first route and for a
    // route without a name.
    QString currentRoute() const { return m_currentRoute; }
    int depth() const { return int(m_stack.size()); }
    int fadeDuration() const { return kFadeDurationMs; }
    const QList<RouteEntry> &stack() const { return m_stack; }
    // The names on the stack, bottom first.
    QStringList routeNames() const;

    // Pushes the route with the standard page transition. Handheld layout:
    // `withNavBar` keeps the tab bar over the pushed page.
    Q_INVOKABLE void pushNamed(const QString &routeName, const QVariant &arguments = QVariant(),
                               bool withNavBar = true);
    // Pushes the route (handheld: without the tab bar); completes when the
    // route has left the stack.
    QCoro::Task<void> navigateToRoute(QVariant arguments, QString routeName);
    // Replaces the top route with this one, fading in over 500 ms.
    Q_INVOKABLE void navigateWithFade(const QString &routeName, const QVariant &arguments = QVariant());
    // Pops the top route; the last route is never popped. Returns whether
    // a route was popped.
    Q_INVOKABLE bool pop();

    // The generator of requests by name (the first route, the sign-out
    // rule): the splash screen and the sign-in screen, the empty page for
    // any other name. Records the name as the current route.
    RoutePage generateRoute(const RouteSettings &settings);
    // Starts the navigator on its first route, "/splash-screen".
    void start();
    // Leaves "/sign-in" as the only route (the sign-out rule of the request base).
    void clearToSignIn();

    // The screen of a route name for the layout in use (decided at the
    // moment of the call), as its feature registered it (RouteRegistry); an
    // unknown name gives the empty page.
    static RoutePage getScreen(const QString &routeName, const QVariant &arguments);
    static RoutePage emptyPage();

    // The navigator's observers, `routeObserver` first. This list is the one
    // place where more observers attach (a screen-view reporter, for one):
    // each hears every push, pop and replacement with the routes' names.
    MyRouteObserver &routeObserver() { return m_routeObserver; }
    void addObserver(NavigatorObserver *observer);
    void removeObserver(NavigatorObserver *observer);

    // The pages on the stack, bottom first, each as {entry, source,
    // properties}: a navigator made after the first route takes over from
    // there.
    Q_INVOKABLE QVariantList stackPages() const;

    // The QML navigator registers itself when it is created.
    Q_INVOKABLE void attachNavigator(QObject *navigator);
    Q_INVOKABLE void detachNavigator(QObject *navigator);
    bool hasNavigator() const { return !m_navigator.isNull(); }

    // Recorded by the route observer when a pop uncovers a route.
    void setCurrentRoute(const QString &name);

Q_SIGNALS:
    void currentRouteChanged();
    void stackChanged();

    // Commands to the QML navigator.
    void navigatorPush(const QUrl &source, const QVariantMap &properties, int transition);
    void navigatorReplaceTop(const QUrl &source, const QVariantMap &properties, int transition);
    void navigatorReset(const QUrl &source, const QVariantMap &properties, int transition);
    void navigatorPop(int transition);

private:
    RouteEntry makeEntry(const QString &name, const QVariant &arguments, RoutePage page, bool withNavBar);
    int push(RouteEntry entry);
    void resetTo(RouteEntry entry, Transition transition);
    void routeLeft(int entryId);

    MyRouteObserver m_routeObserver;
    std::vector<NavigatorObserver *> m_observers;
    QList<RouteEntry> m_stack;
    QString m_currentRoute;
    QPointer<QObject> m_navigator;
    int m_nextEntryId = 1;
    // The routes a `navigateToRoute` waits on, by entry.
    QHash<int, RouteLeft *> m_leaveSignals;
};

} // namespace kestrum
