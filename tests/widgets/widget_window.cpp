/*
 * Sets up a window, container and QML engine for trying QML in tests, and tears them down again.
 * The constructor wires the container and engine together, so load() only has to build the item
 * and show it. The detected device type is process-wide state: useLayout() replaces it and the
 * destructor resets it for whatever runs next.
 */
#include "widget_window.h"

#include "app/device_type_detector.h"
#include "app/theme/app_fonts.h"
#include "generated/locale_controller.h"
#include "widgets/images/network_image_loader.h"

#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QTest>

namespace kestrum::testing {

void useLayout(core::Container &container, DeviceType type)
{
    QProcessEnvironment environment;
    // For any other type the environment stays empty, so the variables of the real process play no
    // part.
    if (type == DeviceType::Mobile)
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
    DeviceTypeDetector::instance().resetForTesting();
    DeviceTypeDetector::instance().init(environment);
    container.setDeviceType(type);
}

WidgetWindow::WidgetWindow(QSize size, DeviceType type)
    : m_container(std::make_unique<core::Container>())
    , m_engine(std::make_unique<QQmlEngine>())
{
    AppFonts::registerAll();
    auto clock = std::make_unique<FakeClock>();
    // Taken before the move empties `clock`; the container owns the clock from then on.
    m_clock = clock.get();
    m_container->setClock(std::move(clock));
    m_container->setPlatform(&m_platform);
    useLayout(*m_container, type);
    m_container->get<NetworkImageLoader>().setCacheFolder(cacheFolder());
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_container->attach(m_engine.get());
    m_container->get<LocaleController>().attachEngine(m_engine.get());
    m_window.resize(size);
    m_window.setColor(Qt::white);
}

WidgetWindow::~WidgetWindow()
{
    // The item goes before the engine that created it; if it is already gone, the QPointer is null
    // and this does nothing.
    delete m_item.data();
    m_engine.reset();
    DeviceTypeDetector::instance().resetForTesting();
}

QQuickItem *WidgetWindow::load(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/WidgetFixture.qml")));
    QObject *object = component.isError() ? nullptr : component.createWithInitialProperties(properties);
    m_item = qobject_cast<QQuickItem *>(object);
    // Also taken when the root is no QQuickItem, such as a plain QtObject, which is then deleted.
    if (!m_item) {
        delete object;
        m_errors = component.errorString();
        return nullptr;
    }
    // This sets the visual parent only, not the owner, hence the delete in the destructor.
    m_item->setParentItem(m_window.contentItem());
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("the widget window was not exposed");
    return m_item;
}

} // namespace kestrum::testing
