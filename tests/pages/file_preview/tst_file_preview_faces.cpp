// The file preview through both layouts' faces, on the real shell: the
// desktop's dialog and the phone's sheet open the same documents through
// FilePreviewLauncher and show what their shared state prepared.

#include "app/splash/splash_provider.h"
#include "harness/fake_clock.h"
#include "harness/office_package.h"
#include "harness/preview_files.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/fake_standard_dirs.h"
#include "pages/agent_answer/chat_file_previews.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "platforms/desktop/widgets/preview/preview_fixtures.h"
#include "routes/demo_files.h"
#include "standin/object_storage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QVideoFrame>
#include <QVideoSink>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The app in `device`'s layout, signed in and at its home, where the
// layout's preview opens; a cache folder of its own.
class Shell : public SignedInApp {
public:
    explicit Shell(DeviceType device, const QString &locale = {})
        : SignedInApp({.deviceType = device, .locale = locale})
    {
        app().platform().add(std::make_unique<platform::FakeStandardDirs>(m_root.path()));
    }
    bool atHome()
    {
        if (container().deviceType() == DeviceType::Mobile) {
            testing::run(container().get<SplashProvider>().getMe());
            if (!waitFor(QStringLiteral("chatPage")))
                return false;
        } else if (!waitFor(QStringLiteral("sidebarItem_drive"))) {
            return false;
        }
        return QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000);
    }
    // A field of the shown preview's shared state (invalid without one).
    QVariant shown(const char *name)
    {
        QObject *state = app().find<QObject>(QStringLiteral("filePreviewState"));
        const QVariant model = state ? state->property("state") : QVariant();
        const QMetaObject *meta = model.metaType().metaObject();
        return meta ? meta->property(meta->indexOfProperty(name)).readOnGadget(model.constData()) : QVariant();
    }
    // Waits until the preview shows `body` (and nothing is on its way).
    bool shows(const QString &body)
    {
        return QTest::qWaitFor([&] { return shown("body").toString() == body && !shown("isLoading").toBool(); }, 15000);
    }
    // The layout's "Add to Chat" and its unsupported view.
    QString addToChatButton()
    {
        return container().deviceType() == DeviceType::Mobile ? QStringLiteral("filePreviewSheetAddToChat")
                                                              : QStringLiteral("filePreviewAddToChat");
    }
    QString unsupportedView()
    {
        return container().deviceType() == DeviceType::Mobile ? QStringLiteral("previewUnsupported")
                                                              : QStringLiteral("filePreviewUnsupported");
    }
    // The picture of the preview's page, once it has loaded and stands still.
    QImage pagePicture()
    {
        if (!QTest::qWaitFor([&] { return shown("body").toString() == QLatin1String("page") && !shown("pageCovered").toBool(); }, 15000))
            return {};
        QQuickItem *browser = find(QStringLiteral("filePreviewPageBrowser"));
        if (!browser || !testing::waitUntilStill(window()))
            return {};
        const QRectF area = browser->mapRectToScene(QRectF(0, 0, browser->width(), browser->height()));
        return window().grabWindow().copy(area.toRect());
    }
    // The page the preview wrote for its locked web view, once it shows one.
    QString shownPage()
    {
        QString page;
        const bool shownInTime = QTest::qWaitFor(
            [&] {
                if (shown("body").toString() != QLatin1String("page"))
                    return false;
                QFile file(shown("pageUrl").toUrl().toLocalFile());
                if (file.open(QIODevice::ReadOnly))
                    page = QString::fromUtf8(file.readAll());
                return !page.isEmpty();
            },
            15000);
        return shownInTime ? page : QString();
    }

private:
    QTemporaryDir m_root;
};

// A Word document of one paragraph.
QByteArray wordDocument(const QString &text)
{
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                            "<w:p><w:r><w:rPr><w:sz w:val=\"48\"/></w:rPr><w:t>"
        + text.toUtf8() + "</w:t></w:r></w:p></w:body></w:document>";
    return makePackage({
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {QStringLiteral("word/document.xml"), body},
    });
}

