/*
 * Keeps the stack of routes and tells observers, QML and waiting coroutines about each change. An
 * operation changes m_stack first, then calls the observers, then emits stackChanged and the
 * navigator command, and last resumes whoever waited on a route that left. Listeners therefore
 * find the new stack in place. Screens come from getScreen(), which looks the name up in the
 * registry and picks the page for the current layout.
 */
#include "app/routes/app_route.h"

#include "app/app_library.h"
#include "app/device_type_detector.h"
#include "app/routes/route_registry.h"
#include "core/coro.h"
#include "core/logging.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

QUrl page(const char *path)
{
    return QUrl(QStringLiteral("qrc:/Kestrum/") + QLatin1String(path));
}

} // namespace

AppRoute::AppRoute(core::Container &)
    : m_routeObserver(*this)
{
    m_observers.push_back(&m_routeObserver);
}

AppRoute::~AppRoute() = default;

QStringList AppRoute::routeNames() const
{
    QStringList names;
    for (const RouteEntry &entry : m_stack)
        names << entry.name;
    return names;
}

QVariantList AppRoute::stackPages() const
{
    QVariantList pages;
    pages.reserve(m_stack.size());
    for (const RouteEntry &entry : m_stack)
        pages << QVariantMap{{QStringLiteral("entry"), entry.id},
                             {QStringLiteral("source"), entry.page.source},
                             {QStringLiteral("properties"), entry.page.properties}};
    return pages;
}

RoutePage AppRoute::emptyPage()
{
    return RoutePage{page("app/routes/EmptyRoutePage.qml"), {}};
}

RoutePage AppRoute::getScreen(const QString &routeName, const QVariant &arguments)
{
    const FeatureRoute *route = RouteRegistry::find(routeName);
    // The screens' routes come with the App library, which the root view
    // loads right after the first frame; a route asked for before then
    // (the splash moving on while the window is not yet on screen) loads
    // it here.
    if (!route && AppLibrary::load())
        route = RouteRegistry::find(routeName);
    // Also reached when the library could not be loaded. The page is chosen once, so an entry
    // already on the stack keeps its page if the layout changes later.
    if (!route)
        return emptyPage();
    const bool desktop = DeviceTypeDetector::instance().isDesktop();
    RoutePage result{page(desktop ? route->desktop : route->handheld), {}};
    if (route->properties)
        result.properties = route->properties(arguments);
    return result;
}

// Ids count up from 1 and are not reused, so two entries with the same name stay distinct, both
// for QML and as keys of m_leaveSignals.
RouteEntry AppRoute::makeEntry(const QString &name, const QVariant &arguments, RoutePage screen, bool withNavBar)
{
    return RouteEntry{m_nextEntryId++, name, arguments, std::move(screen), withNavBar};
}

void AppRoute::setCurrentRoute(const QString &name)
{
    if (m_currentRoute == name)
        return;
    m_currentRoute = name;
    Q_EMIT currentRouteChanged();
}

int AppRoute::push(RouteEntry entry)
{
    const RouteEntry *previous = m_stack.isEmpty() ? nullptr : &m_stack.last();
    // Copied because the append may move the list's storage; after it, `previous` only tells
    // whether there was a route below.
    const RouteEntry before = previous ? *previous : RouteEntry();
    m_stack.append(std::move(entry));
    const RouteEntry &pushed = m_stack.last();
    for (NavigatorObserver *observer : m_observers)
        observer->didPush(pushed, previous ? &before : nullptr);
    Q_EMIT stackChanged();
    Q_EMIT navigatorPush(pushed.page.source, pushed.page.properties, int(Transition::Push));
    return pushed.id;
}

void AppRoute::resetTo(RouteEntry entry, Transition transition)
{
    // Kept so that the removed routes can be reported after the new one is in place. With entries
    // 4 and 5 on the stack, observers hear one replacement, of 5, and then the waiters of 4 and 5
    // are resumed in that order.
    const QList<RouteEntry> removed = m_stack;
    m_stack = {std::move(entry)};
    const RouteEntry &top = m_stack.last();
    for (NavigatorObserver *observer : m_observers)
        observer->didReplace(top, removed.isEmpty() ? nullptr : &removed.last());
    Q_EMIT stackChanged();
    Q_EMIT navigatorReset(top.page.source, top.page.properties, int(transition));
    for (const RouteEntry &gone : removed)
        routeLeft(gone.id);
}

