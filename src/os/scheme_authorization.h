#pragma once

#include "os/scheme_redirect.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::core {
class Clock;
class Container;
template <typename T>
class Completion;
} // namespace kestrum::core

namespace kestrum::platform {

class UrlOpener;

// How one authorisation in the browser ended.
struct SchemeAuthorizationResult {
    enum class Outcome {
        Redirected, // `redirect` holds what came back, its state checked
        TimedOut, // nothing came back in time
        NoBrowser, // the browser could not be opened
        Replaced, // a newer authorisation started before this one ended
        Failed, // the page address is not an http(s) address
    };
    Outcome outcome = Outcome::Failed;
    SchemeRedirect redirect;
};

// An authorisation in the system browser that returns by the application's
// URL scheme, as a small state machine: idle, or waiting for one attempt.
// Each attempt adds a fresh random `state` to the page's address; only a
// redirect bringing it back ends the wait (others are refused and the wait
// goes on), and the wait ends anyway after kTimeLimit. One attempt at a
// time: a new one ends the earlier as Replaced. Neither the page's address
// nor the returned address is ever logged.
class SchemeAuthorization : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes kTimeLimit{5};

    explicit SchemeAuthorization(core::Container &container);
    SchemeAuthorization();
    ~SchemeAuthorization() override;

    bool isWaiting() const;

    QCoro::Task<SchemeAuthorizationResult> authorize(QUrl page, UrlOpener &browser, core::Clock &clock);

    // An address that reached the application (from another launch). True
    // when it is an address of the application's scheme: it is then taken
    // here, whatever becomes of it, and goes nowhere else.
    bool deliver(const QString &address);

private:
    struct Attempt;
    std::shared_ptr<Attempt> m_attempt;
};

} // namespace kestrum::platform
