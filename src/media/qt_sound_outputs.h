#pragma once

#include "os/sound_output.h"

#include <QMediaDevices>

class QAudioOutput;

namespace kestrum::media {

// An audio output for one player while Qt Multimedia lists a sound output
// on the machine, on its default one: made when the first device comes,
// moved when the default changes, dropped when the last one goes. Without
// a device Qt's player would still open one and write into nothing.
class QtSoundOutputs : public platform::SoundOutputs {
    Q_OBJECT
public:
    QtSoundOutputs();
    ~QtSoundOutputs() override;

    QObject *output() const override;

private:
    void follow();

    QMediaDevices m_devices;
    QAudioOutput *m_output = nullptr;
};

} // namespace kestrum::media
