// The phone's file preview over the stand-in's "Team library": a person
// taps each file's row in the drive and its viewer shows in the sheet (a
// page built from the file in the locked web view, a PDF, a picture with
// zoom, a recording, a clip, code), an old Word file shows the unsupported
// view, a file the service refuses shows the file-not-accessible dialog, a
// refused storage address is signed again without the person's token, and
// a file opened a moment ago opens from the cache. A workbook's sheets
// switch by their tabs, a drag down leaves the sheet open, and a download
// from the drive shows its progress sheet. The pages themselves are
// checked apart. Each viewer is grabbed in English and Korean at 390 x 844.

#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/fake_file_picker.h"
#include "os/fake_standard_dirs.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/file_preview/presentation_outline.h"
#include "pages/file_preview/preview_pages.h"
#include "pages/file_preview/preview_rules.h"
#include "pages/knowledge/knowledge_browser_rows.h"
#include "pages/knowledge/knowledge_screen_state.h"
#include "routes/demo_files.h"
#include "services/file_preview/pptx/pptx_deck.h"
#include "widgets/handheld/handheld_touch.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QTime>
#include <QWheelEvent>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The phone, signed in to the workspace of the demo files, on its drive tab.
class Phone : public SignedInApp {
public:
    explicit Phone(const QString &locale = {})
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale})
    {
        // A cache folder of its own: no other test's sign-out empties it.
        app().platform().add(std::make_unique<platform::FakeStandardDirs>(m_root.path()));
        standin::demo_files::addDemoFiles(standin());
    }

    bool openTeamLibrary()
    {
        testing::run(container().get<SplashProvider>().getMe());
        if (!waitFor(QStringLiteral("chatPage")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        if (tabs.size() < 2 || !click(tabs.at(1)) || !waitFor(QStringLiteral("knowledgeScreen")))
            return false;
        if (!QTest::qWaitFor([this] { return row(QStringLiteral("fd-demo")); }, 10000) || !click(row(QStringLiteral("fd-demo"))))
            return false;
        return QTest::qWaitFor([this] { return row(QStringLiteral("kn-demo-01")); }, 10000);
    }
    QQuickItem *row(const QString &id)
    {
        for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("knowledgeItemRow"))) {
            if (item->isVisible() && item->property("itemId").toString() == id)
                return item;
        }
        return nullptr;
    }
    // Taps the row of `id`, scrolled into view first.
    bool tap(const QString &id)
    {
        QQuickItem *item = reveal(id);
        return item && click(item);
    }
    // The row of `id`, scrolled into view.
    QQuickItem *reveal(const QString &id)
    {
        QQuickItem *list = find(QStringLiteral("knowledgeList"));
        QQuickItem *item = row(id);
        if (!item) {
            const auto rows = itemsNamed(window().contentItem(), QStringLiteral("knowledgeItemRow"));
            for (QQuickItem *candidate : rows) {
                if (candidate->property("itemId").toString() == id)
                    item = candidate;
            }
        }
        if (!item || !list)
            return nullptr;
        scrollIntoView(list, item);
        if (!QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, 5000) || !waitUntilStill(window()))
            return nullptr;
        return item;
    }
    QQuickItem *shown(const QString &name) { return firstVisible(window().contentItem(), name); }
    QList<QQuickItem *> allShown(const QString &name)
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                out.append(item);
        }
        return out;
    }
    QString folder() const { return m_root.path(); }
    // "Download" from the action sheet of the row of `id`.
    bool download(const QString &id)
    {
        QQuickItem *item = reveal(id);
        if (!item || !click(itemsNamed(item, QStringLiteral("knowledgeItemMore")).value(0)))
            return false;
        if (!QTest::qWaitFor([this] { return shown(QStringLiteral("knowledgeFileSheetEntry_download")); }, 5000)
            || !waitUntilStill(window()))
            return false;
        return click(shown(QStringLiteral("knowledgeFileSheetEntry_download")));
    }
    bool closeSheet()
    {
        if (!click(shown(QStringLiteral("filePreviewSheetClose"))))
            return false;
        return QTest::qWaitFor([this] { return !shown(QStringLiteral("filePreviewSheetTitle")); }, 5000)
            && QTest::qWaitFor([this] { return !shown(QStringLiteral("bottomSheetBarrier")); }, 5000)
            && waitUntilStill(window());
    }

private:
    QTemporaryDir m_root;
};

const QStringList kLooping{QStringLiteral("previewLoadingView"), QStringLiteral("previewPageCover")};

// The demo PDF of "Team library" opened from its row, fitted and standing
// still; null when it does not get there.
QQuickItem *openFittedPdf(Phone &phone)
{
    if (!phone.openTeamLibrary() || !phone.tap(u"kn-demo-04"_qs))
        return nullptr;
    QQuickItem *pdf = nullptr;
    if (!QTest::qWaitFor([&] { return (pdf = phone.shown(u"filePreviewPdf"_qs)); }, 30000)
        || !QTest::qWaitFor([&] { return pdf->property("fittedScale").toReal() > 0; }, 20000)
        || !waitUntilStill(phone.window(), kLooping, 10000))
        return nullptr;
    return pdf;
}

