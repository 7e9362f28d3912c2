#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <qqmlintegration.h>

namespace kestrum {

namespace platform {
class VideoFrames;
}

// A clip that plays over and over without sound, each frame drawn with the
// painter and kept to its shape inside the item. It needs no GPU (where
// VideoOutput shows nothing, as under a virtual X server, the clip still
// plays), and it starts over by itself at its end. `ready` while it plays
// and a frame is on screen; a clip that cannot be opened or played stays
// not ready (the reason goes to the log), so what stands instead shows.
// The clip is a packaged file of its frames (os/packaged_clip.h), played
// without Qt Multimedia. The player is made for the first source and goes
// when the source is emptied: a clip without a source holds nothing.
class LoopingVideo : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // False holds the clip on its frame: a screen out of sight decodes
    // nothing.
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)

public:
    explicit LoopingVideo(QQuickItem *parent = nullptr);
    ~LoopingVideo() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool ready() const;
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void readyChanged();
    void playingChanged();

protected:
    void componentComplete() override;

private:
    void start();

    // Null without a source: the clip is then never ready.
    platform::VideoFrames *m_frames = nullptr;
    QUrl m_source;
    QImage m_frame;
    bool m_playing = true;
};

} // namespace kestrum
