// Remote pictures: the disk cache and its SQLite index, decoding, the loader
// against the stand-in, and what BaseCachedNetworkImage shows.

#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/recording_listener.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "services/image/network_image_disk_cache.h"
#include "widgets/images/network_image_loader.h"
#include "widgets/images/network_images.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>

#include <cerrno>
#endif

using namespace kestrum;

namespace {

#ifdef Q_OS_LINUX
// The niceness of each thread of this process that Qt's network access
// made (its name cut to the system's 15 characters), by thread id.
QHash<int, int> networkThreadNiceness()
{
    // Each thread of the process has a folder under /proc/self/task, named by its thread id. A
    // thread that ends between the listing and the reading just fails to open and is left out.
    QHash<int, int> found;
    const QStringList tids = QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QFile comm(u"/proc/self/task/%1/comm"_qs.arg(tid));
        // The kernel ends `comm` with a newline, hence the trim before the comparison.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "QNetworkAccessM") {
            // getpriority may return -1 as a real niceness, so its result alone cannot show a
            // failure: errno is cleared first and looked at afterwards.
            errno = 0;
            const int nice = getpriority(PRIO_PROCESS, id_t(tid.toInt()));
            if (errno == 0)
                found.insert(tid.toInt(), nice);
        }
    }
    return found;
}
#endif

// Encodes a picture of one colour in memory, so the tests need no picture files. The size is what
// matters to most callers; decoding() also cuts the bytes short to get a broken picture.
QByteArray png(QSize size, QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A request for `url` straight to the loader; the response it finished with.
struct Requested {
    // Null when the request failed or did not finish in time.
    QImage image;
    // Empty on success, otherwise the response's own error text or "never finished".
    QString error;
};
// Turns the loader's asynchronous answer into a plain return value by running the event loop until
// the response has finished, for at most 15 seconds. The default box of 48 x 48 is the size
// loaderFetchesOnceThenServesFromDisk() expects back.
Requested load(NetworkImageLoader &loader, const QString &url, QSize size = QSize(48, 48))
{
    auto *response = new NetworkImageResponse;
    bool done = false;
    // Connected before the request is made, so that an answer given at once, such as a refused
    // address, is not missed.
    QObject::connect(response, &QQuickImageResponse::finished, response, [&done] { done = true; });
    loader.request(response, url, size);
    if (!QTest::qWaitFor([&done] { return done; }, 15000))
        return {QImage(), u"never finished"_qs};
    Requested result;
    result.error = response->errorString();
    // A failed response may have no factory, which leaves the image null. The factory is this
    // function's to delete, and the image is taken out of it first.
    QQuickTextureFactory *factory = response->textureFactory();
    result.image = factory ? factory->image() : QImage();
    delete factory;
    delete response;
    return result;
}

// What befalls a picture shown at once from memory.
enum After { AsItWas, Resized, AskedAgainForgotten };

// What diskCacheRecoversItsIndex() does to the folder between closing the cache and opening it
// again. The values pass through the data table as int and are cast back for the switch.
enum Damage { IndexLost, IndexEmptied, IndexGarbage, IndexCutInHeader, IndexDamagedInside, IndexOfAnotherShape, StrayFile };

} // namespace

