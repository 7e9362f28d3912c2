// The canvas pane's saving over real HTTP against the stand-in, on the fake
// clock: an untouched canvas never saves, a burst of typing saves once two
// seconds after the last keystroke, edits are saved before another canvas
// shows or the pane goes, an edit made during a save is saved after it, a
// failed save says so and is tried again, a viewer never saves. Beside
// them: the file names of downloads, saving a download, and what the
// header shows at each width.

#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/flood_proxy.h"
#include "harness/recording_listener.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "pages/canvas/canvas_download.h"
#include "pages/canvas/canvas_page_provider.h"
#include "generated/l10n.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_header_layout.h"
#include "widgets/commons/toast_helper.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kSave = QStringLiteral("/v2/canvas/save");

// The result points into the list being walked and is not a copy, so read it at once and do not
// keep it across further requests. It is null when no canvas has the id.
const Json *canvasIn(standin::Server &standin, const std::string &externalId)
{
    for (const Json &canvas : standin.data()[QStringLiteral("canvas")]["canvases"]) {
        if (canvas.value("externalCanvasId", "") == externalId)
            return &canvas;
    }
    return nullptr;
}

// An unknown id and a canvas without content both read as an empty string, so a positive
// contains() check simply fails for either.
QString storedText(standin::Server &standin, const std::string &externalId)
{
    const Json *canvas = canvasIn(standin, externalId);
    return canvas ? QString::fromStdString(canvas->value("content", "")) : QString();
}

// A pane over the fake clock with an editor of its own, as the view has.
class Pane {
public:
    // No QML engine creates the provider here, so its start-up is done by hand: the editor is
    // handed over first, then componentComplete() is called as the engine would after setting the
    // properties.
    Pane()
        : env(ApiTestEnv::Options{.fakeClock = true})
        , content(env.container())
    {
        content.setEditor(&editor);
        content.componentComplete();
    }
    // Waits in two steps, because the provider showing its canvas view and the editor being ready
    // are separate conditions. Typing before the second one would reach an editor that is not
    // ready. The 5000 of the second wait is real milliseconds, not the fake clock's.
    bool open(const QString &id)
    {
        content.setCanvasId(id);
        return env.settle([this] { return content.view() == DesktopCanvasContentProvider::Canvas; })
            && QTest::qWaitFor([this] { return editor.ready(); }, 5000);
    }
    // Goes through the controller rather than through key events, so the tests need neither a
    // window nor focus to make an edit.
    void type(const QString &text) { editor.insertFromAIChat(text); }
    int saves() { return env.count("POST", kSave); }
    ToastHelper &toasts() { return env.container().get<ToastHelper>(); }
    // Looks through the whole list, since other toasts may stand beside the expected one. The text
    // has to match exactly.
    bool toasted(const QString &message)
    {
        for (int row = 0; row < toasts().count(); ++row) {
            if (toasts().messageAt(row) == message)
                return true;
        }
        return false;
    }

    // The order of these three members matters. The provider is built from env's container and is
    // given the editor's address, and members are destroyed in reverse order, so content goes
    // first while the other two still exist.
    ApiTestEnv env;
    desktop::CanvasEditorController editor;
    DesktopCanvasContentProvider content;
};

} // namespace

