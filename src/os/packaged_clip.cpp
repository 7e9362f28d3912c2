/*
 * Plays a clip by unpacking its frames in order onto one picture and emitting that picture when
 * each is due. play() stops what ran before, reads the clip, shows frame 0 and starts a
 * single-shot timer. Each timeout runs advance(), which works out the due frame from the time
 * played and sets the timer again, so late timeouts do not slow the clip. Failures end in stop(),
 * which drops the clip, the timer and the readiness together.
 */
#include "os/packaged_clip.h"

#include "core/logging.h"

#include <QFile>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

namespace kestrum::platform {

namespace {

// The file of a clip's address: a resource, or a file on disk.
QString localPath(const QUrl &source)
{
    // "qrc:/a/b" becomes ":/a/b", the form QResource and QFile understand.
    if (source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + source.path();
    return source.isLocalFile() ? source.toLocalFile() : source.toString();
}

// The whole pages of `bytes`, a resource's own, leave the resident memory:
// they hold nothing of the process's own and come back from the library's
// file should the clip play again.
void givePagesBack(const QByteArray &bytes)
{
    // The start rounds up and the end down, so pages shared with neighbouring data stay. With
    // 4096-byte pages, bytes 5000 to 13000 give 8192 to 12288, one page.
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = (quintptr(bytes.constData()) + page - 1) & ~(page - 1);
    const auto end = (quintptr(bytes.constData()) + quintptr(bytes.size())) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

} // namespace

PackagedClip::PackagedClip(QObject *parent)
    : VideoFrames(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PackagedClip::advance);
}

void PackagedClip::play(const QUrl &source)
{
    stop();
    m_paused = false;
    Q_EMIT frameShown(QImage());
    if (source.isEmpty())
        return;
    // A resource's bytes are read where they lie, in the library.
    QByteArray bytes;
    const QString path = localPath(source);
    const QResource resource(path);
    // A compressed resource takes the other branch, where QFile unpacks it.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        if (resource.size() > clip_frames::kMaxFileBytes) {
            fail(source, QStringLiteral("the file is larger than %1 bytes").arg(clip_frames::kMaxFileBytes));
            return;
        }
        bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
        // Kept before the clip is read, so stop() gives the pages back even when reading fails.
        m_resourceBytes = bytes;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(source, file.errorString());
            return;
        }
        if (file.size() > clip_frames::kMaxFileBytes) {
            fail(source, QStringLiteral("the file is larger than %1 bytes").arg(clip_frames::kMaxFileBytes));
            return;
        }
        bytes = file.readAll();
    }
    QString error;
    m_clip = clip_frames::read(bytes, &error);
    if (!m_clip) {
        fail(source, error);
        return;
    }
    m_source = source;
    m_playedBeforeMicroseconds = 0;
    m_clock.start();
    // A failed show() has already dropped the clip, which scheduleNext() would dereference.
    if (!show(0))
        return;
    scheduleNext();
}

void PackagedClip::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (!m_clip)
        return;
    if (paused) {
        // Taken at the moment of pausing, since the clock itself runs on; resuming restarts it
        // from zero.
        m_playedBeforeMicroseconds = playedMicroseconds();
        m_timer.stop();
    } else {
        m_clock.start();
        scheduleNext();
    }
}

PackagedClip::~PackagedClip()
{
    stop();
}

void PackagedClip::stop()
{
    m_timer.stop();
    m_clip.reset();
    if (!m_resourceBytes.isNull()) {
        givePagesBack(m_resourceBytes);
        m_resourceBytes = QByteArray();
    }
    m_source = QUrl();
    m_picture = QImage();
    m_shown = -1;
    if (m_ready) {
        m_ready = false;
        Q_EMIT readyChanged();
    }
}

void PackagedClip::fail(const QUrl &source, const QString &reason)
{
    // Logged before stop(), because `source` may be m_source itself, which stop() clears.
    qCWarning(lcApp).noquote() << "the clip" << source.toString() << "cannot be played:" << reason;
    stop();
}

bool PackagedClip::unpack(qsizetype index)
{
    if (index == 0) {
        m_picture = QImage(m_clip->size, QImage::Format_RGB888);
        m_picture.fill(Qt::black);
    }
    if (!clip_frames::applyFrame(*m_clip, index, m_picture)) {
        fail(m_source, QStringLiteral("frame %1 does not unpack").arg(index));
        return false;
    }
    return true;
}

bool PackagedClip::show(qint64 number)
{
    const qsizetype index = qsizetype(number % m_clip->frames.size());
    if (!unpack(index))
        return false;
    m_shown = number;
    Q_EMIT frameShown(m_picture);
    if (!m_ready) {
        m_ready = true;
        Q_EMIT readyChanged();
    }
    if (index == 0 && number > 0)
        Q_EMIT startedOver();
    return true;
}

void PackagedClip::advance()
{
    if (!m_clip || m_paused)
        return;
    const qint64 count = m_clip->frames.size();
    // With frames of 40000 microseconds, 130000 played makes frame 3 due.
    const qint64 due = playedMicroseconds() / m_clip->frameMicroseconds;
    if (due <= m_shown) {
        scheduleNext();
        return;
    }
    // Frames the timer came too late for are unpacked (each builds on the
    // one before it) but not shown; a process held up for more than a pass
    // skips whole passes.
    qint64 number = m_shown + 1;
    // Whole passes are skipped by adding a multiple of count, so the next index still follows the
    // shown one. With 10 frames, 3 shown and 27 due, number goes from 4 to 24; 24 to 26 are
    // unpacked and 27 is shown.
    number += (due - number) / count * count;
    for (; number < due; ++number) {
        if (!unpack(qsizetype(number % count)))
            return;
    }
    if (!show(due))
        return;
    scheduleNext();
}

qint64 PackagedClip::playedMicroseconds() const
{
    return m_playedBeforeMicroseconds + m_clock.nsecsElapsed() / 1000;
}

void PackagedClip::scheduleNext()
{
    const qint64 untilNext = m_clip->frameMicroseconds - playedMicroseconds() % m_clip->frameMicroseconds;
    // Rounded up to whole milliseconds, so the timer does not aim before the frame is due: 29500
    // microseconds left become 30 ms.
    m_timer.start(int((untilNext + 999) / 1000));
}

} // namespace kestrum::platform
