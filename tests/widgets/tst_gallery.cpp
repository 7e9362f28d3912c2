// Every shared control on one page, in English and Korean, at the window's
// minimum size; and every interactive one reachable with the keyboard.

#include "generated/locale_controller.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/images/network_images.h"

#include <QTest>

using namespace kestrum;

namespace {

// The gallery's QML lives with the tests (gallery/, built into this test).
const QByteArray kGallery = "import QtQuick\nimport Kestrum\nimport \"gallery\"\nControlsGallery { width: 1366; height: 768 }";
// What the gallery keeps turning: a loading button, the load-more spinner
// and a shimmering picture.
const QStringList kSpinning{u"galleryPrimaryLoading"_qs, u"galleryLoadMore"_qs, u"galleryImageShimmer"_qs};

// Polled by gallery() until it holds or the 15 seconds run out. An item that is not there yet
// counts as unsettled, so the poll goes on instead of following a null pointer.
bool picturesSettled(QQuickItem *root)
{
    for (const char *name : {"galleryNetworkImage", "galleryAvatarPicture", "galleryWorkspaceLogo"}) {
        auto *item = root->findChild<QQuickItem *>(QLatin1String(name));
        if (!item)
            return false;
        // The plain network image carries `status` itself; the avatar and the workspace logo wrap
        // theirs, so the inner `networkPicture` is asked. A status of 1 is Image.Ready.
        auto *image = item->objectName() == u"galleryNetworkImage" ? item : item->findChild<QQuickItem *>(u"networkPicture"_qs);
        if (!image || image->property("status").toInt() != 1)
            return false;
    }
    // The broken picture has to have failed as well, or the screenshot could catch it while it is
    // still loading.
    auto *failing = root->findChild<QQuickItem *>(u"galleryNetworkError"_qs);
    return failing && failing->property("view").toInt() == NetworkImages::Failure;
}

} // namespace

// Both tests load the same page. The first looks at it settled, the second walks it with Tab.
class TestGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The row's locale picks the language of the texts and, through its first two letters, the
    // names of the screenshots.
    void gallery_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << u"en_US"_qs;
        QTest::newRow("Korean") << u"ko_KR"_qs;
    }
    void gallery()
    {
        QFETCH(QString, locale);
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(1366, 768)});
        testing::StandinEnvScope service(standin, window.container()); // the pictures are the service's
        // The locale is set before the page is loaded and before the qtTrId calls below, which
        // look their text up when they are called.
        window.container().get<LocaleController>().setLocale(locale);
        QQuickItem *root = window.load(kGallery, {{u"imageBase"_qs, standin.url(u"/images/"_qs).toString()}});
        QVERIFY2(root, qPrintable(window.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(picturesSettled(root), 15000);

        // "ko_KR" gives "ko", so the two pictures of that row are controls-gallery-ko and
        // controls-gallery-dialog-ko.
        const QString language = locale.left(2);

        // The tooltip open over its trigger.
        auto *tooltip = root->findChild<QQuickItem *>(u"galleryTooltip"_qs);
        // A click on the window needs window coordinates, so the centre of the trigger is mapped
        // from the item to the scene.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {},
                          tooltip->mapToScene(QPointF(tooltip->width() / 2, tooltip->height() / 2)).toPoint());
        QTRY_VERIFY(tooltip->property("tooltipState").value<QObject *>()->property("open").toBool());
        // The items that keep moving are named here, since the page as a whole does not come to
        // rest while they turn.
        QVERIFY(testing::waitUntilStill(window.window(), kSpinning));
        QVERIFY(!testing::grabScreenshot(window.window(), u"controls-gallery-"_qs + language).isEmpty());
        // The tooltip is closed, and seen to be closed, before the toasts go up, so that it does
        // not stand in the second screenshot.
        QTest::keyClick(&window.window(), Qt::Key_Escape);
        QTRY_VERIFY(!tooltip->property("tooltipState").value<QObject *>()->property("open").toBool());

        // Toasts and a dialog over it.
        ToastHelper &toasts = window.container().get<ToastHelper>();
        toasts.showSuccess(qtTrId("dialog_update_required_title"), u"assets/app/svg/check_icon.svg"_qs);
        toasts.showError(qtTrId("dialog_update_required_message"));
        window.container().get<DialogHost>().showDeleteConfirmation(qtTrId("dialog_update_required_title"),
                                                                    qtTrId("dialog_update_required_message"),
                                                                    qtTrId("btn_update"), {}, {});
        QVERIFY(testing::waitUntilStill(window.window(), kSpinning)); // the toasts and the card have come in
        QVERIFY(!testing::grabScreenshot(window.window(), u"controls-gallery-dialog-"_qs + language).isEmpty());
    }

    void everyInteractiveControlTakesTheKeyboard()
    {
        testing::Scene window({.size = QSize(1366, 768)});
        QQuickItem *root = window.load(kGallery, {{u"imageBase"_qs, u"http://127.0.0.1:9/"_qs}});
        QVERIFY2(root, qPrintable(window.errors()));
        QSet<QString> reached;
        root->findChild<QQuickItem *>(u"galleryPrimarySm"_qs)->forceActiveFocus(Qt::TabFocusReason);
        // The focused item is noted before Tab is pressed, so the starting button counts too.
        // Forty rounds must be enough to pass every control named below; raise the number if the
        // page grows beyond it.
        for (int i = 0; i < 40; ++i) {
            if (QQuickItem *focused = window.window().activeFocusItem())
                reached << focused->objectName();
            QTest::keyClick(&window.window(), Qt::Key_Tab);
        }
        // The name is also the failure message, so a run tells which control Tab did not reach.
        for (const char *name : {"galleryPrimarySm", "galleryPrimaryXl", "gallerySecondary", "galleryGhost",
                                 "gallerySwitchOn", "gallerySwitchBlue", "galleryTooltip"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);
        // Neither a loading button nor a disabled switch takes it.
        QVERIFY(!reached.contains(u"galleryPrimaryLoading"_qs));
        QVERIFY(!reached.contains(u"gallerySwitchDisabled"_qs));
    }
};

KESTRUM_REGISTER_TEST(TestGallery)
#include "tst_gallery.moc"