void addLocales()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << "en_US";
    QTest::newRow("ko") << "ko_KR";
}

} // namespace

class TestFilePreviewSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void csvLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("quoted comma and doubled quotes")
            << R"(a,"b,c","say ""hi""")" << QStringList{u"a"_qs, u"b,c"_qs, u"say \"hi\""_qs};
        QTest::newRow("trimmed, trailing empty") << " x , y ," << QStringList{u"x"_qs, u"y"_qs, QString()};
    }
    void csvLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(preview::parseCsvLine(line), fields);
    }

    void csvPageAndItsFailures()
    {
        const QString crlf = preview::csvPage("name,age\r\nAda,36\r\n", u"people.csv"_qs);
        QCOMPARE(crlf, preview::csvPage("name,age\nAda,36\n", u"people.csv"_qs));
        QVERIFY(crlf.contains(u"<tr><th>name</th><th>age</th></tr>"_qs));
        QVERIFY(!preview::csvPage("\nAda,36\n", u"p.csv"_qs).contains(u"<th>"_qs));
        for (const QByteArray &bad : {QByteArray(), QByteArray("\xff\xfe,\x80")}) {
            const QString page = preview::csvPage(bad, u"<b>&.csv"_qs);
            QVERIFY(page.contains(u"Unable to parse CSV file or file is empty."_qs));
            QVERIFY(page.contains(u"&lt;b&gt;&amp;.csv"_qs));
        }
    }

    void fileSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1023") << qint64(1023) << u"1023 B"_qs;
        QTest::newRow("1024") << qint64(1024) << u"1.0 KB"_qs;
        QTest::newRow("1048575") << qint64(1048575) << u"1024.0 KB"_qs;
        QTest::newRow("1048576") << qint64(1048576) << u"1.0 MB"_qs;
        QTest::newRow("1073741824") << qint64(1073741824) << u"1.0 GB"_qs;
    }
    void fileSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(preview::formatPreviewFileSize(bytes), text);
    }

    // Positions, line widths, gradients and run sizes of the positioned slides.
    void deckPage()
    {
        pptx::PptxDeck deck;
        deck.aspectRatio = 16.0 / 9.0;
        deck.slideWidthPt = 720;
        pptx::PptxShape box;
        box.rect = pptx::PptxRect{0.1, 0.5, 0.5, 0.25};
        box.fill = pptx::PptxFill{std::nullopt, std::vector<pptx::PptxGradientStop>{{0, u"FF0000"_qs}, {1, u"0000FF"_qs}}, 300};
        box.lineColor = u"112233"_qs;
        box.lineWidthPt = 40;
        box.paragraphs = {pptx::PptxParagraph{pptx::PptxAlign::Center, {pptx::PptxRun{u"<Hi>"_qs, std::nullopt, true, false, std::nullopt}}}};
        pptx::PptxShape line;
        line.kind = pptx::PptxShapeKind::Line;
        line.rect = pptx::PptxRect{0, 0, 1, 0};
        line.lineWidthPt = 0.2;
        deck.slides = {pptx::PptxSlide{{box, line}}};
        const QString page = preview::deckPage(deck);
        QVERIFY(page.contains(u"left:96.0px;top:270.0px;width:480.0px;height:135.0px;"_qs));
        QVERIFY(page.contains(u"background:linear-gradient(30deg, #FF0000 0%, #0000FF 100%);"_qs));
        QVERIFY(page.contains(u"border:20.0px solid #112233;"_qs));
        QVERIFY(page.contains(u"font-size:24.0px;color:#1f2937;font-weight:700;\">&lt;Hi&gt;</span>"_qs));
        QVERIFY(page.contains(u"height:1.0px;"_qs));
        QVERIFY(!page.contains(u"<script"_qs));
        deck.aspectRatio = 0;
        QVERIFY(preview::deckPage(deck).contains(u"width:960px;height:540.0px;"_qs));
        const pptx::PptxFill oneStop{std::nullopt, std::vector<pptx::PptxGradientStop>{{0, u"FF0000"_qs}}, 0};
        QVERIFY(preview::fillCss(&oneStop).isEmpty());
    }

    void outlinePage()
    {
        const QString page = preview::outlinePage({{1, {u"Title"_qs, u"a & b"_qs}}, {2, {}}});
        QVERIFY(page.contains(u"<div class=\"slide-label\">SLIDE 1</div><div class=\"slide-line slide-title\">Title</div>"
                              "<div class=\"slide-line\">a &amp; b</div>"_qs));
        QVERIFY(page.contains(u"<div class=\"slide-empty\">No text on this slide</div>"_qs));
    }

    void codeLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("presentation");
        QTest::newRow("js") << "app.js" << "JavaScript" << int(preview::TextPresentation::Code);
        QTest::newRow("py") << "check.py" << "Python" << int(preview::TextPresentation::Code);
        QTest::newRow("rs") << "main.rs" << "RS" << int(preview::TextPresentation::Code);
        QTest::newRow("html page") << "index.html" << "HTML" << int(preview::TextPresentation::Page);
        QTest::newRow("text") << "notes.txt" << "TXT" << int(preview::TextPresentation::Plain);
    }
    void codeLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, presentation);
        QCOMPARE(preview::codeLanguageLabel(name), label);
        QCOMPARE(int(preview::textPresentation(name)), presentation);
    }

    void fastPathKeys()
    {
        using Source = preview::FilePreviewLauncher::PreviewSource;
        QCOMPARE(preview::FilePreviewLauncher::fastPathKey(Source::shareWithMe, u"doc-1"_qs),
                 u"preview_fastpath::shareWithMe::doc-1"_qs);
        QCOMPARE(preview::FilePreviewLauncher::fastPathKey(Source::drive, u"doc-1"_qs), u"preview_fastpath::drive::doc-1"_qs);
    }

    void pdfFitsThePhone_data() { addLocales(); }
    // A PDF opens as wide as the phone, its lines whole; two fingers spread
    // zoom it in, and a sideways drag then pans it.
    void pdfFitsThePhone()
    {
        QFETCH(QString, locale);
        Phone phone(locale);
        QVERIFY(phone.openTeamLibrary());
        QVERIFY(phone.tap(u"kn-demo-04"_qs));
        QQuickItem *view = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (view = phone.shown(u"filePreviewPdfView"_qs)); }, 30000));
        const auto items = [](QQuickItem *root) {
            QList<QQuickItem *> all{root};
            for (qsizetype i = 0; i < all.size(); ++i)
                all.append(all.at(i)->childItems());
            return all;
        };
        const auto firstPage = [&]() -> QQuickItem * {
            for (QQuickItem *item : items(view)) {
                if (item->inherits("QQuickPdfPageImage") && item->isVisible() && item->property("currentFrame").toInt() == 0
                    && item->property("status").toInt() == 1)
                    return item;
            }
            return nullptr;
        };
        QQuickItem *table = nullptr;
        for (QQuickItem *item : items(view)) {
            if (item->inherits("QQuickTableView"))
                table = item;
        }
        QVERIFY(table);
        QVERIFY(QTest::qWaitFor([&] { return firstPage() != nullptr; }, 20000));
        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
        const QRectF viewBox = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        QRectF page = firstPage()->mapRectToScene(QRectF(0, 0, firstPage()->width(), firstPage()->height()));
        QVERIFY2(page.left() >= viewBox.left() && page.right() <= viewBox.right() && page.width() >= viewBox.width() - 40,
                 qPrintable(QStringLiteral("page %1..%2 in %3..%4").arg(page.left()).arg(page.right()).arg(viewBox.left()).arg(viewBox.right())));
        QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-preview-sheet-pdf-fitted-handheld-") + locale.left(2)).isEmpty());

        // Two fingers spread apart over the page's first lines.
        const qreal fitted = view->property("renderScale").toReal();
        const QPoint centre(int(viewBox.center().x()), int(page.top() + 90));
        QTest::touchEvent(&phone.window(), touchScreen()).press(0, centre - QPoint(30, 0), &phone.window()).press(1, centre + QPoint(30, 0), &phone.window());
        for (int step = 1; step <= 10; ++step) {
            QSignalSpy frames(&phone.window(), &QQuickWindow::frameSwapped);
            phone.clock().advance(16);
            QTest::touchEvent(&phone.window(), touchScreen())
                .move(0, centre - QPoint(30 + 6 * step, 0), &phone.window())
                .move(1, centre + QPoint(30 + 6 * step, 0), &phone.window());
            QVERIFY(frames.wait(1000) || frames.count() > 0);
        }
        QTest::touchEvent(&phone.window(), touchScreen()).release(0, centre - QPoint(90, 0), &phone.window()).release(1, centre + QPoint(90, 0), &phone.window());
        QTRY_VERIFY2(view->property("renderScale").toReal() > fitted * 1.5,
                     qPrintable(QStringLiteral("%1 -> %2").arg(fitted).arg(view->property("renderScale").toReal())));
        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));

        // A sideways drag pans the zoomed page.
        const qreal before = table->property("contentX").toReal();
        QVERIFY(dragByTouch(phone.window(), phone.clock(), centre + QPoint(100, 0), centre - QPoint(100, 0), 10, 16));
        QTRY_VERIFY(!table->property("moving").toBool());
        QVERIFY2(std::abs(table->property("contentX").toReal() - before) > 50,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(table->property("contentX").toReal())));
        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
        QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-preview-sheet-pdf-zoomed-handheld-") + locale.left(2)).isEmpty());
    }

    // The PDF zooms from its fit by the sheet's zoom buttons (the picture's,
    // each a finger's 40 by 40, side by side; a tap at a button's lower
    // edge) and by a double tap (to twice the fit and back); the view shows
    // each zoom.
    void pdfZoomsByInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("zoom buttons") << "buttons";
        QTest::newRow("double tap") << "doubleTap";
        QTest::newRow("ctrl wheel") << "ctrlWheel";
    }
    void pdfZoomsByInput()
    {
        QFETCH(QString, input);
        Phone phone;
        QQuickItem *pdf = openFittedPdf(phone);
        QVERIFY(pdf);
        const auto zoom = [&] { return pdf->property("zoom").toReal(); };
        QCOMPARE(zoom(), 1.0);
        QQuickWindow &window = phone.window();
        const QPoint middle = pdf->mapToScene(QPointF(pdf->width() / 2, pdf->height() / 3)).toPoint();

        if (input == QLatin1String("buttons")) {
            QRectF before;
            for (const char *key : {"zoomOut", "zoomReset", "zoomIn"}) {
                QQuickItem *button = phone.shown(u"filePreviewSheet_"_qs + QString::fromLatin1(key));
                QVERIFY2(button, key);
                const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                QVERIFY2(box.width() >= 40 && box.height() >= 40, key);
                QVERIFY2(before.isNull() || box.left() >= before.right() - 0.5, key);
                before = box;
            }
            const auto press = [&](const char *key) {
                QQuickItem *button = phone.shown(u"filePreviewSheet_"_qs + QString::fromLatin1(key));
                tapByTouch(window, button->mapToScene(QPointF(button->width() / 2, button->height() - 1)).toPoint());
            };
            press("zoomIn");
            QTRY_COMPARE(zoom(), 1.5);
            press("zoomIn");
            QTRY_COMPARE(zoom(), 2.0);
            press("zoomOut");
            QTRY_COMPARE(zoom(), 1.5);
            press("zoomReset");
            QTRY_COMPARE(zoom(), 1.0);
            press("zoomOut");
            QVERIFY(waitUntilStill(window, kLooping, 10000));
            QCOMPARE(zoom(), 1.0); // the fit is as far out as it goes
            for (int i = 0; i < 10; ++i)
                press("zoomIn");
            QTRY_COMPARE(zoom(), 5.0);
        } else if (input == QLatin1String("ctrlWheel")) {
            // A wheel turn with Ctrl held zooms by the buttons' steps; a
            // plain one scrolls the pages and leaves the zoom.
            QQuickItem *table = nullptr;
            QList<QQuickItem *> all{pdf};
            for (qsizetype i = 0; i < all.size(); ++i) {
                all.append(all.at(i)->childItems());
                if (all.at(i)->inherits("QQuickTableView"))
                    table = all.at(i);
            }
            QVERIFY(table);
            qint64 turn = 0;
            const auto wheel = [&](int notches, Qt::KeyboardModifiers modifiers) {
                QWheelEvent event(middle, window.mapToGlobal(QPointF(middle)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                                  modifiers, Qt::NoScrollPhase, false);
                event.setTimestamp(ulong(1000 + 500 * ++turn));
                QCoreApplication::sendEvent(&window, &event);
            };
            wheel(1, Qt::ControlModifier);
            QTRY_COMPARE(zoom(), 1.5);
            wheel(1, Qt::ControlModifier);
            QTRY_COMPARE(zoom(), 2.0);
            // A plain turn towards the side the zoomed page has room on.
            const qreal top = table->property("contentY").toReal() - table->property("originY").toReal();
            const qreal room = table->property("contentHeight").toReal() - table->height() - top;
            QVERIFY(std::max(top, room) > 100);
            wheel(room > top ? -2 : 2, Qt::NoModifier);
            QTRY_VERIFY2(std::abs(table->property("contentY").toReal() - table->property("originY").toReal() - top) > 40,
                         qPrintable(QStringLiteral("%1 -> %2").arg(top).arg(table->property("contentY").toReal())));
            QCOMPARE(zoom(), 2.0);
            wheel(-1, Qt::ControlModifier);
            QTRY_COMPARE(zoom(), 1.5);
            wheel(-1, Qt::ControlModifier);
            QTRY_COMPARE(zoom(), 1.0);
        } else {
            const auto doubleTap = [&] {
                QTest::touchEvent(&window, touchScreen()).press(0, middle, &window);
                QTest::touchEvent(&window, touchScreen()).release(0, middle, &window);
                QTest::touchEvent(&window, touchScreen()).press(0, middle, &window);
                QTest::touchEvent(&window, touchScreen()).release(0, middle, &window);
            };
            doubleTap();
            QTRY_COMPARE(zoom(), 2.0);
            QVERIFY(waitUntilStill(window, kLooping, 10000));
            QVERIFY(!grabScreenshot(window, u"file-preview-sheet-pdf-double-tapped-handheld-en"_qs).isEmpty());
            // A person's next double tap comes after the last one's interval
            // (a tap within it would count as its third).
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            doubleTap();
            QTRY_COMPARE(zoom(), 1.0);
        }
        QVERIFY(waitUntilStill(window, kLooping, 10000));
        QVERIFY(phone.closeSheet());
    }

    // Zoomed to twice the fit, the PDF pans by a mouse's drag (and a
    // touchpad's press and drag, which come as one) both ways, and the
    // wheel scrolls it.
    void zoomedPdfPansByMouse_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("mouse drag") << "drag";
        QTest::newRow("wheel") << "wheel";
    }
    void zoomedPdfPansByMouse()
    {
        QFETCH(QString, input);
        Phone phone;
        QQuickItem *pdf = openFittedPdf(phone);
        QVERIFY(pdf);
        QQuickWindow &window = phone.window();
        for (int i = 0; i < 2; ++i) {
            QQuickItem *zoomIn = phone.shown(u"filePreviewSheet_zoomIn"_qs);
            QVERIFY(zoomIn);
            tapByTouch(window, zoomIn->mapToScene(QPointF(zoomIn->width() / 2, zoomIn->height() / 2)).toPoint());
            QTRY_COMPARE(pdf->property("zoom").toReal(), 1.5 + 0.5 * i);
        }
        QVERIFY(waitUntilStill(window, kLooping, 10000));
        QQuickItem *table = nullptr;
        QList<QQuickItem *> all{pdf};
        for (qsizetype i = 0; i < all.size(); ++i) {
            all.append(all.at(i)->childItems());
            if (all.at(i)->inherits("QQuickTableView"))
                table = all.at(i);
        }
        QVERIFY(table);
        const QPointF before(table->property("contentX").toReal(), table->property("contentY").toReal());
        const QPoint middle = pdf->mapToScene(QPointF(pdf->width() / 2, pdf->height() / 2)).toPoint();
        // Towards the sides the zoomed page has room on.
        const qreal roomRight = table->property("contentWidth").toReal() - table->width() - before.x() + table->property("originX").toReal();
        const qreal roomDown = table->property("contentHeight").toReal() - table->height() - before.y() + table->property("originY").toReal();
        const QPoint towards(roomRight > 100 ? -120 : 120, roomDown > 100 ? -120 : 120);
        if (input == QLatin1String("drag")) {
            const NoLongPress drag;
            QTest::mousePress(&window, Qt::LeftButton, {}, middle);
            for (int step = 1; step <= 8; ++step)
                QTest::mouseMove(&window, middle + towards * step / 8, 16);
            QTest::mouseRelease(&window, Qt::LeftButton, {}, middle + towards, 16);
        } else {
            QWheelEvent event(middle, window.mapToGlobal(QPointF(middle)), QPoint(), QPoint(0, towards.y() > 0 ? 240 : -240),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            event.setTimestamp(ulong(QTest::lastMouseTimestamp += 500));
            QCoreApplication::sendEvent(&window, &event);
        }
        QTRY_VERIFY(!table->property("moving").toBool());
        const QPointF after(table->property("contentX").toReal(), table->property("contentY").toReal());
        QVERIFY2(std::abs(after.y() - before.y()) > 40, qPrintable(QStringLiteral("y %1 -> %2").arg(before.y()).arg(after.y())));
        if (input == QLatin1String("drag"))
            QVERIFY2(std::abs(after.x() - before.x()) > 40, qPrintable(QStringLiteral("x %1 -> %2").arg(before.x()).arg(after.x())));
        QCOMPARE(pdf->property("zoom").toReal(), 2.0);
        QVERIFY(phone.closeSheet());
    }

    void viewersOnThePhone_data() { addLocales(); }

    // Each file of the library in its viewer, from a tap on its row.
    void viewersOnThePhone()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        // A part of a viewer that its loader cannot make is missing from the
        // screen: the page's spinner was, while the page loaded.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot instantiate")));
        Phone phone(locale);
        QVERIFY(phone.openTeamLibrary());
        struct Case {
            const char *id;
            const char *viewer;
            const char *shot;
        };
        const Case cases[] = {
            {"kn-demo-01", "previewPage", "docx"},       {"kn-demo-02", "previewPage", "xlsx"},
            {"kn-demo-03", "previewPage", "pptx"},       {"kn-demo-04", "filePreviewPdf", "pdf"},
            {"kn-demo-05", "previewImage", "image"},     {"kn-demo-06", "previewAudio", "audio"},
            {"kn-demo-07", "previewVideo", "video"},     {"kn-demo-08", "previewCode", "code"},
            {"kn-demo-09", "previewPage", "markdown"},   {"kn-demo-10", "previewPage", "csv"},
            {"kn-demo-11", "previewUnsupported", "doc"},
        };
        for (const Case &c : cases) {
            QVERIFY2(phone.tap(QString::fromUtf8(c.id)), c.id);
            QVERIFY2(QTest::qWaitFor([&] { return phone.shown(QString::fromUtf8(c.viewer)); }, 30000), c.shot);
            // While the page loads, its cover turns.
            if (phone.shown(QStringLiteral("previewPageCover")))
                QVERIFY2(phone.shown(QStringLiteral("previewCoverSpinner")), c.shot);
            QVERIFY(QTest::qWaitFor([&] { return !phone.shown(QStringLiteral("previewPageCover")); }, 20000));
            if (QByteArray(c.viewer) == "previewPage")
                QVERIFY(phone.shown(QStringLiteral("filePreviewPageBrowser")));
            if (QByteArray(c.shot) == "image") {
                QQuickItem *viewer = phone.shown(QStringLiteral("previewImage"));
                for (int i = 0; i < 10; ++i)
                    QVERIFY(phone.click(phone.shown(QStringLiteral("filePreviewSheet_zoomIn"))));
                QTRY_COMPARE(viewer->property("zoom").toDouble(), 5.0);
                QVERIFY(phone.click(phone.shown(QStringLiteral("filePreviewSheet_zoomReset"))));
                QTRY_COMPARE(viewer->property("zoom").toDouble(), 1.0);
                QVERIFY(phone.click(phone.shown(QStringLiteral("filePreviewSheet_zoomIn"))));
                QTRY_COMPARE(viewer->property("zoom").toDouble(), 1.5);
                // A thumb that lands just below the drawn button still zooms.
                QQuickItem *zoomOut = phone.shown(QStringLiteral("filePreviewSheet_zoomOut"));
                QVERIFY(zoomOut->height() >= 40 && zoomOut->width() >= 40);
                QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
                tapByTouch(phone.window(), zoomOut->mapToScene(QPointF(zoomOut->width() / 2, zoomOut->height() - 3)).toPoint());
                QTRY_COMPARE(viewer->property("zoom").toDouble(), 1.0);
            } else {
                // Only a picture and a PDF zoom.
                QCOMPARE(phone.shown(QStringLiteral("filePreviewSheet_zoomIn")) != nullptr, QByteArray(c.shot) == "pdf");
            }
            if (QByteArray(c.shot) == "code")
                QCOMPARE(phone.shown(QStringLiteral("previewCodeLanguage"))->property("text").toString(), u"Python"_qs);
            QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
            QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-preview-sheet-%1-handheld-%2")
                                                        .arg(QString::fromUtf8(c.shot), lang)).isEmpty());
            QVERIFY(phone.closeSheet());
        }
    }

    void soundAndClipWithoutSoundDevice_data() { addLocales(); }

    // On a machine without a sound device (as this one is) the chime says
    // so and its play button does nothing, and the clip, which has the
    // chime as its sound, plays its picture silent: a tap on either play
    // ends neither the player nor the app.
    void soundAndClipWithoutSoundDevice()
    {
        QFETCH(QString, locale);
        Phone phone(locale);
        QVERIFY(phone.openTeamLibrary());

        QVERIFY(phone.tap(u"kn-demo-06"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewAudioPlay"_qs); }, 30000));
        QQuickItem *notice = phone.shown(u"previewNoSound"_qs);
        QVERIFY(notice);
        QCOMPARE(notice->property("text").toString(), S::current().no_sound_device());
        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
        QVERIFY(!grabScreenshot(phone.window(), u"file-preview-sheet-audio-no-sound-handheld-%1"_qs.arg(locale.left(2))).isEmpty());
        QQuickItem *play = phone.shown(u"previewAudioPlay"_qs);
        QVERIFY(!play->isEnabled());
        tapByTouch(phone.window(), play->mapToScene(QPointF(play->width() / 2, play->height() / 2)).toPoint());
        QVERIFY(phone.closeSheet());
        QVERIFY(!phone.shown(u"previewAudio"_qs));

        QVERIFY(phone.tap(u"kn-demo-07"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewVideoPlay"_qs); }, 30000));
        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
        QVERIFY(phone.click(phone.shown(u"previewVideoPlay"_qs)));
        const auto seconds = [&] {
            return QTime(0, 0).secsTo(QTime::fromString(phone.shown(u"previewMediaPosition"_qs)->property("text").toString(), u"mm:ss"));
        };
        QVERIFY(QTest::qWaitFor([&] { return seconds() >= 2; }, 20000));
        QVERIFY(phone.closeSheet());
    }

    // A workbook shows its first sheet under a tab a sheet; a tap on the
    // second tab shows the second sheet's page.
    void workbookSheetsSwitchByTab()
    {
        Phone phone;
        QVERIFY(phone.openTeamLibrary());
        QVERIFY(phone.tap(u"kn-demo-02"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.allShown(u"previewSheetTab"_qs).size() == 2; }, 30000));
        QVERIFY(QTest::qWaitFor([&] { return !phone.shown(u"previewPageCover"_qs); }, 20000));
        const auto tabs = phone.allShown(u"previewSheetTab"_qs);
        QCOMPARE(tabs.at(0)->property("text").toString(), u"예산"_qs);
        QCOMPARE(tabs.at(1)->property("text").toString(), u"Notes"_qs);
        QVERIFY(tabs.at(0)->property("selected").toBool());
        QQuickItem *browser = phone.shown(u"filePreviewPageBrowser"_qs);
        QVERIFY(browser);
        const QString first = browser->property("url").toUrl().toLocalFile();
        QVERIFY(first.endsWith(u".sheet-0.html"_qs));
        QVERIFY(QFile(first).open(QIODevice::ReadOnly));

        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
        QVERIFY(phone.click(tabs.at(1)));
        QVERIFY(QTest::qWaitFor([&] { return tabs.at(1)->property("selected").toBool(); }, 5000));
        QVERIFY(!tabs.at(0)->property("selected").toBool());
        const QUrl second = browser->property("url").toUrl();
        QVERIFY(second.toLocalFile().endsWith(u".sheet-1.html"_qs));
        // The page of the second sheet loads (the view took it) and holds
        // that sheet alone.
        QVERIFY(QTest::qWaitFor([&] { return !phone.shown(u"previewPageCover"_qs); }, 20000));
        QFile page(second.toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.contains(u"Figures are in won, before tax."_qs));
        QVERIFY(!html.contains(u"Engineering</td>"_qs) && !html.contains(u"<script"_qs));
        // As a phone shows it: thin scroll bars without arrow buttons, and a
        // drag over the cells pans instead of selecting them.
        const qsizetype head = html.indexOf(u"</head>"_qs);
        QVERIFY(html.indexOf(u"::-webkit-scrollbar-button { display: none;"_qs) >= 0);
        const qsizetype bars = html.indexOf(u"::-webkit-scrollbar { width: 4px;"_qs);
        QVERIFY(bars >= 0 && bars < head);
        QVERIFY(html.contains(u"table, th, td { -webkit-user-select: none; user-select: none; }"_qs));
        QVERIFY(waitUntilStill(phone.window(), kLooping, 10000));
        QVERIFY(!grabScreenshot(phone.window(), u"file-preview-sheet-xlsx-second-sheet-handheld-en"_qs).isEmpty());
        QVERIFY(phone.closeSheet());
    }

    // A finger dragging the sheet down, far and fast enough to close any
    // other sheet, leaves the preview open.
    void dragDownKeepsTheSheet()
    {
        Phone phone;
        QVERIFY(phone.openTeamLibrary());
        QVERIFY(phone.tap(u"kn-demo-08"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewCode"_qs); }, 15000));
        QVERIFY(waitUntilStill(phone.window()));
        QQuickItem *title = phone.shown(u"filePreviewSheetTitle"_qs);
        const QPoint from = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
        QVERIFY(dragByTouch(phone.window(), phone.clock(), from, from + QPoint(0, 500), 8, 4));
        // Any other sheet would be on its way down by now.
        QVERIFY(!QTest::qWaitFor([&] { return !phone.shown(u"filePreviewSheetTitle"_qs); }, 2000));
        QVERIFY(phone.shown(u"previewCode"_qs));
        QVERIFY(phone.closeSheet());
    }

    void downloadShowsItsProgress_data() { addLocales(); }

    // A download from a file's sheet in the drive: once the person picked
    // where it goes, the progress sheet lists the file with a ring until it
    // is saved there, then with the done mark and the close control, which
    // forgets the download and closes the sheet.
    void downloadShowsItsProgress()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        Phone phone(locale);
        auto &picker = phone.app().platform().add(std::make_unique<platform::FakeFilePicker>());
        const QString target = QDir(phone.folder()).filePath(u"Downloads/팀 연락처.csv"_qs);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        picker.savePaths = {QUrl::fromLocalFile(target)};
        QVERIFY(phone.openTeamLibrary());
        // The transfer takes a moment, as a real one does.
        phone.standin().faults().delay("GET", u"/storage/downloads/:id"_qs, 1500);
        QVERIFY(phone.download(u"kn-demo-10"_qs));

        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"downloadProgressRow"_qs); }, 10000));
        QCOMPARE(picker.saveRequests.size(), 1);
        QCOMPARE(phone.shown(u"downloadProgressName"_qs)->property("text").toString(), u"팀 연락처.csv"_qs);
        QCOMPARE(phone.shown(u"downloadProgressHeader"_qs)->property("text").toString(),
                 lang == u"ko" ? u"1개 다운로드 완료"_qs : u"1 download completed"_qs);
        QVERIFY(phone.shown(u"downloadProgressRing"_qs));
        QVERIFY(!phone.shown(u"downloadProgressClose"_qs));
        QVERIFY(waitUntilStill(phone.window(), {u"downloadProgressRing"_qs}, 10000));
        QVERIFY(!grabScreenshot(phone.window(), u"download-progress-sheet-running-handheld-%1"_qs.arg(lang)).isEmpty());

        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"downloadProgressClose"_qs); }, 15000));
        QVERIFY(!phone.shown(u"downloadProgressRing"_qs));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file as the drive stores it.
        const auto stored = phone.standin().storage().object(u"org_01HX40A1KL/knowledge/kn-demo-10"_qs);
        QVERIFY(stored && !stored->bytes.isEmpty());
        QCOMPARE(saved.readAll(), stored->bytes);
        QVERIFY(waitUntilStill(phone.window()));
        QVERIFY(!grabScreenshot(phone.window(), u"download-progress-sheet-done-handheld-%1"_qs.arg(lang)).isEmpty());

        // A tap beside the sheet leaves it; its close control forgets the download.
        QTest::mouseClick(&phone.window(), Qt::LeftButton, {}, QPoint(195, 40));
        QVERIFY(!QTest::qWaitFor([&] { return !phone.shown(u"downloadProgressRow"_qs); }, 2000));
        QVERIFY(phone.click(phone.shown(u"downloadProgressClose"_qs)));
        QVERIFY(QTest::qWaitFor([&] { return !phone.shown(u"downloadProgressRow"_qs); }, 5000));
        QCOMPARE(phone.container().get<DownloadNotifier>().state(), DownloadState::getDefault());
    }

    // A transfer that fails ends its row with the failure mark; the sheet
    // tells it (no toast) and can be closed.
    void failedDownloadShowsItsMark()
    {
        Phone phone;
        auto &picker = phone.app().platform().add(std::make_unique<platform::FakeFilePicker>());
        const QString target = QDir(phone.folder()).filePath(u"budget_check.py"_qs);
        picker.savePaths = {QUrl::fromLocalFile(target)};
        QVERIFY(phone.openTeamLibrary());
        phone.standin().faults().failWith("GET", u"/storage/downloads/:id"_qs, 500);
        QVERIFY(phone.download(u"kn-demo-08"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"downloadProgressClose"_qs); }, 15000));
        QQuickItem *mark = phone.shown(u"downloadProgressMark"_qs);
        QVERIFY(mark && !mark->property("enabled").toBool());
        QCOMPARE(mark->property("accessibleDescription").toString(), u"Download failed"_qs);
        QVERIFY(!phone.shown(u"downloadProgressRing"_qs));
        QVERIFY(!phone.shown(u"toastMessage"_qs));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(phone.click(phone.shown(u"downloadProgressClose"_qs)));
        QVERIFY(QTest::qWaitFor([&] { return !phone.shown(u"downloadProgressRow"_qs); }, 5000));
    }

    // A file opened a moment ago opens again from the cache, without
    // asking the service or the storage.
    void openedAgainFromTheCache()
    {
        Phone phone;
        QVERIFY(phone.openTeamLibrary());
        QVERIFY(phone.tap(u"kn-demo-08"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewCode"_qs); }, 15000));
        QVERIFY(phone.closeSheet());
        phone.standin().clearRequests();
        QVERIFY(phone.tap(u"kn-demo-08"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewCode"_qs); }, 15000));
        QCOMPARE(phone.standin().requests("GET", u"/storage/org_01HX40A1KL/knowledge/kn-demo-08"_qs).size(), 0);
        QCOMPARE(phone.standin().requests("GET", u"/v1/documents/detail/:id"_qs).size(), 0);
        QVERIFY(phone.closeSheet());
    }

    // The service refuses the document: the file-not-accessible dialog
    // shows and no sheet opens.
    void refusedDocumentIsNotAccessible()
    {
        Phone phone;
        QVERIFY(phone.openTeamLibrary());
        phone.standin().faults().failWith("GET", u"/v1/documents/detail/:id"_qs, 403, {}, standin::FaultSwitches::kAlways);
        QVERIFY(phone.tap(u"kn-demo-09"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"dialogTitle"_qs); }, 10000));
        QCOMPARE(phone.shown(u"dialogTitle"_qs)->property("text").toString(), u"File not accessible"_qs);
        QVERIFY(!phone.shown(u"filePreviewSheetTitle"_qs));
        QVERIFY(!grabScreenshot(phone.window(), u"file-preview-sheet-not-accessible-handheld-en"_qs).isEmpty());
    }

    // The storage refuses the address (expired): the service is asked for
    // a fresh one, and the person's token never goes to the storage.
    void refusedStorageAddressIsSignedAgain()
    {
        Phone phone;
        QVERIFY(phone.openTeamLibrary());
        phone.standin().clearRequests();
        phone.standin().faults().failWith("GET", u"/storage/org_01HX40A1KL/knowledge/kn-demo-10"_qs, 403);
        QVERIFY(phone.tap(u"kn-demo-10"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewPage"_qs); }, 15000));
        QCOMPARE(phone.standin().requests("GET", u"/v1/documents/detail/:id"_qs).size(), 2);
        const auto downloads = phone.standin().requests("GET", u"/storage/org_01HX40A1KL/knowledge/kn-demo-10"_qs);
        QCOMPARE(downloads.size(), 2);
        for (const auto &download : downloads)
            QVERIFY(download.header("Authorization").isEmpty());
        QVERIFY(phone.closeSheet());
    }

    // A download that fails shows "Cannot open file" with "Retry", which
    // starts again.
    void failedDownloadRetries()
    {
        Phone phone;
        QVERIFY(phone.openTeamLibrary());
        phone.standin().faults().failWith("GET", u"/storage/org_01HX40A1KL/knowledge/kn-demo-05"_qs, 500);
        QVERIFY(phone.tap(u"kn-demo-05"_qs));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewErrorRetry"_qs); }, 15000));
        QCOMPARE(phone.shown(u"previewErrorTitle"_qs)->property("text").toString(), u"Cannot open file"_qs);
        QVERIFY(!grabScreenshot(phone.window(), u"file-preview-sheet-error-handheld-en"_qs).isEmpty());
        QVERIFY(phone.click(phone.shown(u"previewErrorRetry"_qs)));
        QVERIFY(QTest::qWaitFor([&] { return phone.shown(u"previewImage"_qs); }, 15000));
        QVERIFY(phone.closeSheet());
    }
};

KESTRUM_REGISTER_TEST(TestFilePreviewSheet)
#include "tst_file_preview_sheet.moc"