// The class has no fields. Slots that need a service build their own Pane or ApiTestEnv, so a save
// counted in one test is not seen in another. Qt Test pairs a slot with the one of the same name
// ending in _data and runs it once per row.
class TestDesktopCanvasContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void untouchedCanvasNeverSaves()
    {
        Pane pane;
        QVERIFY(pane.open(QStringLiteral("ext-cv-201")));
        // Five times the two-second delay: if loading the canvas were taken for an edit, its save
        // would fall due well within this.
        pane.env.clock().advance(10000);
        // What the timers set off may still be queued on the event loop. Reading the count without
        // running it could miss a save that had just begun.
        drainEvents();
        QCOMPARE(pane.saves(), 0);
        QVERIFY(!pane.content.isSaving());
    }

    void burstOfTypingSavesOnce()
    {
        Pane pane;
        QVERIFY(pane.open(QStringLiteral("ext-cv-202")));
        // Ten seconds of typing, never two seconds apart.
        for (int i = 0; i < 10; ++i) {
            // The words are numbered so that finding word9 in the stored text proves the last
            // keystroke was saved, not just some earlier state.
            pane.type(QStringLiteral("word%1 ").arg(i));
            // One second is half the delay, so the next keystroke comes before the save is due and
            // has to start the wait afresh. The last word is typed at 9000 and the loop ends at
            // 10000.
            pane.env.clock().advance(1000);
            drainEvents();
        }
        QCOMPARE(pane.saves(), 0);
        // Brings the clock to 10999, which is 1999 after the last keystroke and one millisecond
        // before the save is due.
        pane.env.clock().advance(999);
        drainEvents();
        QCOMPARE(pane.saves(), 0);
        // Waits for the end of the save as well as for its request, because the count alone says
        // nothing about the answer having been handled.
        QVERIFY(pane.env.settle([&] { return pane.saves() == 1 && !pane.content.isSaving(); }));
        // Long enough for two more delays, so a timer left running after the save would show up as
        // a second request.
        pane.env.clock().advance(5000);
        drainEvents();
        QCOMPARE(pane.saves(), 1);
        QVERIFY(storedText(pane.env.standin(), "ext-cv-202").contains(QStringLiteral("word9")));
        QVERIFY(!pane.content.saveFailed());
    }

    // Choosing another canvas within the delay saves the first one first,
    // into the first one, and nothing of it reaches the second.
    void switchingWithinTheDelaySavesTheOldCanvas()
    {
        Pane pane;
        QVERIFY(pane.open(QStringLiteral("ext-cv-202")));
        pane.type(QStringLiteral("kept before switching"));
        // A quarter of the delay, so the first canvas still has an unsaved edit when the next one
        // is opened.
        pane.env.clock().advance(500);
        QVERIFY(pane.open(QStringLiteral("ext-cv-201")));
        QVERIFY(pane.env.settle([&] { return pane.saves() == 1; }));
        QTRY_VERIFY(storedText(pane.env.standin(), "ext-cv-202").contains(QStringLiteral("kept before switching")));
        // Checks the other half of the switch: text saved late under the new id would end up here.
        QVERIFY(!storedText(pane.env.standin(), "ext-cv-201").contains(QStringLiteral("kept before switching")));
        // Passes the moment at which the first canvas's own delay would have ended. The save made
        // by switching has to replace that one, not add to it.
        pane.env.clock().advance(5000);
        drainEvents();
        QCOMPARE(pane.saves(), 1);
    }

    // The pane going away (leaving the screen) sends what waits.
    void leavingWithinTheDelaySaves()
    {
        auto pane = std::make_unique<Pane>();
        QVERIFY(pane->open(QStringLiteral("ext-cv-202")));
        pane->type(QStringLiteral("kept when leaving"));
        // The test does not move the clock after typing, so it is this call and not the end of the
        // delay that has to send the text.
        pane->content.saveNow();
        QTRY_VERIFY(storedText(pane->env.standin(), "ext-cv-202").contains(QStringLiteral("kept when leaving")));
    }

    // Closing the window waits for the edits to be saved, then closes.
    void closingTheWindowSavesFirst()
    {
        Pane pane;
        QVERIFY(pane.open(QStringLiteral("ext-cv-202")));
        pane.type(QStringLiteral("kept when closing"));
        // The spy is in place before holdClose(), so the signal is counted even if it comes during
        // that call.
        QSignalSpy ready(&pane.content, &DesktopCanvasContentProvider::readyToClose);
        // True means that the window has to stay open for now. readyToClose is the provider's word
        // that it may be closed.
        QVERIFY(pane.content.holdClose());
        QTRY_COMPARE(ready.size(), 1);
        // Checked without waiting: when readyToClose has been emitted, the text must already be
        // stored, or closing at that point would lose it.
        QVERIFY(storedText(pane.env.standin(), "ext-cv-202").contains(QStringLiteral("kept when closing")));
        // The second close goes through.
        QVERIFY(!pane.content.holdClose());
        // Nothing waiting: the window closes at once.
        Pane idle;
        QVERIFY(idle.open(QStringLiteral("ext-cv-201")));
        // False without any save to wait for. If an idle pane answered true, the window would be
        // held for no reason.
        QVERIFY(!idle.content.holdClose());
    }

    void editDuringASaveIsSavedAfterIt()
    {
        Pane pane;
        QVERIFY(pane.open(QStringLiteral("ext-cv-202")));
        // Holds back the answer to the save, which leaves time to type while that save is still
        // running.
        pane.env.standin().faults().delay("POST", kSave, 400);
        pane.type(QStringLiteral("first "));
        pane.env.clock().advance(2000);
        // The second edit is made once the first save is known to be under way. Typed any earlier,
        // both words could go out in one request and the test would prove nothing.
        QTRY_VERIFY(pane.content.isSaving());
        pane.type(QStringLiteral("second"));
        // Two requests are expected: the one that was running when the second word came, and one
        // more for that word.
        QVERIFY(pane.env.settle([&] { return pane.saves() == 2 && !pane.content.isSaving(); }));
        QVERIFY(storedText(pane.env.standin(), "ext-cv-202").contains(QStringLiteral("second")));
        // The second save covers all the text, so no third one may follow when further delays run
        // out.
        pane.env.clock().advance(5000);
        drainEvents();
        QCOMPARE(pane.saves(), 2);
    }

    void failedSaveIsToldAndTriedAgain()
    {
        Pane pane;
        QVERIFY(pane.open(QStringLiteral("ext-cv-202")));
        // Nothing in this test takes the failure back, so the later success relies on it not
        // applying to the retry.
        pane.env.standin().faults().failWith("POST", kSave, 500);
        pane.type(QStringLiteral("survives a failure"));
        QVERIFY(pane.env.settle([&] { return pane.content.saveFailed(); }));
        // Compares with the English wording, so this test depends on the texts being shown in
        // English.
        QVERIFY(pane.toasted(QStringLiteral("Failed to save changes")));
        QVERIFY(!pane.content.isSaving());
        // Tried again after the delay, without another edit.
        QVERIFY(pane.env.settle([&] { return !pane.content.saveFailed() && !pane.content.isSaving(); }));
        // The text comes from the single edit above. The retry must send what the editor holds
        // although nothing was typed since the failure.
        QVERIFY(storedText(pane.env.standin(), "ext-cv-202").contains(QStringLiteral("survives a failure")));
    }

    void viewerNeverSaves()
    {
        Pane pane;
        models::UserResponse minji;
        minji.id = kMinjiId;
        // The user is changed before the canvas is opened, so that the canvas is loaded for this
        // user and comes up as view only.
        pane.env.auth().saveUserInfo(minji);
        QVERIFY(pane.open(QStringLiteral("ext-cv-205")));
        QVERIFY(pane.content.isViewOnly());
        // Reports an edit straight to the provider. This tests the provider's own refusal,
        // whatever the editor does with input from a viewer.
        pane.content.edited();
        pane.env.clock().advance(5000);
        drainEvents();
        QCOMPARE(pane.saves(), 0);
    }

    // Blanks around the title are ignored and a title of blanks alone counts as a placeholder, but
    // case matters: "untitled" is taken as a title someone chose.
    void placeholderTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("untitled canvas") << "Untitled Canvas" << true;
        QTest::newRow("untitled with blanks") << "  Untitled  " << true;
        QTest::newRow("blank") << "   " << true;
        QTest::newRow("lower case") << "untitled" << false;
        QTest::newRow("a title") << "Plan" << false;
    }
    void placeholderTitles()
    {
        QFETCH(QString, title);
        QFETCH(bool, placeholder);
        QCOMPARE(DesktopCanvasContentProvider::isPlaceholderTitle(title), placeholder);
    }

    // The message and the validity are separate answers. An unchanged name, even with blanks
    // around it, gives no message and still cannot be confirmed.
    void renameChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("valid");
        const QString current = QStringLiteral("Plan");
        QTest::newRow("empty") << "" << "This is required field" << false;
        QTest::newRow("unchanged with blanks") << "  Plan " << "" << false;
        QTest::newRow("100") << QString(100, u'a') << "" << true;
        QTest::newRow("101") << QString(101, u'a') << "Up to 100 characters" << false;
        // The blanks make this 104 characters long. The message goes by the text as typed, while
        // validity goes by the 100 characters left after trimming, so the two differ here.
        QTest::newRow("100 with blanks") << QStringLiteral("  %1  ").arg(QString(100, u'a')) << "Up to 100 characters" << true;
    }
    void renameChecks()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(bool, valid);
        QCOMPARE(DesktopCanvasContentProvider::renameError(text), error);
        QCOMPARE(DesktopCanvasContentProvider::renameValid(text, QStringLiteral("Plan")), valid);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("base");
        // A forbidden character gives one underscore of its own and a run of blanks gives one in
        // all. So ": " becomes two underscores, and "?" with two blanks after it also becomes two.
        QTest::newRow("the service's example") << "Q3 Plan: Sales/Marketing?  Final" << "q3_plan__sales_marketing__final";
        QTest::newRow("slash and blank") << "a/b c" << "a_b_c";
        QTest::newRow("empty") << "" << "";
        // Five characters, four of them forbidden and one a blank, give five underscores.
        // Neighbouring underscores are not merged.
        QTest::newRow("only replaced characters") << "<>: |" << "_____";
        QTest::newRow("korean stays") << QStringLiteral("분기 Report") << QStringLiteral("분기_report");
        // Control characters are dropped without an underscore in their place. Tab and newline are
        // the exception in the next row, where together they count as one run of blanks.
        QTest::newRow("control characters go") << QStringLiteral("a\u0001b\u007Fc") << "abc";
        QTest::newRow("tab and newline are blanks") << "a\t\nb" << "a_b";
        // Dots are removed at the start, where they would make a hidden file on Unix, and kept
        // inside the name.
        QTest::newRow("no leading dots") << "..hidden.plan" << "hidden.plan";
        QTest::newRow("dots only") << "..." << "";
    }
    void fileNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, base);
        QCOMPARE(canvas_download::sanitizeFileName(title), base);
        // The time in milliseconds and the extension follow the base. With an empty base the name
        // is "_1700000000000.pdf", so a title without usable characters still gives a file name.
        QCOMPARE(canvas_download::fileNameFor(title, QStringLiteral("pdf"), 1700000000000),
                 base + QStringLiteral("_1700000000000.pdf"));
    }

    // A long title is cut so that the whole name fits in 255 bytes, never
    // inside a character.
    void longTitlesAreCutByBytes_data()
    {
        // The units differ in bytes and in UTF-16 length: 1 byte for "a", 3 for the Korean
        // syllable, 4 for the emoji, 3 for the letter with its accent and 8 for the flag. The last
        // two are several code points that are seen as one character.
        QTest::addColumn<QString>("unit");
        QTest::newRow("ascii") << "a";
        QTest::newRow("korean") << QStringLiteral("한");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600");
        QTest::newRow("letter with accent") << QStringLiteral("e\u0301");
        QTest::newRow("flag") << QStringLiteral("\U0001F1F0\U0001F1F7");
    }
    void longTitlesAreCutByBytes()
    {
        QFETCH(QString, unit);
        // With 300 units even the one-byte row is longer than the limit, so the title is cut in
        // all the rows.
        const QString title = unit.repeated(300);
        const QString name = canvas_download::fileNameFor(title, QStringLiteral("docx"), 1700000000000);
        QVERIFY(name.toUtf8().size() <= canvas_download::kMaxFileNameBytes);
        QVERIFY(name.endsWith(QStringLiteral("_1700000000000.docx")));
        // The ending takes 19 bytes, which leaves 236 of the 255 for the base: 236 letters "a", 78
        // Korean syllables (234 bytes) or 29 flags (232 bytes).
        const QString base = name.chopped(QStringLiteral("_1700000000000.docx").size());
        // A remainder would mean a cut inside a unit, such as half a surrogate pair or a letter
        // that lost its accent.
        QCOMPARE(base.size() % unit.size(), 0);
        QCOMPARE(base, unit.repeated(base.size() / unit.size()));
        // The lower bound: one more unit would not have fitted. Without it, a base cut far too
        // short would pass as well.
        QVERIFY(name.toUtf8().size() > canvas_download::kMaxFileNameBytes - unit.toUtf8().size());
    }

    void savingAFile()
    {
        ApiTestEnv env;
        // The environment owns the picker. The reference is kept to queue answers in savePaths and
        // to read the recorded requests. While the queue is empty, the dialog counts as cancelled.
        auto &picker = env.platform().add(std::make_unique<platform::FakeFilePicker>());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("plan.pdf"));

        // Cancelled: nothing written, nothing to say.
        const canvas_download::FileSaveResult cancelled = testing::run(canvas_download::saveFile(env.container(), "bytes", QStringLiteral("pdf"), QStringLiteral("plan_1")));
        QVERIFY(cancelled.cancelled());
        // The request is recorded even though the dialog was cancelled. The extension is part of
        // the title and is added to the suggested name by saveFile, not by the caller.
        QCOMPARE(picker.saveRequests.last().title, QStringLiteral("Save pdf file"));
        QCOMPARE(picker.saveRequests.last().suggestedName, QStringLiteral("plan_1.pdf"));

        picker.savePaths << QUrl::fromLocalFile(path);
        const canvas_download::FileSaveResult saved = testing::run(canvas_download::saveFile(env.container(), "%PDF-1.4", QStringLiteral("pdf"), QStringLiteral("plan_1")));
        QVERIFY(saved.saved());
        QCOMPARE(saved.filePath, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("%PDF-1.4"));
        file.close();

        // A place that cannot be written leaves what was there.
        picker.savePaths << QUrl::fromLocalFile(folder.path());
        const canvas_download::FileSaveResult failed = testing::run(canvas_download::saveFile(env.container(), "x", QStringLiteral("pdf"), QStringLiteral("plan_1")));
        // A failure is neither a success nor a cancellation. The caller needs the difference,
        // since a cancelled dialog shows nothing and a failure has a message to show.
        QVERIFY(!failed.success && !failed.cancelled());
        QVERIFY(failed.errorMessage.startsWith(QStringLiteral("Failed to save file: ")));
        QVERIFY(QFileInfo(folder.path()).isDir());
    }

    // An export goes straight into the file chosen in the save dialog as it
    // arrives. One larger than allowed stops there and the chosen place
    // keeps what it held; so does one the storage refuses.
    void exportGoesIntoTheChosenFile_data()
    {
        // Names what the storage does in this row. It selects the reply of the route below, or the
        // flood proxy in place of the route.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::newRow("saved") << "file" << "";
        QTest::newRow("larger than allowed") << "flood" << S::current().error_download_too_large();
        QTest::newRow("refused") << "404" << S::current().error_download_file_failed();
        // The storage's address moved to another host: nothing is asked there.
        QTest::newRow("moved to another host") << "302" << S::current().error_download_file_failed();
    }
    void exportGoesIntoTheChosenFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        ApiTestEnv env;
        auto &picker = env.platform().add(std::make_unique<platform::FakeFilePicker>());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("plan.pdf"));
        {
            // Gives the chosen file old content, so that a failed download can be seen to leave it
            // alone. The inner scope closes the file, and so writes it out, before the download
            // starts.
            QFile before(path);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write("what was there");
        }
        picker.savePaths << QUrl::fromLocalFile(path);
        // 9 bytes and 300 KiB, 307209 bytes in all: under the limit of 1048576 but large enough
        // not to be a trivial answer.
        const QByteArray pdf = "%PDF-1.4\n" + QByteArray(300 * 1024, 'p');
        // Stands for the other host. The redirect points at it, and its count of connections shows
        // whether the download went after it.
        testing::RecordingListener elsewhere;
        const QByteArray moved = elsewhere.address(QStringLiteral("http"), QStringLiteral("/plan.pdf")).toUtf8();
        env.standin().route("GET", QStringLiteral("/exports/plan.pdf"), [answer, pdf, moved](const standin::Request &) {
            if (answer == u"404")
                return standin::Response::raw("<Error><Code>NoSuchKey</Code></Error>", "application/xml", 404);
            if (answer == u"302")
                return standin::Response::raw("moved", "text/plain", 302).withHeader("Location", moved);
            return standin::Response::raw(pdf, "application/pdf");
        });
        FloodProxy storage(env.standin().baseUrl(), {.floodPath = QStringLiteral("/flood/"),
                                                     .contentType = "application/pdf",
                                                     .piece = QByteArray(64 * 1024, '%'),
                                                     .bodyBytes = 64LL * 1024 * 1024});
        const QString address = answer == u"flood" ? storage.url(QStringLiteral("/flood/plan.pdf")).toString()
                                                   : env.standin().url(QStringLiteral("/exports/plan.pdf")).toString();
        constexpr qint64 kLimit = 1024 * 1024;
        const canvas_download::FileSaveResult result = testing::run(
            canvas_download::downloadAndSave(env.container(), address, QStringLiteral("pdf"), QStringLiteral("Plan"), kLimit));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (message.isEmpty()) {
            QVERIFY(result.saved());
            QCOMPARE(result.filePath, path);
            QCOMPARE(file.readAll(), pdf);
        } else {
            QVERIFY(!result.success && !result.cancelled());
            QCOMPARE(result.errorMessage, message);
            QCOMPARE(file.readAll(), QByteArray("what was there"));
        }
        // Hidden files are listed too, so a partial file left beside the chosen one would fail the
        // test, whether the download worked or not.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.pdf")});
        // Runs what is still queued before counting, so that a connection begun late would be
        // noticed.
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
        if (answer == u"flood") {
            QTRY_COMPARE(storage.floodsRunning(), 0);
            // Some data is already on its way when the download stops, hence 8 MiB rather than
            // exactly the limit. It is still far below the 64 MiB a full transfer would take.
            QVERIFY2(storage.floodedBytes() < 8 * 1024 * 1024, qPrintable(QString::number(storage.floodedBytes())));
        }
    }

    void headerAtEachWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("viewOnly");
        // The letters stand in the order in which the test asks the layout, because the two
        // strings are compared whole.
        QTest::addColumn<QString>("shown"); // t title, d draft, b build, s share, w download, f fullscreen, c chat
        // Most widths come in pairs, at a limit and one above it: 150 and 151 for the title, 400
        // and 401 for sharing, 450 and 451 for adding to the knowledge. At the limit itself the
        // item is still hidden.
        QTest::newRow("150") << 150.0 << false << false << "dfc";
        QTest::newRow("151") << 151.0 << false << false << "tfc";
        QTest::newRow("251 draft") << 251.0 << false << false << "tdfc";
        QTest::newRow("351 added") << 351.0 << true << false << "twfc";
        QTest::newRow("400 added") << 400.0 << true << false << "twfc";
        QTest::newRow("401 added") << 401.0 << true << false << "tswfc";
        QTest::newRow("450") << 450.0 << false << false << "tdwfc";
        QTest::newRow("451") << 451.0 << false << false << "tdbwfc";
        // A viewer gets the title and the draft badge alone, at a width with room for all and
        // although fullscreen and chat are both available.
        QTest::newRow("viewer wide") << 900.0 << false << true << "td";
    }
    void headerAtEachWidth()
    {
        QFETCH(qreal, width);
        QFETCH(bool, added);
        QFETCH(bool, viewOnly);
        QFETCH(QString, shown);
        DesktopCanvasHeaderLayout layout;
        layout.setProperty("availableWidth", width);
        // Draft and added are opposites in this table, so one column sets both flags.
        layout.setCanvasFlags(viewOnly, !added, added);
        layout.setProperty("hasFullscreen", true);
        layout.setProperty("hasChat", true);
        QString seen;
        if (layout.showsTitle())
            seen += u't';
        if (layout.showsDraft())
            seen += u'd';
        if (layout.showsAddToKnowledge())
            seen += u'b';
        if (layout.showsShare())
            seen += u's';
        if (layout.showsDownload())
            seen += u'w';
        if (layout.showsFullscreen())
            seen += u'f';
        if (layout.showsChat())
            seen += u'c';
        // The draft badge needs more than 250.
        if (width <= 250)
            shown.remove(u'd');
        QCOMPARE(seen, shown);
    }

    void headerDates_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("utc") << "UTC" << "Jan 09, 2025 12:05 AM";
        QTest::newRow("utc+13") << "Pacific/Tongatapu" << "Jan 09, 2025 01:05 PM";
    }
    void headerDates()
    {
        QFETCH(QString, zone);
        QFETCH(QString, text);
        // The time zone belongs to the whole process. It is put back before the first check,
        // because a failing QVERIFY leaves the function at once and later tests would run in the
        // wrong zone.
        const QByteArray old = qgetenv("TZ");
        qputenv("TZ", zone.toUtf8());
        // Makes the C library read TZ again; changing the variable alone need not take effect.
        tzset();
        const auto shown = DesktopCanvasHeaderLayout::formatDateTime(QStringLiteral("2025-01-09T00:05:00Z"));
        qputenv("TZ", old);
        tzset();
        QVERIFY(shown);
        // Five past midnight shows as 12:05 AM in UTC, and thirteen hours later as 01:05 PM on the
        // same day. The hour has two digits in both.
        QCOMPARE(*shown, text);
        QVERIFY(!DesktopCanvasHeaderLayout::formatDateTime(QStringLiteral("not a date")));
        // The result is the trimmed title to store, or an empty string when there is nothing to
        // store: a title of blanks alone, or one equal to the current title.
        QCOMPARE(DesktopCanvasHeaderLayout::committedTitle(QStringLiteral("  Plan  "), QStringLiteral("Old")), QStringLiteral("Plan"));
        QCOMPARE(DesktopCanvasHeaderLayout::committedTitle(QStringLiteral("   "), QStringLiteral("Old")), QString());
        QCOMPARE(DesktopCanvasHeaderLayout::committedTitle(QStringLiteral("Old"), QStringLiteral("Old")), QString());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopCanvasContent)
#include "tst_desktop_canvas_content.moc"
