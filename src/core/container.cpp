/*
 * Holds the run's shared objects, builds each on first use and tears them down in reverse. Two
 * process-wide lists, the bindings and the living containers, let features register before or
 * after a container is made. create() records an entry once its factory returns, and that order
 * drives both resets and destruction. attach() ties a container to a QML engine, where of() finds
 * it again.
 */
#include "core/container.h"

#include "core/clock.h"
#include "core/container_bindings.h"
#include "core/engine_hooks.h"
#include "core/logging.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrum::core {

namespace {
constexpr const char kContainerProperty[] = "_kestrumContainer";

// The bindings of the features, by name.
std::vector<std::pair<QByteArray, ContainerBinding>> &bindings()
{
    // Made on first use, because bindings are added from static initialisers in other files, whose
    // order is not fixed.
    static std::vector<std::pair<QByteArray, ContainerBinding>> all;
    return all;
}

// The containers that exist: a feature's library that loads after one was
// made (the App library, right after the first frame) binds its own into it.
std::vector<Container *> &livingContainers()
{
    static std::vector<Container *> all;
    return all;
}
} // namespace

bool addContainerBinding(const char *name, ContainerBinding binding)
{
    auto &all = bindings();
    const QByteArray key(name);
    // Keeps the list sorted by name, so the order of application does not depend on the order of
    // registration.
    const auto at = std::lower_bound(all.begin(), all.end(), key, [](const auto &entry, const QByteArray &wanted) {
        return entry.first < wanted;
    });
    if (at != all.end() && at->first == key) {
        qCWarning(lcState) << "a second container binding is named" << key;
        return false;
    }
    all.insert(at, {key, binding});
    for (Container *container : livingContainers())
        binding(*container);
    return true;
}

void applyContainerBindings(Container &container)
{
    for (const auto &[name, binding] : bindings())
        binding(container);
}

size_t Container::KeyHash::operator()(const Key &key) const
{
    return key.type.hash_code() ^ (qHash(key.family) << 1);
}

Container::Container(QObject *parent)
    : QObject(parent)
    , m_clock(std::make_unique<SystemClock>())
    , m_env(Env::dev())
{
    applyContainerBindings(*this);
    livingContainers().push_back(this);
}

Container::~Container()
{
    // Leaves the list first, so that no binding is applied to a container being destroyed.
    auto &living = livingContainers();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
    // Later instances may hold on to earlier ones: destroy in reverse order.
    for (auto it = m_creationOrder.rbegin(); it != m_creationOrder.rend(); ++it)
        m_instances.erase(*it);
}

void Container::unbound(const char *typeName)
{
    qCCritical(lcState) << "no implementation is bound for" << typeName;
    qFatal("Container: an interface was used before an implementation was bound to it");
}

QObject *Container::find(const Key &key) const
{
    const auto it = m_instances.find(key);
    return it == m_instances.end() ? nullptr : it->second.get();
}

QObject *Container::create(const Key &key, Factory fallback)
{
    if (std::find(m_creating.begin(), m_creating.end(), key) != m_creating.end()) {
        qCCritical(lcState) << "cyclic dependency while creating" << key.type.name();
        Q_ASSERT_X(false, "Container", "cyclic dependency between container entries");
    }
    // The keys under construction form a stack: a factory may call get() for what it needs, which
    // comes back here. Meeting a key already on the stack means that it needs itself.
    m_creating.push_back(key);
    const auto overridden = m_overrides.find(key.type);
    // An override is found by type alone, so one covers all members of a family.
    std::unique_ptr<QObject> instance = overridden != m_overrides.end() ? overridden->second(*this, key.family)
                                                                        : fallback(*this, key.family);
    m_creating.pop_back();
    QObject *raw = instance.get();
    m_instances.emplace(key, std::move(instance));
    // Recorded after the factory returns, so dependencies come first: if A's constructor gets B,
    // the order is B, A, and A is destroyed before B.
    m_creationOrder.push_back(key);
    return raw;
}

void Container::remove(const Key &key)
{
    const auto it = m_instances.find(key);
    if (it == m_instances.end())
        return;
    std::unique_ptr<QObject> instance = std::move(it->second);
    m_instances.erase(it);
    m_creationOrder.erase(std::remove(m_creationOrder.begin(), m_creationOrder.end(), key), m_creationOrder.end());
    // The entry is already gone, but the object lives until the event loop deletes it. A get() in
    // between builds a new one.
    instance.release()->deleteLater();
}

void Container::resetScope(Scope scope)
{
    // Copy first: a reset may create or dispose entries.
    std::vector<QPointer<QObject>> targets;
    targets.reserve(m_creationOrder.size() + m_tracked.size());
    for (const Key &key : m_creationOrder)
        targets.emplace_back(find(key));
    std::erase_if(m_tracked, [](const QPointer<QObject> &state) { return state.isNull(); });
    for (const QPointer<QObject> &state : m_tracked) {
        // State that is both held and tracked is reset once, in its place in the creation order.
        if (std::find(targets.begin(), targets.end(), state) == targets.end())
            targets.push_back(state);
    }
    for (const QPointer<QObject> &target : targets) {
        auto *state = dynamic_cast<ScopedState *>(target.data());
        if (state && ScopedState::resetReaches(scope, state->scope()))
            state->reset();
    }
    Q_EMIT scopeReset(scope);
}

void Container::track(ScopedState &state)
{
    QObject *object = state.owner();
    if (std::find(m_tracked.begin(), m_tracked.end(), object) == m_tracked.end())
        m_tracked.emplace_back(object);
}

Clock &Container::clock()
{
    return *m_clock;
}

void Container::setClock(std::unique_ptr<Clock> clock)
{
    Q_ASSERT(clock);
    // Destroys the previous clock, so references taken from clock() earlier end here.
    m_clock = std::move(clock);
}

void Container::setEnv(Env env)
{
    m_env = std::move(env);
    Q_EMIT envChanged();
}

platform::PlatformServices &Container::platform()
{
    Q_ASSERT_X(m_platform, "Container", "no platform services registered");
    return *m_platform;
}

void Container::setPlatform(platform::PlatformServices *services)
{
    // Not owned: the services must outlive their use through this container.
    m_platform = services;
}

void Container::attach(QQmlEngine *engine)
{
    // Set before the hooks run, so that they can already find the container through of(). It is
    // stored as a plain QObject pointer, the type of() reads back.
    engine->setProperty(kContainerProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    runEngineHooks(*engine, *this);
}

Container *Container::of(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    auto *container = qobject_cast<Container *>(engine->property(kContainerProperty).value<QObject *>());
    if (!container)
        qCCritical(lcState) << "QML asked for a singleton but no container is attached to its engine";
    return container;
}

} // namespace kestrum::core
