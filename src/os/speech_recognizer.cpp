/*
 * Answers for a machine without an engine: listen() fails, and the other calls finish at once
 * without using their handlers.
 */
#include "os/speech_recognizer.h"

#include <stdexcept>

namespace kestrum::platform {

QCoro::Task<bool> SpeechRecognizer::initialize(ErrorHandler, StatusHandler)
{
    co_return false;
}

QCoro::Task<void> SpeechRecognizer::listen(SpeechListenOptions, ResultHandler, LevelHandler)
{
    throw std::runtime_error("speech recognition is not available on this machine");
    // Never reached, but the keyword makes this a coroutine, so the exception arrives through the
    // awaited task and not at the call.
    co_return;
}

QCoro::Task<void> SpeechRecognizer::stop()
{
    co_return;
}

QCoro::Task<void> SpeechRecognizer::cancel()
{
    co_return;
}

QCoro::Task<bool> SpeechRecognizer::hasPermission()
{
    co_return true;
}

} // namespace kestrum::platform
