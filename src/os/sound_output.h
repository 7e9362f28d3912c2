#pragma once

#include <QObject>

#include <memory>

namespace kestrum::platform {

// The machine's sound outputs as Qt Multimedia lists them, for one media
// player: the media module (src/media/) makes it, as nothing else links
// Qt Multimedia.
class SoundOutputs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // An audio output on the machine's default device for one player, or
    // null while the machine lists none.
    virtual QObject *output() const = 0;

Q_SIGNALS:
    // The output came, went, or moved to another device.
    void changed();
};

// A media player's sound: `output` is the audio output the player plays
// through, there only while the machine lists a sound device (a player
// without one plays its picture silent and never opens a sound device that
// is not there). It follows devices that come and go. `available` says
// whether there is one.
class SoundOutput : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *output READ output NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
public:
    explicit SoundOutput(QObject *parent = nullptr);
    ~SoundOutput() override;

    QObject *output() const;
    bool available() const { return output() != nullptr; }

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<SoundOutputs> m_outputs;
};

} // namespace kestrum::platform