class TestNetworkImage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void diskCacheKeepsTheMostRecentlyUsed()
    {
        QTemporaryDir dir;
        // The cap of 300 bytes holds exactly three entries of 100, so the fourth has to push one
        // out.
        NetworkImageDiskCache cache(dir.path(), 300);
        QVERIFY(cache.isOpen());
        QVERIFY(cache.write(u"https://a/1"_qs, QByteArray(100, 'a')));
        QVERIFY(cache.write(u"https://a/2"_qs, QByteArray(100, 'b')));
        QVERIFY(cache.write(u"https://a/3"_qs, QByteArray(100, 'c')));
        QCOMPARE(cache.read(u"https://a/1"_qs), QByteArray(100, 'a')); // 1 is now the newest
        // This would make 400 bytes. After the read above the order of use is 2, 3, 1, so 2 is the
        // one to go and the total is back at 300.
        QVERIFY(cache.write(u"https://a/4"_qs, QByteArray(100, 'd')));
        QVERIFY(!cache.contains(u"https://a/2"_qs)); // the least recently used went
        QVERIFY(cache.contains(u"https://a/1"_qs));
        QCOMPARE(cache.count(), 3);
        QCOMPARE(cache.totalBytes(), 300);
        // An entry larger than the cap is not kept and evicts nothing.
        QVERIFY(!cache.write(u"https://a/big"_qs, QByteArray(301, 'x')));
        // Still three: the refused entry of 301 bytes must not have made room for itself before
        // being turned away.
        QCOMPARE(cache.count(), 3);
        // Replacing an entry keeps one of it.
        QVERIFY(cache.write(u"https://a/1"_qs, QByteArray(50, 'z')));
        QCOMPARE(cache.read(u"https://a/1"_qs), QByteArray(50, 'z'));
        // The 100 bytes of the old entry 1 are taken off before its new 50 are added: 300 - 100 +
        // 50 = 250. Counting both would show 350.
        QCOMPARE(cache.totalBytes(), 250);
        // Only the index and one file per entry are in the folder.
        QCOMPARE(QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files).size(), 3);
    }

    // A picture whose file went missing, or was stored too long ago, takes
    // no room from the others: a write past the cap drops it first, however
    // recently it was used, and no picture still kept goes in its place.
    void diskCacheDropsLostPicturesBeforeKeptOnes_data()
    {
        // True removes the third picture's file; false leaves it in place with a modification time
        // past the age limit.
        QTest::addColumn<bool>("lost");
        QTest::newRow("file gone") << true;
        QTest::newRow("stored too long ago") << false;
    }
    void diskCacheDropsLostPicturesBeforeKeptOnes()
    {
        QFETCH(bool, lost);
        QTemporaryDir dir;
        NetworkImageDiskCache cache(dir.path(), 300);
        QVERIFY(cache.write(u"https://a/1"_qs, QByteArray(100, 'a')));
        QVERIFY(cache.write(u"https://a/2"_qs, QByteArray(100, 'b')));
        // The names of the picture files are not known to the test, so the listing before the
        // third write is taken from the one after it, and what remains is the third picture's
        // file.
        const QStringList before = QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files);
        QVERIFY(cache.write(u"https://a/3"_qs, QByteArray(100, 'c')));
        QStringList third = QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files);
        for (const QString &name : before)
            third.removeAll(name);
        QCOMPARE(third.size(), 1);
        QFile file(QDir(dir.path()).filePath(third.first()));
        if (lost) {
            QVERIFY(file.remove());
        } else {
            // ReadWrite does not truncate, so the content stays whole and age is the only thing
            // wrong with the file. A file's time can only be set while it is open.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The cache goes by the file's modification time; one day more than kMaxAgeDays puts
            // it just past the limit.
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-NetworkImageDiskCache::kMaxAgeDays - 1),
                                     QFileDevice::FileModificationTime));
            file.close();
        }
        // Entry 3 is the newest by use, so recency alone would drop entry 1. With 3 dropped first,
        // 200 bytes are left and the new 100 fill the cap exactly, so 1 and 2 can both stay.
        QVERIFY(cache.write(u"https://a/4"_qs, QByteArray(100, 'd')));
        QVERIFY(!cache.contains(u"https://a/3"_qs));
        QCOMPARE(cache.read(u"https://a/1"_qs), QByteArray(100, 'a'));
        QCOMPARE(cache.read(u"https://a/2"_qs), QByteArray(100, 'b'));
        QCOMPARE(cache.read(u"https://a/4"_qs), QByteArray(100, 'd'));
        QCOMPARE(cache.count(), 3);
        QCOMPARE(cache.totalBytes(), 300);
        // One file for each entry still kept: the outdated picture has to leave the folder, not
        // just the index.
        QCOMPARE(QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files).size(), 3);
    }

    void diskCacheSurvivesARestartAndRepairsLostFiles()
    {
        QTemporaryDir dir;
        {
            // The inner block ends this cache, so the files are changed while no cache has the
            // folder open, as between two runs of the program.
            NetworkImageDiskCache cache(dir.path());
            cache.write(u"https://a/kept"_qs, "kept");
            cache.write(u"https://a/lost"_qs, "lost");
            cache.write(u"https://a/cut"_qs, "cut short");
        }
        // The files are told apart by what they hold, since their names do not show which address
        // they belong to.
        for (const QString &name : QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files)) {
            QFile file(QDir(dir.path()).filePath(name));
            file.open(QIODevice::ReadOnly);
            const QByteArray content = file.readAll();
            file.close();
            if (content == "lost")
                QFile::remove(file.fileName());
            // The file shrinks from nine bytes to three. It still opens and reads without an
            // error, so the cache itself has to notice that this is not what it stored.
            if (content == "cut short") {
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                file.write("cut");
            }
        }
        NetworkImageDiskCache again(dir.path());
        QCOMPARE(again.read(u"https://a/kept"_qs), QByteArray("kept"));
        QVERIFY(!again.read(u"https://a/lost"_qs));
        QVERIFY(!again.read(u"https://a/cut"_qs));
        // Only "kept" is left. A broken entry that stayed would be counted against the cap
        // although nothing can be read for it.
        QCOMPARE(again.count(), 1); // the broken entries were dropped
        // Recency carries over: a new entry is newer than the old ones.
        again.write(u"https://a/new"_qs, "n");
        // The index is read directly, over a connection with a name of its own, since the order of
        // use cannot be asked of the cache.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"peek"_qs);
        db.setDatabaseName(QDir(dir.path()).filePath(u"index.sqlite"_qs));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // If the order of use started over with each run, the entry used in the earlier one could
        // still rank above the one just written.
        QVERIFY(query.exec(u"SELECT url FROM entries ORDER BY last_used DESC LIMIT 1"_qs) && query.next());
        QCOMPARE(query.value(0).toString(), u"https://a/new"_qs);
        // The order counts: the statement is finished, the database closed and the handle emptied
        // before the connection is removed by name, as Qt complains about removing one still in
        // use.
        query.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"peek"_qs);
    }

    // What an address's query carries (a tracking mark, a signature) is never
    // written down: entries are found by a hash of the whole address.
    void diskCacheIndexKeepsNoQuery()
    {
        QTemporaryDir dir;
        // The address carries two marks in its query and a fragment besides; the marks are what
        // the search through the files looks for.
        const QString tracked = u"https://cdn.example/track.png?leak=CONVERSATION-SECRET&sig=SIGNATURE#part"_qs;
        {
            NetworkImageDiskCache cache(dir.path());
            QVERIFY(cache.write(tracked, "picture"));
            QCOMPARE(cache.read(tracked), QByteArray("picture"));
            // The same path with another query, or with none, is another picture. Were the query
            // merely cut off before the lookup, both of these reads would wrongly find the first.
            QVERIFY(!cache.read(u"https://cdn.example/track.png?leak=OTHER"_qs));
            QVERIFY(!cache.read(u"https://cdn.example/track.png"_qs));
        }
        // With the cache closed, each file in the folder is searched as raw bytes, hidden ones
        // included, so the index and whatever else may lie beside it are covered along with the
        // picture.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(QDir(dir.path()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            QVERIFY2(!content.contains("CONVERSATION-SECRET") && !content.contains("SIGNATURE"), qPrintable(name));
        }
        // The picture is still found by its full address after a restart, so what was written down
        // is enough for the lookup without the query's text.
        NetworkImageDiskCache again(dir.path());
        QCOMPARE(again.read(tracked), QByteArray("picture"));
    }

    // A bad or lost index gives way to a fresh one, and the folder keeps no
    // file the index does not know.
    void diskCacheRecoversItsIndex_data()
    {
        QTest::addColumn<int>("damage");
        // How many of the three pictures can still be read after reopening. Whatever harms the
        // index costs all of them; a stray file costs none.
        QTest::addColumn<int>("kept");
        QTest::newRow("index lost") << int(IndexLost) << 0;
        QTest::newRow("index emptied") << int(IndexEmptied) << 0;
        QTest::newRow("index of garbage") << int(IndexGarbage) << 0;
        QTest::newRow("index cut in its header") << int(IndexCutInHeader) << 0;
        QTest::newRow("index damaged inside") << int(IndexDamagedInside) << 0;
        QTest::newRow("index of another shape") << int(IndexOfAnotherShape) << 0;
        QTest::newRow("a file the index does not know") << int(StrayFile) << 3;
    }
    void diskCacheRecoversItsIndex()
    {
        QFETCH(int, damage);
        QFETCH(int, kept);
        QTemporaryDir dir;
        const QString index = QDir(dir.path()).filePath(u"index.sqlite"_qs);
        {
            // Three pictures of 300 bytes make 900 and fit under the cap of 1000, so nothing has
            // been evicted before the damage is done.
            NetworkImageDiskCache cache(dir.path(), 1000);
            for (int i = 0; i < 3; ++i)
                QVERIFY(cache.write(u"https://a/"_qs + QString::number(i), QByteArray(300, char('a' + i))));
        }
        // Shared by the cases that change the index in place. The others leave it unopened, and
        // closing it below then does nothing.
        QFile file(index);
        switch (Damage(damage)) {
        case IndexLost:
            QVERIFY(QFile::remove(index));
            break;
        case IndexEmptied:
            QVERIFY(file.resize(0));
            break;
        case IndexGarbage:
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(5000, '\x7f'));
            break;
        case IndexCutInHeader:
            // A SQLite header is 100 bytes long, so 50 leave the start of a real database without
            // the rest of its header.
            QVERIFY(file.resize(50));
            break;
        case IndexDamagedInside:
            // The check makes sure there is something past the first 4096 bytes to spoil. Those
            // stay as they were, so the file still begins like a sound database and the damage
            // shows only further in.
            QVERIFY(file.size() > 4096);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(4096);
            file.write(QByteArray(int(file.size() - 4096), '\xA5'));
            break;
        // The file stays a valid database with a table of the right name, but without the columns
        // the cache asks for. Opening it is not enough to tell; the shape of the table has to be
        // looked at.
        case IndexOfAnotherShape: {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"reshape"_qs);
            db.setDatabaseName(index);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(u"DROP TABLE entries"_qs));
            QVERIFY(query.exec(u"CREATE TABLE entries (name TEXT)"_qs));
            query.finish();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"reshape"_qs);
            break;
        }
        case StrayFile: {
            // The .img ending makes it count as a picture file, so the check on the number of
            // files below would see a fourth one if it stayed.
            QFile stray(QDir(dir.path()).filePath(QString(64, u'e') + u".img"_qs));
            QVERIFY(stray.open(QIODevice::WriteOnly));
            stray.write("left by a crash");
            break;
        }
        }
        // Writes the buffered damage out to the file before the next cache reads it.
        file.close();

        NetworkImageDiskCache again(dir.path(), 1000);
        QVERIFY(again.isOpen());
        QCOMPARE(again.count(), kept);
        // The files have to go together with the index: a picture that no entry points to could
        // not be found again, yet would still take room on the disk.
        QCOMPARE(QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files).size(), kept);
        // The picture at i is expected exactly when i is below `kept`, which here means all three
        // or none.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(again.read(u"https://a/"_qs + QString::number(i)).has_value(), i < kept);
        // The fresh index caches again, within the cap.
        for (int i = 0; i < 4; ++i)
            QVERIFY(again.write(u"https://b/"_qs + QString::number(i), QByteArray(300, 'b')));
        // Four new pictures would make 1200 bytes; three, 900, are what fits under 1000. In the
        // stray file row the older pictures have to make way as well.
        QCOMPARE(again.count(), 3);
        QCOMPARE(again.read(u"https://b/3"_qs), QByteArray(300, 'b'));
        QCOMPARE(QDir(dir.path()).entryList({u"*.img"_qs}, QDir::Files).size(), 3);
    }

    void unusableFolderCachesNothing()
    {
        QTemporaryDir dir;
        // A plain file stands where the cache's parent folder would have to be, so the folder
        // cannot be made. Unlike taking away permissions, this also holds when the tests run as
        // root.
        QFile blocker(dir.filePath(u"file"_qs));
        blocker.open(QIODevice::WriteOnly);
        blocker.close();
        NetworkImageDiskCache cache(dir.filePath(u"file/images"_qs));
        QVERIFY(!cache.isOpen());
        // Without a folder the cache answers as if it held nothing: a write reports false and a
        // read gives no value, so callers need no case of their own for it.
        QVERIFY(!cache.write(u"https://a"_qs, "x"));
        QVERIFY(!cache.read(u"https://a"_qs));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        // The picture keeps its shape and fills the box on both sides: the larger of 50/400 and
        // 50/200 is a quarter, which gives 100 x 50. The smaller one would give 50 x 25 and leave
        // the box half empty.
        QTest::newRow("covers the box") << png(QSize(400, 200)) << QSize(50, 50) << QSize(100, 50);
        // Filling the box would take five times the size, 100 x 50; the picture stays at 20 x 10
        // instead.
        QTest::newRow("never enlarges") << png(QSize(20, 10)) << QSize(50, 50) << QSize(20, 10);
        QTest::newRow("own size without a box") << png(QSize(30, 40)) << QSize() << QSize(30, 40);
        QTest::newRow("not a picture") << QByteArray("<html>") << QSize(50, 50) << QSize();
        QTest::newRow("empty") << QByteArray() << QSize(50, 50) << QSize();
        // A PNG's signature and header chunk take 33 bytes, so the first 40 still tell the size
        // but lack the picture itself. Reading the header alone must not pass for success.
        QTest::newRow("cut short") << png(QSize(64, 64)).left(40) << QSize(50, 50) << QSize();
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QString error;
        const QImage image = NetworkImageLoader::decode(bytes, requested, &error);
        // A null QImage reports a size of 0 x 0, while the table marks failure with an invalid
        // QSize(), so the two are brought together here.
        QCOMPARE(image.isNull() ? QSize() : image.size(), expected);
        // The error text is set exactly when there is no picture: a success must leave it empty.
        QCOMPARE(error.isEmpty(), expected.isValid());
    }

    // Pixels in such numbers would need about 1.6 GB at four bytes each, for a file of very few
    // bytes.
    void tooManyPixelsAreRefusedBeforeDecoding()
    {
        // A PNG header that declares 20000 x 20000 pixels.
        QByteArray bytes = png(QSize(1, 1));
        // PNG stores its numbers with the highest byte first: 20000 is 0x4E20, written as 00 00 4E
        // 20.
        const auto put32 = [&bytes](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
        };
        // Eight bytes of signature, four of chunk length and four of chunk type come first, so the
        // width starts at byte 16 and the height at byte 20.
        put32(16, 20000);
        put32(20, 20000);
        QString error;
        QVERIFY(NetworkImageLoader::decode(bytes, QSize(50, 50), &error).isNull());
        QVERIFY(!error.isEmpty());
    }

    void cutsToCircles()
    {
        QImage square(40, 40, QImage::Format_RGB32);
        square.fill(Qt::blue);
        // The source has no alpha channel and is twice the size asked for, so the cut has to scale
        // the picture and also give it transparency.
        const QImage round = NetworkImageLoader::cut(square, NetworkImageResponse::Circle, 0, QSize(20, 20));
        QCOMPARE(round.size(), QSize(20, 20));
        // The corner lies outside the circle and must be fully transparent, while the middle keeps
        // its colour.
        QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
        QCOMPARE(round.pixelColor(10, 10), QColor(Qt::blue));
    }

    void loaderFetchesOnceThenServesFromDisk()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        NetworkImageLoader &loader = window.container().get<NetworkImageLoader>();
        const QString url = standin.url(u"/images/member-1.png"_qs).toString();

        const Requested first = load(loader, url);
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        QCOMPARE(first.image.size(), QSize(48, 48));
        QCOMPARE(loader.networkFetches(), 1);
        // The picture may reach its asker before it has been written to disk, so the file is
        // waited for. Without this the second load could come too early for the cache.
        QTRY_VERIFY(QDir(window.cacheFolder()).entryList({u"*.img"_qs}).size() == 1);

        // A smaller box than the first time: what is on disk serves another size too, without
        // going to the network again.
        const Requested second = load(loader, url, QSize(24, 24));
        QCOMPARE(second.image.size(), QSize(24, 24));
        QCOMPARE(loader.networkFetches(), 1);
        QCOMPARE(standin->requests("GET", u"/images/:name"_qs).size(), 1);
    }

    // A sign-out closes the cache and deletes it with its index (which
    // lists the addresses); the next person's pictures are fetched anew.
    void signOutDeletesTheCache()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        NetworkImageLoader &loader = window.container().get<NetworkImageLoader>();
        const QString url = standin.url(u"/images/member-1.png"_qs).toString();
        QVERIFY(load(loader, url).error.isEmpty());
        // The sign-out has to find something to delete, so the write to disk is waited for first.
        QTRY_VERIFY(QDir(window.cacheFolder()).entryList({u"*.img"_qs}).size() == 1);

        // The end of the User scope is what a sign-out amounts to here.
        window.container().resetScope(core::Scope::User);
        // Checked without waiting: the folder has to be gone by the time the reset returns, before
        // anyone else can sign in.
        QVERIFY(!QFileInfo::exists(window.cacheFolder()));

        // The same loader goes on after the reset, so it has to open a new cache by itself. The
        // second fetch below shows that nothing of the first picture was left to serve.
        QVERIFY(load(loader, url).error.isEmpty());
        QCOMPARE(loader.networkFetches(), 2);
        QTRY_VERIFY(QDir(window.cacheFolder()).entryList({u"*.img"_qs}).size() == 1);
    }

    // A picture still on its way at a sign-out is shown, but not kept in the
    // cache the next person starts with.
    void pictureArrivingAfterSignOutIsNotKept()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
