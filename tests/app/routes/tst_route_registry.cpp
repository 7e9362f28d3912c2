// Features register their own routes; the navigator finds them by name.

#include "app/device_type_detector.h"
#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"
#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QTest>

using namespace kestrum;

namespace {

QVariantMap echoProperties(const QVariant &arguments)
{
    return {{QStringLiteral("echo"), arguments}};
}

std::vector<FeatureRoute> lateRoutes()
{
    return {{QStringLiteral("/late-feature"), "pages/late/LateDesktop.qml", "pages/late/LateScreen.qml", &echoProperties}};
}

// Claims a name another feature holds.
std::vector<FeatureRoute> claimingRoutes()
{
    return {{AppRoute::kHome, "pages/claim/Claim.qml", "pages/claim/Claim.qml"}};
}

} // namespace

class TestRouteRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { DeviceTypeDetector::instance().resetForTesting(); }

    // Every route the shell names is registered by exactly one feature.
    void everyNamedRouteIsRegistered()
    {
        QVERIFY(RouteRegistry::conflicts().isEmpty());
        const QStringList names = RouteRegistry::names();
        for (const QString &name : {AppRoute::kSplashScreen, AppRoute::kSignIn, AppRoute::kSignInOtp,
                                    AppRoute::kJoinWorkspace, AppRoute::kHome, AppRoute::kKnowledge,
                                    AppRoute::kWebview, AppRoute::kCanvasList})
            QVERIFY2(names.contains(name), qPrintable(name));
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        QVERIFY(RouteRegistry::features().contains(QStringLiteral("auth")));
    }

    // A feature added later takes effect at once: its screen per layout and
    // its argument conversion.
    void lateFeature_data()
    {
        QTest::addColumn<DeviceType>("layout");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop") << DeviceType::Desktop << "LateDesktop.qml";
        QTest::newRow("handheld") << DeviceType::Mobile << "LateScreen.qml";
    }
    void lateFeature()
    {
        QFETCH(DeviceType, layout);
        QFETCH(QString, file);
        static const bool added = RouteRegistry::add("late", &lateRoutes);
        QVERIFY(added);
        const testing::DeviceTypeScope deviceType(layout);
        const RoutePage page = AppRoute::getScreen(QStringLiteral("/late-feature"), QStringLiteral("argument"));
        QCOMPARE(page.source.fileName(), file);
        QCOMPARE(page.properties.value(QStringLiteral("echo")).toString(), QStringLiteral("argument"));
    }

    // A feature name or a route name taken twice: the first stays, the
    // second is reported and left out.
    void secondClaimIsLeftOut()
    {
        const testing::DeviceTypeScope deviceType(DeviceType::Mobile);
        QTest::ignoreMessage(QtCriticalMsg, "Routes of feature auth are added twice; the second is left out");
        QVERIFY(!RouteRegistry::add("auth", &claimingRoutes));
        QVERIFY(RouteRegistry::add("zz_claim", &claimingRoutes));
        QTest::ignoreMessage(QtCriticalMsg, "Route /home of feature zz_claim is already taken; it is left out");
        QCOMPARE(AppRoute::getScreen(AppRoute::kHome, QVariant()).source.fileName(), QStringLiteral("HomeScreen.qml"));
        QCOMPARE(RouteRegistry::conflicts(), QStringList{AppRoute::kHome});
        QCOMPARE(AppRoute::getScreen(AppRoute::kSignIn, QVariant()).source.fileName(),
                 QStringLiteral("SignInScreen.qml"));
    }
};

KESTRUM_REGISTER_TEST(TestRouteRegistry)
#include "tst_route_registry.moc"
