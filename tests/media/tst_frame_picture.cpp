// The sign-in clip's frames become pictures on the processor: each 4:2:0
// layout the decoder hands over, in the colour spaces and ranges a clip
// may say, gives the colours that were encoded, each in its place.

#include "harness/test_registry.h"
#include "media/frame_picture.h"

#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cmath>

using namespace kestrum;

namespace {

// One colour as 8-bit sample values. They stay ints through the arithmetic and are narrowed to
// uchar when quadrantFrame writes them into the planes.
struct YCbCr {
    int y;
    int cb;
    int cr;
};

// `rgb` encoded as the colour space and range say (the inverse of what the
// picture undoes), rounded to 8 bits.
YCbCr encode(QColor rgb, QVideoFrameFormat::ColorSpace space, bool full)
{
    // The weights of red and blue in luma; green takes the rest, 1 - kr - kb. The BT.601 pair is
    // the starting value, so an undefined colour space is encoded as BT.601 too.
    double kr = 0.299;
    double kb = 0.114;
    if (space == QVideoFrameFormat::ColorSpace_BT709) {
        kr = 0.2126;
        kb = 0.0722;
    } else if (space == QVideoFrameFormat::ColorSpace_BT2020) {
        kr = 0.2627;
        kb = 0.0593;
    }
    const double r = rgb.red() / 255.0;
    const double g = rgb.green() / 255.0;
    const double b = rgb.blue() / 255.0;
    const double luma = kr * r + (1 - kr - kb) * g + kb * b;
    // Dividing by 2 * (1 - kb) scales the difference to -0.5..0.5: pure blue has luma kb, so it
    // gives (1 - kb) / (2 * (1 - kb)) = 0.5. The red difference works the same way with kr.
    const double pb = (b - luma) / (2 * (1 - kb));
    const double pr = (r - luma) / (2 * (1 - kr));
    const auto round = [](double value) { return int(std::lround(value)); };
    if (full)
        return {round(luma * 255), round(128 + pb * 255), round(128 + pr * 255)};
    // Limited range puts luma at 16..235 and chroma at 16..240 around 128. In BT.601 the first
    // quadrant, (200, 40, 40), has luma 0.344, pb -0.106 and pr 0.314, which gives Y 91, Cb 104,
    // Cr 198.
    return {round(16 + luma * 219), round(128 + pb * 224), round(128 + pr * 224)};
}

// The four colours of the frame's quadrants.
const QColor kQuadrants[4] = {QColor(200, 40, 40), QColor(30, 180, 60), QColor(40, 60, 210), QColor(128, 128, 128)};

// A frame of `width` x `height` whose quadrants hold kQuadrants, in
// `pixels` (one of the 4:2:0 layouts).
QVideoFrame quadrantFrame(QVideoFrameFormat::PixelFormat pixels, QVideoFrameFormat::ColorSpace space, bool full,
                          int width, int height)
{
    QVideoFrameFormat format(QSize(width, height), pixels);
    format.setColorSpace(space);
    format.setColorRange(full ? QVideoFrameFormat::ColorRange_Full : QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    // A frame that can't be mapped comes back as an invalid one, since this helper can't fail the
    // test itself; quadrantsKeepTheirColours checks isValid().
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // The index counts quadrants row by row. In a 44 x 20 frame the pixel (30, 5) gives 0 * 2 + 1,
    // the green one, and (30, 12) gives 1 * 2 + 1, the grey one.
    const auto quadrant = [&](int x, int y) { return encode(kQuadrants[(y >= height / 2) * 2 + (x >= width / 2)], space, full); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.bits(0)[y * frame.bytesPerLine(0) + x] = uchar(quadrant(x, y).y);
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            // One chroma pair serves a block of 2 x 2 pixels and is taken from the block's top
            // left pixel. Half the width and half the height must therefore be even, or a block
            // would straddle two quadrants and show a wrong colour at the border: 44 x 20 splits
            // at 22 and 10, 64 x 32 at 32 and 16.
            const YCbCr c = quadrant(x * 2, y * 2);
            // YUV420P and YV12 keep Cb and Cr in planes of their own and differ in which comes
            // first. NV12 and NV21 interleave both in plane 1, so a pair starts at byte 2 * x, and
            // again differ in the order.
            switch (pixels) {
            case QVideoFrameFormat::Format_YUV420P:
                frame.bits(1)[y * frame.bytesPerLine(1) + x] = uchar(c.cb);
                frame.bits(2)[y * frame.bytesPerLine(2) + x] = uchar(c.cr);
                break;
            case QVideoFrameFormat::Format_YV12:
                frame.bits(1)[y * frame.bytesPerLine(1) + x] = uchar(c.cr);
                frame.bits(2)[y * frame.bytesPerLine(2) + x] = uchar(c.cb);
                break;
            case QVideoFrameFormat::Format_NV12:
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x] = uchar(c.cb);
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x + 1] = uchar(c.cr);
                break;
            default: // NV21
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x] = uchar(c.cr);
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x + 1] = uchar(c.cb);
                break;
            }
        }
    }
    // The writing has to be finished and the mapping released before a reader can map the frame
    // for itself.
    frame.unmap();
    return frame;
}

