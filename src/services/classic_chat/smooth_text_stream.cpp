#include "services/classic_chat/smooth_text_stream.h"

namespace kestrum::classic_chat {

SmoothTextStream::SmoothTextStream(core::Clock &clock, SmoothStreamConfig config, QObject *parent)
    : QObject(parent), m_config(config), m_timer(clock.createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &core::ClockTimer::timeout, this, [this] {
        if (!m_queue.isEmpty())
            m_queue.head().pauseBefore = false;
        deliver();
    });
}

QStringList SmoothTextStream::cut(QStringView text, const SmoothStreamConfig &config)
{
    QStringList pieces;
    if (!config.splitByWords) {
        for (QChar c : text)
            pieces.append(QString(c));
        return pieces;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' || i + 1 == text.size()) {
            pieces.append(text.sliced(start, i + 1 - start).toString());
            start = i + 1;
        }
    }
    return pieces;
}

void SmoothTextStream::add(const QString &text)
{
    if (m_done || m_inputEnded || text.isEmpty())
        return;
    const QStringList pieces = cut(text, m_config);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        m_queue.enqueue({pieces[i], i > 0 && m_config.delayMs > 0});
    deliver();
}

void SmoothTextStream::finish()
{
    if (m_done || m_inputEnded)
        return;
    m_inputEnded = true;
    deliver();
}

void SmoothTextStream::fail(const QString &error)
{
    if (m_done)
        return;
    m_done = true;
    m_queue.clear();
    m_timer->stop();
    Q_EMIT failed(error);
}

void SmoothTextStream::cancel()
{
    m_done = true;
    m_queue.clear();
    m_timer->stop();
}

void SmoothTextStream::deliver()
{
    // A listener may add, cancel or fail from inside `piece`: one loop at a time.
    if (m_delivering)
        return;
    m_delivering = true;
    while (!m_done && !m_timer->isActive() && !m_queue.isEmpty()) {
        if (m_queue.head().pauseBefore) {
            m_timer->start(m_config.delayMs);
            break;
        }
        Q_EMIT piece(m_queue.dequeue().piece);
    }
    m_delivering = false;
    if (!m_done && m_inputEnded && m_queue.isEmpty() && !m_timer->isActive()) {
        m_done = true;
        Q_EMIT finished();
    }
}

} // namespace kestrum::classic_chat