BaseCachedNetworkImage { width: 64; height: 64 }
)",
                                       {{u"imageUrl"_qs, standin.url(u"/images/slow-c.png"_qs).toString()}});
        QVERIFY2(root, qPrintable(window.errors()));
        QTRY_COMPARE(standin->requests("GET", u"/images/:name"_qs).size(), 1);
        window.container().resetScope(core::Scope::User);
        QTRY_COMPARE_WITH_TIMEOUT(root->property("view").toInt(), int(NetworkImages::Picture), 10000);
        // Starts false and is set from inside the callback, which is handed the cache that belongs
        // to the time after the sign-out.
        bool written = false;
        window.container().get<NetworkImageLoader>().withCache(
            [&](NetworkImageDiskCache &cache) { written = cache.contains(standin.url(u"/images/slow-c.png"_qs).toString()); });
        QVERIFY(!written);
        // The folder is looked at too: a file that no index entry names would pass the check
        // above.
        QVERIFY(QDir(window.cacheFolder()).entryList({u"*.img"_qs}).isEmpty());
    }

    // Pictures stored longer ago than the cache keeps them are dropped when
    // it opens.
    void diskCacheDropsOldPictures()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"images"_qs);
        {
            // Closed before the file's time is changed, since it is the next opening that has to
            // notice the age.
            NetworkImageDiskCache cache(folder);
            QVERIFY(cache.write(u"https://a.example/old.png"_qs, png(QSize(4, 4))));
            QVERIFY(cache.write(u"https://a.example/new.png"_qs, png(QSize(4, 4))));
        }
        const QStringList files = QDir(folder).entryList({u"*.img"_qs});
        QCOMPARE(files.size(), 2);
        // Either of the two files will do; the test only asks that the one made old is the one
        // that goes.
        QFile old(QDir(folder).filePath(files.first()));
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-NetworkImageDiskCache::kMaxAgeDays - 1),
                                QFileDevice::FileModificationTime));
        old.close();
        NetworkImageDiskCache cache(folder);
        // Nothing has been read or written since the cache was opened, so the opening itself must
        // have dropped the entry.
        QCOMPARE(cache.count(), 1);
        QCOMPARE(QDir(folder).entryList({u"*.img"_qs}).size(), 1);
        QVERIFY(!QFileInfo::exists(old.fileName()));
    }

    // The downloads give way to the interface thread, as the cache and the
    // decodes do: the thread in which Qt's network access reads them is as
    // lowered as the loader's other threads, not the interface thread's peer.
    void downloadsGiveWayToTheInterface()
    {
#ifdef Q_OS_LINUX
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        NetworkImageLoader &loader = window.container().get<NetworkImageLoader>();
        // Network threads that earlier tests left running would be found as well, so they are
        // noted before the load and taken out of the second listing.
        const QHash<int, int> before = networkThreadNiceness();
        const Requested picture = load(loader, standin.url(u"/images/member-2.png"_qs).toString());
        QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
        QCOMPARE(loader.networkFetches(), 1);
        QHash<int, int> made = networkThreadNiceness();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            made.remove(it.key());
        // Exactly one new thread should remain. This also keeps the next line from reading the
        // first value of an empty hash.
        QCOMPARE(made.size(), 1);
        // A higher niceness means less claim to the processor; 0 is the usual value, so 10 gives
        // way to a thread left at it.
        QCOMPARE(made.cbegin().value(), 10);
#else
        QSKIP("thread niceness is read from Linux's /proc");
#endif
    }

    void loaderAsksOnceForManyItems()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        NetworkImageLoader &loader = window.container().get<NetworkImageLoader>();
        const QString url = standin.url(u"/images/shared.png"_qs).toString();
        QList<NetworkImageResponse *> responses;
        int finished = 0;
        // All ten are asked for before the event loop runs again, so the later requests meet the
        // first one still under way and have to join it. Done one after another, they could be
        // served from the disk and would prove nothing about joining.
        for (int i = 0; i < 10; ++i) {
            auto *response = new NetworkImageResponse;
            connect(response, &QQuickImageResponse::finished, this, [&finished] { ++finished; });
            loader.request(response, url, QSize(32, 32));
            responses << response;
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished, 10, 15000);
        QCOMPARE(loader.networkFetches(), 1);
        // Each response gets its own result from the shared fetch, and each is deleted only after
        // all ten have finished.
        for (NetworkImageResponse *response : responses) {
            QVERIFY(response->errorString().isEmpty());
            delete response;
        }
    }

    // A picture loads only from where the picture rule lets it load at once
    // (the service's own addresses: a member's avatar, a workspace's logo in
    // its storage). Another host or port is never asked, over http or
    // https, and a redirect is followed only to where a picture loads: what
    // reaches the listener is what would have left the machine.
    void picturesLoadOnlyFromTheService_data()
    {
        QTest::addColumn<QString>("address"); // a path of the stand-in, or "elsewhere:<scheme>"
        QTest::addColumn<bool>("loads");
        QTest::newRow("the service") << u"/images/member-1.png"_qs << true;
        QTest::newRow("another port, http") << u"elsewhere:http"_qs << false;
        QTest::newRow("another port, https") << u"elsewhere:https"_qs << false;
        QTest::newRow("moved within the service") << u"/moved/within"_qs << true;
        QTest::newRow("moved to another port") << u"/moved/elsewhere"_qs << false;
    }
    void picturesLoadOnlyFromTheService()
    {
        QFETCH(QString, address);
        QFETCH(bool, loads);
        testing::StandinFixture standin;
        // Listens on a port of its own and counts who connects, so even a connection that carries
        // no request would show.
        testing::RecordingListener elsewhere;
        const QString away = elsewhere.address(u"http"_qs, u"/avatar.png?seen=member-list"_qs);
        const QString within = standin.url(u"/images/member-1.png"_qs).toString();
        // One handler serves both redirects: a path ending in /within is sent on to the service's
        // picture, any other to the listener.
        standin->route("GET", u"/moved/:where"_qs, [away, within](const standin::Request &request) {
            const QString to = request.path.endsWith(u"/within") ? within : away;
            return standin::Response::raw("", "text/plain", 302).withHeader("Location", to.toUtf8());
        });
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        NetworkImageLoader &loader = window.container().get<NetworkImageLoader>();
        const QString url = address.startsWith(u"elsewhere:")
            ? elsewhere.address(address.mid(10), u"/avatar.png?seen=member-list"_qs)
            : standin.url(address).toString();
        const Requested result = load(loader, url);
        QCOMPARE(result.error.isEmpty(), loads);
        QCOMPARE(result.image.isNull(), !loads);
        // Events still waiting are worked through before counting, so that a connection just made
        // is not overlooked.
        testing::drainEvents();
        // This holds for the rows that load as well: a picture that arrives must not have brought
        // a call elsewhere with it.
        QCOMPARE(elsewhere.connections(), 0);
    }

    void loaderFailures_data()
    {
        QTest::addColumn<QString>("address");
        // The first three addresses are asked for and fail on what comes back; the last three have
        // to be turned down by their form, before any request.
        QTest::addColumn<bool>("reachesTheNetwork");
        QTest::newRow("not a picture") << u"/images/broken.png"_qs << true;
        QTest::newRow("too large") << u"/images/huge.png"_qs << true;
        QTest::newRow("missing") << u"/images/missing.png"_qs << true;
        QTest::newRow("local file") << u"file:///etc/hostname"_qs << false;
        QTest::newRow("data address") << u"data:image/png;base64,iVBORw0KGgo="_qs << false;
        QTest::newRow("no scheme") << u"images/member.png"_qs << false;
    }
    void loaderFailures()
    {
        QFETCH(QString, address);
        QFETCH(bool, reachesTheNetwork);
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        NetworkImageLoader &loader = window.container().get<NetworkImageLoader>();
        const QString url = address.startsWith(u'/') ? standin.url(address).toString() : address;
        const Requested result = load(loader, url);
        QVERIFY(result.image.isNull());
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(loader.networkFetches(), reachesTheNetwork ? 1 : 0);
        // Nothing broken is kept.
        QCOMPARE(QDir(window.cacheFolder()).entryList({u"*.img"_qs}).size(), 0);
    }

    void viewChoice_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<bool>("errorView");
        QTest::addColumn<int>("view");
        // The order is that of Image's status in QML, so the values run from 0 for Null to 3 for
        // Error.
        enum { Null, Ready, Loading, Error };
        const QString url = u"https://x/a.png"_qs;
        // An empty address is a failure straight away: with both views at hand, the error view
        // wins over the placeholder.
        QTest::newRow("empty with both") << QString() << int(Null) << true << true << int(NetworkImages::Failure);
        QTest::newRow("empty with placeholder") << QString() << int(Null) << true << false
                                                << int(NetworkImages::Placeholder);
        QTest::newRow("empty with neither") << QString() << int(Null) << false << false << int(NetworkImages::Nothing);
        // An address whose load has not begun shows nothing, not even the placeholder, though one
        // is there. So a picture that is ready at once does not flash its placeholder first.
        QTest::newRow("not asked for yet") << url << int(Null) << true << true << int(NetworkImages::Nothing);
        QTest::newRow("loading") << url << int(Loading) << true << true << int(NetworkImages::Placeholder);
        QTest::newRow("loading, no placeholder") << url << int(Loading) << false << true << int(NetworkImages::Nothing);
        QTest::newRow("ready") << url << int(Ready) << true << true << int(NetworkImages::Picture);
        QTest::newRow("failed") << url << int(Error) << true << true << int(NetworkImages::Failure);
        // A failure all the same: what stands in for the picture is then
        // its user's (an avatar's initial).
        QTest::newRow("failed, no error view") << url << int(Error) << true << false << int(NetworkImages::Failure);
    }
    void viewChoice()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(bool, placeholder);
        QFETCH(bool, errorView);
        // The choice depends on these four values alone, so it is checked without a window or a
        // picture.
        QTEST(NetworkImages::view(url, status, placeholder, errorView), "view");
    }

    void emptyAddressShowsTheErrorViewWithoutARequest()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
