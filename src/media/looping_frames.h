#pragma once

#include "os/video_frames.h"

#include <QMediaPlayer>

class QVideoFrame;
class QVideoSink;

namespace kestrum::media {

// A clip through Qt Multimedia's player, decoded into a sink rather than a
// video output (that needs a GPU), started over by itself at its end.
class LoopingFrames : public platform::VideoFrames {
    Q_OBJECT

public:
    explicit LoopingFrames(QObject *parent = nullptr);
    ~LoopingFrames() override;

    void play(const QUrl &source) override;
    void setPaused(bool paused) override;
    bool ready() const override { return m_ready; }

private:
    void show(const QVideoFrame &frame);
    void updateReady();

    QMediaPlayer *m_player;
    QVideoSink *m_sink;
    bool m_hasFrame = false;
    bool m_failed = false;
    bool m_ready = false;
    bool m_paused = false;
};

} // namespace kestrum::media
