// The module's entries, found by name when it loads (os/media_module.cpp).

#include "media/looping_frames.h"
#include "media/qt_multimedia_camera.h"

extern "C" Q_DECL_EXPORT kestrum::platform::VideoFrames *kestrumMediaVideoFrames(QObject *parent)
{
    return new kestrum::media::LoopingFrames(parent);
}

extern "C" Q_DECL_EXPORT kestrum::platform::Camera *kestrumMediaCamera()
{
    return new kestrum::media::QtMultimediaCamera;
}
