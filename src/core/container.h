#pragma once

#include "core/device_type.h"
#include "core/env.h"
#include "core/notifier.h"

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QQmlEngine;

namespace kestrum::platform {
class PlatformServices;
}

namespace kestrum::core {

class Clock;

// The root state container. It creates notifiers and services lazily, on
// first use, by type (`get<T>()`) and, for families, by type and key
// (`family<T>(key)`). A type is built as `T(Container &)`, or by the factory
// a test installed with `overrideWith<T>()`. An abstract type (an interface
// a lower layer declares and a higher one implements) has no default: it is
// built by the implementation given to `bind<T, Impl>()`. Everything that
// belongs to a workspace or a signed-in user is reset through `resetScope`.
//
// The container also holds the run's environment profile and device type;
// start-up sets them and a test sets its own, like the clock.
class Container : public QObject {
    Q_OBJECT
public:
    explicit Container(QObject *parent = nullptr);
    ~Container() override;

    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    template <class T>
    T &get()
    {
        const Key key{std::type_index(typeid(T)), QString()};
        if (QObject *existing = find(key))
            return *static_cast<T *>(existing);
        return *static_cast<T *>(create(key, makeFactory<T>()));
    }

    template <class T>
    T &family(const QString &familyKey)
    {
        const Key key{std::type_index(typeid(T)), familyKey};
        if (QObject *existing = find(key))
            return *static_cast<T *>(existing);
        return *static_cast<T *>(create(key, makeFamilyFactory<T>(familyKey)));
    }

    // Whether an instance of T (or of the family member) exists already.
    template <class T>
    bool has(const QString &familyKey = QString()) const
    {
        return find(Key{std::type_index(typeid(T)), familyKey}) != nullptr;
    }

    // Drops one family member (a screen that owned it went away).
    template <class T>
    void dispose(const QString &familyKey)
    {
        remove(Key{std::type_index(typeid(T)), familyKey});
    }

    // Tests: build T (and every member of a family of T) with `factory`.
    // Must be installed before the first use of T.
    template <class T>
    void overrideWith(std::function<std::unique_ptr<T>(Container &)> factory)
    {
        m_overrides[std::type_index(typeid(T))] = [factory = std::move(factory)](Container &c, const QString &) {
            return std::unique_ptr<QObject>(factory(c).release());
        };
    }

    // Builds the interface T as Impl(Container &). Must be installed before
    // the first use of T; a test may replace it with overrideWith<T>().
    template <class T, class Impl>
    void bind()
    {
        static_assert(std::is_base_of_v<T, Impl>, "the implementation must derive from the interface");
        overrideWith<T>([](Container &c) { return std::make_unique<Impl>(c); });
    }

    // Resets all live state (notifiers, list models: every ScopedState) of
    // `scope` (Workspace: on a workspace switch) or of User and Workspace
    // scope (User: at sign-out): the container's own entries in creation
    // order, then the registered ones.
    void resetScope(Scope scope);

    // Lets resets reach state that the container does not hold (a screen's
    // own state made in QML). Held weakly: it may be destroyed at any time.
    void track(ScopedState &state);

    Clock &clock();
    void setClock(std::unique_ptr<Clock> clock);

    // The environment profile (service addresses and client identifiers);
    // the development profile until one is set. Addresses are put together
    // at every use, so a newly set profile takes effect at once.
    const Env &env() const { return m_env; }
    void setEnv(Env env);

    // The device type; the handheld layout until start-up decides it.
    DeviceType deviceType() const { return m_deviceType; }
    bool isDesktop() const { return m_deviceType == DeviceType::Desktop; }
    void setDeviceType(DeviceType type) { m_deviceType = type; }

    platform::PlatformServices &platform();
    void setPlatform(platform::PlatformServices *services);

    // The container that QML singletons of `engine` are taken from.
    void attach(QQmlEngine *engine);
    static Container *of(QQmlEngine *engine);

Q_SIGNALS:
    void scopeReset(kestrum::core::Scope scope);
    // A new environment profile was set.
    void envChanged();

private:
    struct Key {
        std::type_index type;
        QString family;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key &key) const;
    };
    using Factory = std::function<std::unique_ptr<QObject>(Container &, const QString &)>;

    template <class T>
    Factory makeFactory()
    {
        if constexpr (std::is_abstract_v<T>)
            return [](Container &, const QString &) -> std::unique_ptr<QObject> { unbound(typeid(T).name()); };
        else
            return [](Container &c, const QString &) { return std::unique_ptr<QObject>(new T(c)); };
    }
    // An interface was asked for but nothing implements it: a wiring fault.
    [[noreturn]] static void unbound(const char *typeName);
    template <class T>
    Factory makeFamilyFactory(const QString &)
    {
        return [](Container &c, const QString &familyKey) { return std::unique_ptr<QObject>(new T(c, familyKey)); };
    }

    QObject *find(const Key &key) const;
    QObject *create(const Key &key, Factory fallback);
    void remove(const Key &key);

    std::unordered_map<Key, std::unique_ptr<QObject>, KeyHash> m_instances;
    std::vector<Key> m_creationOrder;
    std::unordered_map<std::type_index, Factory> m_overrides;
    std::vector<Key> m_creating;
    std::vector<QPointer<QObject>> m_tracked;
    std::unique_ptr<Clock> m_clock;
    Env m_env;
    DeviceType m_deviceType = DeviceType::Mobile;
    platform::PlatformServices *m_platform = nullptr;
};

} // namespace kestrum::core

// Makes a container-held QObject a QML singleton: QML gets the instance of
// the container attached to its engine, owned by C++.
#define KESTRUM_CONTAINER_SINGLETON(Type)                                                   \
    QML_SINGLETON                                                                           \
public:                                                                                     \
    static Type *create(QQmlEngine *qmlEngine, QJSEngine *)                                 \
    {                                                                                       \
        auto *container = ::kestrum::core::Container::of(qmlEngine);                        \
        if (!container)                                                                     \
            return nullptr;                                                                 \
        Type *instance = &container->get<Type>();                                           \
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);                   \
        return instance;                                                                    \
    }                                                                                       \
                                                                                            \
private:
