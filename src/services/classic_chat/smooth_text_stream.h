#pragma once

// Replays finished answer text piece by piece so that it looks typed: every
// text given is cut into words (each keeping its trailing blank) or single
// characters, and the pieces are released one at a time with a fixed pause
// between two pieces of the same text. Time comes from the container's
// clock.

#include "core/clock.h"

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <memory>

namespace kestrum::classic_chat {

struct SmoothStreamConfig {
    // Piece length in character mode: always one character.
    int chunkSize = 1;
    // Pause between two pieces of one text; 0 or less: none.
    int delayMs = 60;
    bool splitByWords = true;
};

class SmoothTextStream : public QObject {
    Q_OBJECT
public:
    SmoothTextStream(core::Clock &clock, SmoothStreamConfig config = {}, QObject *parent = nullptr);

    // Cuts one text: by words at every blank (U+0020), or by UTF-16 unit.
    static QStringList cut(QStringView text, const SmoothStreamConfig &config);

    // The input: a text, its end, or its failure.
    void add(const QString &text);
    void finish();
    void fail(const QString &error);
    // The listener stops listening: nothing more is delivered, no pause runs.
    void cancel();

    bool isDone() const { return m_done; }

Q_SIGNALS:
    void piece(const QString &piece);
    // The input failed; the output ends with it.
    void failed(const QString &error);
    // Everything was delivered after the input ended (not after a cancel).
    void finished();

private:
    struct Pending {
        QString piece;
        bool pauseBefore = false;
    };
    void deliver();

    SmoothStreamConfig m_config;
    std::unique_ptr<core::ClockTimer> m_timer;
    QQueue<Pending> m_queue;
    bool m_inputEnded = false;
    bool m_done = false;
    bool m_delivering = false;
};

} // namespace kestrum::classic_chat