BaseCachedNetworkImage {
    width: 60; height: 40
    imageUrl: ""
    placeholder: Component { Rectangle { objectName: "placeholderView" } }
    errorView: Component { Rectangle { objectName: "errorView" } }
}
)");
        QVERIFY2(root, qPrintable(window.errors()));
        // Read directly after loading: an empty address has nothing to wait for.
        QCOMPARE(root->property("view").toInt(), int(NetworkImages::Failure));
        QCOMPARE(root->property("errorText").toString(), u"Empty image URL"_qs);
        QTRY_VERIFY(root->findChild<QQuickItem *>(u"errorView"_qs));
        QVERIFY(!root->findChild<QQuickItem *>(u"placeholderView"_qs));
        // The item keeps the size it was given, although there is no picture to take one from.
        QCOMPARE(root->size(), QSizeF(60, 40));
        QCOMPARE(window.container().get<NetworkImageLoader>().networkFetches(), 0);
    }

    void pictureReplacesThePlaceholderOnceLoaded()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
BaseCachedNetworkImage {
    width: 60; height: 40
    placeholder: Component { Rectangle { objectName: "placeholderView" } }
}
)",
                                       {{u"imageUrl"_qs, standin.url(u"/images/slow-a.png"_qs).toString()}});
        QVERIFY2(root, qPrintable(window.errors()));
        // The address is one of the slow ones, which leaves time to see the placeholder before the
        // picture comes.
        QTRY_VERIFY(root->findChild<QQuickItem *>(u"placeholderView"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(root->property("view").toInt(), int(NetworkImages::Picture), 10000);
        // The placeholder is destroyed, not merely hidden: a hidden one would still be found by
        // its name.
        QTRY_VERIFY(!root->findChild<QQuickItem *>(u"placeholderView"_qs));
    }

    // A picture decoded before for the same box and shape is there in the
    // frame its item is made in, without a placeholder, even after larger
    // pictures came and went since; any other is loaded as the first was.
    // One shown at once and then resized loads again for its new size.
    void pictureSeenBeforeIsReadyAtOnce_data()
    {
        QTest::addColumn<qreal>("firstWidth");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("circle");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<int>("after");
        QTest::newRow("the same box") << 40.0 << 40.0 << false << true << int(AsItWas);
        // A width of 40.6 is asked for as 41 whole pixels. The lookup in memory has to round just
        // as the load did, or the picture would be missed.
        QTest::newRow("the same box, of no whole width") << 40.6 << 40.6 << false << true << int(AsItWas);
        QTest::newRow("the same box, resized after") << 40.0 << 40.0 << false << true << int(Resized);
        QTest::newRow("the same box, asked again once memory let it go")
            << 40.0 << 40.0 << false << true << int(AskedAgainForgotten);
        // In this row and the next the picture is known, but not in this size or shape, so the
        // placeholder is expected first.
        QTest::newRow("another size") << 40.0 << 64.0 << false << false << int(AsItWas);
        QTest::newRow("another shape") << 40.0 << 40.0 << true << false << int(AsItWas);
    }
    void pictureSeenBeforeIsReadyAtOnce()
    {
        QFETCH(qreal, firstWidth);
        QFETCH(qreal, width);
        QFETCH(bool, circle);
        QFETCH(bool, atOnce);
        QFETCH(int, after);
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        // Steps: the first picture; larger ones in its place; none; the
        // first picture again.
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
Item {
    id: root
    property string imageUrl
    property string othersBase
    property int step: 0
    property real firstWidth
    property real againWidth
    property bool againCircle: false
    Loader {
        active: root.step === 0
        sourceComponent: BaseCachedNetworkImage {
            objectName: "first"
            width: root.firstWidth; height: 40
            imageUrl: root.imageUrl
        }
    }
    Repeater {
        model: root.step === 1 ? 4 : 0
        delegate: BaseCachedNetworkImage {
            required property int index
            objectName: "other"
            width: 400; height: 400
            circle: true
            imageUrl: root.othersBase + index + ".png"
        }
    }
    Loader {
        active: root.step === 3
        sourceComponent: BaseCachedNetworkImage {
            objectName: "again"
            width: root.againWidth; height: 40
            circle: root.againCircle
            imageUrl: root.imageUrl
            placeholder: Component { Rectangle { objectName: "againPlaceholder" } }
        }
    }
}
)",
                                       {{u"imageUrl"_qs, standin.url(u"/images/seen.png"_qs).toString()},
                                        {u"othersBase"_qs, standin.url(u"/images/other-"_qs).toString()},
                                        {u"firstWidth"_qs, firstWidth}});
        QVERIFY2(root, qPrintable(window.errors()));
        // The pictures of a step are children of the root or of a Loader.
        const auto shown = [root](const QString &name) {
            // A Repeater puts its items straight under the root while a Loader keeps its item as a
            // child, so each child is looked at itself if its name fits and through its own
            // children if not.
            int count = 0;
            for (QQuickItem *child : root->childItems()) {
                const QList<QQuickItem *> items = child->objectName() == name ? QList<QQuickItem *>{child} : child->childItems();
                for (QQuickItem *item : items)
                    count += item->objectName() == name && item->property("view").toInt() == NetworkImages::Picture;
            }
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(u"first"_qs), 1, 10000);
        // Leaving step 0 destroys the first picture's item, so from here on nothing on the page
        // holds that picture.
        root->setProperty("step", 1);
        QTRY_COMPARE_WITH_TIMEOUT(shown(u"other"_qs), 4, 10000);
        // A QPointer turns null when its item is destroyed, which is how the wait below knows that
        // all four are gone.
        QList<QPointer<QQuickItem>> others;
        for (QQuickItem *item : root->childItems()) {
            if (item->objectName() == u"other")
                others << item;
        }
        root->setProperty("step", 2);
        QTRY_VERIFY(std::all_of(others.begin(), others.end(), [](const QPointer<QQuickItem> &item) { return !item; }));

        // Width and shape are set before the step that makes the item. Set afterwards, they would
        // change an item already made, which is the Resized case and not this one.
        root->setProperty("againWidth", width);
        root->setProperty("againCircle", circle);
        root->setProperty("step", 3);
        // The Loader makes its item while the property is being set, so it can be looked up
        // without waiting.
        auto *again = root->findChild<QQuickItem *>(u"again"_qs);
        QVERIFY(again);
        // Compared once, with no retry: a picture that came even a moment later would not count as
        // being there at once.
        QCOMPARE(again->property("view").toInt(), int(atOnce ? NetworkImages::Picture : NetworkImages::Placeholder));
        QCOMPARE(again->findChild<QQuickItem *>(u"againPlaceholder"_qs) == nullptr, atOnce);
        QTRY_COMPARE_WITH_TIMEOUT(again->property("view").toInt(), int(NetworkImages::Picture), 10000);
        auto *picture = again->findChild<QQuickItem *>(u"networkPicture"_qs);
        QVERIFY(picture);
        // The picture's own width follows the size it was decoded for, so this shows the rounded
        // box was asked for: 41 for a width of 40.6.
        QCOMPARE(picture->property("implicitWidth").toReal(), qreal(qRound(width)));
        switch (After(after)) {
        case AsItWas:
            break;
        case Resized:
            root->setProperty("againWidth", 64);
            // The view may go on showing the old picture while the new one loads, so the wait is
            // for the picture's own width to become 64.
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("implicitWidth").toReal(), 64.0, 10000);
            QTRY_COMPARE(again->property("view").toInt(), int(NetworkImages::Picture));
            break;
        case AskedAgainForgotten: {
            // The Image asks again for the same picture (as for a window's
            // new pixel ratio), which memory let go: it loads anew, with
            // its placeholder rather than its error view.
            auto *provider = dynamic_cast<NetworkMemoryImageProvider *>(window.engine().imageProvider(u"memory"_qs));
            // The engine hands back the base class of its providers; the cast fails if another
            // kind is registered under "memory".
            QVERIFY(provider);
            provider->memory().clear();
            // Changing `cache` makes an Image load its source again, though the address stays the
            // same.
            picture->setProperty("cache", false);
            // Read at once, before the new load can finish, to catch a failure view shown in
            // between.
            QCOMPARE(again->property("view").toInt(), int(NetworkImages::Placeholder));
            QVERIFY(again->findChild<QQuickItem *>(u"againPlaceholder"_qs));
            QTRY_COMPARE_WITH_TIMEOUT(again->property("view").toInt(), int(NetworkImages::Picture), 10000);
            break;
        }
        }
    }

    // Memory keeps the most recently used pictures within its size, none
    // larger than a quarter of it, and none decoded before it was cleared.
    void memoryKeepsRecentPicturesOfTheSession()
    {
        QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied); // 400 bytes
        picture.fill(Qt::red);
        // Room for four pictures of 400 bytes. A quarter of it is 400 as well, so each of them is
        // just small enough to be kept.
        NetworkImageMemory memory(1600);
        for (const QString &key : {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs})
            memory.keep(key, picture, memory.session());
        QVERIFY(!memory.find(u"a"_qs).isNull()); // a is now the most recent
        // The fifth would make 2000 bytes. Since a was looked up again, b is the one unused for
        // longest and has to go.
        memory.keep(u"e"_qs, picture, memory.session());
        QVERIFY(memory.find(u"b"_qs).isNull());
        QCOMPARE(memory.find(u"a"_qs), picture);
        QVERIFY(!memory.find(u"e"_qs).isNull());
        // 11 x 10 pixels of four bytes are 440, over the quarter of 400, so this one is refused
        // and pushes nothing out.
        memory.keep(u"large"_qs, QImage(11, 10, QImage::Format_ARGB32_Premultiplied), memory.session());
        QVERIFY(memory.find(u"large"_qs).isNull());
        // What is left is a, c, d and e.
        QCOMPARE(memory.count(), 4);

        // Taken before the clearing, as by a decode that starts before a sign-out and ends after
        // it. The picture it brings in must be ignored, while one that comes with the current
        // session is kept.
        const NetworkImageMemory::Session before = memory.session();
        memory.clear();
        QCOMPARE(memory.count(), 0);
        memory.keep(u"late"_qs, picture, before);
        QVERIFY(memory.find(u"late"_qs).isNull());
        memory.keep(u"new"_qs, picture, memory.session());
        QVERIFY(!memory.find(u"new"_qs).isNull());
    }

    // The person who signs out leaves no picture in memory for the next.
    void signOutEmptiesMemory()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        auto *provider = dynamic_cast<NetworkMemoryImageProvider *>(window.engine().imageProvider(u"memory"_qs));
        QVERIFY(provider);
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
BaseCachedNetworkImage { width: 40; height: 40 }
)",
                                       {{u"imageUrl"_qs, standin.url(u"/images/member-1.png"_qs).toString()}});
        QVERIFY2(root, qPrintable(window.errors()));
        QTRY_COMPARE_WITH_TIMEOUT(root->property("view").toInt(), int(NetworkImages::Picture), 10000);
        // Makes sure there is a picture to lose; without it the check after the sign-out would
        // pass on a memory that had been empty all along.
        QCOMPARE(provider->memory().count(), 1);
        window.container().resetScope(core::Scope::User);
        // Empty as soon as the reset returns, although the item that showed the picture still
        // stands in the window.
        QCOMPARE(provider->memory().count(), 0);
    }

    void blurHashPlaceholderWhileLoading()
    {
        testing::StandinFixture standin;
        testing::Scene window({.size = QSize(480, 320)});
        testing::StandinEnvScope service(standin, window.container());
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
BaseCachedNetworkImage {
    width: 64; height: 64
    blurHash: "LEHV6nWB2yk8pyo0adR*.7kCMdnj"
}
)",
                                       {{u"imageUrl"_qs, standin.url(u"/images/slow-b.png"_qs).toString()}});
        QVERIFY2(root, qPrintable(window.errors()));
        auto *placeholder = root->findChild<QQuickItem *>(u"blurHashPlaceholder"_qs);
        QVERIFY(placeholder);
        QTRY_VERIFY(placeholder->isVisible());
        // Being visible is not enough: the blurred picture also has to have been decoded from its
        // hash, or an empty area would be showing.
        QTRY_COMPARE(placeholder->property("status").toInt(), 1); // Image.Ready
        // The picture replaces it.
        QTRY_COMPARE_WITH_TIMEOUT(root->property("view").toInt(), int(NetworkImages::Picture), 10000);
        // This placeholder is only hidden and stays in the item, unlike one given as a Component,
        // so the pointer from above can still be used.
        QVERIFY(!placeholder->isVisible());
    }

    // A sharing entry's face, in either layout: a picture the picture rule
    // refuses (another host) is never asked for and leaves the initial, as
    // an entry without a picture shows; the service's own picture replaces
    // the initial.
    void sharingFaceFallsBackToTheInitial_data()
    {
        QTest::addColumn<QByteArray>("qml");
        // The two layouts name the address differently, `picture` on the phone and `avatar` on the
        // desktop, so the row says which one to set.
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("refused");
        const QByteArray phone = "import QtQuick\nimport Kestrum\nShareAvatar { initial: \"M\" }";
        const QByteArray desktop = "import QtQuick\nimport Kestrum\nDesktopShareAvatar { initial: \"M\"; hasAvatar: true }";
        QTest::newRow("phone, another host") << phone << u"picture"_qs << true;
        QTest::newRow("phone, the service") << phone << u"picture"_qs << false;
        QTest::newRow("desktop, another host") << desktop << u"avatar"_qs << true;
        QTest::newRow("desktop, the service") << desktop << u"avatar"_qs << false;
    }
    void sharingFaceFallsBackToTheInitial()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, property);
        QFETCH(bool, refused);
        testing::StandinFixture standin;
        testing::RecordingListener elsewhere;
        testing::Scene window({.size = QSize(120, 80)});
        testing::StandinEnvScope service(standin, window.container());
        // The refused address is that of the listener, so an attempt to fetch it would be counted
        // at the end.
        const QString url = refused ? elsewhere.address(u"https"_qs, u"/face.png"_qs)
                                    : standin.url(u"/images/member-1.png"_qs).toString();
        QQuickItem *root = window.load(qml, {{property, url}});
        QVERIFY2(root, qPrintable(window.errors()));
        // Both layouts give the letter the same name. It exists in either case; what the rows tell
        // apart is whether it can be seen.
        auto *initial = root->findChild<QQuickItem *>(u"shareAvatarInitial"_qs);
        QVERIFY(initial);
        QCOMPARE(initial->property("text").toString(), u"M"_qs);
        if (refused) {
            QTRY_VERIFY(initial->isVisible());
            QVERIFY(testing::waitUntilStill(window.window()));
            // The part of the row's name before the comma goes into the file name: "phone, another
            // host" gives sharing-face-refused-phone, so the layouts do not overwrite each other's
            // picture.
            QVERIFY(!testing::grabScreenshot(window.window(), u"sharing-face-refused-"_qs + QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0)).isEmpty());
        } else {
            auto *picture = root->findChild<QQuickItem *>(u"shareAvatarPicture"_qs);
            QVERIFY(picture);
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("view").toInt(), int(NetworkImages::Picture), 10000);
            // The letter must give way once the picture is there, or it would stand over or behind
            // the face.
            QVERIFY(!initial->isVisible());
        }
        testing::drainEvents();
        // Zero in each row: the refused face was not asked for, and the service's own led nowhere
        // else.
        QCOMPARE(elsewhere.connections(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestNetworkImage)
#include "tst_network_image.moc"
