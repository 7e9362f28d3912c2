#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace kestrum::platform::clip_frames {

// A short clip's frames, decoded ahead of time and packaged as they are
// shown: its size, the time each frame stays on screen, and every frame in
// 24-bit colour, each kept as its difference from the one before it (byte
// by byte, modulo 256; the first from black) and compressed with zlib. It
// plays without a decoder, but keeps every pixel its video decodes to, the
// noise of the video's own compression too: it is far larger than the video
// (the sign-in clip's 3 s at 480 x 640: 2.5 MB, from 13.5 KB).
//
//   "KCLIPFR1", then big-endian 32-bit width, height, frame duration in
//   microseconds, frame count; then each frame: its length, then its bytes
//   (qCompress of the difference, rows of width * 3 bytes, top to bottom).

// What a reader accepts: a damaged file is refused before it asks for more.
inline constexpr int kMaxSide = 4096;
inline constexpr qint64 kMaxPixels = 4 * 1024 * 1024;
inline constexpr int kMaxFrames = 10000;
inline constexpr quint32 kMinFrameMicroseconds = 1000;
inline constexpr quint32 kMaxFrameMicroseconds = 10 * 1000 * 1000;
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

struct Clip {
    // The packaged bytes, which the frames point into.
    QByteArray bytes;
    QSize size;
    quint32 frameMicroseconds = 0;
    // Each frame's compressed difference, as packaged.
    QList<QByteArray> frames;
};

// The clip of a packaged file's bytes; nothing (and the reason in `error`)
// for a file that is not one or is damaged. Every frame's length and
// unpacked size is checked here; a frame that does not unpack is found by
// `applyFrame`.
std::optional<Clip> read(const QByteArray &file, QString *error);

// Applies a frame's difference to `picture` (the previous frame, or black
// for the first; Format_RGB888 of the clip's size). False, and the picture
// left as it was, where the frame does not unpack to its size.
bool applyFrame(const Clip &clip, qsizetype index, QImage &picture);

// The packaged bytes of `frames` (all of one size, at least one; empty
// otherwise), each shown for `frameMicroseconds`.
QByteArray write(const QList<QImage> &frames, quint32 frameMicroseconds);

} // namespace kestrum::platform::clip_frames