bool near(QColor shown, QColor expected, int tolerance = 2)
{
    return std::abs(shown.red() - expected.red()) <= tolerance && std::abs(shown.green() - expected.green()) <= tolerance
        && std::abs(shown.blue() - expected.blue()) <= tolerance;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestFramePicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every layout, colour space and range: each quadrant shows its colour,
    // to the rounding of 8-bit samples, in a frame whose width is not a
    // multiple of the lines' alignment.
    void quadrantsKeepTheirColours_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixels");
        QTest::addColumn<QVideoFrameFormat::ColorSpace>("space");
        QTest::addColumn<bool>("full");
        // Each layout gets one limited and one full range row, in different colour spaces; the two
        // rows after the loop add the remaining spaces.
        const QList<QPair<const char *, QVideoFrameFormat::PixelFormat>> layouts{
            {"YUV420P", QVideoFrameFormat::Format_YUV420P},
            {"YV12", QVideoFrameFormat::Format_YV12},
            {"NV12", QVideoFrameFormat::Format_NV12},
            {"NV21", QVideoFrameFormat::Format_NV21}};
        for (const auto &[name, pixels] : layouts) {
            QTest::addRow("%s, BT.601 limited", name) << pixels << QVideoFrameFormat::ColorSpace_BT601 << false;
            QTest::addRow("%s, BT.709 full", name) << pixels << QVideoFrameFormat::ColorSpace_BT709 << true;
        }
        QTest::addRow("YUV420P, BT.2020 limited")
            << QVideoFrameFormat::Format_YUV420P << QVideoFrameFormat::ColorSpace_BT2020 << false;
        // encode() falls back to BT.601 for this space, so the row passes when framePicture makes
        // the same choice.
        QTest::addRow("NV12, no colour space said (BT.601)")
            << QVideoFrameFormat::Format_NV12 << QVideoFrameFormat::ColorSpace_Undefined << false;
    }
    void quadrantsKeepTheirColours()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, pixels);
        QFETCH(QVideoFrameFormat::ColorSpace, space);
        QFETCH(bool, full);
        const int width = 44;
        const int height = 20;
        const QVideoFrame frame = quadrantFrame(pixels, space, full, width, height);
        QVERIFY(frame.isValid());
        const QImage picture = media::framePicture(frame);
        QCOMPARE(picture.size(), QSize(width, height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QColor expected = kQuadrants[(y >= height / 2) * 2 + (x >= width / 2)];
                const QColor shown = picture.pixelColor(x, y);
                QVERIFY2(near(shown, expected), qPrintable(QStringLiteral("(%1, %2): %3, not %4")
                                                               .arg(x)
                                                               .arg(y)
                                                               .arg(shown.name(), expected.name())));
            }
        }
    }

    // For the clip's own colour space (BT.601, limited range) the picture
    // is the one QVideoFrame::toImage makes.
    void asToImageMakesIt()
    {
        const QVideoFrame frame =
            quadrantFrame(QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::ColorSpace_BT601, false, 64, 32);
        const QImage ours = media::framePicture(frame);
        // RGB32 has no alpha to carry, so the comparison rests on the colours alone.
        const QImage theirs = frame.toImage().convertToFormat(QImage::Format_RGB32);
        // A failed QCOMPARE leaves the slot, so the loops below never read outside the smaller
        // picture.
        QCOMPARE(ours.size(), theirs.size());
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                QVERIFY2(near(ours.pixelColor(x, y), theirs.pixelColor(x, y)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // A frame in a format a picture holds as it is comes over as
    // QVideoFrame::toImage gives it.
    void plainPixelsComeOver()
    {
        QVideoFrameFormat format(QSize(5, 3), QVideoFrameFormat::Format_XRGB8888);
        QVideoFrame frame(format);
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < 3; ++y) {
            uchar *line = frame.bits(0) + y * frame.bytesPerLine(0);
            for (int x = 0; x < 5; ++x) {
                // The bytes of a pixel lie in memory as filler, red, green, blue. Pixel (4, 2)
                // thus becomes red 160, green 120, blue 32.
                line[4 * x] = 0xff;
                line[4 * x + 1] = uchar(x * 40);
                line[4 * x + 2] = uchar(y * 60);
                line[4 * x + 3] = 0x20;
            }
        }
        frame.unmap();
        const QImage picture = media::framePicture(frame);
        const QImage theirs = frame.toImage();
        QCOMPARE(picture.size(), QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(picture.pixelColor(x, y).rgb(), theirs.pixelColor(x, y).rgb());
        // Two equally blank pictures would pass the loop above; this shows that the gradient
        // really arrived.
        QVERIFY(picture.pixelColor(4, 2) != picture.pixelColor(0, 0));
    }
};

KESTRUM_REGISTER_TEST(TestFramePicture)
#include "tst_frame_picture.moc"
