// The interface language switched while a screen is on show, in both
// layouts: every text on the window reads as it does when the screen opens
// in that language from the start (the texts views build in C++ included).

#include "harness/quick_items.h"
#include "harness/handheld_settings.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/setting_page_type.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace language_switch {

// One screen of one layout, opened as a person opens it, in `locale`:
// "settings" (the handheld menu, the desktop's General page) or
// "settings:<page>" (its page by name on the phone, by number on the
// desktop), "tab:<index>" (the phone's bottom tab) or "destination:<key>"
// (the desktop sidebar's); `then` names an item to tap once it shows.
class Screen : public testing::SignedInApp {
public:
    Screen(DeviceType type, const QString &locale)
        : SignedInApp({.deviceType = type, .locale = locale, .userId = testing::kMinjiId})
        , m_handheld(type == DeviceType::Mobile)
    {
    }

    bool open(const QString &screen, const QString &then)
    {
        const QString kind = screen.section(QLatin1Char(':'), 0, 0);
        const QString name = screen.section(QLatin1Char(':'), 1);
        if (!reach(kind, name) || !testing::waitUntilStill(window(), kMoving))
            return false;
        return then.isEmpty() || (waitFor(then) && testing::tapItem(window(), find(then)) && testing::waitUntilStill(window(), kMoving));
    }
    // Read once the page has its contents: a loading skeleton stands still,
    // so a still window alone does not say it (the audit log's overview
    // shows one until its answer comes; the home's stays its least loading
    // time, on the test's clock).
    QStringList texts()
    {
        clock().advanceUntil([this] { return testing::shownSkeletons(window()).isEmpty(); }, 32, 15000);
        testing::waitUntilStill(window(), kMoving);
        return testing::shownTexts(window());
    }

private:
    bool reach(const QString &kind, const QString &name)
    {
        if (kind == u"destination")
            return openDestination(name) && waitFor(QStringLiteral("desktopNavigationShell"));
        if (kind == u"tab") {
            if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
                return false;
            const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
            return tabs.size() == 5 && testing::tapItem(window(), tabs.at(name.toInt()));
        }
        if (!m_handheld)
            return openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent"))
                   && (name.isEmpty() || click(QStringLiteral("settingMenuItem_") + name));
        if (!name.isEmpty())
            return testing::openHandheldSettingsPage(*this, name);
        // The menu, once a page has been and gone.
        if (!testing::openHandheldSettingsPage(*this, QStringLiteral("general")) || !waitFor(QStringLiteral("generalTabContent")))
            return false;
        QTest::keyClick(&window(), Qt::Key_Escape);
        return QTest::qWaitFor([this] { return !find(QStringLiteral("generalTabContent")); });
    }

    inline static const QStringList kMoving{QStringLiteral("connectorFlowSpinner")};
    bool m_handheld;
};

// What `after` holds that `before` does not, one a line.
QString missing(const QStringList &after, QStringList before)
{
    QStringList left;
    for (const QString &text : after) {
        if (!before.removeOne(text))
            left << text;
    }
    return left.join(QLatin1Char('\n'));
}

} // namespace language_switch

using namespace language_switch;

class TestLanguageSwitch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextFollows_data()
    {
        QTest::addColumn<DeviceType>("layout");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QString en = QStringLiteral("en_US");
        const QString ko = QStringLiteral("ko_KR");
        const auto phone = [&](const char *tag, const QString &screen, const QString &then = {}, bool toEnglish = false) {
            QTest::newRow(QByteArray("handheld ") + tag) << DeviceType::Mobile << screen << then << (toEnglish ? ko : en) << (toEnglish ? en : ko);
        };
        const auto desktop = [&](const char *tag, const QString &screen, const QString &then = {}, bool toEnglish = false) {
            QTest::newRow(QByteArray("desktop ") + tag) << DeviceType::Desktop << screen << then << (toEnglish ? ko : en) << (toEnglish ? en : ko);
        };
        phone("settings menu", QStringLiteral("settings"));
        phone("settings menu, to English", QStringLiteral("settings"), {}, true);
        for (const char *page : {"general", "members", "aiConnectors", "groups", "tags", "statsUsage"})
            phone(page, QStringLiteral("settings:") + QLatin1String(page));
        phone("audit overview", QStringLiteral("settings:auditLog"), QStringLiteral("auditLogMenuItem_overview"));
        phone("activity logs", QStringLiteral("settings:auditLog"), QStringLiteral("auditLogMenuItem_activityLogs"));
        phone("home", QStringLiteral("tab:0"));
        phone("drive", QStringLiteral("tab:1"));
        phone("agents", QStringLiteral("tab:3"));
        phone("profile", QStringLiteral("tab:4"));
        desktop("settings general", QStringLiteral("settings"));
        desktop("settings general, to English", QStringLiteral("settings"), {}, true);
        for (const SettingPageType type : {SettingPageType::MyAccount, SettingPageType::Members, SettingPageType::AiConnectors,
                                           SettingPageType::Groups, SettingPageType::AuditLog, SettingPageType::StatsUsage}) {
            const QString name = QString::number(int(type));
            QTest::newRow(("desktop settings page " + name).toLatin1())
                << DeviceType::Desktop << QStringLiteral("settings:") + name << QString() << en << ko;
        }
        for (const char *key : {"home", "chat", "canvas", "drive", "agents"})
            desktop(key, QStringLiteral("destination:") + QLatin1String(key));
    }
    void everyTextFollows()
    {
        QFETCH(DeviceType, layout);
        QFETCH(QString, screen);
        QFETCH(QString, then);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QStringList expected;
        {
            Screen fresh(layout, to);
            QVERIFY(fresh.open(screen, then));
            expected = fresh.texts();
        }
        Screen switched(layout, from);
        QVERIFY(switched.open(screen, then));
        switched.setLocale(to);
        // A page may load its contents again in the new language, showing
        // none of them meanwhile (the audit log's overview does): its texts
        // are read once everything the fresh page shows is back, or at the
        // wait's end (what is missing then is reported below).
        QStringList shown;
        (void)QTest::qWaitFor([&] {
            shown = switched.texts();
            return missing(expected, shown).isEmpty();
        }, 15000);
        const QString left = missing(shown, expected);
        const QString lost = missing(expected, shown);
        if (!left.isEmpty() || !lost.isEmpty())
            testing::grabScreenshot(switched.window(), QStringLiteral("language-switch-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        QVERIFY2(left.isEmpty() && lost.isEmpty(),
                 qPrintable(QStringLiteral("still in the old language:\n%1\nnot shown:\n%2").arg(left, lost)));
    }
};

KESTRUM_REGISTER_TEST(TestLanguageSwitch)
#include "tst_language_switch.moc"
