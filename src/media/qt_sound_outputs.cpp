#include "media/qt_sound_outputs.h"

#include <QAudioDevice>
#include <QAudioOutput>

#include <utility>

namespace kestrum::media {

QtSoundOutputs::QtSoundOutputs()
{
    connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, &QtSoundOutputs::follow);
    follow();
}

QtSoundOutputs::~QtSoundOutputs() = default;

QObject *QtSoundOutputs::output() const
{
    return m_output;
}

void QtSoundOutputs::follow()
{
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    QAudioDevice device;
    if (!outputs.isEmpty()) {
        device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            device = outputs.first();
    }
    if (device.isNull()) {
        if (!m_output)
            return;
        // The player lets go of an output that is deleted; it is told
        // first, so that its binding is null before then.
        QAudioOutput *gone = std::exchange(m_output, nullptr);
        Q_EMIT changed();
        gone->deleteLater();
        return;
    }
    if (m_output) {
        if (m_output->device() != device)
            m_output->setDevice(device);
        return;
    }
    m_output = new QAudioOutput(device, this);
    Q_EMIT changed();
}

} // namespace kestrum::media
