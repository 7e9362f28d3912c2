/*
 * Sets up a signed-in application around one window, in which tests load QML text and look up what
 * it shows. The constructor fills the container with a fake clock, an in-memory secret store and a
 * saved account before the QML engine is attached, so fixtures find them in place. load() then
 * puts the created item into the window, where the lookups search by object name. The device type
 * detector is shared by the whole process and is reset at both ends.
 */
#include "source_window.h"

#include "app/device_type_detector.h"
#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "app/theme/app_fonts.h"
#include "generated/locale_controller.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/sign_in_fixtures.h"
#include "widgets/images/network_image_loader.h"

#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QTest>

namespace kestrum::testing {

SourceWindow::SourceWindow(DeviceType type, QSize size)
    : m_container(std::make_unique<core::Container>())
    , m_engine(std::make_unique<QQmlEngine>())
{
    AppFonts::registerAll();
    auto clock = std::make_unique<FakeClock>();
    // The plain pointer is taken before the move, because the container owns the clock from the
    // next line on.
    m_clock = clock.get();
    m_container->setClock(std::move(clock));
    m_platform.add(std::make_unique<MemorySecretStore>());
    m_container->setPlatform(&m_platform);
    m_container->setEnv(m_standin.env(m_container->env()));
    QProcessEnvironment environment;
    if (type == DeviceType::Mobile)
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
    DeviceTypeDetector::instance().resetForTesting();
    DeviceTypeDetector::instance().init(environment);
    m_container->setDeviceType(type);
    AuthSession::bindTo(*m_container);
    auto &auth = m_container->get<CacheAuth>();
    auth.saveAuth(signInRecord(QStringLiteral("standin-access-minji")));
    auth.saveOriginalWorkspace(workspaceRecord(QStringLiteral("org_01HX40A1KL"), QStringLiteral("Kestrum Labs")), false);
    m_container->get<NetworkImageLoader>().setCacheFolder(m_dir.filePath(QStringLiteral("images")));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_container->attach(m_engine.get());
    m_container->get<LocaleController>().attachEngine(m_engine.get());
    m_window.resize(size);
    m_window.setColor(Qt::white);
}

SourceWindow::~SourceWindow()
{
    // The item goes before the engine that created it; deleting a null item, when nothing was
    // loaded, does nothing.
    delete m_item.data();
    m_engine.reset();
    DeviceTypeDetector::instance().resetForTesting();
}

void SourceWindow::setLocale(const QString &locale)
{
    m_container->get<LocaleController>().setLocale(locale);
}

QQuickItem *SourceWindow::load(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/SourceFixture.qml")));
    QObject *object = component.isError() ? nullptr : component.create();
    m_item = qobject_cast<QQuickItem *>(object);
    if (!m_item) {
        delete object;
        m_errors = component.errorString();
        return nullptr;
    }
    // This sets the visual parent and not the owner, which is why the destructor deletes the item
    // itself.
    m_item->setParentItem(m_window.contentItem());
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("the source window was not exposed");
    return m_item;
}

QList<QQuickItem *> SourceWindow::findAll(const QString &objectName) const
{
    QList<QQuickItem *> shown;
    for (QQuickItem *item : itemsNamed(m_window.contentItem(), objectName)) {
        // isVisible() is also false for an item under a hidden parent, so such items are left out.
        if (item->isVisible())
            shown.append(item);
    }
    return shown;
}

QQuickItem *SourceWindow::find(const QString &objectName) const
{
    const QList<QQuickItem *> shown = findAll(objectName);
    return shown.isEmpty() ? nullptr : shown.first();
}

} // namespace kestrum::testing
