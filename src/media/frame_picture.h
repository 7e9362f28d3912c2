#pragma once

#include <QImage>

class QVideoFrame;

namespace kestrum::media {

// The picture of a decoded frame, converted on the processor. A frame in
// one of the decoder's planar formats (4:2:0 in three planes or two) or in
// a format a QImage holds as it is never goes through QVideoFrame::toImage:
// that converts through a GPU context it makes for the thread, which maps
// the OpenGL driver and its shader compiler into the process, and they stay
// after the last clip (tens of MB, where a frame of the sign-in clip takes
// a millisecond here). Other frames (mirrored, bottom to top, other
// formats) are left to toImage. A frame that cannot be read gives a null
// picture.
QImage framePicture(const QVideoFrame &frame);

} // namespace kestrum::media
