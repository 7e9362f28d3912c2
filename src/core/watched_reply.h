#pragma once

#include "core/clock.h"

#include <QCoro/QCoroTask>

#include <QNetworkRequest>
#include <QtGlobal>

class QIODevice;

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>

class QNetworkReply;

namespace kestrum::core {

// The time limits of a network reply: each is the longest time nothing may
// happen in its phase. No value: no limit in that phase.
struct ReplyLimits {
    std::optional<std::chrono::milliseconds> connect;       // until the request begins to go out
    std::optional<std::chrono::milliseconds> send;          // between two pieces of the request body
    std::optional<std::chrono::milliseconds> firstByte;     // from the request being out to the answer's head
    std::optional<std::chrono::milliseconds> betweenPieces; // between two pieces of the answer
    // The most bytes the answer's body may have: a larger declared length
    // or more bytes received end the reply as End::TooLarge at once.
    std::optional<qint64> maxBytes;

    // One limit for every phase.
    static ReplyLimits all(std::chrono::milliseconds limit) { return {limit, limit, limit, limit}; }
};

// A running QNetworkReply that coroutines await:
//
//   WatchedReply watched(manager.get(request), limits);
//   co_await watched.finished();
//   if (watched.end() == WatchedReply::End::TimedOut) ...
//
// It watches the reply's phases and aborts the reply when one of them lasts
// longer than its limit (timers come from `clock`, so tests can drive them),
// or when the answer grows past its size limit.
// cancel() aborts the reply at once. Either way every wait resumes with
// end() telling why. Waits resume from the event loop of the thread the
// watch was made on (the reply's, whose manager lives there), never from
// inside a signal of the reply, and one coroutine waits at a time.
//
// The watch owns the reply: destroying it (also when the coroutine that
// holds it is destroyed while it waits) aborts a running reply quietly and
// deletes it later. A reply destroyed by someone else (its manager went
// away) ends the watch as cancelled; a reply that finishes after its waiter
// is gone changes nothing.
class WatchedReply {
public:
    enum class Phase { Connecting, Sending, WaitingForAnswer, Receiving, Finished };
    enum class End { Open, Finished, Cancelled, TimedOut, TooLarge };

    struct State;

    // One wait; see finished(), head() and readable().
    class Wait {
    public:
        enum class For { End, Head, Bytes };
        Wait(std::shared_ptr<State> state, For what);
        Wait(Wait &&other) noexcept;
        Wait(const Wait &) = delete;
        Wait &operator=(const Wait &) = delete;
        ~Wait();

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() noexcept;

    private:
        std::shared_ptr<State> m_state;
        For m_for;
        std::coroutine_handle<> m_handle;
    };

    // Cancels the watched reply from elsewhere (a cancel button, the owner
    // going away) without keeping it alive.
    class Canceller {
    public:
        Canceller() = default;
        void cancel() const;

    private:
        friend class WatchedReply;
        explicit Canceller(std::weak_ptr<State> state)
            : m_state(std::move(state))
        {
        }
        std::weak_ptr<State> m_state;
    };

    WatchedReply(QNetworkReply *reply, ReplyLimits limits, Clock &clock = Clock::system());
    ~WatchedReply();
    WatchedReply(WatchedReply &&) noexcept;
    WatchedReply &operator=(WatchedReply &&) noexcept;
    WatchedReply(const WatchedReply &) = delete;
    WatchedReply &operator=(const WatchedReply &) = delete;

    // The reply, or null once someone else destroyed it.
    QNetworkReply *reply() const;
    Phase phase() const;
    End end() const;
    // The phase whose limit ran out, when the reply timed out.
    std::optional<Phase> timedOutIn() const;
    // Whether the answer's status line and headers came in.
    bool hasHead() const;

    // Until the reply has ended.
    Wait finished() const;
    // Until the answer's status line and headers are in, or the reply ended.
    Wait head() const;
    // Until bytes of the answer can be read, or the reply ended.
    Wait readable() const;

    // Aborts the reply quietly; waits resume with End::Cancelled. Nothing
    // happens once the reply has ended.
    void cancel();
    Canceller canceller() const { return Canceller(m_state); }

private:
    std::shared_ptr<State> m_state;
};

// Lets the network read no more of `reply`'s answer ahead of its reader
// than `bytes`: a flood waits in the connection, not in the memory. A
// request with a body starts on the network's side a turn of the event loop
// later and hears only of a limit set after that, so the limit is set again
// then (and once the request is out).
void limitReadAhead(QNetworkReply *reply, qint64 bytes);

// What a download to disk of a file listed at `listedBytes` may bring at
// most: the listed size and a margin (a listing may round, a file change a
// little), or kUnlistedDownloadBytes for a file listed without a size.
inline constexpr qint64 kUnlistedDownloadBytes = 4LL * 1024 * 1024 * 1024;
qint64 downloadLimitFor(qint64 listedBytes);

// The request of a download from the storage (a pre-signed address, an
// export, a file of the drive): a redirect is followed only within the
// address's own origin, as the service's requests are; one to anywhere else
// fails the reply (InsecureRedirectError) before anything is asked there.
// No cookie goes with it or is kept from it, and nothing of it is cached.
QNetworkRequest storageRequest(const QUrl &address);

// What writing an answer's body into a file came to: more than the limit
// came, or the file took less than it was given (either cancels the reply
// there); or the answer was no file (a status outside 2xx: a refusal, a
// redirect not followed), whose body went nowhere.
struct BodyWritten {
    bool tooLarge = false;
    bool writeFailed = false;
    bool refused = false;
};

// Writes `watched`'s body into `out` as it arrives, with the network a
// piece (256 KiB) ahead at most, so that the memory holds one piece at a
// time, and stops past `maxBytes`; then awaits the reply's end. Only the
// body of an answer whose status is 2xx is written: any other is read and
// dropped (the reply is cancelled should it run past `maxBytes`), and the
// caller still finds its status on the reply. The caller keeps both alive
// and awaits it at once.
QCoro::Task<BodyWritten> writeBodyTo(WatchedReply *watched, QIODevice *out, qint64 maxBytes);

} // namespace kestrum::core
