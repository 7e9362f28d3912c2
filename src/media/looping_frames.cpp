#include "media/looping_frames.h"

#include "media/frame_picture.h"

#include <QLoggingCategory>
#include <QVideoFrame>
#include <QVideoSink>

namespace kestrum::media {

namespace {
Q_LOGGING_CATEGORY(lcSignInVideo, "kestrum.view")
} // namespace

LoopingFrames::LoopingFrames(QObject *parent)
    : VideoFrames(parent)
    , m_player(new QMediaPlayer(this))
    , m_sink(new QVideoSink(this))
{
    // The sink is in place before anything plays: one given to a playing
    // clip receives nothing.
    m_player->setVideoSink(m_sink);
    // The decoder hands frames over on its own thread; they are drawn on
    // this one.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &LoopingFrames::show, Qt::QueuedConnection);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            m_player->setPosition(0);
            if (!m_paused)
                m_player->play();
        }
        updateReady();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &LoopingFrames::updateReady);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &message) {
        qCDebug(lcSignInVideo).noquote() << "Error initializing video: " + message;
        m_failed = true;
        updateReady();
    });
}

LoopingFrames::~LoopingFrames()
{
    m_player->stop();
}

void LoopingFrames::play(const QUrl &source)
{
    m_player->stop();
    m_paused = false;
    m_hasFrame = false;
    m_failed = false;
    Q_EMIT frameShown(QImage());
    m_player->setSource(source);
    if (!source.isEmpty())
        m_player->play();
    updateReady();
}

void LoopingFrames::setPaused(bool paused)
{
    m_paused = paused;
    if (m_player->source().isEmpty())
        return;
    if (paused)
        m_player->pause();
    else
        m_player->play();
}

void LoopingFrames::show(const QVideoFrame &frame)
{
    QImage image = framePicture(frame);
    if (image.isNull())
        return;
    m_hasFrame = true;
    Q_EMIT frameShown(image);
    updateReady();
}

void LoopingFrames::updateReady()
{
    // Between the end of a pass and the start of the next the clip stays
    // ready: it starts over by itself.
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    const bool ready = !m_failed && m_hasFrame && m_player->hasVideo() && status != QMediaPlayer::InvalidMedia
        && status != QMediaPlayer::NoMedia;
    if (ready == m_ready)
        return;
    m_ready = ready;
    Q_EMIT readyChanged();
}

} // namespace kestrum::media
