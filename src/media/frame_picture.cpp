/*
 * Turns a video frame into a QImage by one of three routes. Frames needing a flip or rotation, or
 * in a format handled neither by convert() nor by QImage, go to toImage(). The others are mapped
 * for reading, then either copied as they are or converted pixel by pixel in fixed-point integers.
 * The result owns its pixels, so the frame is unmapped before it is returned.
 */
#include "media/frame_picture.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>

namespace kestrum::media {

namespace {

// Y'CbCr to R'G'B' in 16.16 fixed point: the luma scale and offset, and the
// factors of Cr for red, of Cb and Cr for green, of Cb for blue.
struct Coefficients {
    int luma;
    int lumaOffset;
    int crRed;
    int cbGreen;
    int crGreen;
    int cbBlue;
};

// The matrix of the frame's colour space (BT.601 where it says none, as for
// a clip of standard definition) for its range (limited unless it says
// full).
Coefficients coefficientsFor(const QVideoFrameFormat &format)
{
    // BT.601 weights of red and blue in luma; a matched colour space replaces both. Green's weight
    // is the rest, so the three always add up to 1.
    double kr = 0.299;
    double kb = 0.114;
    switch (format.colorSpace()) {
    case QVideoFrameFormat::ColorSpace_BT709:
        kr = 0.2126;
        kb = 0.0722;
        break;
    case QVideoFrameFormat::ColorSpace_BT2020:
        kr = 0.2627;
        kb = 0.0593;
        break;
    default:
        break;
    }
    const double kg = 1.0 - kr - kb;
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double lumaScale = full ? 1.0 : 255.0 / 219.0;
    const double chromaScale = full ? 1.0 : 255.0 / 224.0;
    // int() cuts towards zero, so half a unit is added away from zero; the two green factors are
    // negative and need the other sign.
    const auto fixed = [](double value) { return int(value * 65536.0 + (value < 0 ? -0.5 : 0.5)); };
    return {fixed(lumaScale),
            full ? 0 : 16,
            fixed(2.0 * (1.0 - kr) * chromaScale),
            fixed(-2.0 * kb * (1.0 - kb) / kg * chromaScale),
            fixed(-2.0 * kr * (1.0 - kr) / kg * chromaScale),
            fixed(2.0 * (1.0 - kb) * chromaScale)};
}

inline uint clampChannel(int value)
{
    // A sum may leave the range of a byte: a negative one stays negative through the shift and
    // becomes 0, one above 255 becomes 255.
    return uint(std::clamp(value >> 16, 0, 255));
}

// Three planes (Y, then Cb and Cr at half size, each with its own step
// between samples) into 0xffRRGGBB lines.
void convert(const QVideoFrame &frame, const uchar *cbPlane, int cbStep, const uchar *crPlane, int crStep,
             int chromaLine, QImage &picture)
{
    const Coefficients c = coefficientsFor(frame.surfaceFormat());
    const int width = picture.width();
    const uchar *lumaPlane = frame.bits(0);
    const int lumaLine = frame.bytesPerLine(0);
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *luma = lumaPlane + qsizetype(y) * lumaLine;
        const uchar *cb = cbPlane + qsizetype(y / 2) * chromaLine;
        const uchar *cr = crPlane + qsizetype(y / 2) * chromaLine;
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // 0x8000 is one half in 16.16 and rounds all three channels. Limited range white shows
            // the need: (235 - 16) * 76309 is 16711671, just under 255 * 65536, and would give 254
            // without it.
            const int l = (int(luma[x]) - c.lumaOffset) * c.luma + 0x8000;
            // Two columns and two lines share one chroma sample: x of 4 and 5 both read sample 2,
            // at byte 4 when the step is 2. 128 is the neutral value, so grey leaves luma alone.
            const int u = int(cb[(x / 2) * cbStep]) - 128;
            const int v = int(cr[(x / 2) * crStep]) - 128;
            out[x] = 0xff000000u | (clampChannel(l + c.crRed * v) << 16)
                | (clampChannel(l + c.cbGreen * u + c.crGreen * v) << 8) | clampChannel(l + c.cbBlue * u);
        }
    }
}

} // namespace

QImage framePicture(const QVideoFrame &source)
{
    const QVideoFrameFormat format = source.surfaceFormat();
    const QVideoFrameFormat::PixelFormat pixels = source.pixelFormat();
    const bool planar = pixels == QVideoFrameFormat::Format_YUV420P || pixels == QVideoFrameFormat::Format_YV12
        || pixels == QVideoFrameFormat::Format_NV12 || pixels == QVideoFrameFormat::Format_NV21;
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(pixels);
    // Neither the copy nor convert() turns or flips anything, so the format and the frame must
    // both be upright.
    const bool plain = !format.isMirrored() && format.scanLineDirection() == QVideoFrameFormat::TopToBottom
        && source.rotationAngle() == QVideoFrame::Rotation0 && !source.mirrored();
    if (!plain || (!planar && direct == QImage::Format_Invalid))
        return source.toImage();

    QVideoFrame frame = source;
    // The null picture makes LoopingFrames::show() skip this frame.
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    const QSize size = frame.size();
    QImage picture;
    if (!planar) {
        // The inner QImage only borrows the mapped memory; copy() must take the pixels before
        // unmap().
        picture = QImage(frame.bits(0), size.width(), size.height(), frame.bytesPerLine(0), direct).copy();
    } else {
        picture = QImage(size, QImage::Format_RGB32);
        switch (pixels) {
        case QVideoFrameFormat::Format_YUV420P:
            convert(frame, frame.bits(1), 1, frame.bits(2), 1, frame.bytesPerLine(1), picture);
            break;
        case QVideoFrameFormat::Format_YV12:
            // YV12 stores Cr before Cb, so the planes swap places.
            convert(frame, frame.bits(2), 1, frame.bits(1), 1, frame.bytesPerLine(1), picture);
            break;
        case QVideoFrameFormat::Format_NV12:
            // Cb and Cr alternate in one plane: both walk it in steps of 2, Cr starting one byte
            // later.
            convert(frame, frame.bits(1), 2, frame.bits(1) + 1, 2, frame.bytesPerLine(1), picture);
            break;
        default: // NV21
            convert(frame, frame.bits(1) + 1, 2, frame.bits(1), 2, frame.bytesPerLine(1), picture);
            break;
        }
    }
    frame.unmap();
    return picture;
}

} // namespace kestrum::media
