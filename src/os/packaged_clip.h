#pragma once

#include "os/clip_frames_file.h"
#include "os/video_frames.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>

namespace kestrum::platform {

// A clip packaged as its frames (os/clip_frames_file.h), played by this
// process alone: no decoder, no media stack. Its frames come at the clip's
// own pace, and after the last the first comes again. A file that cannot be
// read or is damaged plays nothing and is never ready (the reason goes to
// the log).
class PackagedClip : public VideoFrames {
    Q_OBJECT

public:
    explicit PackagedClip(QObject *parent = nullptr);
    ~PackagedClip() override;

    void play(const QUrl &source) override;
    void setPaused(bool paused) override;
    bool ready() const override { return m_ready; }
    bool paused() const { return m_paused; }

Q_SIGNALS:
    // The first frame is shown again: a pass of the clip has ended.
    void startedOver();

private:
    void stop();
    void fail(const QUrl &source, const QString &reason);
    void advance();
    void scheduleNext();
    qint64 playedMicroseconds() const;
    // Unpacks frame `index` onto the picture (the first onto black).
    bool unpack(qsizetype index);
    // Shows the clip's `number`th frame since it began (the frames come
    // round again after the last).
    bool show(qint64 number);

    std::optional<clip_frames::Clip> m_clip;
    // A packaged resource's bytes, read where they lie: their pages leave
    // the resident memory when the clip stops or goes.
    QByteArray m_resourceBytes;
    QUrl m_source;
    QImage m_picture;
    qint64 m_shown = -1;
    QTimer m_timer;
    // Time played since the clip began, without its pauses: what it was at
    // the last pause, and since the clock started again.
    qint64 m_playedBeforeMicroseconds = 0;
    QElapsedTimer m_clock;
    bool m_paused = false;
    bool m_ready = false;
};

} // namespace kestrum::platform
