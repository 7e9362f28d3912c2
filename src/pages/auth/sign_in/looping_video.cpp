#include "pages/auth/sign_in/looping_video.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace kestrum {

namespace {
Q_LOGGING_CATEGORY(lcSignInVideo, "kestrum.view")
} // namespace

LoopingVideo::LoopingVideo(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_player(new QMediaPlayer(this))
    , m_sink(new QVideoSink(this))
{
    // The sink is in place before anything plays: one given to a playing
    // clip receives nothing.
    m_player->setVideoSink(m_sink);
    // The decoder hands frames over on its own thread; they are drawn here.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &LoopingVideo::show, Qt::QueuedConnection);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            m_player->setPosition(0);
            m_player->play();
        }
        updateReady();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &LoopingVideo::updateReady);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &message) {
        qCDebug(lcSignInVideo).noquote() << "Error initializing video: " + message;
        m_failed = true;
        updateReady();
    });
}

LoopingVideo::~LoopingVideo()
{
    m_player->stop();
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

void LoopingVideo::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    start();
}

void LoopingVideo::start()
{
    m_player->stop();
    m_frame = QImage();
    m_failed = false;
    update();
    m_player->setSource(m_source);
    if (!m_source.isEmpty())
        m_player->play();
    updateReady();
}

void LoopingVideo::show(const QVideoFrame &frame)
{
    QImage image = frame.toImage();
    if (image.isNull())
        return;
    m_frame = std::move(image);
    update();
    updateReady();
}

void LoopingVideo::updateReady()
{
    // Between the end of a pass and the start of the next the clip stays
    // ready: it starts over by itself.
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    const bool ready = !m_failed && !m_frame.isNull() && m_player->hasVideo()
        && status != QMediaPlayer::InvalidMedia && status != QMediaPlayer::NoMedia;
    if (ready == m_ready)
        return;
    m_ready = ready;
    Q_EMIT readyChanged();
}

void LoopingVideo::paint(QPainter *painter)
{
    if (m_frame.isNull())
        return;
    QSizeF shown = m_frame.size();
    shown.scale(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_frame);
}

} // namespace kestrum
