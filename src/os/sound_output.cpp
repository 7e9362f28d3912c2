/*
 * Wraps the object media::soundOutputs() gives: its changes are passed on as this object's own,
 * and without it the output stays null.
 */
#include "os/sound_output.h"

#include "os/media_module.h"

namespace kestrum::platform {

SoundOutput::SoundOutput(QObject *parent)
    : QObject(parent)
    , m_outputs(media::soundOutputs())
{
    if (m_outputs)
        connect(m_outputs.get(), &SoundOutputs::changed, this, &SoundOutput::changed);
}

SoundOutput::~SoundOutput() = default;

QObject *SoundOutput::output() const
{
    return m_outputs ? m_outputs->output() : nullptr;
}

} // namespace kestrum::platform
