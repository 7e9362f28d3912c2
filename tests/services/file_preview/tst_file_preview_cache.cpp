#include "harness/wait_for_task.h"
#include "core/container.h"
#include "harness/fake_clock.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "services/file_mode.h"
#include "os/fake_standard_dirs.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "services/file_preview/file_preview_cache.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>


using namespace kestrum;
using kestrum::json::Json;
using kestrum::testing::waitForTask;

namespace {

// 17 bytes repeated 4096 times make 69632 bytes, enough to be cut into several pieces by the
// broken and stalled routes and to stand just above or at a download limit.
const QByteArray kPdfBytes = QByteArray("%PDF-1.7 preview ").repeated(4096);

// A file that can't be opened gives an empty array, the same as an empty file. Comparing with
// kPdfBytes or other non-empty bytes therefore also proves that the file exists.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One run of the app: its own container on the shared folders and
// preferences of the fixture.
struct Run {
    // Declared before the container, which is given a pointer to it: members are destroyed in
    // reverse order, so the container goes first and never outlives its services.
    platform::PlatformServices services;
    core::Container container;
    // Borrowed, like the cache below: the container owns the clock, and both pointers are dead
    // once the Run is replaced.
    testing::FakeClock *clock = nullptr;
    FilePreviewCache *cache = nullptr;

    // The fake folders, the preferences and the clock are all in the container before the cache is
    // asked for, so the cache can't pick up real ones when it is created.
    Run(const QString &root, const QDateTime &now)
    {
        services.add(std::make_unique<platform::FakeStandardDirs>(root));
        services.add(std::make_unique<platform::PreferenceStore>(root + QStringLiteral("/preferences.ini")));
        container.setPlatform(&services);
        auto fakeClock = std::make_unique<testing::FakeClock>(now);
        // The raw pointer has to be taken before the move, which leaves fakeClock null.
        clock = fakeClock.get();
        container.setClock(std::move(fakeClock));
        cache = &container.get<FilePreviewCache>();
    }
};

struct Fixture {
    // First member, so destroyed last: the folder is still there while the Run and the server shut
    // down.
    QTemporaryDir root;
    testing::StandinFixture standin;
    std::unique_ptr<Run> run;

    Fixture()
    {
        standin->route("GET", QStringLiteral("/preview/report.pdf"), [](const standin::Request &) {
            return standin::Response::raw(kPdfBytes, "application/pdf");
        });
        // The body is split into pieces of 1000, 1000 and 67632 bytes and dropped after two, so a
        // client gets the start of a file and then a broken connection.
        standin->route("GET", QStringLiteral("/preview/broken.pdf"), [](const standin::Request &) {
            return standin::Response::streamed({kPdfBytes.left(1000), kPdfBytes.mid(1000, 1000), kPdfBytes.mid(2000)},
                                               {.delayMs = 5, .dropAfter = 2}, "application/pdf");
        });
        // Answers 403 unless the header matches exactly, which lets one test show both the refusal
        // and the retry that carries the header.
        standin->route("GET", QStringLiteral("/preview/private.pdf"), [](const standin::Request &request) {
            if (request.header("Authorization") != "Bearer t0ken")
                return standin::Response::error(403, QStringLiteral("Forbidden"));
            return standin::Response::raw("secret", "application/pdf");
        });
        restart();
    }

    // Replaces the Run but keeps the folder, the preferences and the server with its record of
    // requests. The default time is fixed, so tests can work out timestamps in advance. Pointers
    // and references taken from the old Run must not be used afterwards.
    void restart(QDateTime now = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC))
    {
        // Without this, make_unique would build the new Run while the old one still held the same
        // folder and preferences, and two caches would briefly overlap.
        run.reset();
        run = std::make_unique<Run>(root.path(), now);
    }

    FilePreviewCache &cache() { return *run->cache; }
    QUrl url(const QString &name) const { return standin.url(QStringLiteral("/preview/") + name); }

    // The id and the name only decide how the file is cached; `source` picks the route that serves
    // the bytes. A failed download comes out of waitForTask as an exception, which the tests
    // catch.
    QFileInfo download(const QString &fileId, const QString &fileName, const QString &source = QStringLiteral("report.pdf"),
                       std::optional<qint64> limit = std::nullopt)
    {
        return waitForTask(cache().downloadAndCacheFile(fileId, fileName, url(source), {}, {}, limit));
    }
    std::optional<QFileInfo> cached(const QString &fileId) { return waitForTask(cache().getCachedFile(fileId)); }
    bool valid(const QString &key) { return waitForTask(cache().isCacheValid(key)); }

