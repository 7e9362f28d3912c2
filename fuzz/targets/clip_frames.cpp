/*
 * Reads bytes as a clip file and checks that a refusal gives a reason, that size and frame count
 * keep within their limits, and that a frame which fails to apply leaves the picture untouched. A
 * clip whose frames all apply is then written and read again.
 */
#include "fuzz_targets.h"

#include "os/clip_frames_file.h"

#include <QString>

namespace kestrum::fuzz {

void clipFrames(QByteArrayView input)
{
    namespace clip_frames = platform::clip_frames;
    const QByteArray file = input.toByteArray();
    QString error;
    const std::optional<clip_frames::Clip> clip = clip_frames::read(file, &error);
    if (!clip) {
        check(!error.isEmpty(), "a refused file gave no reason");
        return;
    }
    // The product is taken in 64 bits so that it cannot overflow an int.
    check(clip->size.width() >= 1 && clip->size.width() <= clip_frames::kMaxSide && clip->size.height() >= 1
              && clip->size.height() <= clip_frames::kMaxSide
              && qint64(clip->size.width()) * clip->size.height() <= clip_frames::kMaxPixels,
          "a frame size out of bounds was read");
    check(!clip->frames.isEmpty() && clip->frames.size() <= clip_frames::kMaxFrames,
          "a frame count out of bounds was read");
    QImage picture(clip->size, QImage::Format_RGB888);
    picture.fill(Qt::black);
    for (qsizetype i = 0; i < clip->frames.size(); ++i) {
        const QImage before = picture.copy();
        if (!clip_frames::applyFrame(*clip, i, picture)) {
            check(picture == before, "a frame that did not unpack changed the picture");
            return;
        }
    }
    // What unpacks packs again into a file that reads.
    QList<QImage> frames;
    // The second pass starts from black like the first, since each frame is applied over the
    // picture left by the one before.
    picture.fill(Qt::black);
    for (qsizetype i = 0; i < clip->frames.size(); ++i) {
        clip_frames::applyFrame(*clip, i, picture);
        frames << picture.copy();
    }
    const std::optional<clip_frames::Clip> again
        = clip_frames::read(clip_frames::write(frames, clip->frameMicroseconds), &error);
    check(again && again->size == clip->size && again->frames.size() == clip->frames.size(),
          "the frames read do not pack again");
}

} // namespace kestrum::fuzz
