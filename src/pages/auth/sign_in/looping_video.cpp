/*
 * Paints the frames of a packaged clip as a Qt Quick item. A source or completion change leads to
 * start(), which drops the old frame and hands the source to the player; each frame the player
 * shows is stored and triggers a repaint, and paint() draws the stored one. Until the item is
 * complete the setters only record their values, which start() then applies.
 */
#include "pages/auth/sign_in/looping_video.h"

#include "os/packaged_clip.h"

#include <QPainter>

namespace kestrum {

LoopingVideo::LoopingVideo(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

LoopingVideo::~LoopingVideo() = default;

bool LoopingVideo::ready() const
{
    return m_frames && m_frames->ready();
}

void LoopingVideo::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    if (isComponentComplete())
        start();
}

void LoopingVideo::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    Q_EMIT playingChanged();
    if (m_frames && isComponentComplete())
        m_frames->setPaused(!playing);
}

void LoopingVideo::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    start();
}

void LoopingVideo::start()
{
    m_frame = QImage();
    update();
    if (m_source.isEmpty()) {
        // Nothing to play: the player goes, and its frames with it.
        if (m_frames) {
            // Read before the delete, because readiness comes from the player; the signal follows
            // once the pointer is null, so listeners read false.
            const bool wasReady = m_frames->ready();
            delete m_frames;
            m_frames = nullptr;
            if (wasReady)
                Q_EMIT readyChanged();
        }
        return;
    }
    if (!m_frames) {
        m_frames = new platform::PackagedClip(this);
        connect(m_frames, &platform::VideoFrames::frameShown, this, [this](const QImage &frame) {
            m_frame = frame;
            update();
        });
        connect(m_frames, &platform::VideoFrames::readyChanged, this, &LoopingVideo::readyChanged);
    }
    m_frames->play(m_source);
    // Playing may have been set to false before a player existed, so the pause is applied here
    // too.
    if (!m_playing)
        m_frames->setPaused(true);
}

void LoopingVideo::paint(QPainter *painter)
{
    if (m_frame.isNull())
        return;
    QSizeF shown = m_frame.size();
    // A 1920x1080 frame in a 400x400 item becomes 400x225 and is drawn from y = 87.5, leaving
    // equal bands above and below.
    shown.scale(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_frame);
}

} // namespace kestrum
