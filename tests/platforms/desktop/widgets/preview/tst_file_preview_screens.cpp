// The preview dialog on screen: opened from the drive's entry point through
// the real shell, and from a cited source in the drawer, it shows a PDF, a
// sheet with merged cells and tabs, a deck and a code file, and the other
// viewers and status views; each looked at in English and Korean.

#include "app/theme/app_colors.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/office_package.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_standard_dirs.h"
#include "os/preference_store.h"
#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "preview_fixtures.h"
#include "routes/demo_files.h"
#include "widgets/sources/source_list_state.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSGRendererInterface>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTime>

#include <cstring>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

QQuickItem *shown(QQuickWindow &window, const QString &name)
{
    for (QQuickItem *item : itemsNamed(window.contentItem(), name)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

void click(QQuickWindow &window, QQuickItem *item)
{
    QVERIFY(clickItem(window, item));
}

// The visible item called `name` whose `property` is `value`.
QQuickItem *shownWith(QQuickWindow &window, const QString &name, const char *property, const QString &value)
{
    for (QQuickItem *item : itemsNamed(window.contentItem(), name)) {
        if (item->isVisible() && item->property(property).toString() == value)
            return item;
    }
    return nullptr;
}

// What the desktop preview shows, for a failure's message.
QString previewBody(QQuickItem *item)
{
    if (const auto *state = item->findChild<QObject *>(QStringLiteral("filePreviewState"), Qt::FindDirectChildrenOnly))
        return state->property("state").value<preview::FilePreviewUIModel>().body;
    for (QQuickItem *child : item->childItems()) {
        if (QString body = previewBody(child); !body.isEmpty())
            return body;
    }
    return {};
}

// How many rows of `item`'s pixels (`pixels`, in the window's own) the
// window draws otherwise than the item draws on its own; -1 when it cannot
// be drawn on its own.
int rowsDrawnOtherwise(QQuickWindow &window, QQuickItem *item, const QRect &pixels)
{
    const QSharedPointer<QQuickItemGrabResult> alone = item->grabToImage(pixels.size());
    if (!alone)
        return -1;
    QSignalSpy ready(alone.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(10000))
        return -1;
    const QImage own = alone->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = window.grabWindow().copy(pixels).convertToFormat(QImage::Format_RGB32);
    if (own.size() != shown.size())
        return -1;
    int rows = 0;
    for (int y = 0; y < own.height(); ++y)
        rows += std::memcmp(own.constScanLine(y), shown.constScanLine(y), size_t(own.width()) * 4) != 0;
    return rows;
}

// What loops while a preview is shown: the loading shimmer.
const QStringList kLooping{QStringLiteral("filePreviewShimmer")};

const QByteArray kDrawerQml = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: Theme.colors.gray50
    property alias drawer: drawer
    DesktopSourceListDrawer { id: drawer; addsToChat: true }
}
)";

