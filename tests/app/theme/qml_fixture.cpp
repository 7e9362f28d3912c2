/*
 * Loads a QML document into a window for a test and offers helpers that choose the device type,
 * type keys and read pixels. The constructor prepares fonts, platform and container before load()
 * creates any QML.
 */
#include "qml_fixture.h"

#include "app/theme/app_fonts.h"

#include <QQmlComponent>
#include <QTest>

namespace kestrum::testing {

QmlFixture::QmlFixture(QSize windowSize)
    : m_container(std::make_unique<core::Container>())
    , m_engine(std::make_unique<QQmlEngine>())
{
    AppFonts::registerAll();
    m_container->setPlatform(&m_platform);
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_container->attach(m_engine.get());
    m_window.resize(windowSize);
    m_window.setColor(Qt::white);
}

QmlFixture::~QmlFixture()
{
    // The item goes before the engine that made it, because its bindings are evaluated by that
    // engine. After a failed load the pointer is null, and deleting null does nothing.
    delete m_item.data();
    m_engine.reset();
}

QQuickItem *QmlFixture::load(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Fixture.qml")));
    QObject *object = component.isError() ? nullptr : component.createWithInitialProperties(properties);
    m_item = qobject_cast<QQuickItem *>(object);
    if (!m_item) {
        // The root may have been created without being an item; nothing else owns it then.
        delete object;
        m_errors = component.errorString();
        return nullptr;
    }
    m_item->setParentItem(m_window.contentItem());
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("the fixture window was not exposed");
    return m_item;
}

void useDeviceType(DeviceType type)
{
    QProcessEnvironment environment;
    if (type == DeviceType::Mobile)
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
    DeviceTypeDetector::instance().resetForTesting();
    DeviceTypeDetector::instance().init(environment);
}


void typeText(QQuickWindow &window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

QColor pixelAt(QQuickWindow &window, QPointF point)
{
    const QImage image = window.grabWindow();
    // The grab is in device pixels: at a ratio of 2, logical (20, 20) reads image pixel (40, 40).
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((point * ratio).toPoint());
}

} // namespace kestrum::testing
