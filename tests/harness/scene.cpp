/*
 * Builds a window, a QML engine and a container for a test, loads QML text into them and takes it
 * all down again. Both constructors settle which container and clock to use, then share prepare(),
 * which must finish before load() since that needs the engine. The device type is process-wide
 * state in a singleton detector, so the scene and the device type scope each undo what they set
 * there.
 */
#include "harness/scene.h"

#include "app/device_type_detector.h"
#include "app/idle_incubation.h"
#include "app/window_frame.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "widgets/images/network_image_loader.h"

#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace kestrum::testing {

void useDeviceType(DeviceType type, core::Container *container)
{
    // The environment starts empty and holds this one variable, so the variables the test process
    // runs with play no part in the decision.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"),
                       type == DeviceType::Mobile ? QStringLiteral("mobile") : QStringLiteral("desktop"));
    DeviceTypeDetector::instance().resetForTesting();
    DeviceTypeDetector::instance().init(environment);
    if (container)
        container->setDeviceType(type);
}

DeviceTypeScope::DeviceTypeScope(DeviceType type, core::Container *container)
    : m_container(container)
{
    if (DeviceTypeDetector::instance().isInitialized())
        m_previous = DeviceTypeDetector::instance().deviceType();
    // Both old values are read before useDeviceType overwrites them; they are kept apart because
    // the detector and the container may differ.
    if (container)
        m_previousOfContainer = container->deviceType();
    useDeviceType(type, container);
}

DeviceTypeScope::~DeviceTypeScope()
{
    if (m_previous) {
        useDeviceType(*m_previous);
    } else {
        DeviceTypeDetector::instance().resetForTesting();
    }
    if (m_container)
        m_container->setDeviceType(m_previousOfContainer);
}

Scene::Scene(Options options)
    : m_ownContainer(std::make_unique<core::Container>())
    , m_container(m_ownContainer.get())
{
    auto clock = std::make_unique<FakeClock>();
    // The plain pointer is taken before the move, which leaves `clock` null; the container owns
    // the clock from then on.
    m_clock = clock.get();
    m_container->setClock(std::move(clock));
    m_container->setPlatform(&m_platform);
    prepare(options);
}

Scene::Scene(ApiTestEnv &env, Options options)
    : m_container(&env.container())
    , m_clock(env.fakeClock())
{
    prepare(options);
}

void Scene::prepare(const Options &options)
{
    AppFonts::registerAll();
    m_language.emplace(*m_container);
    if (options.deviceType) {
        useDeviceType(*options.deviceType, m_container);
        m_setDeviceType = true;
    }
    m_container->get<NetworkImageLoader>().setCacheFolder(cacheFolder());
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // As the application's engine: what QML makes asynchronously (the rows
    // lists make ahead of their view) is made between frames. The engine
    // goes first, and lets go of its controller.
    (new IdleIncubation(&m_window))->attach(*m_engine, m_window);
    m_container->attach(m_engine.get());
    m_container->get<LocaleController>().attachEngine(m_engine.get());
    // With neither a size nor a device type given, the window gets the desktop frame, whatever
    // type the detector holds.
    const DeviceType type = options.deviceType.value_or(DeviceType::Desktop);
    m_window.resize(options.size.value_or(WindowFrame::of(type).size));
    m_window.setColor(Qt::white);
}

Scene::~Scene()
{
    // The window is only the item's visual parent, so the item is deleted by hand, and before the
    // engine its bindings run in. With nothing loaded this deletes null, which does nothing.
    delete m_item.data();
    m_engine.reset();
    m_language.reset();
    if (m_setDeviceType)
        DeviceTypeDetector::instance().resetForTesting();
}

platform::PlatformServices &Scene::platform()
{
    return m_container->platform();
}

FakeClock &Scene::clock()
{
    if (!m_clock)
        qFatal("this scene runs on the system clock");
    return *m_clock;
}

QQuickItem *Scene::load(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
    QObject *object = component.isError() ? nullptr : component.createWithInitialProperties(properties);
    m_item = qobject_cast<QQuickItem *>(object);
    // Also reached when the root was created but is no QQuickItem, a QtObject for example: that
    // object is deleted here, and the error text may then be empty.
    if (!m_item) {
        delete object;
        m_errors = component.errorString();
        qWarning().noquote() << m_errors;
        return nullptr;
    }
    m_item->setParentItem(m_window.contentItem());
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("the scene's window was not exposed");
    return m_item;
}

QList<QQuickItem *> Scene::findAllShown(const QString &objectName) const
{
    QList<QQuickItem *> shown;
    for (QQuickItem *item : itemsNamed(m_window.contentItem(), objectName)) {
        // isVisible() is false for an item inside a hidden parent too, but stays true for one
        // merely scrolled out of view.
        if (item->isVisible())
            shown.append(item);
    }
    return shown;
}

QQuickItem *Scene::findShown(const QString &objectName) const
{
    const QList<QQuickItem *> shown = findAllShown(objectName);
    return shown.isEmpty() ? nullptr : shown.first();
}

void Scene::setLocale(const QString &locale)
{
    m_container->get<LocaleController>().setLocale(locale);
}

} // namespace kestrum::testing
