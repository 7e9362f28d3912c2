// What stands above what, through the real shell in both layouts: a toast
// shows above a modal dialog and above a sheet, its text and tick in their
// own colours rather than under the barrier's; the panels that float over
// the drive (the AI-processing card, the upload panel) lie under a modal
// dialog's barrier like the rest of the screen.

#include "app/assets/app_assets.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/commons/toast_helper.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// The brightest grey level inside `item` as the window shows it.
int brightest(QQuickWindow &window, QQuickItem *item)
{
    const QImage picture = window.grabWindow();
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & picture.rect();
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, qGray(picture.pixel(x, y)));
    }
    return most;
}

// The most colourful pixel inside `item` (the spread of its channels).
int mostColourful(QQuickWindow &window, QQuickItem *item)
{
    const QImage picture = window.grabWindow();
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & picture.rect();
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            most = std::max(most, std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}));
        }
    }
    return most;
}

// The window's colour at the centre of `item`.
QColor colourAt(QQuickWindow &window, QQuickItem *item)
{
    return window.grabWindow().pixelColor(testing::centreOf(item));
}

void addLayoutRows()
{
    QTest::addColumn<DeviceType>("deviceType");
    QTest::addColumn<QString>("locale");
    QTest::newRow("desktop, en") << DeviceType::Desktop << "en_US";
    QTest::newRow("desktop, ko") << DeviceType::Desktop << "ko_KR";
    QTest::newRow("phone, en") << DeviceType::Mobile << "en_US";
    QTest::newRow("phone, ko") << DeviceType::Mobile << "ko_KR";
}

} // namespace

class TestOverlayLayers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toastsShowAboveModals_data() { addLayoutRows(); }
    void toastsShowAboveModals()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, locale);
        const bool phone = deviceType == DeviceType::Mobile;
        testing::SignedInApp app({.deviceType = deviceType, .locale = locale});
        if (phone) {
            // The workspace sheet over the chat, on its scrim.
            QVERIFY(app.waitFor(QStringLiteral("chatWorkspaceButton")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
            QVERIFY(app.waitFor(QStringLiteral("workspaceSheetHeader")));
        } else {
            // The analysis dialog over the drive, on its barrier.
            QVERIFY(app.openDestination(QStringLiteral("drive")));
            QVERIFY(app.waitFor(QStringLiteral("desktopAnalyzeDatasetButton")));
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(QStringLiteral("desktopAnalyzeDatasetButton")));
            QVERIFY(app.waitFor(QStringLiteral("analyzeScopeConfirmButton")));
        }
        QVERIFY(testing::waitUntilStill(app.window()));
        app.container().get<ToastHelper>().showSuccess(QStringLiteral("File saved"), AppAssets::init().checkSuccessIcon().path);
        QVERIFY(app.waitFor(QStringLiteral("toastMessage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // White letters stay white; under a barrier they would be grey.
        QVERIFY2(brightest(app.window(), app.find(QStringLiteral("toastMessage"))) >= 240,
                 qPrintable(QString::number(brightest(app.window(), app.find(QStringLiteral("toastMessage"))))));
        // The tick keeps its green.
        QVERIFY2(mostColourful(app.window(), app.find(QStringLiteral("toastIcon"))) >= 100,
                 qPrintable(QString::number(mostColourful(app.window(), app.find(QStringLiteral("toastIcon"))))));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("toast-above-%1-%2")
                                                           .arg(phone ? QStringLiteral("sheet-handheld")
                                                                      : QStringLiteral("dialog-desktop"),
                                                                locale.left(2)))
                     .isEmpty());
    }

    // The drive's AI-processing card under the analysis dialog's barrier.
    void drivePanelsLieUnderTheBarrier()
    {
        testing::SignedInApp app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace"),
                                  .locale = QStringLiteral("en_US")});
        QVERIFY(app.openDestination(QStringLiteral("drive")));
        QVERIFY(app.waitFor(QStringLiteral("desktopRagFloatingStatus")));
        QVERIFY(app.waitFor(QStringLiteral("desktopAnalyzeDatasetButton")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QQuickItem *card = app.find(QStringLiteral("desktopRagFloatingStatus"));
        const QColor before = colourAt(app.window(), card);
        QVERIFY(app.click(QStringLiteral("desktopAnalyzeDatasetButton")));
        QVERIFY(app.waitFor(QStringLiteral("analyzeScopeConfirmButton")));
        QVERIFY(testing::waitUntilStill(app.window()));
        const QColor after = colourAt(app.window(), card);
        QVERIFY2(after.lightness() < before.lightness() - 40,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before.name(), after.name())));
    }
};

KESTRUM_REGISTER_TEST(TestOverlayLayers)
#include "tst_overlay_layers.moc"
