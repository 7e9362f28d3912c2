/*
 * Switches the interface language through the container's locale controller and puts the earlier
 * one back. The constructor notes the present locale before it switches and restore(), which the
 * destructor also calls, compares against that note, so the container must outlive the scope.
 */
#include "harness/locale_scope.h"

#include "core/container.h"
#include "generated/locale_controller.h"

#include <QTest>

namespace kestrum::testing {

LocaleScope::LocaleScope(core::Container &container, const QString &locale)
    : m_container(container)
    , m_previous(container.get<LocaleController>().localeName())
{
    if (!locale.isEmpty())
        container.get<LocaleController>().setLocale(locale);
}

LocaleScope::~LocaleScope()
{
    restore();
}

void LocaleScope::restore()
{
    auto &controller = m_container.get<LocaleController>();
    // Compared first, so the destructor after an explicit restore() sets nothing again.
    if (controller.localeName() != m_previous)
        controller.setLocale(m_previous);
}

void addLocaleRows()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << QStringLiteral("en_US");
    QTest::newRow("ko") << QStringLiteral("ko_KR");
}

void addDeviceTypeRows()
{
    QTest::addColumn<DeviceType>("deviceType");
    QTest::newRow("desktop") << DeviceType::Desktop;
    QTest::newRow("handheld") << DeviceType::Mobile;
}

void addLayoutAndLocaleRows()
{
    // Each row streams its values in column order, so `desktop` comes before `locale`.
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QString>("locale");
    QTest::newRow("desktop, en") << true << QStringLiteral("en_US");
    QTest::newRow("desktop, ko") << true << QStringLiteral("ko_KR");
    QTest::newRow("handheld, en") << false << QStringLiteral("en_US");
    QTest::newRow("handheld, ko") << false << QStringLiteral("ko_KR");
}

} // namespace kestrum::testing