void addLayouts()
{
    QTest::addColumn<DeviceType>("deviceType");
    QTest::newRow("desktop") << DeviceType::Desktop;
    QTest::newRow("phone") << DeviceType::Mobile;
}

} // namespace

class TestFilePreviewFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneFileThroughEitherLayout_data() { addLayouts(); }
    // A chat's document whose storage address has expired: the service signs
    // a fresh one (the person's token never goes to the storage), the
    // layout's viewer shows it, it opens again from the cache, and its "Add
    // to Chat" closes the preview and hands it to the chat that opened it.
    // A file larger than it is listed is not previewed.
    void oneFileThroughEitherLayout()
    {
        QFETCH(DeviceType, deviceType);
        Shell shell(deviceType);
        standin::Server &standin = shell.standin();
        addPreviewDocument(standin, QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), samplePdf());
        addPreviewDocument(standin, QStringLiteral("doc-handbook"), QStringLiteral("Handbook.pdf"), samplePdf(4));
        QVERIFY(shell.atHome());
        const QString key = kPreviewWorkspace + QStringLiteral("/previews/Leave policy.pdf");
        const QString expired = standin.url(standin::ObjectStorage::signedPath(key, standin.storage().now() - 60)).toString();
        auto &chat = shell.container().get<agentview::ChatFilePreviews>();
        bool added = false;
        standin.clearRequests();
        chat.show(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), expired, QString(), [&added] { added = true; });
        QVERIFY(shell.shows(QStringLiteral("pdf")));
        QVERIFY(shell.waitFor(QStringLiteral("filePreviewPdf")));
        QCOMPARE(standin.requests("GET", QStringLiteral("/v1/documents/detail/:id")).size(), 1);
        const auto storage = standin.requests("GET", QStringLiteral("/storage/*key"));
        QCOMPARE(storage.size(), 2);
        for (const auto &sent : storage)
            QVERIFY(!sent.hasHeader("Authorization"));

        // Again: the cached copy, without a request.
        standin.clearRequests();
        chat.show(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), expired, QString(), [&added] { added = true; });
        QVERIFY(shell.shows(QStringLiteral("pdf")));
        QVERIFY(standin.requests("GET", QStringLiteral("/storage/*key")).isEmpty());
        QVERIFY(shell.shown("showAddToChat").toBool());
        QVERIFY(shell.click(shell.addToChatButton()));
        QVERIFY(shell.clock().advanceUntil([&] { return added; }, 32, 15000));
        QTRY_VERIFY(!shell.find(QStringLiteral("filePreviewPdf")));

        // Listed smaller than it is: offered as a file too large to preview.
        shell.container().get<preview::FilePreviewLauncher>().previewKnowledgeItem(
            QStringLiteral("doc-handbook"), QStringLiteral("Handbook.pdf"), QString(), QString(), true, 100);
        QVERIFY(shell.shows(QStringLiteral("unsupported")));
        QVERIFY(shell.shown("tooLarge").toBool());
        QVERIFY(shell.waitFor(shell.unsupportedView()));
    }

    void tooLargeFileSaysSoOnThePhone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("notice");
        QTest::newRow("en") << "en_US" << QStringLiteral("File Too Large to Preview");
        QTest::newRow("ko") << "ko_KR" << QStringLiteral("파일이 너무 커서 미리 볼 수 없습니다");
    }
    // A file larger than it is listed: the phone's sheet says it is too
    // large to preview, not that its type has no preview.
    void tooLargeFileSaysSoOnThePhone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, notice);
        Shell shell(DeviceType::Mobile, locale);
        addPreviewDocument(shell.standin(), QStringLiteral("doc-handbook"), QStringLiteral("Handbook.pdf"), samplePdf(4));
        QVERIFY(shell.atHome());
        shell.container().get<preview::FilePreviewLauncher>().previewKnowledgeItem(
            QStringLiteral("doc-handbook"), QStringLiteral("Handbook.pdf"), QString(), QString(), true, 100);
        QVERIFY(shell.shows(QStringLiteral("unsupported")));
        QVERIFY(shell.waitFor(QStringLiteral("previewUnsupported")));
        QQuickItem *message = shell.find(QStringLiteral("previewErrorMessage"));
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(), notice);
        QVERIFY(testing::waitUntilStill(shell.window()));
        QVERIFY(!grabScreenshot(shell.window(), QStringLiteral("file-preview-sheet-too-large-handheld-") + locale.left(2)).isEmpty());
    }

    void wordDocumentIsOnePage_data() { addLayouts(); }
    // A Word document is shown as the one page its converter writes: one
    // document shell, not one inside another.
    void wordDocumentIsOnePage()
    {
        QFETCH(DeviceType, deviceType);
        Shell shell(deviceType);
        addPreviewDocument(shell.standin(), QStringLiteral("doc-docx"), QStringLiteral("Report.docx"),
                           officeDataFile(QStringLiteral("report.docx")));
        QVERIFY(shell.atHome());
        shell.container().get<preview::FilePreviewLauncher>().showChatFile(QStringLiteral("doc-docx"),
                                                                           QStringLiteral("Report.docx"));
        const QString page = shell.shownPage();
        QVERIFY(!page.isEmpty());
        QCOMPARE(page.count(QStringLiteral("<!DOCTYPE html>")), 1);
        QCOMPARE(page.count(QStringLiteral("<html")), 1);
        QCOMPARE(page.count(QStringLiteral("</body>")), 1);
    }

    void demoClipPlays_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop, en") << DeviceType::Desktop << "en_US";
        QTest::newRow("desktop, ko") << DeviceType::Desktop << "ko_KR";
        QTest::newRow("phone, en") << DeviceType::Mobile << "en_US";
        QTest::newRow("phone, ko") << DeviceType::Mobile << "ko_KR";
    }
    // The demo's clip, played: its frames show the six colour bands with
    // the bar sweeping over them, the elapsed time follows the playback,
    // and a click on the seek bar moves both.
    void demoClipPlays()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, locale);
        const bool phone = deviceType == DeviceType::Mobile;
        Shell shell(deviceType, locale);
        addPreviewDocument(shell.standin(), QStringLiteral("doc-clip"), QStringLiteral("Launch teaser.avi"),
                           standin::demo_files::clip());
        QVERIFY(shell.atHome());
        shell.container().get<preview::FilePreviewLauncher>().showChatFile(QStringLiteral("doc-clip"),
                                                                           QStringLiteral("Launch teaser.avi"));
        const QString prefix = phone ? QStringLiteral("previewMedia") : QStringLiteral("filePreview");
        const QString play = phone ? QStringLiteral("previewVideoPlay") : QStringLiteral("filePreviewPlay");
        const QString output = phone ? QStringLiteral("previewVideoOutput") : QStringLiteral("filePreviewVideoOutput");
        QVERIFY(shell.waitFor(play));
        QTRY_COMPARE(shell.textOf(prefix + QStringLiteral("Duration")), QStringLiteral("00:06"));
        QVERIFY(testing::waitUntilStill(shell.window()));
        QCOMPARE(shell.textOf(prefix + QStringLiteral("Position")), QStringLiteral("00:00"));

        auto *sink = shell.find(output)->property("videoSink").value<QVideoSink *>();
        QVERIFY(sink);
        QVERIFY(shell.click(play));
        // Past two seconds: the time says so, and the slider stands where it
        // says. (A busy machine, or a slow answer of the file's pieces, may show
        // the time several seconds later.)
        const auto secondsShown = [&] {
            return QTime(0, 0).secsTo(QTime::fromString(shell.textOf(prefix + QStringLiteral("Position")), u"mm:ss"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(secondsShown() >= 2, 30000);
        QQuickItem *seek = shell.find(prefix + QStringLiteral("Seek"));
        QVERIFY(seek->property("value").toDouble() >= 2000);
        const QImage frame = sink->videoFrame().toImage();
        QVERIFY(!frame.isNull());
        // Each band's colour in its own sixth, above the darker bottom row
        // (the bar stands elsewhere in one of them at most).
        const QColor bands[] = {QColor(0x43, 0x38, 0xCA), QColor(0x63, 0x66, 0xF1), QColor(0x22, 0xC5, 0x5E),
                                QColor(0xF5, 0x9E, 0x0B), QColor(0xEF, 0x44, 0x44), QColor(0x0E, 0xA5, 0xE9)};
        int matching = 0;
        for (int band = 0; band < 6; ++band) {
            const QColor seen = frame.pixelColor((2 * band + 1) * frame.width() / 12, frame.height() / 3);
            const QColor wanted = bands[band];
            if (std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green())
                    + std::abs(seen.blue() - wanted.blue()) < 24)
                ++matching;
        }
        QVERIFY2(matching >= 5, qPrintable(QString::number(matching)));
        // The window's grab cannot hold the frame (the software scene graph
        // draws no video): the frame is kept beside it.
        const QString shots = qEnvironmentVariable("KESTRUM_SCREENSHOT_DIR");
        if (!shots.isEmpty() && !phone && locale == u"en_US")
            frame.scaled(frame.size() * 3).save(QDir(shots).filePath(QStringLiteral("preview-clip-frame.png")));
        QVERIFY(!grabScreenshot(shell.window(), QStringLiteral("preview-clip-%1-%2")
                                                    .arg(phone ? QStringLiteral("handheld") : QStringLiteral("desktop"),
                                                         locale.left(2)))
                     .isEmpty());

        // Paused, then a click at three quarters of the bar: 4.5 seconds.
        QVERIFY(shell.click(play));
        (void)shell.window().grabWindow();
        const QPointF at = seek->mapToScene(QPointF(seek->width() * 0.75, seek->height() / 2));
        QTest::mouseClick(&shell.window(), Qt::LeftButton, {}, at.toPoint());
        QTRY_COMPARE(shell.textOf(prefix + QStringLiteral("Position")), QStringLiteral("00:04"));
    }

    void koreanTextIsDrawn_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop Word, en") << DeviceType::Desktop << "docx" << "en_US";
        QTest::newRow("desktop Word, ko") << DeviceType::Desktop << "docx" << "ko_KR";
        QTest::newRow("phone Word, en") << DeviceType::Mobile << "docx" << "en_US";
        QTest::newRow("phone spreadsheet, ko") << DeviceType::Mobile << "xlsx" << "ko_KR";
    }
    // A page in Korean draws its letters with the app's own font on a
    // machine without a Korean font of its own: two documents of as many
    // different syllables look different (missing letters all draw as the
    // same box, or not at all).
    void koreanTextIsDrawn()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, extension);
        QFETCH(QString, locale);
        Shell shell(deviceType, locale);
        const QString words[] = {QString::fromUtf8("가나다라마"), QString::fromUtf8("회의록정리")};
        for (int i = 0; i < 2; ++i) {
            const QByteArray file = extension == u"docx"
                ? wordDocument(words[i])
                : standin::demo_files::workbook({{QString::fromUtf8("시트"), {{words[i]}}}});
            addPreviewDocument(shell.standin(), QStringLiteral("doc-ko-%1").arg(i),
                               QStringLiteral("회의 %1.").arg(i) + extension, file);
        }
        QVERIFY(shell.atHome());
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            shell.container().get<preview::FilePreviewLauncher>().showChatFile(QStringLiteral("doc-ko-%1").arg(i),
                                                                               QStringLiteral("회의 %1.").arg(i) + extension);
            pictures[i] = shell.pagePicture();
            QVERIFY(!pictures[i].isNull());
            if (i == 0) {
                const QString layout = deviceType == DeviceType::Mobile ? QStringLiteral("handheld") : QStringLiteral("desktop");
                QVERIFY(!grabScreenshot(shell.window(), QStringLiteral("preview-korean-%1-%2-%3")
                                                            .arg(extension, layout, locale.left(2)))
                             .isEmpty());
            }
            QTest::keyClick(&shell.window(), Qt::Key_Escape);
            QTRY_VERIFY(!shell.find(QStringLiteral("filePreviewPageBrowser")));
        }
        QVERIFY(pictures[0] != pictures[1]);
    }
};

KESTRUM_REGISTER_TEST(TestFilePreviewFaces)
#include "tst_file_preview_faces.moc"
