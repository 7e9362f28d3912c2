/*
 * Drives a speech recogniser through coroutines and turns its callbacks into a status, recognised
 * words and a level history. After each wait, start() checks that the service still exists and
 * that m_run still has the value it began with. A stop, cancel, disposal or error that comes while
 * start() is suspended raises that counter, so the start gives up when it resumes. Status and
 * level changes are announced through notify(), which falls silent once the service is disposed.
 */
#include "services/speech/speech_to_text_service.h"

#include "core/container.h"
#include "core/coro.h"
#include "core/logging.h"
#include "os/platform_services.h"
#include "os/speech_recognizer.h"

#include <QPointer>

#include <algorithm>

namespace kestrum {

namespace {

platform::SpeechRecognizer &recognizerOf(core::Container &container)
{
    if (auto *recognizer = container.platform().find<platform::SpeechRecognizer>())
        return *recognizer;
    // Static, because the service keeps a reference to it beyond this call.
    static platform::SpeechRecognizer none;
    return none;
}

} // namespace

QString speechStatusName(SpeechStatus status)
{
    switch (status) {
    case SpeechStatus::idle:
        return QStringLiteral("idle");
    case SpeechStatus::initializing:
        return QStringLiteral("initializing");
    case SpeechStatus::listening:
        return QStringLiteral("listening");
    case SpeechStatus::unavailable:
        return QStringLiteral("unavailable");
    case SpeechStatus::denied:
        return QStringLiteral("denied");
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

SpeechToTextService::SpeechToTextService(core::Container &container)
    : SpeechToTextService(recognizerOf(container))
{
}

SpeechToTextService::SpeechToTextService(platform::SpeechRecognizer &recognizer, QObject *parent)
    : QObject(parent)
    , m_recognizer(recognizer)
    , m_levels(kHistoryLength, 0.0)
{
}

SpeechToTextService::~SpeechToTextService()
{
    // The microphone never stays on for a prompt that is gone.
    if (!m_disposed)
        dispose();
}

double SpeechToTextService::normalizedLevel(double decibels)
{
    // Maps -2 to 0, 4 to 0.5 and 10 to 1; readings outside -2 to 10 are clamped.
    return std::clamp((decibels + 2.0) / 12.0, 0.0, 1.0);
}

void SpeechToTextService::notify()
{
    if (!m_disposed)
        Q_EMIT changed();
}

void SpeechToTextService::setStatus(SpeechStatus status)
{
    if (status == m_status)
        return;
    // Stored before the signal, so a slot that reads the status sees the new one.
    m_status = status;
    notify();
}

void SpeechToTextService::resetLevels()
{
    m_level = 0.0;
    // Also fixes the length at kHistoryLength, so onSoundLevel() has an oldest entry to remove.
    m_levels.fill(0.0, kHistoryLength);
}

// The counter is raised first and then recorded, so a start that began at run 4 and was cancelled
// finds m_cancelledRun at 5, greater than its own 4. After an error m_run is 5 but m_cancelledRun
// stays at 4 or less, and the start sends no cancel.
void SpeechToTextService::endRun(bool cancelRecognizer)
{
    ++m_run;
    if (cancelRecognizer)
        m_cancelledRun = m_run;
}

platform::SpeechRecognizer::ErrorHandler SpeechToTextService::errorHandler()
{
    // The QPointer turns null when the service is destroyed, so a late call does nothing. Between
    // dispose() and destruction calls still get through, but find no text handler and emit no
    // signal.
    return [self = QPointer<SpeechToTextService>(this)](const platform::SpeechRecognitionError &error) {
        if (self)
            self->onError(error);
    };
}

platform::SpeechRecognizer::StatusHandler SpeechToTextService::statusHandler()
{
    return [self = QPointer<SpeechToTextService>(this)](const QString &status) {
        if (self)
            self->onStatus(status);
    };
}

platform::SpeechRecognizer::ResultHandler SpeechToTextService::resultHandler()
{
    return [self = QPointer<SpeechToTextService>(this)](const QString &words, bool isFinal) {
        if (self)
            self->onResult(words, isFinal);
    };
}

platform::SpeechRecognizer::LevelHandler SpeechToTextService::levelHandler()
{
    return [self = QPointer<SpeechToTextService>(this)](double level) {
        if (self)
            self->onSoundLevel(level);
    };
}

QCoro::Task<bool> SpeechToTextService::ensureInitialized()
{
    if (m_initialized)
        co_return true;
    const QPointer<SpeechToTextService> self(this);
    bool ok = false;
    try {
        // The handlers and the task are made outside the co_await
        // expression: GCC 12 mishandles temporaries with non-trivial
        // destructors there.
        QCoro::Task<bool> initializing = m_recognizer.initialize(errorHandler(), statusHandler());
        ok = co_await std::move(initializing);
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "speech recogniser could not be initialised:" << error.what();
    }
    if (!self)
        co_return false;
    // A failure or an exception leaves this false, so the next start tries again.
    m_initialized = ok;
    co_return ok;
}

QCoro::Task<SpeechStatus> SpeechToTextService::start(QString localeId, TextHandler onText)
{
    if (m_status == SpeechStatus::listening || m_status == SpeechStatus::initializing || m_disposed)
        co_return m_status;
    const QPointer<SpeechToTextService> self(this);
    setStatus(SpeechStatus::initializing);
    // Taken before the first wait; any later difference from m_run means this start has been
    // ended.
    const quint64 run = m_run;

    const bool initialized = co_await ensureInitialized();
    if (!self)
        co_return SpeechStatus::idle;
    if (run != m_run) // cancelled or failed meanwhile
        co_return m_status;

    if (!initialized) {
        bool granted = false;
        try {
            granted = co_await m_recognizer.hasPermission();
        } catch (const std::exception &error) {
            qCWarning(lcApp) << "speech permission could not be read:" << error.what();
        }
        if (!self)
            co_return SpeechStatus::idle;
        if (run != m_run)
            co_return m_status;
        // A permission query that throws leaves granted false and so ends as denied.
        setStatus(granted ? SpeechStatus::unavailable : SpeechStatus::denied);
        co_return m_status;
    }

    resetLevels();
    // Set before listen() is awaited, since results can arrive before that wait is over. It is set
    // after the run check, so a start cancelled during initialisation does not bring back a
    // handler that cancel() cleared.
    m_onText = std::move(onText);
    platform::SpeechListenOptions options;
    options.localeId = localeId;
    try {
        QCoro::Task<void> listening = m_recognizer.listen(options, resultHandler(), levelHandler());
        co_await std::move(listening);
    } catch (const std::exception &error) {
        // A recogniser that cannot start must not leave the service
        // "initializing" for good: every later start would be refused.
        qCWarning(lcApp) << "speech recogniser could not start listening:" << error.what();
        if (!self)
            co_return SpeechStatus::idle;
        // If the run was already ended, whoever ended it has set the status, and it is left alone.
        if (run == m_run) {
            m_onText = nullptr;
            endRun(false);
            setStatus(SpeechStatus::unavailable);
        }
        co_return m_status;
    }
    if (!self)
        co_return SpeechStatus::idle;
    if (run != m_run) {
        // Ended while the recogniser was starting: an error already ended
        // the run; a cancel must reach the recogniser once it listens.
        if (m_cancelledRun > run) {
            QCoro::Task<void> cancelling = m_recognizer.cancel();
            co_await std::move(cancelling);
        } else if (m_stoppedRun > run) {
            // A stop asks the recogniser to stop once it listens; a final
            // result may still arrive.
            QCoro::Task<void> stopping = m_recognizer.stop();
            co_await std::move(stopping);
        }
        co_return self ? m_status : SpeechStatus::idle;
    }
    setStatus(SpeechStatus::listening);
    co_return m_status;
}

QCoro::Task<void> SpeechToTextService::stop()
{
    if (m_status == SpeechStatus::initializing) {
        // A start that is still under way ends here, so the status cannot
        // turn to listening afterwards and refuse every later start.
        endRun(false);
        m_stoppedRun = m_run;
        setStatus(SpeechStatus::idle);
    }
    // Without an initialised recogniser there is nothing to stop: a start still waiting for
    // initialisation returns at its run check, before it listens.
    if (!m_initialized)
        co_return;
    const QPointer<SpeechToTextService> self(this);
    QCoro::Task<void> stopping = m_recognizer.stop();
    co_await std::move(stopping);
    // Checked again after the wait, because a callback may have changed the status meanwhile. The
    // text handler is kept for a final result.
    if (self && m_status == SpeechStatus::listening)
        setStatus(SpeechStatus::idle);
}

QCoro::Task<void> SpeechToTextService::cancel()
{
    // Cleared before anything is awaited, so words that arrive while the recogniser is cancelling
    // are dropped.
    m_onText = nullptr;
    if (!m_initialized) {
        // A start may still be initialising the recogniser: it ends here.
        endRun(true);
        setStatus(SpeechStatus::idle);
        co_return;
    }
    endRun(true);
    if (m_status == SpeechStatus::listening || m_status == SpeechStatus::initializing)
        setStatus(SpeechStatus::idle);
    QCoro::Task<void> cancelling = m_recognizer.cancel();
    co_await std::move(cancelling);
}

void SpeechToTextService::dispose()
{
    m_disposed = true;
    m_onText = nullptr;
    endRun(true);
    // A destructor cannot await, so the cancel is spawned and runs on its own. The status keeps
    // its last value.
    if (m_initialized)
        core::spawn(m_recognizer.cancel(), "cancel speech recognition");
}

void SpeechToTextService::onStatus(const QString &status)
{
    // Ignored while initializing, so such a report cannot end a start that is not yet listening.
    if ((status == QLatin1String("done") || status == QLatin1String("notListening"))
        && m_status == SpeechStatus::listening)
        setStatus(SpeechStatus::idle);
}

void SpeechToTextService::onResult(const QString &words, bool isFinal)
{
    if (!m_onText)
        return;
    // Keeps an exception from the caller's handler from reaching the recogniser that made the
    // call.
    try {
        m_onText(words, isFinal);
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "recognised text could not be handled:" << error.what();
    }
}

void SpeechToTextService::onError(const platform::SpeechRecognitionError &error)
{
    qCDebug(lcApp) << "speech recognition ended with an error, permanent:" << error.permanent;
    m_onText = nullptr;
    // In any other status only the handler is dropped, so unavailable or denied stays visible.
    if (m_status == SpeechStatus::listening || m_status == SpeechStatus::initializing) {
        endRun(false);
        setStatus(SpeechStatus::idle);
    }
}

void SpeechToTextService::onSoundLevel(double decibels)
{
    // Each reading moves the level 40% of the way to the new value: from 0.5, a reading of 10
    // gives 0.3 + 0.4 = 0.7.
    m_level = m_level * 0.6 + normalizedLevel(decibels) * 0.4;
    m_levels.removeFirst();
    m_levels.append(m_level);
    notify();
}

} // namespace kestrum
