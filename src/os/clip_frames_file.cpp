/*
 * Packs equally sized pictures into one byte string and takes it apart again for playback. Writing
 * stores each picture as its compressed byte-wise change from the one before; reading checks the
 * header and each frame's prefix without decompressing, and playback then unpacks one change at a
 * time onto a picture the caller keeps. Frames must therefore be applied in order from index 0,
 * starting on black: skipping or repeating one spoils all that follow.
 */
#include "os/clip_frames_file.h"

#include <QtEndian>

#include <cstring>

namespace kestrum::platform::clip_frames {

namespace {

constexpr char kMagic[] = "KCLIPFR1";
// Leaves out the terminating NUL: 8 bytes of magic, so the header takes 8 + 16 = 24.
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4 * 4;

quint32 word(const char *at)
{
    return qFromBigEndian<quint32>(at);
}

void appendWord(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

qsizetype rowBytes(const QSize &size)
{
    return qsizetype(size.width()) * 3;
}

// The frame's rows, packed (a QImage pads its rows to four bytes).
QByteArray packedRows(const QImage &picture)
{
    const qsizetype row = rowBytes(picture.size());
    // Left uninitialized because the loop below fills each byte. At width 3 a packed row has 9
    // bytes, where the QImage's own row has 12.
    QByteArray out(row * picture.height(), Qt::Uninitialized);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(out.data() + row * y, picture.constScanLine(y), size_t(row));
    return out;
}

std::optional<Clip> refuse(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<Clip> read(const QByteArray &file, QString *error)
{
    // Checked first, so that later offsets and remaining sizes fit in 32 bits.
    if (file.size() > kMaxFileBytes)
        return refuse(error, QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes));
    if (file.size() < kHeaderSize || std::memcmp(file.constData(), kMagic, kMagicSize) != 0)
        return refuse(error, QStringLiteral("the file holds no packaged frames"));
    const char *header = file.constData() + kMagicSize;
    const quint32 width = word(header);
    const quint32 height = word(header + 4);
    const quint32 microseconds = word(header + 8);
    const quint32 count = word(header + 12);
    if (width == 0 || height == 0 || width > quint32(kMaxSide) || height > quint32(kMaxSide)
        || qint64(width) * height > kMaxPixels)
        return refuse(error, QStringLiteral("its frames' size %1 x %2 is out of bounds").arg(width).arg(height));
    if (microseconds < kMinFrameMicroseconds || microseconds > kMaxFrameMicroseconds)
        return refuse(error, QStringLiteral("its frame duration of %1 us is out of bounds").arg(microseconds));
    if (count == 0 || count > quint32(kMaxFrames))
        return refuse(error, QStringLiteral("its frame count %1 is out of bounds").arg(count));

    Clip clip;
    clip.bytes = file;
    clip.size = QSize(int(width), int(height));
    clip.frameMicroseconds = microseconds;
    // Cannot overflow: the pixel limit above allows at most 4194304 * 3 = 12582912 bytes.
    const quint32 unpacked = quint32(rowBytes(clip.size) * clip.size.height());
    clip.frames.reserve(count);
    qsizetype at = kHeaderSize;
    for (quint32 index = 0; index < count; ++index) {
        if (file.size() - at < 4)
            return refuse(error, QStringLiteral("it ends before frame %1").arg(index));
        const quint32 length = word(file.constData() + at);
        at += 4;
        // qCompress's own first word is the unpacked size: the frame's, or
        // the frame would ask for any amount of memory.
        if (length < 4 || length > quint32(file.size() - at))
            return refuse(error, QStringLiteral("frame %1's length %2 runs past its end").arg(index).arg(length));
        if (word(file.constData() + at) != unpacked)
            return refuse(error, QStringLiteral("frame %1 does not unpack to the frames' size").arg(index));
        // No copy is made: the frame points into the buffer that clip.bytes shares, so that member
        // must stay alive and unmodified as long as the frames are used.
        clip.frames.append(QByteArray::fromRawData(clip.bytes.constData() + at, length));
        at += length;
    }
    if (at != file.size())
        return refuse(error, QStringLiteral("%1 bytes follow the last frame").arg(file.size() - at));
    return clip;
}

bool applyFrame(const Clip &clip, qsizetype index, QImage &picture)
{
    // A picture of another size or format would make the row writes below run out of bounds or mix
    // up channels.
    if (index < 0 || index >= clip.frames.size() || picture.size() != clip.size
        || picture.format() != QImage::Format_RGB888)
        return false;
    // Unpacked and measured in full before the first pixel changes, which is what leaves the
    // picture intact on failure.
    const QByteArray difference = qUncompress(clip.frames.at(index));
    const qsizetype row = rowBytes(clip.size);
    if (difference.size() != row * clip.size.height())
        return false;
    for (int y = 0; y < clip.size.height(); ++y) {
        uchar *line = picture.scanLine(y);
        const char *change = difference.constData() + row * y;
        // Undoes the subtraction in write, wrapping at 256: a previous 250 plus a change of 10
        // gives 4.
        for (qsizetype x = 0; x < row; ++x)
            line[x] = uchar(line[x] + uchar(change[x]));
    }
    return true;
}

QByteArray write(const QList<QImage> &frames, quint32 frameMicroseconds)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().size();
    for (const QImage &frame : frames) {
        if (frame.size() != size)
            return {};
    }
    QByteArray out(kMagic, kMagicSize);
    appendWord(out, quint32(size.width()));
    appendWord(out, quint32(size.height()));
    appendWord(out, frameMicroseconds);
    appendWord(out, quint32(frames.size()));
    // All zero, that is black, so the first frame's difference is its own pixels.
    QByteArray previous(rowBytes(size) * size.height(), '\0');
    for (const QImage &frame : frames) {
        QByteArray rows = packedRows(frame.convertToFormat(QImage::Format_RGB888));
        QByteArray difference = rows;
        // Wraps below zero: going from 250 to 4 stores 10.
        for (qsizetype i = 0; i < difference.size(); ++i)
            difference[i] = char(uchar(difference.at(i)) - uchar(previous.at(i)));
        // qCompress puts the unpacked size in front as a big-endian word, the one read compares
        // with the frame size.
        const QByteArray packed = qCompress(difference, 9);
        appendWord(out, quint32(packed.size()));
        out.append(packed);
        previous = rows;
    }
    return out;
}

} // namespace kestrum::platform::clip_frames
