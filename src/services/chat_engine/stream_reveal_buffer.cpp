#include "services/chat_engine/stream_reveal_buffer.h"

namespace kestrum::chat {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Whether the code point belongs to the character before it.
bool extendsPrevious(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing: // combining accents, variation selectors
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: // keycaps
        return true;
    default:
        break;
    }
    return c == kZeroWidthJoiner || (c >= 0x1F3FB && c <= 0x1F3FF) // skin tones
        || (c >= 0xE0020 && c <= 0xE007F); // tag sequences of subdivision flags
}

// The code point that starts at `at` (a lone surrogate as itself).
char32_t codePointAt(const QString &text, qsizetype at, int *units)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    }
    *units = 1;
    return c.unicode();
}

// The code point that ends just before `at`.
char32_t codePointBefore(const QString &text, qsizetype at, int *units)
{
    const QChar c = text.at(at - 1);
    if (c.isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text.at(at - 2), c);
    }
    *units = 1;
    return c.unicode();
}

} // namespace

qsizetype StreamRevealBuffer::stepFor(qsizetype waiting, int minStep, int stepDivisor)
{
    if (waiting <= 1)
        return waiting;
    const qsizetype divided = (waiting + stepDivisor - 1) / stepDivisor;
    return std::clamp<qsizetype>(divided, minStep, waiting);
}

qsizetype StreamRevealBuffer::clusterEnd(const QString &text, qsizetype cut)
{
    const qsizetype size = text.size();
    if (cut <= 0 || cut >= size)
        return std::clamp<qsizetype>(cut, 0, size);
    // Never between the halves of a surrogate pair.
    if (text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
        ++cut;
    while (cut < size) {
        int units = 0;
        const char32_t next = codePointAt(text, cut, &units);
        int beforeUnits = 0;
        const char32_t before = codePointBefore(text, cut, &beforeUnits);
        bool joined = extendsPrevious(next) || before == kZeroWidthJoiner;
        if (!joined && isRegionalIndicator(next) && isRegionalIndicator(before)) {
            // A flag is a pair of indicators: count the run before the cut.
            int run = 0;
            for (qsizetype at = cut; at >= 2; at -= 2) {
                int w = 0;
                if (!isRegionalIndicator(codePointBefore(text, at, &w)) || w != 2)
                    break;
                ++run;
            }
            joined = run % 2 == 1;
        }
        if (!joined)
            break;
        cut += units;
    }
    return cut;
}

StreamRevealBuffer::StreamRevealBuffer(core::Clock &clock, std::function<void()> onUpdate, int tickMs, int minStep,
                                       int stepDivisor)
    : m_clock(clock)
    , m_onUpdate(std::move(onUpdate))
    , m_tickMs(tickMs)
    , m_minStep(std::max(1, minStep))
    , m_stepDivisor(std::max(1, stepDivisor))
{
}

StreamRevealBuffer::~StreamRevealBuffer() = default;

void StreamRevealBuffer::feed(const QString &text)
{
    if (m_disposed)
        return;
    m_target = text;
    m_revealedInTarget = false;
    if (m_revealed.size() < m_target.size()) {
        if (m_revealed.isEmpty())
            step();
        if (!isCaughtUp() && !isRevealing()) {
            if (!m_timer) {
                m_timer = m_clock.createTimer();
                QObject::connect(m_timer.get(), &core::ClockTimer::timeout, m_timer.get(), [this] { step(); });
            }
            m_timer->start(m_tickMs);
        }
    } else {
        m_revealed = m_target;
        m_revealedInTarget = true;
    }
}

void StreamRevealBuffer::step()
{
    const qsizetype waiting = m_target.size() - m_revealed.size();
    if (waiting <= 0) {
        stop();
        return;
    }
    const qsizetype shown = m_revealed.size();
    const qsizetype cut = clusterEnd(m_target, shown + stepFor(waiting, m_minStep, m_stepDivisor));
    // The revealed part is always a prefix of the target. A step appends
    // what it reveals, so a tick costs the units it adds, not those shown
    // before; only a target that may have been replaced by a different text
    // (each feed) is compared with what is shown, once.
    if (!m_revealedInTarget)
        m_revealedInTarget = m_revealed.constData() == m_target.constData() || m_target.startsWith(m_revealed);
    if (m_revealedInTarget)
        m_revealed.append(QStringView(m_target).sliced(shown, cut - shown));
    else
        m_revealed = m_target.first(cut);
    m_revealedInTarget = true;
    if (m_onUpdate)
        m_onUpdate();
    if (isCaughtUp())
        stop();
}

void StreamRevealBuffer::stop()
{
    if (m_timer)
        m_timer->stop();
    if (std::function<void()> callback = std::exchange(m_pending, nullptr))
        callback();
}

void StreamRevealBuffer::whenCaughtUp(std::function<void()> callback)
{
    if (m_disposed)
        return;
    if (isCaughtUp()) {
        m_pending = nullptr;
        callback();
        return;
    }
    m_pending = std::move(callback);
}

void StreamRevealBuffer::dispose()
{
    m_disposed = true;
    m_pending = nullptr;
    if (m_timer)
        m_timer->stop();
}

} // namespace kestrum::chat