// The drive from the sidebar, then its demo folder "Team library" opened by
// a double click on its row once the drive has come in.
bool openTeamLibrary(SignedInApp &app)
{
    if (!QTest::qWaitFor([&] { return shown(app.window(), QStringLiteral("sidebarItem_drive")) && app.app().navigatorSettled(); }, 10000))
        return false;
    click(app.window(), shown(app.window(), QStringLiteral("sidebarItem_drive")));
    const QString folder = QStringLiteral("Team library");
    if (!QTest::qWaitFor([&] {
            return shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", folder)
                && shown(app.window(), QStringLiteral("desktopShellContent"))
                && !shown(app.window(), QStringLiteral("desktopShellContent"))->property("busy").toBool();
        }, 10000))
        return false;
    (void)app.window().grabWindow();
    QTest::mouseDClick(&app.window(), Qt::LeftButton, {},
                       centreOf(shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", folder)));
    return true;
}

} // namespace

class TestFilePreviewScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromTheDrive_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }

    // The drive's entry point opens each kind in the shell's dialog.
    void fromTheDrive()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        QTemporaryDir root;
        SignedInApp app({.locale = locale});
        app.app().platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        addPreviewDocuments(app.standin());
        QVERIFY(QTest::qWaitFor([&] { return shown(app.window(), QStringLiteral("sidebarItem_drive")) && app.app().navigatorSettled(); }, 10000));

        struct Case {
            const char *id;
            const char *name;
            const char *viewer;
            const char *shot;
        };
        const Case cases[] = {
            {"doc-pdf", "Leave policy.pdf", "filePreviewPdf", "pdf"},
            {"doc-sheet", "Budget.xlsx", "sheetWorkbookView", "sheet"},
            {"doc-deck", "Quarterly review.pptx", "pptxDeckView", "deck"},
            {"doc-code", "total.cpp", "filePreviewText", "code"},
            {"doc-outline", "talk.pptx", "slideOutline", "outline"},
            {"doc-md", "notes.markdown", "filePreviewMarkdown", "markdown"},
            {"doc-exe", "setup.exe", "filePreviewUnsupported", "unsupported"},
            {"doc-mp3", "interview.mp3", "filePreviewAudio", "audio"},
            {"doc-mp4", "demo.mp4", "filePreviewVideo", "video"},
        };
        auto &launcher = app.container().get<preview::FilePreviewLauncher>();
        for (const Case &c : cases) {
            launcher.previewKnowledgeItem(QString::fromUtf8(c.id), QString::fromUtf8(c.name));
            QTRY_VERIFY2_WITH_TIMEOUT(shown(app.window(), QString::fromUtf8(c.viewer)), c.name, 10000);
            QCOMPARE(shown(app.window(), QStringLiteral("filePreviewTitle"))->property("text").toString(),
                     QString::fromUtf8(c.name));
            if (QByteArray(c.shot) == "sheet") {
                // The merged title spans B2:C3; the second tab shows its own sheet.
                auto *grid = qobject_cast<preview::SheetGridItem *>(shown(app.window(), QStringLiteral("sheetGrid")));
                QVERIFY(grid);
                const QRectF merged = grid->cellBox(1, 1);
                QCOMPARE(grid->textAt(merged.right() - 3, merged.bottom() - 3), QStringLiteral("Quarterly budget"));
                QVERIFY(shown(app.window(), QStringLiteral("sheetTab_1")));
            }
            QVERIFY(waitUntilStill(app.window(), kLooping));
            QVERIFY(!grabScreenshot(app.window(), QStringLiteral("file-preview-%1-%2").arg(QString::fromUtf8(c.shot), lang)).isEmpty());
            if (QByteArray(c.shot) == "sheet") {
                click(app.window(), shown(app.window(), QStringLiteral("sheetTab_1")));
                auto *grid = qobject_cast<preview::SheetGridItem *>(shown(app.window(), QStringLiteral("sheetGrid")));
                QTRY_COMPARE(grid->workbook()->selected(), 1);
                QCOMPARE(grid->textAt(48 + 5, 24 + 5), QStringLiteral("Figures are in euros."));
            }
            if (QByteArray(c.shot) == "audio" || QByteArray(c.shot) == "video") {
                // Playback itself cannot run here; the controls are in place.
                QVERIFY(shown(app.window(), QStringLiteral("filePreviewPlay")));
                QVERIFY(shown(app.window(), QStringLiteral("filePreviewSeek")));
            }
            click(app.window(), shown(app.window(), QStringLiteral("filePreviewClose")));
            QTRY_VERIFY(!shown(app.window(), QStringLiteral("filePreviewTitle")));
        }

        // A Word document as a page in the locked web view.
        addPreviewDocument(app.standin(), QStringLiteral("doc-docx"), QStringLiteral("Report.docx"),
                           officeDataFile(QStringLiteral("report.docx")));
        launcher.previewKnowledgeItem(QStringLiteral("doc-docx"), QStringLiteral("Report.docx"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(app.window(), QStringLiteral("filePreviewPageBrowser")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(app.window(), QStringLiteral("filePreviewPageCover")), 20000);
        QVERIFY(waitUntilStill(app.window(), kLooping, 10000));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("file-preview-docx-") + lang).isEmpty());
        click(app.window(), shown(app.window(), QStringLiteral("filePreviewClose")));
        QTRY_VERIFY(!shown(app.window(), QStringLiteral("filePreviewTitle")));

        // An exported deck with ready slide images pages through them.
        QStringList slides;
        for (int i = 1; i <= 3; ++i) {
            QImage picture(640, 360, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(40 * i, 120, 230));
            QPainter painter(&picture);
            QFont font = painter.font();
            font.setPixelSize(48);
            painter.setFont(font);
            painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Slide %1").arg(i));
            painter.end();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            const QString key = kPreviewWorkspace + QStringLiteral("/exports/slide-%1.png").arg(i);
            app.standin().storage().store(key, png, "image/png");
            slides << app.standin().url(QStringLiteral("/storage/") + key).toString();
        }
        const QString deckKey = kPreviewWorkspace + QStringLiteral("/previews/Quarterly review.pptx");
        launcher.showFile(QStringLiteral("Exported review.pptx"), app.standin().url(QStringLiteral("/storage/") + deckKey).toString(), slides);
        QTRY_VERIFY_WITH_TIMEOUT(shown(app.window(), QStringLiteral("slidePager")), 10000);
        QCOMPARE(shown(app.window(), QStringLiteral("slidePagerCounter"))->property("text").toString(), QStringLiteral("1 / 3"));
        // The preview opens with a transition: the button is pressed where it
        // comes to rest.
        QVERIFY(waitUntilStill(app.window(), kLooping));
        click(app.window(), shown(app.window(), QStringLiteral("slidePagerNext")));
        QTRY_COMPARE(shown(app.window(), QStringLiteral("slidePagerCounter"))->property("text").toString(), QStringLiteral("2 / 3"));
        QVERIFY(waitUntilStill(app.window(), kLooping));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("file-preview-slides-") + lang).isEmpty());
        click(app.window(), shown(app.window(), QStringLiteral("filePreviewClose")));
        QTRY_VERIFY(!shown(app.window(), QStringLiteral("filePreviewTitle")));

        // A download that fails shows the error with "Try again" (a file not
        // opened before: an opened one comes from the cache).
        app.standin().faults().failWith("GET", QStringLiteral("/storage/*key"), 500);
        launcher.previewKnowledgeItem(QStringLiteral("doc-csv"), QStringLiteral("people.csv"));
        QTRY_VERIFY2_WITH_TIMEOUT(shown(app.window(), QStringLiteral("filePreviewRetry")),
                                  qPrintable(QStringLiteral("the preview shows ") + previewBody(app.window().contentItem())), 15000);
        QVERIFY(waitUntilStill(app.window(), kLooping));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("file-preview-error-") + lang).isEmpty());
        click(app.window(), shown(app.window(), QStringLiteral("filePreviewRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(app.window(), QStringLiteral("sheetWorkbookView")), 15000);
        click(app.window(), shown(app.window(), QStringLiteral("filePreviewClose")));
        QTRY_VERIFY(!shown(app.window(), QStringLiteral("filePreviewTitle")));

        // A file larger than its preview shows is offered for download.
        app.standin().route("GET", QStringLiteral("/files/long-notes.md"), [](const standin::Request &) {
            return standin::Response::raw(QByteArray("# Notes\n").repeated(400000), "text/markdown");
        });
        launcher.showFile(QStringLiteral("Long notes.md"), app.standin().url(QStringLiteral("/files/long-notes.md")).toString(), {});
        QTRY_VERIFY(shown(app.window(), QStringLiteral("filePreviewDownload")));
        QVERIFY(waitUntilStill(app.window(), kLooping));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("file-preview-too-large-") + lang).isEmpty());
    }

    // Raw HTML in a markdown file shows as its text, as on the phone: what
    // follows a <script>, an <iframe> or a <meta> is not hidden.
    void markdownShowsRawHtmlAsText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void markdownShowsRawHtmlAsText()
    {
        QFETCH(QString, locale);
        QTemporaryDir root;
        SignedInApp app({.locale = locale});
        app.app().platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        app.standin().route("GET", QStringLiteral("/files/raw.md"), [](const standin::Request &) {
            return standin::Response::raw("# Raw notes\n\nBefore the script.\n\n<script>alert(1)</script>\n\n"
                                          "After the script, <meta http-equiv=\"refresh\" content=\"0\"> and on.\n\n"
                                          "<iframe src=\"https://example.com\"></iframe>\n\nThe **last** line.",
                                          "text/markdown");
        });
        QVERIFY(QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000));
        auto &launcher = app.container().get<preview::FilePreviewLauncher>();
        launcher.showFile(QStringLiteral("raw.md"), app.standin().url(QStringLiteral("/files/raw.md")).toString(), {});
        QQuickItem *text = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(text = shown(app.window(), QStringLiteral("filePreviewMarkdownText")), 10000);
        const QString plain = text->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toPlainText();
        for (const char *words : {"Raw notes", "Before the script.", "<script>alert(1)</script>", "After the script,",
                                  "<meta http-equiv=\"refresh\" content=\"0\">", "<iframe", "The last line."})
            QVERIFY2(plain.contains(QString::fromUtf8(words)), words);
        QVERIFY(waitUntilStill(app.window(), kLooping));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("file-preview-markdown-raw-html-") + locale.left(2)).isEmpty());
    }

    // The demo's files, as a newcomer opens them: the drive from the
    // sidebar, a double click on the folder "Team library", then on a file;
    // each opens in its viewer with its contents.
    void demoFilesFromTheDrive_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void demoFilesFromTheDrive()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        QTemporaryDir root;
        SignedInApp app({.locale = locale});
        app.app().platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        standin::demo_files::addDemoFiles(app.standin());
        QVERIFY(openTeamLibrary(app));

        // The same file from the keyboard: the arrows reach its row, Return
        // opens it, Escape closes the dialog again.
        const QString legacy = QStringLiteral("Minutes 2019.doc");
        QTRY_VERIFY_WITH_TIMEOUT(shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", legacy), 10000);
        QQuickItem *legacyRow = shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", legacy);
        const int legacyIndex = legacyRow->property("index").toInt();
        auto *content = shown(app.window(), QStringLiteral("desktopKnowledgeContent"));
        QVERIFY(content);
        QTRY_VERIFY(content->hasActiveFocus());
        for (int step = 0; step <= legacyIndex && legacyRow->property("focusedIndex").toInt() != legacyIndex; ++step)
            QTest::keyClick(&app.window(), Qt::Key_Down);
        QCOMPARE(legacyRow->property("focusedIndex").toInt(), legacyIndex);
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown(app.window(), QStringLiteral("filePreviewUnsupported")), 10000);
        QCOMPARE(shown(app.window(), QStringLiteral("filePreviewTitle"))->property("text").toString(), legacy);
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!shown(app.window(), QStringLiteral("filePreviewTitle")));
        // The keyboard is back on the list: the row above takes it.
        QTRY_VERIFY(content->hasActiveFocus());
        QTest::keyClick(&app.window(), Qt::Key_Up);
        QCOMPARE(legacyRow->property("focusedIndex").toInt(), legacyIndex - 1);

        struct Case {
            const char *name;
            const char *viewer;
            const char *shot;
        };
        const Case cases[] = {
            {"2026 예산안.xlsx", "sheetWorkbookView", "sheet"},
            {"Product launch deck.pptx", "pptxDeckView", "deck"},
            {"Security handbook.pdf", "filePreviewPdf", "pdf"},
            {"Office floor plan.png", "filePreviewImage", "image"},
            {"Welcome chime.wav", "filePreviewAudio", "audio"},
            {"Launch teaser.avi", "filePreviewVideo", "video"},
            {"budget_check.py", "filePreviewText", "code"},
            {"Onboarding guide.md", "filePreviewMarkdown", "markdown"},
            {"팀 연락처.csv", "sheetWorkbookView", "csv"},
            // The old binary Word format: offered for download, never a failed page.
            {"Minutes 2019.doc", "filePreviewUnsupported", "legacy-word"},
        };
        for (const Case &c : cases) {
            const QString name = QString::fromUtf8(c.name);
            QTRY_VERIFY2_WITH_TIMEOUT(shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", name), c.name, 10000);
            QQuickItem *row = shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", name);
            (void)app.window().grabWindow();
            QTest::mouseDClick(&app.window(), Qt::LeftButton, {}, centreOf(row));
            QTRY_VERIFY2_WITH_TIMEOUT(shown(app.window(), QString::fromUtf8(c.viewer)), c.name, 10000);
            QCOMPARE(shown(app.window(), QStringLiteral("filePreviewTitle"))->property("text").toString(), name);
            QVERIFY(!shown(app.window(), QStringLiteral("filePreviewError")));
            if (QByteArray(c.shot) == "sheet") {
                auto *grid = qobject_cast<preview::SheetGridItem *>(shown(app.window(), QStringLiteral("sheetGrid")));
                QVERIFY(grid);
                QCOMPARE(grid->workbook()->sheetNames(), QStringList({QStringLiteral("예산"), QStringLiteral("Notes")}));
            }
            if (QByteArray(c.shot) == "csv") {
                // A CSV keeps no widths: each column is as wide as its longest
                // text, so no address or role is cut.
                auto *grid = qobject_cast<preview::SheetGridItem *>(shown(app.window(), QStringLiteral("sheetGrid")));
                QVERIFY(grid);
                QFont font = QGuiApplication::font();
                font.setPixelSize(12);
                for (const auto &[text, col] : {std::pair{QStringLiteral("alex.morgan@studio-haneul.example"), 3},
                                                std::pair{QStringLiteral("Backend engineer"), 2}}) {
                    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
                    QVERIFY2(grid->cellBox(1, col).width() >= advance + 8,
                             qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(grid->cellBox(1, col).width()).arg(advance + 8)));
                }
                // Columns without long texts keep the usual width.
                QCOMPARE(grid->cellBox(1, 4).width(), preview::SheetGeometry::kDefaultColumnWidth);
            }
            if (QByteArray(c.shot) == "markdown") {
                // Blocks stand apart, and the code block lies on its grey panel.
                auto *text = shown(app.window(), QStringLiteral("filePreviewMarkdownText"));
                QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
                qreal spaced = 0;
                bool panel = false;
                for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                    spaced = std::max(spaced, block.blockFormat().bottomMargin());
                    if (QTextTable *table = QTextCursor(block).currentTable())
                        panel = panel || table->cellAt(0, 0).format().background().color() == AppColors::gray100()
                            || table->format().background().color() == AppColors::gray100();
                }
                QVERIFY(spaced >= 12);
                QVERIFY(panel);
            }
            // This machine has no sound device: the chime says so and its
            // play button does nothing; the clip (the chime is its sound)
            // plays silent.
            if (QByteArray(c.shot) == "audio") {
                QQuickItem *notice = shown(app.window(), QStringLiteral("filePreviewNoSound"));
                QVERIFY(notice);
                QCOMPARE(notice->property("text").toString(), S::current().no_sound_device());
            }
            QVERIFY(waitUntilStill(app.window(), kLooping));
            QVERIFY(!grabScreenshot(app.window(), QStringLiteral("demo-drive-%1-desktop-%2").arg(QString::fromUtf8(c.shot), lang)).isEmpty());
            if (QByteArray(c.shot) == "audio") {
                QQuickItem *play = shown(app.window(), QStringLiteral("filePreviewPlay"));
                QVERIFY(!play->isEnabled());
                QTest::mouseClick(&app.window(), Qt::LeftButton, {}, centreOf(play));
                QVERIFY(!shown(app.window(), QStringLiteral("filePreviewAudio"))->property("playing").toBool());
            }
            if (QByteArray(c.shot) == "video") {
                const auto seconds = [&] {
                    return QTime(0, 0).secsTo(QTime::fromString(
                        shown(app.window(), QStringLiteral("filePreviewPosition"))->property("text").toString(), u"mm:ss"));
                };
                click(app.window(), shown(app.window(), QStringLiteral("filePreviewPlay")));
                QTRY_VERIFY_WITH_TIMEOUT(seconds() >= 2, 20000);
            }
            if (QByteArray(c.shot) == "legacy-word") {
                QVERIFY(!shown(app.window(), QStringLiteral("filePreviewPage")));
                click(app.window(), shown(app.window(), QStringLiteral("filePreviewDownload")));
                QTRY_VERIFY(QFileInfo::exists(root.path() + QStringLiteral("/downloads/") + name));
            }
            click(app.window(), shown(app.window(), QStringLiteral("filePreviewClose")));
            QTRY_VERIFY(!shown(app.window(), QStringLiteral("filePreviewTitle")));
        }

        app.container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }

    // A Word page lies on whole pixels of the window in windows whose free
    // space around the dialog is odd: drawn by OpenGL, the web view's page is
    // a texture of whole pixels, which a half-pixel offset resamples, so that
    // some rows of its letters doubled and others went (the bottoms of g and
    // y, the tops of T). The tests also run this on OpenGL (the .opengl
    // entries), as a person's machine draws it: there the window must show
    // the page as the view draws it.
    void aWordPageLiesOnWholePixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("locale");
        QTest::newRow("1366x768 en") << QSize(1366, 768) << "en_US";
        QTest::newRow("1365x769 ko") << QSize(1365, 769) << "ko_KR";
    }
    void aWordPageLiesOnWholePixels()
    {
        QFETCH(QSize, size);
        QFETCH(QString, locale);
        QTemporaryDir root;
        SignedInApp app({.size = size, .locale = locale});
        app.app().platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        standin::demo_files::addDemoFiles(app.standin());
        QVERIFY(openTeamLibrary(app));
        const QString name = QStringLiteral("Leave policy 2026.docx");
        QTRY_VERIFY_WITH_TIMEOUT(shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", name), 10000);
        (void)app.window().grabWindow();
        QTest::mouseDClick(&app.window(), Qt::LeftButton, {},
                           centreOf(shownWith(app.window(), QStringLiteral("desktopKnowledgeFileRow"), "name", name)));
        QTRY_VERIFY_WITH_TIMEOUT(shown(app.window(), QStringLiteral("filePreviewPageBrowser")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(app.window(), QStringLiteral("filePreviewPageCover")), 20000);
        QVERIFY(waitUntilStill(app.window(), kLooping, 10000));

        // In the window's own pixels (a denser screen's too, QT_SCALE_FACTOR).
        QQuickItem *page = shown(app.window(), QStringLiteral("filePreviewPageBrowser"));
        const qreal ratio = app.window().effectiveDevicePixelRatio();
        const QRectF drawn = page->mapRectToScene(QRectF(QPointF(0, 0), page->size()));
        const QRectF pixels(drawn.topLeft() * ratio, drawn.size() * ratio);
        // Drawn with OpenGL, the window shows the page row for row as the
        // view draws it on its own (the software renderer scales an item's
        // own picture otherwise on a denser screen: no measure there).
        const bool openGL = app.window().rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
        if (openGL) {
            const int rows = rowsDrawnOtherwise(app.window(), page, pixels.toRect());
            QVERIFY2(rows == 0, qPrintable(QStringLiteral("%1 of the page's %2 rows of pixels are drawn otherwise in the window")
                                               .arg(rows).arg(pixels.toRect().height())));
        }
        const auto whole = [](qreal v) { return qAbs(v - qRound(v)) < 0.01; };
        QVERIFY2(whole(pixels.x()) && whole(pixels.y()) && whole(pixels.width()) && whole(pixels.height())
                     && !pixels.isEmpty(),
                 qPrintable(QStringLiteral("the page lies at %1, %2 (%3 x %4) in pixels")
                                .arg(pixels.x()).arg(pixels.y()).arg(pixels.width()).arg(pixels.height())));
        QString shot = QStringLiteral("file-preview-word-%1-%2")
                           .arg(QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0), locale.left(2));
        if (openGL)
            shot += QStringLiteral("-opengl");
        if (ratio != 1)
            shot += QStringLiteral("-x") + QString::number(ratio);
        QVERIFY(!grabScreenshot(app.window(), shot).isEmpty());
    }

    // A cited source in the drawer opens the same dialog, which can add it
    // to the chat.
    void fromACitation_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("viewer");
        QTest::newRow("pdf") << "doc-pdf" << "Leave policy.pdf" << "filePreviewPdf";
        QTest::newRow("sheet") << "doc-sheet" << "Budget.xlsx" << "sheetWorkbookView";
        QTest::newRow("deck") << "doc-deck" << "Quarterly review.pptx" << "pptxDeckView";
        QTest::newRow("code") << "doc-code" << "total.cpp" << "filePreviewText";
    }
    void fromACitation()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, viewer);
        QTemporaryDir root;
        ApiTestEnv env;
        env.platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        env.platform().add(std::make_unique<platform::PreferenceStore>(root.path() + QStringLiteral("/prefs.ini")));
        addPreviewDocuments(env.standin());
        Scene window(env, {.deviceType = DeviceType::Desktop});
        QQuickItem *item = window.load(kDrawerQml);
        QVERIFY2(item, qPrintable(window.errors()));
        QObject *drawer = item->property("drawer").value<QObject *>();
        const QVariantList sources{QVariantMap{{QStringLiteral("doc_id"), id},
                                               {QStringLiteral("file_name"), name},
                                               {QStringLiteral("source_type"), QStringLiteral("upload")}}};
        QVERIFY(QMetaObject::invokeMethod(drawer, "show", Q_ARG(QVariant, sources), Q_ARG(QVariant, id),
                                          Q_ARG(QVariant, QString())));
        auto *list = drawer->property("listState").value<sources::SourceListState *>();
        QTRY_VERIFY(!list->state().isLoading);
        QTRY_VERIFY(window.findShown(QStringLiteral("desktopSourceCard")));
        QVERIFY(waitUntilStill(window.window()));
        QQuickItem *card = window.findShown(QStringLiteral("desktopSourceCard"));
        click(window.window(), itemsNamed(card, QStringLiteral("sourceFileBox")).value(0));
        QTRY_VERIFY_WITH_TIMEOUT(window.findShown(viewer), 10000);
        QVERIFY(window.findShown(QStringLiteral("filePreviewAddToChat")));
        QVERIFY(waitUntilStill(window.window(), kLooping));
        QVERIFY(!grabScreenshot(window.window(), QStringLiteral("file-preview-citation-") + QTest::currentDataTag()).isEmpty());
        QSignalSpy added(list, &sources::SourceListState::addToChatRequested);
        click(window.window(), window.findShown(QStringLiteral("filePreviewAddToChat")));
        QTRY_COMPARE(added.size(), 1);
        QCOMPARE(added.constFirst().constFirst().toMap().value(QStringLiteral("doc_id")).toString(), id);
    }
};

KESTRUM_REGISTER_TEST(TestFilePreviewScreens)
#include "tst_file_preview_screens.moc"
