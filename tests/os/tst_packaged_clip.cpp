// The sign-in clip is packaged as its frames and played without a decoder:
// what is packaged comes back pixel for pixel, at the clip's pace, over and
// over; a damaged file is refused with its reason before it asks for
// memory, and plays nothing.

#include "harness/test_registry.h"
#include "os/clip_frames_file.h"
#include "os/packaged_clip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace kestrum;
namespace clip_frames = kestrum::platform::clip_frames;

namespace {

// Frames that differ everywhere and in places: a gradient, a square that
// moves over it, a flat fill. The width leaves each row padded in a QImage.
QList<QImage> sampleFrames()
{
    QList<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        QImage frame(37, 21, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb((x * 7) % 256, (y * 11 + i * 40) % 256, (x * y) % 256));
        }
        if (i == 1) {
            for (int y = 3; y < 9; ++y) {
                for (int x = 10; x < 16; ++x)
                    frame.setPixel(x, y, qRgb(250, 20, 90));
            }
        }
        if (i == 2)
            frame.fill(qRgb(12, 200, 140));
        frames << frame;
    }
    return frames;
}

QByteArray word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The offsets of the header's words and of the first frame.
constexpr int kWidth = 8;
constexpr int kHeight = 12;
constexpr int kDuration = 16;
constexpr int kCount = 20;
constexpr int kFirstFrame = 24;

QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("clip.frames"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestPackagedClip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesComeBackAsPackaged()
    {
        const QList<QImage> frames = sampleFrames();
        QString error;
        const auto clip = clip_frames::read(clip_frames::write(frames, 40000), &error);
        QVERIFY2(clip, qPrintable(error));
        QCOMPARE(clip->size, QSize(37, 21));
        QCOMPARE(clip->frameMicroseconds, 40000u);
        QCOMPARE(clip->frames.size(), 3);
        // Each frame builds on the one before it; round again from black.
        for (int pass = 0; pass < 2; ++pass) {
            QImage picture(clip->size, QImage::Format_RGB888);
            picture.fill(Qt::black);
            for (int i = 0; i < frames.size(); ++i) {
                QVERIFY(clip_frames::applyFrame(*clip, i, picture));
                QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), frames.at(i));
            }
        }
        // Frames of different sizes are not packaged.
        QVERIFY(clip_frames::write({frames.at(0), frames.at(0).copy(0, 0, 10, 10)}, 40000).isEmpty());
    }

    // The packaged sign-in clip reads, and every frame unpacks.
    void theSignInClipReads()
    {
        QFile file(qEnvironmentVariable("KESTRUM_SOURCE_ROOT")
                   + QStringLiteral("/assets/own/video/sign_in_loop.frames"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const auto clip = clip_frames::read(file.readAll(), &error);
        QVERIFY2(clip, qPrintable(error));
        QImage picture(clip->size, QImage::Format_RGB888);
        picture.fill(Qt::black);
        for (qsizetype i = 0; i < clip->frames.size(); ++i)
            QVERIFY(clip_frames::applyFrame(*clip, i, picture));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray good = clip_frames::write(sampleFrames(), 40000);
        const auto with = [&](int at, quint32 value) { return QByteArray(good).replace(at, 4, word(value)); };
        QTest::newRow("empty") << QByteArray() << "holds no packaged frames";
        QTest::newRow("another kind of file") << QByteArray("\0\0\0\x18" "ftypisom", 12).leftJustified(64, '\0')
                                              << "holds no packaged frames";
        QTest::newRow("header cut short") << good.left(kCount) << "holds no packaged frames";
        QTest::newRow("no width") << with(kWidth, 0) << "size 0 x 21 is out of bounds";
        QTest::newRow("too wide") << with(kWidth, 4097) << "size 4097 x 21 is out of bounds";
        QTest::newRow("too many pixels") << with(kWidth, 4096).replace(kHeight, 4, word(4096))
                                         << "size 4096 x 4096 is out of bounds";
        QTest::newRow("no duration") << with(kDuration, 0) << "duration of 0 us is out of bounds";
        QTest::newRow("no frames") << with(kCount, 0) << "frame count 0 is out of bounds";
        QTest::newRow("too many frames") << with(kCount, 0xffffffffu) << "frame count 4294967295 is out of bounds";
        QTest::newRow("more frames than it holds") << with(kCount, 4) << "ends before frame 3";
        QTest::newRow("frame runs past the end") << with(kFirstFrame, 0x7fffffff) << "length 2147483647 runs past";
        QTest::newRow("frame cut short") << good.left(good.size() - 3) << "frame 2's length";
        // A frame whose unpacked size is not the frames' would allocate it.
        QTest::newRow("frame unpacks to another size") << with(kFirstFrame + 4, 0x7fffffff)
                                                       << "frame 0 does not unpack to the frames' size";
        QTest::newRow("bytes after the last frame") << good + "xyz" << "3 bytes follow the last frame";
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!clip_frames::read(file, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // The player shows the frames in order at the clip's pace, the first
    // again after the last; held, it shows nothing new and stays ready.
    void playsAtItsPaceOverAndOver()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, clip_frames::write(sampleFrames(), 30000));
        QVERIFY(!path.isEmpty());
        platform::PackagedClip clip;
        QSignalSpy frames(&clip, &platform::VideoFrames::frameShown);
        QSignalSpy over(&clip, &platform::PackagedClip::startedOver);
        QElapsedTimer clock;
        clock.start();
        clip.play(QUrl::fromLocalFile(path));
        QVERIFY(clip.ready());
        // Two passes and the start of a third: frames 0 1 2 0 1 2 0.
        QTRY_COMPARE_WITH_TIMEOUT(over.size(), 2, 5000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 6 * 30 - 5, qPrintable(QString::number(elapsed)));
        const QList<QImage> expected = sampleFrames();
        // The empty picture of the start, then the frames.
        QVERIFY(frames.first().first().value<QImage>().isNull());
        for (qsizetype i = 1; i < frames.size(); ++i) {
            QCOMPARE(frames.at(i).first().value<QImage>().convertToFormat(QImage::Format_RGB32),
                     expected.at((i - 1) % 3));
        }

        clip.setPaused(true);
        QVERIFY(clip.paused());
        const qsizetype shown = frames.size();
        QTest::qWait(150);
        QCOMPARE(frames.size(), shown);
        QVERIFY(clip.ready());
        clip.setPaused(false);
        QTRY_VERIFY(frames.size() > shown);
        QVERIFY(clip.ready());

        // An empty address stops it.
        QSignalSpy readyChanged(&clip, &platform::VideoFrames::readyChanged);
        clip.play(QUrl());
        QVERIFY(!clip.ready());
        QCOMPARE(readyChanged.size(), 1);
    }

    // A file that cannot be read or is damaged says why in the log and
    // plays nothing; a frame found damaged only as it unpacks stops the
    // clip there.
    void aClipThatCannotPlayIsNeverReady_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray good = clip_frames::write(sampleFrames(), 30000);
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        QTest::newRow("damaged header") << QByteArray(good).replace(kWidth, 4, word(0)) << "out of bounds";
        // Past the first frame's unpacked size and zlib's own header.
        QByteArray scrambled = good;
        for (int i = kFirstFrame + 10; i < kFirstFrame + 30; ++i)
            scrambled[i] = char(scrambled.at(i) ^ 0x5a);
        QTest::newRow("frame does not unpack") << scrambled << "frame 0 does not unpack";
    }
    void aClipThatCannotPlayIsNeverReady()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = file.isEmpty() ? dir.filePath(QStringLiteral("none.frames")) : writeFile(dir, file);
        QVERIFY(!path.isEmpty());
        const QString logged = QStringLiteral("^the clip file:.*\\.frames cannot be played: .*");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged + QRegularExpression::escape(reason)));
        platform::PackagedClip clip;
        QSignalSpy frames(&clip, &platform::VideoFrames::frameShown);
        QSignalSpy readyChanged(&clip, &platform::VideoFrames::readyChanged);
        clip.play(QUrl::fromLocalFile(path));
        QTest::qWait(100);
        QVERIFY(!clip.ready());
        QCOMPARE(readyChanged.size(), 0);
        for (const QList<QVariant> &shown : frames)
            QVERIFY(shown.first().value<QImage>().isNull());
    }
};

KESTRUM_REGISTER_TEST(TestPackagedClip)
#include "tst_packaged_clip.moc"
