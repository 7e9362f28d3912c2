// The conversation menu of the phone's drawer (390 x 844) blurs what is
// behind it: a finger held on a row opens the menu over a backdrop that
// shows the drawer blurred (sigma 10) under a dark blue-grey at 20 %, the
// pressed row crisp over it; Escape closes it. Looked at in English and
// Korean.

#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/commons/blurred_backdrop.h"
#include "widgets/handheld/handheld_touch.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

QQuickItem *backdropRowTitled(testing::SignedInApp &app, const QString &title)
{
    for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("drawerConversationRow"))) {
        if (row->isVisible() && row->property("text").toString() == title)
            return row;
    }
    return nullptr;
}

// The spread of lightness in `rect` of `picture`: large for crisp text on
// white, small once blurred.
int backdropContrast(const QImage &picture, const QRectF &rect, qreal ratio)
{
    int darkest = 255;
    int lightest = 0;
    const QRect at = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toRect() & picture.rect();
    for (int y = at.top(); y <= at.bottom(); ++y) {
        for (int x = at.left(); x <= at.right(); ++x) {
            const int lightness = qGray(picture.pixel(x, y));
            darkest = std::min(darkest, lightness);
            lightest = std::max(lightest, lightness);
        }
    }
    return lightest - darkest;
}

} // namespace

class TestConversationMenuBackdrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMenuBlursTheDrawer_data() { testing::addLocaleRows(); }
    void theMenuBlursTheDrawer()
    {
        QFETCH(QString, locale);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(app.click(QStringLiteral("chatMenuButton")));
        const QString pressed = QStringLiteral("Onboarding checklist for new hires");
        const QString other = QStringLiteral("3분기 매출 보고서 요약");
        QTRY_VERIFY(backdropRowTitled(app, pressed) && backdropRowTitled(app, other));
        QVERIFY(testing::waitUntilStill(app.window()));
        const QRectF otherAt = backdropRowTitled(app, other)->mapRectToScene(
            QRectF(0, 0, backdropRowTitled(app, other)->width(), backdropRowTitled(app, other)->height()));
        const qreal ratio = app.window().devicePixelRatio();
        const int crisp = backdropContrast(app.window().grabWindow(), otherAt, ratio);
        QVERIFY2(crisp > 120, qPrintable(QString::number(crisp)));

        // A finger held on the row.
        const QPoint at = testing::centreOf(backdropRowTitled(app, pressed));
        QTest::touchEvent(&app.window(), testing::touchScreen()).press(0, at, &app.window());
        QVERIFY(app.waitFor(QStringLiteral("conversationMenuRename")));
        QTest::touchEvent(&app.window(), testing::touchScreen()).release(0, at, &app.window());
        auto *backdrop = qobject_cast<BlurredBackdrop *>(app.find(QStringLiteral("conversationMenuBackdrop")));
        QVERIFY(backdrop);
        QCOMPARE(backdrop->sigma(), 10.0);
        QCOMPARE(backdrop->tint().alpha(), 0x33);
        QVERIFY(backdrop->tint().blue() > backdrop->tint().red());
        QTRY_VERIFY(backdrop->ready());
        QVERIFY(testing::waitUntilStill(app.window()));
        const QImage shown = app.window().grabWindow();
        const int blurred = backdropContrast(shown, otherAt, ratio);
        QVERIFY2(blurred < crisp / 3, qPrintable(QStringLiteral("%1 -> %2").arg(crisp).arg(blurred)));
        // Darker than the white drawer, but not the flat black of a barrier.
        const int lightness = qGray(shown.pixel(QPoint(int(5 * ratio), int(otherAt.center().y() * ratio))));
        QVERIFY2(lightness < 250 && lightness > 150, qPrintable(QString::number(lightness)));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("home-conversation-menu-handheld-") + locale.left(2)).isEmpty());

        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("conversationMenuRename")));
    }
};

KESTRUM_REGISTER_TEST(TestConversationMenuBackdrop)
#include "tst_conversation_menu_backdrop.moc"
