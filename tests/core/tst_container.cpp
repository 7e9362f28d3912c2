#include "core/container.h"
#include "core/container_bindings.h"
#include "core/engine_hooks.h"
#include "core/notifier.h"
#include "harness/test_registry.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum::core;

namespace {

struct CounterUIModel {
    int count = 0;
    QString label;
    static CounterUIModel getDefault() { return {}; }
    bool operator==(const CounterUIModel &) const = default;
};

class CounterNotifier : public Notifier<CounterUIModel> {
public:
    explicit CounterNotifier(Container &, Scope scope = Scope::Workspace)
        : Notifier(scope)
    {
        ++instances;
    }
    void increment()
    {
        update([](CounterUIModel &s) { ++s.count; });
    }
    int resets = 0;
    static inline int instances = 0;

protected:
    void onReset() override { ++resets; }
};

class UserCounter : public CounterNotifier {
public:
    explicit UserCounter(Container &c)
        : CounterNotifier(c, Scope::User)
    {
    }
};

class AppCounter : public CounterNotifier {
public:
    explicit AppCounter(Container &c)
        : CounterNotifier(c, Scope::App)
    {
    }
};

class FolderCounter : public CounterNotifier {
public:
    FolderCounter(Container &c, QString folder)
        : CounterNotifier(c)
        , folder(std::move(folder))
    {
    }
    QString folder;
};

// An interface of a lower layer and two implementations of a higher one.
class Greeter : public QObject {
public:
    virtual QString greet() const = 0;
};

class PoliteGreeter : public Greeter {
public:
    explicit PoliteGreeter(Container &) { ++instances; }
    QString greet() const override { return QStringLiteral("good morning"); }
    static inline int instances = 0;
};

class TestGreeter : public Greeter {
public:
    QString greet() const override { return QStringLiteral("hi"); }
};

// A notifier that uses another one: created on first use of itself.
class Dependent : public Notifier<CounterUIModel> {
public:
    explicit Dependent(Container &c)
        : counter(c.get<CounterNotifier>())
    {
    }
    CounterNotifier &counter;
};

} // namespace