    // Reads the preference file itself instead of asking the cache, so a test sees what a later
    // run would find. No stored text gives an empty object, so contains() can be asked before
    // anything was cached.
    Json index() const
    {
        QSettings settings(root.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
        const QString text = settings.value(FilePreviewCache::kIndexKey).toString();
        return text.isEmpty() ? Json::object() : json::parse(text);
    }
    // The settings object writes its change out when it is destroyed on return. Callers then
    // restart the Run, so that the new cache starts from this text.
    void setIndex(const QString &text)
    {
        QSettings settings(root.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
        settings.setValue(FilePreviewCache::kIndexKey, text);
    }
    // Hidden files are listed too, so a leftover under a dotted name would not go unnoticed. QDir
    // sorts by name, which the comparisons with whole lists rely on. A folder that does not exist
    // gives an empty list as well.
    QStringList folderEntries()
    {
        return QDir(cache().cacheFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Counts what reached the server, so an unchanged number shows that an answer came from the
    // cache.
    int previewRequests()
    {
        return int(standin->requests("GET", QStringLiteral("/preview/report.pdf")).size());
    }
};

} // namespace

// Each test that touches the disk or the server builds its own Fixture and so starts with an empty
// cache; the tests of ids and names call static functions and need none. Slots ending in _data
// fill the table for the test of the same name, which then runs once per row.
class TestFilePreviewCache : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileIdIsTheDocumentIdOrAStableHash()
    {
        const QString url = QStringLiteral("https://files.example/k/1?sig=abc");
        QCOMPARE(FilePreviewCache::buildFileId(url, QStringLiteral("doc-42")), QStringLiteral("doc-42"));
        // With no document id, empty or left out, the id is made from the address. It is decimal
        // digits only, so it can go into a file name unchanged.
        const QString hashed = FilePreviewCache::buildFileId(url, QString());
        QVERIFY(!hashed.isEmpty());
        QVERIFY(std::all_of(hashed.cbegin(), hashed.cend(), [](QChar c) { return c.isDigit(); }));
        QCOMPARE(FilePreviewCache::buildFileId(url), hashed);
        // 64-bit FNV-1a of the address: fixed across runs and machines.
        QCOMPARE(FilePreviewCache::buildFileId(QStringLiteral("a")), QStringLiteral("12638187200555641996"));
        // The whole address counts, its query included: one more character in the signature gives
        // another id, and so another cache entry.
        QVERIFY(FilePreviewCache::buildFileId(url + QLatin1Char('x')) != hashed);
    }

    void cachedFileNames_data()
    {
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected"); // empty: only the safety rules are checked
        QTest::newRow("plain") << "doc1" << "report.pdf" << "doc1__report.pdf";
        // The colon and the slash each become an underscore while the space stays, and two
        // underscores join id and name.
        QTest::newRow("colon and slash") << "doc1" << "Q1: plan/draft.docx" << "doc1__Q1_ plan_draft.docx";
        // Eleven characters are replaced one for one, the tab and the control character among
        // them. With the two joining underscores that makes thirteen before ".txt".
        QTest::newRow("every unsafe character")
            << "doc1" << QStringLiteral("<>:\"/\\|?*\t\x01.txt") << "doc1_____________.txt";
        // The dots stay, but without slashes and behind the id they can no longer form a path
        // step.
        QTest::newRow("name climbing up") << "doc1" << "../../.bashrc" << "doc1__.._.._.bashrc";
        QTest::newRow("id climbing up") << "../../etc" << "passwd" << "";
        QTest::newRow("id with a slash") << "a/b" << "x.pdf" << "";
        QTest::newRow("id of dots") << ".." << "x.pdf" << "";
        // The NUL is added as a QChar because a C string literal would end at it. System calls
        // would end the path there too, so it must not reach a file name.
        QTest::newRow("id with NUL") << QStringLiteral("doc") + QChar(0) + QStringLiteral("1") << "x.pdf" << "";
        QTest::newRow("name with NUL") << "doc1" << QStringLiteral("a") + QChar(0) + QStringLiteral("b.pdf")
                                       << "doc1__a_b.pdf";
        QTest::newRow("empty id") << "" << "x.pdf" << "";
        // Checked further down against an id of 301 d's: the two names have to differ even if both
        // must be shortened.
        QTest::newRow("very long id") << QString(300, QLatin1Char('d')) << "x.pdf" << "";
        QTest::newRow("very long name") << "doc1" << QString(500, QLatin1Char('n')) + ".pdf" << "";
        // Each of these 300 characters takes three bytes in UTF-8, 900 in all, so a limit counted
        // in characters would let the name grow too long, and a cut at a byte could split a
        // character.
        QTest::newRow("very long Korean name")
            << "doc1" << QString(300, QChar(0xD55C)) + QStringLiteral(".hwp") << "";
        QTest::newRow("long extension is not kept") << "doc1" << QString(300, QLatin1Char('n')) + "." + QString(40, QLatin1Char('e')) << "";
    }
    void cachedFileNames()
    {
        QFETCH(QString, fileId);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        const QString name = FilePreviewCache::cachedFileName(fileId, fileName);
        // Rows without an expected name have an outcome this table does not fix, and rely on the
        // checks below alone.
        if (!expected.isEmpty())
            QCOMPARE(name, expected);
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(!name.contains(QChar(0)));
        QVERIFY(name != QLatin1String(".") && name != QLatin1String(".."));
        // Measured in UTF-8 bytes, the form the name takes on disk, and not in QString's own
        // units.
        QVERIFY(name.toUtf8().size() <= FilePreviewCache::kMaxFileNameBytes);
        // A replacement character would betray a cut inside a multi-byte character. The round trip
        // through UTF-8 on the next line also catches half a surrogate pair.
        QVERIFY(!name.contains(QChar(QChar::ReplacementCharacter)));
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
        // section() returns the whole name when it has no dot, as with "passwd", so the condition
        // below also asks for a dot. Only extensions of up to 15 characters have to survive
        // shortening; the row with 40 is exempt.
        const QString extension = fileName.section(QLatin1Char('.'), -1);
        if (extension.size() <= 15 && fileName.contains(QLatin1Char('.')))
            QVERIFY(name.endsWith(QLatin1Char('.') + extension));
        // Different ids never share a file.
        QVERIFY(FilePreviewCache::cachedFileName(fileId + QLatin1Char('x'), fileName) != name);
    }

    void unsafeIdentifiersStayInTheFolder()
    {
        Fixture f;
        // Both parts try to climb. The file must land directly in the cache folder and still be
        // found under the id exactly as it was given.
        const QFileInfo file = f.download(QStringLiteral("../../../outside"), QStringLiteral("../../x.pdf"));
        QCOMPARE(file.absolutePath(), QDir(f.cache().cacheFolder()).absolutePath());
        QCOMPARE(contentOf(file.filePath()), kPdfBytes);
        QCOMPARE(f.cached(QStringLiteral("../../../outside"))->filePath(), file.filePath());
        // The name the file would have in the root if only its name were cleaned and the id could
        // still lead upwards.
        QVERIFY(!QFile::exists(f.root.filePath(QStringLiteral("outside__.._.._x.pdf"))));
    }

    // A file larger than the download allows stops as soon as that is known,
    // whether its length says so or its bytes run past the limit, and
    // leaves nothing behind.
    void downloadStopsPastItsLimit_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<qint64>("limit");
        // One byte less than the file, 69631 against 69632, so a comparison that is off by one
        // would let it through.
        QTest::newRow("length says more") << QStringLiteral("report.pdf") << qint64(kPdfBytes.size() - 1);
        // Pieces of 64 KiB fill the 1 MiB limit with the sixteenth, and the seventeenth passes it.
        QTest::newRow("bytes without end") << QStringLiteral("endless.md") << qint64(1024 * 1024);
    }
    void downloadStopsPastItsLimit()
    {
        QFETCH(QString, source);
        QFETCH(qint64, limit);
        Fixture f;
        f.standin->route("GET", QStringLiteral("/preview/endless.md"), [](const standin::Request &) {
            standin::StreamOptions endless;
            endless.rounds = standin::StreamOptions::kEndless;
            return standin::Response::streamed({QByteArray(64 * 1024, '#')}, endless, "text/markdown");
        });
        // Stays false if the download succeeds or fails for some other reason, so the check after
        // the catch covers both.
        bool tooLarge = false;
        try {
            f.download(QStringLiteral("doc1"), source, source, limit);
        } catch (const FilePreviewDownloadError &error) {
            tooLarge = error.tooLarge();
        }
        QVERIFY(tooLarge);
        QVERIFY(f.folderEntries().isEmpty());
        QVERIFY(!f.index().contains("doc1"));
        // At the limit it is kept.
        if (source == QLatin1String("report.pdf"))
            QCOMPARE(contentOf(f.download(QStringLiteral("doc1"), source, source, kPdfBytes.size()).filePath()),
                     kPdfBytes);
    }

    // A file refused as too large takes its earlier download with it: the
    // entry and the file, gone stale meanwhile, which nothing would look at
    // again before the sign-out.
    void tooLargeDropsTheEarlierDownload()
    {
        Fixture f;
        f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        // Makes the entry exactly old enough to be stale, so a lookup would no longer return it
        // although its file and entry are still there.
        f.run->clock->advance(FilePreviewCache::kFreshForMs);
        bool tooLarge = false;
        try {
            f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"), QStringLiteral("report.pdf"),
                       kPdfBytes.size() - 1);
        } catch (const FilePreviewDownloadError &error) {
            tooLarge = error.tooLarge();
        }
        QVERIFY(tooLarge);
        QVERIFY(!f.index().contains("doc1"));
        QVERIFY(f.folderEntries().isEmpty());
    }

