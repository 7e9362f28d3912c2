// The main screens of both layouts at the window's scale: ctest runs this
// class at 1, and again with QT_SCALE_FACTOR at 1.5 and 2 (the desktop)
// and 1.5 (the phone), as a screen of more pixels per point shows them.
// What the screens cut on purpose at 1 (a long name's ellipsis, a row
// scrolled half out of its list) is listed once in scaled_screens_cut.txt
// beside this file; any other text cut short or clipped fails, at every
// scale. Each screen is grabbed as "scaled-<scale>-<screen>" to be looked at.

#include "generated/locale_controller.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"

#include <QFile>
#include <QQuickItem>
#include <QSet>
#include <QTest>

using namespace kestrum;

namespace {

QString cutPath()
{
    return qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/tests/accessibility/scaled_screens_cut.txt");
}

// "<screen> | <text as clippedTexts gives it>" lines; '#' starts a comment.
QSet<QString> cutOnPurpose(const QString &screen)
{
    QSet<QString> cut;
    QFile file(cutPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cut;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(screen + QStringLiteral(" | ")))
            cut.insert(trimmed.mid(screen.size() + 3));
    }
    return cut;
}

// The scale ctest asked for (1 without one).
qreal askedScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

} // namespace

class TestScaledScreens : public QObject {
    Q_OBJECT

private slots:
    void screens_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("locale");
        struct Screen {
            bool phone;
            const char *destination;
            const char *page;
        };
        const Screen screens[] = {
            {false, "home", "desktopHomeContent"},      {false, "chat", "desktopChatScreen"},
            {false, "drive", "desktopKnowledgeContent"}, {false, "settings", "desktopSettingsContent"},
            {true, "0", "chatPage"},                     {true, "1", "knowledgeScreen"},
            {true, "2", "settingScreen"},
        };
        const char *phoneNames[] = {"chat", "drive", "settings"};
        for (const char *locale : {"en_US", "ko_KR"}) {
            for (const Screen &screen : screens) {
                const QString name = screen.phone ? QString::fromLatin1(phoneNames[QByteArray(screen.destination).toInt()])
                                                  : QString::fromLatin1(screen.destination);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(screen.phone ? "handheld" : "desktop", name,
                                                                       QString::fromLatin1(locale).left(2))))
                    << screen.phone << QString::fromLatin1(screen.destination) << QString::fromLatin1(screen.page)
                    << QString::fromLatin1(locale);
            }
        }
    }
    void screens()
    {
        QFETCH(bool, phone);
        QFETCH(QString, destination);
        QFETCH(QString, page);
        QFETCH(QString, locale);
        testing::SignedInApp app({.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop});
        QQuickWindow &window = app.window();
        QCOMPARE(window.effectiveDevicePixelRatio(), askedScale());
        app.container().get<LocaleController>().setLocale(locale);
        if (phone) {
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            QTRY_VERIFY(app.app().navigatorSettled());
            const auto tabs = testing::itemsNamed(window.contentItem(), QStringLiteral("bottomTab"));
            const int tab = destination.toInt();
            QVERIFY(tab < tabs.size());
            if (tab != 0)
                QVERIFY(app.click(tabs.at(tab)));
            QVERIFY(app.waitFor(page));
        } else {
            QVERIFY(app.openDestination(destination, page));
        }
        QVERIFY(testing::waitUntilStill(window, {QStringLiteral("promptConnectorSyncing")}, 15000));
        const QString screen = QString::fromLatin1(QTest::currentDataTag());
        const QString shot = QStringLiteral("scaled-%1-%2").arg(askedScale()).arg(screen).replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(!testing::grabScreenshot(window, shot).isEmpty());
        const QSet<QString> allowed = cutOnPurpose(screen);
        QStringList faults;
        for (const QString &text : testing::clippedTexts(window)) {
            if (!allowed.contains(text))
                faults << text;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("at %1x: ").arg(askedScale()) + faults.join(QStringLiteral(" | "))));
    }
};

KESTRUM_REGISTER_TEST(TestScaledScreens)
#include "tst_scaled_screens.moc"