class TestContainer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsLazilyOncePerType()
    {
        Container container;
        CounterNotifier::instances = 0;
        QVERIFY(!container.has<CounterNotifier>());
        auto &a = container.get<CounterNotifier>();
        auto &b = container.get<CounterNotifier>();
        QCOMPARE(&a, &b);
        QCOMPARE(CounterNotifier::instances, 1);
        auto &dependent = container.get<Dependent>();
        QCOMPARE(&dependent.counter, &a);
    }

    void familiesAreKeyed()
    {
        Container container;
        auto &docs = container.family<FolderCounter>(QStringLiteral("docs"));
        auto &docsAgain = container.family<FolderCounter>(QStringLiteral("docs"));
        auto &media = container.family<FolderCounter>(QStringLiteral("media"));
        QCOMPARE(&docs, &docsAgain);
        QVERIFY(&docs != &media);
        QCOMPARE(media.folder, QStringLiteral("media"));
        container.dispose<FolderCounter>(QStringLiteral("docs"));
        QVERIFY(!container.has<FolderCounter>(QStringLiteral("docs")));
        QVERIFY(container.has<FolderCounter>(QStringLiteral("media")));
    }

    void overridesReplaceTheFactory()
    {
        Container container;
        container.overrideWith<CounterNotifier>([](Container &c) {
            auto notifier = std::make_unique<CounterNotifier>(c);
            notifier->setState({41, QStringLiteral("seeded")});
            return notifier;
        });
        QCOMPARE(container.get<CounterNotifier>().state().count, 41);
        QCOMPARE(container.get<Dependent>().counter.state().label, QStringLiteral("seeded"));
    }

    // An interface is built by the implementation bound to it, once; a test
    // override wins over the binding.
    void interfacesAreBuiltByTheirBinding()
    {
        {
            Container container;
            container.bind<Greeter, PoliteGreeter>();
            const int before = PoliteGreeter::instances;
            QVERIFY(!container.has<Greeter>());
            QCOMPARE(container.get<Greeter>().greet(), QStringLiteral("good morning"));
            QCOMPARE(&container.get<Greeter>(), &container.get<Greeter>());
            QCOMPARE(PoliteGreeter::instances, before + 1);
        }
        Container container;
        container.bind<Greeter, PoliteGreeter>();
        container.overrideWith<Greeter>([](Container &) { return std::make_unique<TestGreeter>(); });
        QCOMPARE(container.get<Greeter>().greet(), QStringLiteral("hi"));
    }

    // A feature whose library loads after a container was made (the App
    // library, right after the first frame) binds its implementations into
    // the containers that exist, and into every later one; one that is gone
    // is left alone.
    void aFeatureLoadedLaterBindsIntoTheContainersThatExist()
    {
        auto earlier = std::make_unique<Container>();
        delete new Container;
        QVERIFY(addContainerBinding("test_greeter", [](Container &c) { c.bind<Greeter, PoliteGreeter>(); }));
        QCOMPARE(earlier->get<Greeter>().greet(), QStringLiteral("good morning"));
        Container later;
        QCOMPARE(later.get<Greeter>().greet(), QStringLiteral("good morning"));
        QVERIFY(!addContainerBinding("test_greeter", [](Container &) {}));
    }

    // A library loaded after an engine exists (the App library, right after
    // the first frame) adds hooks that engine never had: once the load is
    // done they run on every engine still there, once each, and on every
    // engine attached later. (Without it, the first frame's engine had no
    // network picture provider.)
    void hooksAddedLaterRunOnTheEnginesThatExist()
    {
        static QList<QQmlEngine *> hooked;
        hooked.clear();
        Container container;
        QQmlEngine earlier;
        container.attach(&earlier);
        auto gone = std::make_unique<QQmlEngine>();
        container.attach(gone.get());
        gone.reset();

        QVERIFY(addEngineHook([](QQmlEngine &engine, Container &) { hooked.append(&engine); }));
        QVERIFY(hooked.isEmpty()); // not while the library is still loading
        runPendingEngineHooks();
        QCOMPARE(hooked, QList<QQmlEngine *>{&earlier});
        runPendingEngineHooks();
        QCOMPARE(hooked.size(), 1);

        QQmlEngine later;
        container.attach(&later);
        QCOMPARE(hooked, (QList<QQmlEngine *>{&earlier, &later}));
    }

    // Each container holds its own profile and device type: the development
    // profile and the handheld layout until they are set.
    void profileAndDeviceTypeBelongToTheContainer()
    {
        Container first;
        Container second;
        QCOMPARE(first.env(), kestrum::Env::dev());
        QCOMPARE(first.deviceType(), kestrum::DeviceType::Mobile);
        QVERIFY(!first.isDesktop());

        first.setEnv(kestrum::Env::prod());
        first.setDeviceType(kestrum::DeviceType::Desktop);
        QCOMPARE(first.env(), kestrum::Env::prod());
        QVERIFY(first.isDesktop());
        QCOMPARE(second.env(), kestrum::Env::dev());
        QCOMPARE(second.deviceType(), kestrum::DeviceType::Mobile);
    }

    void setStateSignalsOnlyRealChanges()
    {
        Container container;
        auto &counter = container.get<CounterNotifier>();
        QSignalSpy changed(&counter, &NotifierBase::stateChanged);
        counter.increment();
        counter.setState(counter.state());
        QCOMPARE(changed.count(), 1);
    }

    // A workspace switch resets workspace state only; sign-out resets user
    // and workspace state; app state survives both. Work started before a
    // reset sees its generation go stale.
    void resetFollowsScope()
    {
        Container container;
        auto &workspace = container.get<CounterNotifier>();
        auto &user = container.get<UserCounter>();
        auto &app = container.get<AppCounter>();
        auto &folder = container.family<FolderCounter>(QStringLiteral("docs"));
        for (CounterNotifier *n : {&workspace, static_cast<CounterNotifier *>(&user),
                                   static_cast<CounterNotifier *>(&app), static_cast<CounterNotifier *>(&folder)})
            n->increment();
        const quint64 before = workspace.generation();

        container.resetScope(Scope::Workspace);
        QCOMPARE(workspace.state().count, 0);
        QCOMPARE(folder.state().count, 0);
        QCOMPARE(user.state().count, 1);
        QCOMPARE(app.state().count, 1);
        QVERIFY(!workspace.isCurrent(before));
        QCOMPARE(workspace.resets, 1);

        workspace.increment();
        container.resetScope(Scope::User);
        QCOMPARE(workspace.state().count, 0);
        QCOMPARE(user.state().count, 0);
        QCOMPARE(app.state().count, 1);
        QCOMPARE(workspace.resets, 2);
        QCOMPARE(user.resets, 1);
        QCOMPARE(app.resets, 0);
    }
};

KESTRUM_REGISTER_TEST(TestContainer)
#include "tst_container.moc"