void AppRoute::pushNamed(const QString &routeName, const QVariant &arguments, bool withNavBar)
{
    setCurrentRoute(routeName);
    push(makeEntry(routeName, arguments, getScreen(routeName, arguments), withNavBar));
}

// The parameters are taken by value because a coroutine outlives the caller's expression, and
// references could dangle once it suspends. The wait ends however the route leaves: by a pop, a
// fade or a reset.
QCoro::Task<void> AppRoute::navigateToRoute(QVariant arguments, QString routeName)
{
    // The current route follows every navigation, so that the sign-out rule
    // never acts on a stale name.
    setCurrentRoute(routeName);
    const bool withNavBar = DeviceTypeDetector::instance().isDesktop();
    const int id = push(makeEntry(routeName, arguments, getScreen(routeName, arguments), withNavBar));
    // One signal per waiting navigation, fired once: a queued resumption
    // never reaches a coroutine that has already ended.
    auto *left = new RouteLeft;
    left->setParent(this);
    m_leaveSignals.insert(id, left);
    co_await qCoro(left, &RouteLeft::left);
}

void AppRoute::routeLeft(int entryId)
{
    // Taking the signal out of the hash makes it fire at most once, and an entry nobody waits on
    // is skipped. Deletion is deferred because the object is still emitting.
    if (RouteLeft *left = m_leaveSignals.take(entryId)) {
        Q_EMIT left->left();
        left->deleteLater();
    }
}

void AppRoute::navigateWithFade(const QString &routeName, const QVariant &arguments)
{
    RouteEntry entry = makeEntry(routeName, arguments, getScreen(routeName, arguments), true);
    setCurrentRoute(routeName);
    if (m_stack.isEmpty()) {
        resetTo(std::move(entry), Transition::Replace);
        return;
    }
    // Copied before the slot is overwritten: observers need the old route, and its id is needed to
    // resume its waiter. Routes further down are untouched.
    const RouteEntry old = m_stack.last();
    m_stack.last() = std::move(entry);
    const RouteEntry &top = m_stack.last();
    for (NavigatorObserver *observer : m_observers)
        observer->didReplace(top, &old);
    Q_EMIT stackChanged();
    Q_EMIT navigatorReplaceTop(top.page.source, top.page.properties, int(Transition::Replace));
    routeLeft(old.id);
}

bool AppRoute::pop()
{
    // At least two entries are needed, so that after takeLast() there is still a route to pass to
    // the observers as the uncovered one.
    if (m_stack.size() <= 1)
        return false;
    const RouteEntry popped = m_stack.takeLast();
    for (NavigatorObserver *observer : m_observers)
        observer->didPop(popped, &m_stack.last());
    Q_EMIT stackChanged();
    Q_EMIT navigatorPop(int(Transition::Pop));
    routeLeft(popped.id);
    return true;
}

RoutePage AppRoute::generateRoute(const RouteSettings &settings)
{
    setCurrentRoute(settings.name);
    // The name has been recorded by now even when it gets the empty page.
    if (settings.name == kSplashScreen || settings.name == kSignIn)
        return getScreen(settings.name, settings.arguments);
    return emptyPage();
}

void AppRoute::start()
{
    const RouteSettings settings{kSplashScreen, QVariant()};
    RoutePage screen = generateRoute(settings);
    resetTo(makeEntry(settings.name, settings.arguments, std::move(screen), true), Transition::Immediate);
}

void AppRoute::clearToSignIn()
{
    const RouteSettings settings{kSignIn, QVariant()};
    RoutePage screen = generateRoute(settings);
    resetTo(makeEntry(settings.name, settings.arguments, std::move(screen), true), Transition::Replace);
}

// Null and repeated observers are ignored. The list holds plain pointers and does not own them, so
// an observer must be removed before it is destroyed.
void AppRoute::addObserver(NavigatorObserver *observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void AppRoute::removeObserver(NavigatorObserver *observer)
{
    // The built-in observer cannot be removed.
    if (observer == &m_routeObserver)
        return;
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void AppRoute::attachNavigator(QObject *navigator)
{
    m_navigator = navigator;
}

void AppRoute::detachNavigator(QObject *navigator)
{
    // Only the navigator in place can detach itself: an old one that goes after its successor has
    // attached leaves the successor alone.
    if (m_navigator == navigator)
        m_navigator = nullptr;
}

} // namespace kestrum
