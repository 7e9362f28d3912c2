#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

namespace kestrum::platform {

// A clip played over and over without sound, its frames handed over as
// pictures to draw. `ready` while it plays and a frame has come; a clip that
// cannot be opened or played is not ready (the reason goes to the log).
class VideoFrames : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Plays `source` from its start; an empty address stops.
    virtual void play(const QUrl &source) = 0;
    // Holds the clip on its frame, or goes on from there; a clip held stays
    // ready.
    virtual void setPaused(bool paused) = 0;
    virtual bool ready() const = 0;

Q_SIGNALS:
    void frameShown(const QImage &frame);
    void readyChanged();
};

} // namespace kestrum::platform
