#pragma once

#include "os/speech_recognizer.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <functional>

namespace kestrum {

namespace core {
class Container;
}

namespace SpeechStatuses {
Q_NAMESPACE

enum class Value { idle, initializing, listening, unavailable, denied };
Q_ENUM_NS(Value)
} // namespace SpeechStatuses

using SpeechStatus = SpeechStatuses::Value;

QString speechStatusName(SpeechStatus status);

// Voice input over the platform's speech recogniser: owns one listening run
// at a time, reports a simple status, hands recognised words to the caller
// and keeps a smoothed history of the microphone level for a waveform.
// The voice prompt makes one per prompt and disposes of it with the prompt.
//
// idle -> initializing (start) -> listening -> idle (the recogniser is done,
// stop, cancel or an error). A start may end in unavailable or denied, which
// stay until the next start. A stop, a cancel or an error while a start is
// still under way ends that start: the recogniser is not left listening.
class SpeechToTextService : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrum::SpeechStatuses::Value status READ status NOTIFY changed)
    Q_PROPERTY(double level READ level NOTIFY changed)
    Q_PROPERTY(QList<double> levels READ levels NOTIFY changed)
public:
    static constexpr int kHistoryLength = 32;

    // Recognised words so far, and whether the recogniser marked them final.
    using TextHandler = std::function<void(const QString &words, bool isFinal)>;

    // Uses the platform's recogniser (one that reports unavailable when
    // none is registered).
    explicit SpeechToTextService(core::Container &container);
    explicit SpeechToTextService(platform::SpeechRecognizer &recognizer, QObject *parent = nullptr);
    ~SpeechToTextService() override;

    SpeechStatus status() const { return m_status; }
    bool isInitialized() const { return m_initialized; }
    bool isDisposed() const { return m_disposed; }
    // The smoothed level, 0 to 1.
    double level() const { return m_level; }
    // The last kHistoryLength smoothed levels, oldest first.
    const QList<double> &levels() const { return m_levels; }

    // Sets up the recogniser once (only a success counts).
    QCoro::Task<bool> ensureInitialized();
    // Starts a listening run in `localeId` and gives the resulting status.
    // While listening or initializing it changes nothing.
    QCoro::Task<SpeechStatus> start(QString localeId, TextHandler onText);
    // Asks the recogniser to stop; a final result may still arrive.
    QCoro::Task<void> stop();
    // Ends the run; no more results arrive.
    QCoro::Task<void> cancel();
    // Ends everything; no notification after it.
    void dispose();

    // A level in decibels as a value from 0 to 1.
    static double normalizedLevel(double decibels);

Q_SIGNALS:
    // The status or the level changed.
    void changed();

private:
    void setStatus(SpeechStatus status);
    void notify();
    void resetLevels();
    void onStatus(const QString &status);
    void onResult(const QString &words, bool isFinal);
    void onError(const platform::SpeechRecognitionError &error);
    void onSoundLevel(double decibels);
    // Handlers for the recogniser that reach this service while it lives.
    platform::SpeechRecognizer::ErrorHandler errorHandler();
    platform::SpeechRecognizer::StatusHandler statusHandler();
    platform::SpeechRecognizer::ResultHandler resultHandler();
    platform::SpeechRecognizer::LevelHandler levelHandler();
    // Ends the current run (and a start that is under way).
    void endRun(bool cancelRecognizer);

    platform::SpeechRecognizer &m_recognizer;
    SpeechStatus m_status = SpeechStatus::idle;
    bool m_initialized = false;
    bool m_disposed = false;
    double m_level = 0.0;
    QList<double> m_levels;
    TextHandler m_onText;
    // Grows whenever a run ends, so a start that is under way notices.
    quint64 m_run = 0;
    // The run that a cancel ended (the recogniser must end it too).
    quint64 m_cancelledRun = 0;
    // The run that a stop ended while it was starting (the recogniser must
    // stop once it listens).
    quint64 m_stoppedRun = 0;
};

} // namespace kestrum