    // Only fresh files are kept, and of those no more than the cap, the
    // oldest going first with the page written beside it; a sign-out
    // deletes the folder and the index.
    void cacheIsBoundedAndClearedAtSignOut()
    {
        Fixture f;
        // 2 * 69632 + 10 is 139274 bytes: two files fit, and a third has to push one out.
        f.cache().setMaxTotalBytes(2 * kPdfBytes.size() + 10);
        const QString first = f.download(QStringLiteral("doc1"), QStringLiteral("a.pdf")).filePath();
        // Stands for a page made from the first file. It is left empty, so it adds nothing to the
        // total and only shows whether it goes along with its file.
        QFile page(first + QStringLiteral(".page.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        // Gives each download its own timestamp; with equal ones there would be no oldest to
        // remove.
        f.run->clock->advance(1000);
        f.download(QStringLiteral("doc2"), QStringLiteral("b.pdf"));
        f.run->clock->advance(1000);
        f.download(QStringLiteral("doc3"), QStringLiteral("c.pdf"));
        QCOMPARE(f.folderEntries(), (QStringList{QStringLiteral("doc2__b.pdf"), QStringLiteral("doc3__c.pdf")}));
        QVERIFY(!f.index().contains("doc1"));

        // Now doc3 is exactly kFreshForMs old and doc2 a second older. Both are stale, so the next
        // download removes them although two files would fit under the cap.
        f.run->clock->advance(FilePreviewCache::kFreshForMs);
        f.download(QStringLiteral("doc4"), QStringLiteral("d.pdf"));
        QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("doc4__d.pdf")});
        QCOMPARE(f.index().size(), 1);

        f.cache().clearAll();
        QVERIFY(!QFileInfo::exists(f.cache().cacheFolder()));
        // Asks for the key itself, because index() gives an empty object both for a missing key
        // and for a stored empty index.
        QSettings settings(f.root.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
        QVERIFY(!settings.contains(FilePreviewCache::kIndexKey));
        // It works again for the next person.
        QCOMPARE(contentOf(f.download(QStringLiteral("doc5"), QStringLiteral("e.pdf")).filePath()), kPdfBytes);
    }

    void downloadIsCachedForFiveMinutes()
    {
        Fixture f;
        QVERIFY(!f.cached(QStringLiteral("doc1")));
        // The callback writes to this list by reference, so it has to live until waitForTask
        // returns.
        QList<QPair<qint64, qint64>> progress;
        const QFileInfo file = waitForTask(f.cache().downloadAndCacheFile(
            QStringLiteral("doc1"), QStringLiteral("report.pdf"), f.url(QStringLiteral("report.pdf")),
            [&progress](qint64 received, qint64 total) { progress << qMakePair(received, total); }));
        QCOMPARE(contentOf(file.filePath()), kPdfBytes);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qMakePair(qint64(kPdfBytes.size()), qint64(kPdfBytes.size())));
        // Octal modes: the folder and the file are open to their owner alone, since previews may
        // hold private documents.
        QCOMPARE(testing::fileMode(f.cache().cacheFolder()), 0700);
        QCOMPARE(testing::fileMode(file.filePath()), 0600);
        QCOMPARE(f.index()["doc1"]["timestampMs"], Json(f.run->clock->now().toMSecsSinceEpoch()));

        // The edge of the five minutes: at 299999 ms the file is still handed out, and one more
        // millisecond makes 300000, which is stale.
        f.run->clock->advance(299999);
        QCOMPARE(f.cached(QStringLiteral("doc1"))->filePath(), file.filePath());
        f.run->clock->advance(1);
        QVERIFY(!f.cached(QStringLiteral("doc1")));
        QVERIFY2(f.index().contains("doc1"), "a stale entry is left in the index");
        // A lookup that finds a stale entry returns nothing and starts no download of its own.
        QCOMPARE(f.previewRequests(), 1);

        // A new download replaces the entry and the file.
        f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        QVERIFY(f.cached(QStringLiteral("doc1")));
        QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("doc1__report.pdf")});
    }

    void indexSurvivesARestart()
    {
        Fixture f;
        const QFileInfo file = f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        // Marks are kept in the same index as files, so they must survive the restart too.
        waitForTask(f.run->cache->markAccessVerified(QStringLiteral("preview_fastpath::drive::doc1")));
        // Four minutes after the first Run's fixed start, 240000 ms, which is inside the limit.
        f.restart(QDateTime(QDate(2026, 1, 15), QTime(9, 4), Qt::UTC));
        QCOMPARE(f.cached(QStringLiteral("doc1"))->filePath(), file.filePath());
        QVERIFY(f.valid(QStringLiteral("preview_fastpath::drive::doc1")));
        // The server outlives the restart and so does its count: still one request means the
        // second Run used the file on disk.
        QCOMPARE(f.previewRequests(), 1);
    }

    void fileDeletedOutsideIsForgotten()
    {
        Fixture f;
        const QFileInfo file = f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        QVERIFY(QFile::remove(file.filePath()));
        QVERIFY(!f.cached(QStringLiteral("doc1")));
        // The lookup itself drops the entry when its file is gone, unlike a stale entry, which
        // stays until a later download.
        QVERIFY(!f.index().contains("doc1"));
    }

    // A mark records when access to a key was last confirmed. It lives in the index and expires
    // like a download, but getCachedFile returns nothing for it.
    void accessMarks()
    {
        Fixture f;
        const QString key = QStringLiteral("preview_fastpath::knowledge::doc9");
        QVERIFY(!f.valid(key));
        waitForTask(f.cache().markAccessVerified(key));
        QVERIFY(f.valid(key));
        QVERIFY2(!f.cached(key), "a mark has no file");
        f.run->clock->advance(300000);
        QVERIFY(!f.valid(key));
    }

    void entryTimes_data()
    {
        QTest::addColumn<QString>("timestamp"); // JSON text of "timestampMs"
        QTest::addColumn<bool>("fresh");
        // Has to equal the default time of restart(), because the ages in these rows are measured
        // from it.
        const qint64 now = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch();
        QTest::newRow("just now") << QString::number(now) << true;
        QTest::newRow("299999 ms ago") << QString::number(now - 299999) << true;
        QTest::newRow("300000 ms ago") << QString::number(now - 300000) << false;
        QTest::newRow("in the future") << QString::number(now + 86400000) << true;
        // The largest unsigned 64-bit number, which does not fit a qint64: read as signed it would
        // become -1 and count as ancient, but it has to stay a future time.
        QTest::newRow("far in the future") << "18446744073709551615" << true;
        // Subtracting this from the current time would overflow a signed 64-bit value, and the
        // result could then pass for fresh.
        QTest::newRow("far in the past") << "-9223372036854775807" << false;
        // A timestamp that is not a whole number counts as none, even when its value is right: the
        // same goes for quoted digits and for a missing field.
        QTest::newRow("real number") << QString::number(now) + ".5" << false;
        QTest::newRow("text") << "\"" + QString::number(now) + "\"" << false;
        QTest::newRow("missing") << "" << false;
    }
    void entryTimes()
    {
        QFETCH(QString, timestamp);
        QFETCH(bool, fresh);
        Fixture f;
        // The text is put in as raw JSON, which is why the "text" row brings its own quotes. The
        // missing row leaves an entry with no fields.
        f.setIndex(timestamp.isEmpty() ? QStringLiteral("{\"k\":{}}") : QStringLiteral("{\"k\":{\"timestampMs\":%1}}").arg(timestamp));
        f.restart();
        QCOMPARE(f.valid(QStringLiteral("k")), fresh);
    }

    void damagedIndexReadsAsEmpty()
    {
        Fixture f;
        f.setIndex(QStringLiteral("{not json"));
        f.restart();
        QVERIFY(!f.valid(QStringLiteral("doc1")));
        // A download writes a readable index over the damaged text, so the helper can parse it in
        // the next line.
        f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        QVERIFY(f.index().contains("doc1"));
        QVERIFY(f.cached(QStringLiteral("doc1")));
    }

    void interruptedDownloadLeavesNothing()
    {
        Fixture f;
        const QFileInfo good = f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        const Json before = f.index();
        // Moves the time on so that an entry rewritten by the failed attempt would get another
        // timestamp and differ from `before`.
        f.run->clock->advance(1000);
        try {
            f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"), QStringLiteral("broken.pdf"));
            QFAIL("the interrupted download was reported as a success");
        } catch (const FilePreviewDownloadError &error) {
            QVERIFY(error.networkError() != QNetworkReply::NoError);
            // The text of the error must not give away the address the file came from.
            QVERIFY(!QString::fromUtf8(error.what()).contains(QStringLiteral("127.0.0.1")));
        }
        // The listing would also show a partial file left beside the good one, which has to keep
        // its full content.
        QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("doc1__report.pdf")});
        QCOMPARE(contentOf(good.filePath()), kPdfBytes);
        QCOMPARE(f.index(), before);

        // The same failure for an id that was never cached: no file and no entry may appear.
        try {
            f.download(QStringLiteral("doc2"), QStringLiteral("other.pdf"), QStringLiteral("broken.pdf"));
            QFAIL("the interrupted download was reported as a success");
        } catch (const FilePreviewDownloadError &) {
        }
        QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("doc1__report.pdf")});
        QVERIFY(!f.index().contains("doc2"));
    }

    // A download that stands still fails as a time-out on the container's
    // clock and leaves nothing behind.
    void stalledDownloadTimesOut()
    {
        Fixture f;
        const QString path = QStringLiteral("/preview/stalled.pdf");
        f.standin->route("GET", path, [](const standin::Request &) {
            // The delay of ten minutes far outlasts the test, so the transfer stands still unless
            // the time-out ends it.
            return standin::Response::streamed({kPdfBytes.left(1000), kPdfBytes.mid(1000)}, {.delayMs = 600000},
                                               "application/pdf");
        });
        // Started without waiting, because the clock has to be moved while the download is under
        // way.
        auto downloading = f.cache().downloadAndCacheFile(QStringLiteral("doc3"), QStringLiteral("stalled.pdf"),
                                                          f.url(QStringLiteral("stalled.pdf")));
        // Runs the event loop until the server has the request. Advancing the clock sooner could
        // come before there is a download to time out.
        QTRY_COMPARE(f.standin->requests("GET", path).size(), 1);
        f.run->clock->advance(30000);
        try {
            waitForTask(std::move(downloading));
            QFAIL("the stalled download was reported as a success");
        } catch (const FilePreviewDownloadError &error) {
            QCOMPARE(error.networkError(), QNetworkReply::TimeoutError);
            QCOMPARE(error.statusCode(), 0);
        }
        QVERIFY(f.folderEntries().isEmpty());
        QVERIFY(!f.index().contains("doc3"));
    }

    // A refusal's body is not the file: however long it is, the download
    // fails with its status (which asks for a fresh address), never as a
    // file too large.
    void refusalLargerThanTheFileGivesItsStatus_data()
    {
        QTest::addColumn<bool>("declared");
        QTest::newRow("404 with its length") << true;
        QTest::newRow("404 without end") << false;
    }
    void refusalLargerThanTheFileGivesItsStatus()
    {
        QFETCH(bool, declared);
        Fixture f;
        // The body is 78 bytes and the limit below is 27, so either form passes the limit. Sent
        // whole, it is known to be too large from its length; sent without end, only as its bytes
        // arrive.
        f.standin->route("GET", QStringLiteral("/preview/expired.md"), [declared](const standin::Request &) {
            const QByteArray body = "<Error><Code>NoSuchKey</Code><Message>The key does not exist</Message></Error>";
            if (declared)
                return standin::Response::raw(body, "application/xml", 404);
            standin::StreamOptions endless;
            endless.rounds = standin::StreamOptions::kEndless;
            standin::Response answer = standin::Response::streamed({body}, endless, "application/xml");
            answer.status = 404;
            return answer;
        });
        try {
            f.download(QStringLiteral("doc5"), QStringLiteral("notes.md"), QStringLiteral("expired.md"), 27);
            QFAIL("a 404 answer was reported as a success");
        } catch (const FilePreviewDownloadError &error) {
            QVERIFY(!error.tooLarge());
            QCOMPARE(error.statusCode(), 404);
        }
        QVERIFY(f.folderEntries().isEmpty());
    }

    // The storage's redirect is followed within its own origin only: one
    // to another host fails the download before anything is asked there, so
    // that host's body never becomes the preview's file.
    void redirectsStayWithinTheStorage_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("302 to another host") << true;
        QTest::newRow("302 within the storage") << false;
    }
    void redirectsStayWithinTheStorage()
    {
        QFETCH(bool, elsewhere);
        Fixture f;
        testing::StandinFixture other;
        other->route("GET", QStringLiteral("/picture.png"), [](const standin::Request &) {
            return standin::Response::raw("\x89PNG not the notes", "image/png");
        });
        const QByteArray to = elsewhere ? other.url(QStringLiteral("/picture.png")).toEncoded()
                                        : f.url(QStringLiteral("report.pdf")).toEncoded();
        // The address is captured by value: the route belongs to the fixture, which is destroyed
        // after the local variable.
        f.standin->route("GET", QStringLiteral("/preview/moved.md"), [to](const standin::Request &) {
            return standin::Response::raw("moved", "text/plain", 302).withHeader("Location", to);
        });
        if (!elsewhere) {
            // Asking for moved.md yields the bytes of report.pdf, so the redirect was followed,
            // and the file is cached under the id and name of the first request.
            QCOMPARE(contentOf(f.download(QStringLiteral("doc6"), QStringLiteral("notes.md"), QStringLiteral("moved.md"))
                                   .filePath()),
                     kPdfBytes);
            return;
        }
        try {
            f.download(QStringLiteral("doc6"), QStringLiteral("notes.md"), QStringLiteral("moved.md"));
            QFAIL("a redirect to another host was followed");
        } catch (const FilePreviewDownloadError &error) {
            // The error carries the redirect's own status, as no later answer exists.
            QCOMPARE(error.statusCode(), 302);
        }
        QVERIFY(f.folderEntries().isEmpty());
        QVERIFY(!f.index().contains("doc6"));
        // Shows that the download stopped before contacting the other server, not merely that its
        // answer was thrown away.
        QCOMPARE(other->requests("GET", QStringLiteral("/picture.png")).size(), 0);
    }

    void refusedDownloadGivesItsStatusAndRetryWithHeaders()
    {
        Fixture f;
        try {
            f.download(QStringLiteral("doc3"), QStringLiteral("private.pdf"), QStringLiteral("private.pdf"));
            QFAIL("a 403 answer was reported as a success");
        } catch (const FilePreviewDownloadError &error) {
            QCOMPARE(error.statusCode(), 403);
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Download failed with HTTP status 403"));
        }
        QVERIFY(f.folderEntries().isEmpty());
        QVERIFY(!f.index().contains("doc3"));

        // Calls the cache directly because the download() helper sends no headers. The earlier
        // refusal must not stand in the way of this attempt for the same id.
        const QFileInfo file = waitForTask(f.cache().downloadAndCacheFile(
            QStringLiteral("doc3"), QStringLiteral("private.pdf"), f.url(QStringLiteral("private.pdf")), {},
            {{QStringLiteral("Authorization"), QStringLiteral("Bearer t0ken")}}));
        QCOMPARE(contentOf(file.filePath()), QByteArray("secret"));
    }

    void onlyWebAddressesAreDownloaded_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("local file") << QUrl(QStringLiteral("file:///home/u/.ssh/id_rsa"));
        QTest::newRow("resource") << QUrl(QStringLiteral("qrc:/Kestrum/app/Main.qml"));
        QTest::newRow("inline data") << QUrl(QStringLiteral("data:application/pdf;base64,JVBERi0="));
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://files.example.com/report.pdf"));
        QTest::newRow("no scheme") << QUrl(QStringLiteral("/home/u/report.pdf"));
    }
    void onlyWebAddressesAreDownloaded()
    {
        QFETCH(QUrl, address);
        Fixture f;
        try {
            waitForTask(f.cache().downloadAndCacheFile(QStringLiteral("doc1"), QStringLiteral("report.pdf"), address));
            QFAIL("an address that is not http(s) was downloaded");
        } catch (const FilePreviewDownloadError &error) {
            // No answer was ever received, so the status is 0 and the reason is in the network
            // error.
            QCOMPARE(error.statusCode(), 0);
            QCOMPARE(error.networkError(), QNetworkReply::ProtocolUnknownError);
            const QString message = QString::fromUtf8(error.what());
            QVERIFY(message.contains(QStringLiteral("http and https")));
            // The message names the accepted schemes but must not repeat the address, which may
            // hold a private path.
            QVERIFY(!message.contains(QStringLiteral("report.pdf")));
            QVERIFY(!message.contains(QStringLiteral("/home/u")));
        }
        QVERIFY(f.folderEntries().isEmpty());
        QVERIFY(!f.index().contains("doc1"));
    }

    void partialFilesOfAKilledDownloadAreSwept()
    {
        Fixture f;
        const QString folder = f.cache().cacheFolder();
        QVERIFY(QDir().mkpath(folder));
        // Taken from the real clock, not the fake one, because the ages set below are file
        // modification times.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // name -> age in minutes
        const QList<std::pair<QString, int>> files{{QStringLiteral("doc7__old.pdf.a1B2c3.part"), 60},
                                                   {QStringLiteral("doc8__recent.pdf.d4E5f6.part"), 1},
                                                   {QStringLiteral("doc9__kept.pdf"), 60},
                                                   {QStringLiteral("doc6__notes.part"), 60}};
        for (const auto &[name, minutes] : files) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("partial");
            QVERIFY(file.flush()); // a later write would renew the time
            QVERIFY(file.setFileTime(now.addSecs(-60 * minutes), QFileDevice::FileModificationTime));
        }
        // Sweeping happens as part of a download, so one is needed to set it off.
        f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        QStringList entries = f.folderEntries();
        entries.sort();
        // Only doc7 is gone, a partial file an hour old. The one-minute-old partial may belong to
        // a download still running. doc9 is a finished file, and "notes.part" merely ends like a
        // partial, without the six characters in front, so both stay.
        QCOMPARE(entries, (QStringList{QStringLiteral("doc1__report.pdf"), QStringLiteral("doc6__notes.part"),
                                       QStringLiteral("doc8__recent.pdf.d4E5f6.part"), QStringLiteral("doc9__kept.pdf")}));
    }

    void invalidateDeletesOnlyInsideTheFolder()
    {
        Fixture f;
        const QFileInfo file = f.download(QStringLiteral("doc1"), QStringLiteral("report.pdf"));
        waitForTask(f.cache().invalidate(QStringLiteral("doc1")));
        QVERIFY(!file.exists());
        QVERIFY(!f.index().contains("doc1"));

        // An index that points elsewhere never makes the cache delete or
        // hand out a file outside its folder.
        const QString outside = f.root.filePath(QStringLiteral("keep.txt"));
        {
            // The inner block closes the file, so its content is on disk before the cache is
            // pointed at it.
            QFile keep(outside);
            QVERIFY(keep.open(QIODevice::WriteOnly));
            keep.write("keep");
        }
        Json index = Json::object();
        // The timestamp is fresh on purpose: the entry has to be refused for its path, not for its
        // age.
        index["doc2"] = {{"path", json::toStd(outside)}, {"timestampMs", f.run->clock->now().toMSecsSinceEpoch()}};
        f.setIndex(QString::fromUtf8(json::dump(index)));
        f.restart();
        QVERIFY(!f.cached(QStringLiteral("doc2")));
        // The entry is dropped although its file must not be touched, so a bad entry does not
        // linger in the index.
        waitForTask(f.cache().invalidate(QStringLiteral("doc2")));
        QVERIFY(QFile::exists(outside));
        QVERIFY(!f.index().contains("doc2"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KESTRUM_REGISTER_TEST(TestFilePreviewCache)
#include "tst_file_preview_cache.moc"
