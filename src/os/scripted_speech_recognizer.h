#pragma once

#include "os/speech_recognizer.h"

#include <QObject>

#include <optional>

namespace kestrum::platform {

// Test double: a recogniser a test drives by hand. It answers initialize()
// and hasPermission() as told, can hold initialize() or listen() until
// release() so a test can act in between, and plays statuses, results,
// levels and errors through the handlers it was given.
class ScriptedSpeechRecognizer : public QObject, public SpeechRecognizer {
    Q_OBJECT
public:
    bool isAvailable() const override { return initializeResult; }

    QCoro::Task<bool> initialize(ErrorHandler onError, StatusHandler onStatus) override;
    QCoro::Task<void> listen(SpeechListenOptions options, ResultHandler onResult, LevelHandler onSoundLevel) override;
    QCoro::Task<void> stop() override;
    QCoro::Task<void> cancel() override;
    QCoro::Task<bool> hasPermission() override;

    // Answers.
    bool initializeResult = true;
    bool permissionGranted = true;
    // When set, listen() fails with this message.
    std::optional<QString> listenFailure;
    // Hold the next initialize() / listen() until release().
    bool holdInitialize = false;
    bool holdListen = false;
    void release() { Q_EMIT released(); }

    // Reports, through the current handlers.
    void reportStatus(const QString &status);
    void reportResult(const QString &words, bool isFinal);
    void reportLevel(double level);
    void reportError(const QString &message, bool permanent = true);

    // What it was asked.
    int initializeCalls = 0;
    int listenCalls = 0;
    int stopCalls = 0;
    int cancelCalls = 0;
    bool isListening = false;
    std::optional<SpeechListenOptions> lastOptions;

Q_SIGNALS:
    void released();

private:
    ErrorHandler m_onError;
    StatusHandler m_onStatus;
    ResultHandler m_onResult;
    LevelHandler m_onLevel;
};

} // namespace kestrum::platform
