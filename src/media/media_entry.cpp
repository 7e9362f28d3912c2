// The module's entries, found by name when it loads (os/media_module.cpp).

#include "media/qt_multimedia_camera.h"
#include "media/qt_sound_outputs.h"

extern "C" Q_DECL_EXPORT kestrum::platform::Camera *kestrumMediaCamera()
{
    return new kestrum::media::QtMultimediaCamera;
}

extern "C" Q_DECL_EXPORT kestrum::platform::SoundOutputs *kestrumMediaSoundOutputs()
{
    return new kestrum::media::QtSoundOutputs;
}
