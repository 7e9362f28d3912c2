// Downloads from the drive against the stand-in: three files, one of which
// the storage refuses, land whole in the chosen folder, the failed one
// leaves no file at all (not there, not beside it), the download panel
// reads "Finished with errors" with "2 downloaded · 1 failed", each saved
// file is shown in the file manager, and closing the panel forgets the rows.

#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/recording_listener.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "os/file_manager_reveal.h"
#include "pages/knowledge/download_notifier.h"
#include "routes/demo_files.h"
#include "routes/drive_data.h"

#include <QDir>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

// Remembers what it was asked to show.
class RecordingReveal : public platform::FileManagerReveal {
public:
    // Answers yes, so code that asks before revealing a file goes on to showItem.
    bool isAvailable() const override { return true; }
    // Paths are kept in call order, which lets a test check both which files were shown and their
    // sequence.
    void showItem(const QString &path) override { shown << path; }
    QStringList shown;
};

// Runs the signed-in app with a fake save dialog and a recording file manager in place of the
// desktop's own. Tests queue answers in picker->savePaths, start downloads through downloads(),
// and read the results from the notifier's state, the visible items and the target folder.
class DownloadFixture {
public:
    explicit DownloadFixture(const QString &locale)
        : m_app({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
        // The platform takes ownership and add() returns a reference to the stored object, so
        // picker and reveal are borrowed pointers that are valid only as long as m_app.
        picker = &m_app.app().platform().add(std::make_unique<platform::FakeFilePicker>());
        reveal = &m_app.app().platform().add(std::make_unique<RecordingReveal>());
        // Every file of the drives has contents of its kind.
        standin::demo_files::addDemoFiles(m_app.standin());
    }

    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    // Fetched from the container on each call. A reference kept across resetScope could outlive
    // its notifier, so signOutStopsTransfers asks again afterwards.
    DownloadNotifier &downloads() { return m_app.container().get<DownloadNotifier>(); }
    core::Container &container() { return m_app.container(); }
    // Looks for visible items only, so a null result means "not shown", which is how the tests
    // check that the panel is gone.
    QQuickItem *find(const QString &name) { return testing::firstVisible(window().contentItem(), name); }
    // Gives an empty string while the item is not shown, so QTRY_COMPARE can poll a label before
    // the panel exists.
    QString textOf(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    bool openDrive()
    {
        return m_app.openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent"));
    }
    // Files of the workspace the person owns, by id and name.
    QList<QPair<QString, QString>> ownFiles(int n)
    {
        // May return fewer than `n` entries, so callers that index into the result compare its
        // size first.
        QList<QPair<QString, QString>> out;
        for (const standin::Json &item : standin::drive::items(standin())) {
            if (item.value("mimeType", "") == "folder" || item.value("orgId", "") != testing::kStudioWorkspace.toStdString()
                || item.value("ownerId", "") != testing::kMinjiId.toStdString())
                continue;
            const QString name = QString::fromStdString(item.value("originalFilename", ""));
            // Names must be unique because the tests save files under their own names in one
            // folder: a second "a.pdf" would land on the first. The lambda compares names, not
            // ids.
            if (!name.contains(u'.') || std::any_of(out.begin(), out.end(), [&](const auto &seen) { return seen.second == name; }))
                continue;
            out.append({QString::fromStdString(item.value("documentId", "")), name});
            if (out.size() == n)
                break;
        }
        return out;
    }

    // What the storage holds for the file of `documentId`.
    QByteArray storedBytes(const QString &documentId)
    {
        // Goes from the document id to its storage path and from there to the stored object. An
        // unknown id and a path without an object both give empty bytes, so callers must check for
        // empty before comparing.
        for (const standin::Json &item : standin::drive::items(standin())) {
            if (item.value("documentId", "") != documentId.toStdString())
                continue;
            const auto stored = standin().storage().object(QString::fromStdString(item.value("storagePath", "")));
            return stored ? stored->bytes : QByteArray();
        }
        return QByteArray();
    }

    platform::FakeFilePicker *picker = nullptr;
    RecordingReveal *reveal = nullptr;

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestDesktopDownloads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeDownloadsOneFails_data()
    {
        // Each locale becomes one run of the test, and its name is fetched below to start the app
        // in that language.
        kestrum::testing::addLocaleRows();
    }
    void threeDownloadsOneFails()
    {
        QFETCH(QString, locale);
        DownloadFixture f(locale);
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(3);
        QCOMPARE(files.size(), 3);
        QTemporaryDir target;
        QVERIFY(target.isValid());
        // The dialog's answers are queued in download order, so the first path belongs to
        // files[0], the second to files[1] and the third to files[2].
        for (const auto &file : files)
            f.picker->savePaths << QUrl::fromLocalFile(target.filePath(file.second));

        // The storage refuses the second transfer.
        f.downloads().download({files[0].first}, {});
        // The first transfer has to be complete before the fault is set, or the fault could hit
        // that one instead.
        QTRY_COMPARE(f.downloads().state().completedCount, 1);
        // Set without a repeat count and not cleared later: it fails the second transfer, and the
        // third is expected to succeed.
        f.standin().faults().failWith("GET", QStringLiteral("/storage/*"), 500);
        f.downloads().download({files[1].first}, {});
        // Waiting for the failure makes sure the fault is used up before the third download
        // starts.
        QTRY_COMPARE(f.downloads().state().failedCount, 1);
        f.downloads().download({files[2].first}, {});
        QTRY_COMPARE(f.downloads().state().completedCount, 2);

        // One dialog per download, including the one whose transfer fails later.
        QCOMPARE(f.picker->saveRequests.size(), 3);
        QCOMPARE(f.picker->saveRequests[0].title, QStringLiteral("Save File"));
        QCOMPARE(f.picker->saveRequests[0].suggestedName, files[0].second);
        QTRY_VERIFY(f.find(QStringLiteral("downloadProgressOverlay")));
        QTRY_COMPARE(f.textOf(QStringLiteral("downloadTitle")), QStringLiteral("Finished with errors"));
        QCOMPARE(f.textOf(QStringLiteral("downloadCompletedText")) + QStringLiteral(" · ") + f.textOf(QStringLiteral("downloadFailedText")),
                 QStringLiteral("2 downloaded · 1 failed"));
        // The list makes the row of the last download as it lays itself out.
        QTRY_COMPARE(testing::itemsNamed(f.find(QStringLiteral("downloadFileList")), QStringLiteral("downloadFileRow")).size(), 3);

        // The two files whole, nothing else in the folder: no partial file of the failed one.
        const QStringList saved = QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(saved.size(), 2);
        // Indexes 0 and 2 are the downloads that succeeded; 1 is the refused one.
        for (int i : {0, 2}) {
            QFile file(target.filePath(files[i].second));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray stored = f.storedBytes(files[i].first);
            // Without this check, an empty stored object and an empty saved file would compare
            // equal and prove nothing.
            QVERIFY(!stored.isEmpty());
            QCOMPARE(file.readAll(), stored);
        }
        // The failed file must not be revealed, and the other two must appear in the order they
        // finished.
        QCOMPARE(f.reveal->shown, (QStringList{target.filePath(files[0].second), target.filePath(files[2].second)}));

        // Lets animations settle first, so the screenshot shows the panel at rest. The file name
        // takes the language part of the locale: "en_US" gives "en".
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("downloads-") + locale.left(2)).isEmpty());

        // The upload panel takes the corner without losing the rows.
        f.downloads().hideOverlay();
        QTRY_VERIFY(!f.find(QStringLiteral("downloadProgressOverlay")));
        // Hiding affects only visibility: all three rows stay in the state, and showOverlay brings
        // them back.
        QCOMPARE(f.downloads().state().downloadItems.size(), 3);
        f.downloads().showOverlay();
        QTRY_COMPARE(testing::itemsNamed(f.find(QStringLiteral("downloadFileList")), QStringLiteral("downloadFileRow")).size(), 3);

        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, testing::centreOf(f.find(QStringLiteral("downloadClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("downloadProgressOverlay")));
        // Unlike hideOverlay, the close button empties the list.
        QCOMPARE(f.downloads().state().downloadItems.size(), 0);
    }

    // A transfer that brings more than its file is listed with (and a
    // margin) stops there: nothing is saved and its row says why.
    void largerThanListedStops_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void largerThanListedStops()
    {
        QFETCH(QString, locale);
        DownloadFixture f(locale);
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        QTemporaryDir target;
        QVERIFY(target.isValid());
        f.picker->savePaths << QUrl::fromLocalFile(target.filePath(files[0].second));
        // Replaces the storage answer with 64 KiB blocks that never end, so the transfer can only
        // finish if the client itself stops reading.
        f.standin().route("GET", QStringLiteral("/storage/*key"), [](const standin::Request &) {
            standin::StreamOptions endless;
            endless.rounds = standin::StreamOptions::kEndless;
            return standin::Response::streamed({QByteArray(64 * 1024, 'z')}, endless, "application/octet-stream");
        });
        f.downloads().download({files[0].first}, {});
        QTRY_COMPARE(f.downloads().state().failedCount, 1);
        // The expected text comes from the active catalogue, so the check holds in each locale the
        // test runs with.
        QCOMPARE(f.downloads().state().downloadItems.first().errorMessage, S::current().error_download_too_large());
        // The server has to see the client leave, which shows the connection was really dropped
        // and not just marked as failed in the panel.
        QTRY_COMPARE(f.standin().streams().last().state, standin::StreamRecord::State::ClientGone);
        QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(f.reveal->shown.isEmpty());
        QTRY_VERIFY(f.find(QStringLiteral("downloadProgressOverlay")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("downloads-too-large-") + locale.left(2)).isEmpty());
    }

    // A storage address that moved to another host fails the transfer
    // without asking there: nothing is saved, and no other host's body
    // stands in for the file.
    void movedElsewhereFails()
    {
        DownloadFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        QTemporaryDir target;
        QVERIFY(target.isValid());
        f.picker->savePaths << QUrl::fromLocalFile(target.filePath(files[0].second));
        // A second listener plays the other host, and its connection count shows whether the
        // redirect was followed.
        testing::RecordingListener elsewhere;
        const QByteArray moved = elsewhere.address(QStringLiteral("http"), QStringLiteral("/file")).toUtf8();
        // The handler captures the address by value, because it is called later, when the download
        // makes its request.
        f.standin().route("GET", QStringLiteral("/storage/*key"), [moved](const standin::Request &) {
            return standin::Response::raw("moved", "text/plain", 302).withHeader("Location", moved);
        });
        f.downloads().download({files[0].first}, {});
        QTRY_COMPARE(f.downloads().state().failedCount, 1);
        QCOMPARE(f.downloads().state().completedCount, 0);
        QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(f.reveal->shown.isEmpty());
        // Pending events run first, so a connection that is already on its way would be counted.
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
    }

    // Signing out stops a running transfer: nothing is saved and the panel
    // stays empty afterwards.
    void signOutStopsTransfers()
    {
        DownloadFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QTemporaryDir target;
        QVERIFY(target.isValid());
        f.picker->savePaths << QUrl::fromLocalFile(target.filePath(files[0].second));
        // The delay keeps the transfer open long enough for the reset to happen in the middle of
        // it.
        f.standin().faults().delay("GET", QStringLiteral("/storage/*"), 3000);
        f.downloads().download({files[0].first}, {});
        // The storage request has arrived by now, so the reset interrupts a running transfer and
        // not one that has yet to start.
        QTRY_COMPARE(f.standin().requests("GET", QStringLiteral("/storage/*")).size(), 1);

        f.container().resetScope(core::Scope::User);
        testing::drainEvents();
        // Comparing with the whole default state covers the rows and the counters at once.
        QCOMPARE(f.downloads().state(), DownloadState::getDefault());
        QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // Closing the app while a transfer runs ends the transfer without its
    // notifier: the cancelled wait wakes later and touches nothing gone.
    void closingDuringATransferLeavesNothing()
    {
        // Declared outside the inner block, so the folder survives the app and can be inspected
        // after it is gone.
        QTemporaryDir target;
        QVERIFY(target.isValid());
        {
            DownloadFixture f(QStringLiteral("en_US"));
            QVERIFY(f.openDrive());
            const auto files = f.ownFiles(1);
            f.picker->savePaths << QUrl::fromLocalFile(target.filePath(files[0].second));
            f.standin().faults().delay("GET", QStringLiteral("/storage/*"), 3000);
            f.downloads().download({files[0].first}, {});
            // Leaving the block right after this destroys the app while the delayed answer is
            // still outstanding.
            QTRY_COMPARE(f.standin().requests("GET", QStringLiteral("/storage/*")).size(), 1);
        }
        // Runs whatever the closed app left in the event queue. A late wake-up that touched
        // destroyed objects would show itself here.
        testing::drainEvents();
        QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // A cancelled save dialog starts nothing and shows no panel.
    void cancelledDialogShowsNothing()
    {
        DownloadFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        // No path was queued in savePaths, and the fake dialog treats that as cancelled.
        f.downloads().download({files[0].first}, {});
        QTRY_COMPARE(f.picker->saveRequests.size(), 1);
        // This request is made even though the dialog is cancelled. Waiting for both it and the
        // dialog keeps the checks below from passing merely because nothing has happened yet.
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/folder/download")).size(), 1);
        QVERIFY(!f.find(QStringLiteral("downloadProgressOverlay")));
        QCOMPARE(f.downloads().state(), DownloadState::getDefault());
    }

    // Only the part after the last slash or backslash is kept, so "../../etc/passwd" becomes
    // "passwd" and a name from the service cannot choose a folder.
    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Report.PDF") << QStringLiteral("Report.PDF");
        QTest::newRow("folders") << QStringLiteral("../../etc/passwd") << QStringLiteral("passwd");
        QTest::newRow("backslashes") << QStringLiteral("a\\b\\c.txt") << QStringLiteral("c.txt");
        // The last part here is "..", which names the parent folder and not a file, so the result
        // is empty, just as for an empty name.
        QTest::newRow("dot dot") << QStringLiteral("x/..") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(DownloadNotifier::safeFileName(name), expected);
    }

    void middleTruncate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << QStringLiteral("notes.md") << QStringLiteral("notes.md");
        // 43 characters are cut to 34: the first 17, one ellipsis, and the last 16, which keep the
        // extension ".pdf" readable.
        QTest::newRow("long") << QStringLiteral("a-very-long-quarterly-report-name-final.pdf")
                              << QStringLiteral("a-very-long-quart…t-name-final.pdf");
        // An extension of 40 letters cannot be kept whole, so the end is cut instead: 33
        // characters ("x." and 31 letters) plus the ellipsis make 34.
        QTest::newRow("long extension") << QStringLiteral("x.") + QString(40, u'e')
                                        << (QStringLiteral("x.") + QString(31, u'e') + QStringLiteral("…"));
    }
    void middleTruncate()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(DownloadNotifier::middleTruncate(name), expected);
        // The ellipsis is a single QChar, so size() counts it as one towards the limit of 34.
        QVERIFY(DownloadNotifier::middleTruncate(name).size() <= 34);
    }
};

// Registers the class with the test harness. The include after it compiles the moc output here,
// where the Q_OBJECT class is declared.
KESTRUM_REGISTER_TEST(TestDesktopDownloads)
#include "tst_desktop_downloads.moc"
