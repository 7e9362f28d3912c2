#pragma once

#include "os/platform_service.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

namespace kestrum::platform {

// What a recogniser reports when it fails; `permanent` errors end a run.
struct SpeechRecognitionError {
    QString message;
    bool permanent = false;
};

// How one listening run is set up.
struct SpeechListenOptions {
    QString localeId;
    bool partialResults = true;
    bool dictation = true;
    bool onDevice = false;
    int sampleRate = 0; // 0: the recogniser's default
    bool autoPunctuation = true;
    bool hapticFeedback = true;
    bool cancelOnPermanentError = true;
    std::chrono::milliseconds pauseFor{3000};
    std::chrono::milliseconds listenFor{120000};
};

// Speech-to-text for voice input: one shared recogniser for the whole
// program. The handlers given to initialize() replace earlier ones; each
// listen() run reports to its own result and level handlers. Status texts
// are "listening", "notListening" and "done".
//
// No engine exists on this machine, so the base reports unavailable: it
// never initialises and answers that permission is granted (so that callers
// tell "no engine" from "refused"). An engine overrides it.
class SpeechRecognizer : public PlatformService {
public:
    using ErrorHandler = std::function<void(const SpeechRecognitionError &)>;
    using StatusHandler = std::function<void(const QString &status)>;
    using ResultHandler = std::function<void(const QString &words, bool isFinal)>;
    // The microphone level in decibels.
    using LevelHandler = std::function<void(double level)>;

    QString name() const override { return QStringLiteral("speech recognition"); }
    bool isAvailable() const override { return false; }

    // Whether the recogniser could be set up.
    virtual QCoro::Task<bool> initialize(ErrorHandler onError, StatusHandler onStatus);
    virtual QCoro::Task<void> listen(SpeechListenOptions options, ResultHandler onResult, LevelHandler onSoundLevel);
    // Ends the run; a final result may still arrive.
    virtual QCoro::Task<void> stop();
    // Ends the run; nothing more arrives.
    virtual QCoro::Task<void> cancel();
    // Whether the person allowed speech recognition and the microphone.
    virtual QCoro::Task<bool> hasPermission();
};

} // namespace kestrum::platform
