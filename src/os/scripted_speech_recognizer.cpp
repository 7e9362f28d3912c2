/*
 * Answers calls from the public fields and plays events through stored handlers. initialize()
 * supplies the error and status handlers, listen() the result and level ones, so a report made
 * before its handler is set reaches nobody.
 */
#include "os/scripted_speech_recognizer.h"

#include <QCoro/QCoroSignal>

#include <stdexcept>

namespace kestrum::platform {

QCoro::Task<bool> ScriptedSpeechRecognizer::initialize(ErrorHandler onError, StatusHandler onStatus)
{
    ++initializeCalls;
    // Stored before the hold, so errors and statuses can already be reported while initialize()
    // waits.
    m_onError = std::move(onError);
    m_onStatus = std::move(onStatus);
    if (holdInitialize) {
        holdInitialize = false;
        co_await qCoro(this, &ScriptedSpeechRecognizer::released);
    }
    co_return initializeResult;
}

QCoro::Task<void> ScriptedSpeechRecognizer::listen(SpeechListenOptions options, ResultHandler onResult,
                                                   LevelHandler onSoundLevel)
{
    ++listenCalls;
    lastOptions = options;
    if (holdListen) {
        holdListen = false;
        co_await qCoro(this, &ScriptedSpeechRecognizer::released);
    }
    // Checked after the hold, so a test can set the failure while listen() waits. The throw leaves
    // the handlers and isListening as they were.
    if (listenFailure)
        throw std::runtime_error(listenFailure->toStdString());
    m_onResult = std::move(onResult);
    m_onLevel = std::move(onSoundLevel);
    isListening = true;
}

QCoro::Task<void> ScriptedSpeechRecognizer::stop()
{
    ++stopCalls;
    isListening = false;
    co_return;
}

// Unlike stop(), this drops the result and level handlers, so words reported later go nowhere;
// errors and statuses still get through.
QCoro::Task<void> ScriptedSpeechRecognizer::cancel()
{
    ++cancelCalls;
    isListening = false;
    m_onResult = nullptr;
    m_onLevel = nullptr;
    co_return;
}

QCoro::Task<bool> ScriptedSpeechRecognizer::hasPermission()
{
    co_return permissionGranted;
}

void ScriptedSpeechRecognizer::reportStatus(const QString &status)
{
    if (status == QLatin1String("done") || status == QLatin1String("notListening"))
        isListening = false;
    if (m_onStatus)
        m_onStatus(status);
}

void ScriptedSpeechRecognizer::reportResult(const QString &words, bool isFinal)
{
    if (m_onResult)
        m_onResult(words, isFinal);
}

void ScriptedSpeechRecognizer::reportLevel(double level)
{
    if (m_onLevel)
        m_onLevel(level);
}

void ScriptedSpeechRecognizer::reportError(const QString &message, bool permanent)
{
    // A temporary error, or one before the first listen(), leaves isListening alone.
    if (permanent && lastOptions && lastOptions->cancelOnPermanentError)
        isListening = false;
    if (m_onError)
        m_onError(SpeechRecognitionError{message, permanent});
}

} // namespace kestrum::platform
