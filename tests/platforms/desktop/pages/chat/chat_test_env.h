#pragma once

// A container signed in to the stand-in (as in the API tests) whose clock
// only moves when the test moves it, and a wait that moves it while the
// event loop runs (debounces, reveal ticks and hand-over delays fall due).

#include "harness/fake_clock.h"
#include "services/apis/api_test_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace kestrum::testing {

class ChatTestEnv : public ApiTestEnv {
public:
    ChatTestEnv()
    {
        auto clock = std::make_unique<FakeClock>();
        m_clock = clock.get();
        container().setClock(std::move(clock));
    }

    FakeClock &clock() { return *m_clock; }

    // Runs the event loop, moving the clock by `stepMs` each round, until
    // `done` holds or `timeoutMs` of real time pass.
    bool settle(const std::function<bool()> &done, int stepMs = 32, int timeoutMs = 8000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QTest::qWait(2);
            m_clock->advance(stepMs);
        }
        return true;
    }

    // The stand-in's requests of one kind.
    int count(const char *method, const QString &pattern)
    {
        return int(standin().requests(QByteArray(method), pattern).size());
    }

private:
    FakeClock *m_clock = nullptr;
};

} // namespace kestrum::testing
