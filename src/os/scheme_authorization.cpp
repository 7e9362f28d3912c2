/*
 * Sends the user to an authorisation page in the browser and suspends until some event completes
 * the attempt. authorize() stores the attempt in m_attempt, and deliver(), the timer, a newer
 * authorize(), a browser that does not open or the destructor completes it with an outcome. A
 * returned redirect is matched to the attempt by its random state, so deliver() must be called on
 * the same object while the attempt is waiting.
 */
#include "os/scheme_authorization.h"

#include "core/clock.h"
#include "core/completion.h"
#include "core/logging.h"
#include "os/oauth_loopback.h"
#include "os/url_opener.h"

#include <QCoro/QCoroTask>
#include <QUrlQuery>

namespace kestrum::platform {

namespace {

using AuthOutcome = SchemeAuthorizationResult::Outcome;

bool isAuthorizationPage(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace

// Shared by m_attempt, the running coroutine and the timer's handler, so it outlives its
// replacement in m_attempt and the destruction of the owner.
struct SchemeAuthorization::Attempt {
    QString state;
    core::Completion<SchemeAuthorizationResult> ended;
};

SchemeAuthorization::SchemeAuthorization(core::Container &)
{
}

SchemeAuthorization::SchemeAuthorization() = default;

SchemeAuthorization::~SchemeAuthorization()
{
    if (m_attempt)
        m_attempt->ended.complete(SchemeAuthorizationResult{AuthOutcome::Replaced, {}});
}

bool SchemeAuthorization::isWaiting() const
{
    // m_attempt is kept after an attempt ends, so a non-null pointer alone does not mean waiting.
    return m_attempt && !m_attempt->ended.isCompleted();
}

QCoro::Task<SchemeAuthorizationResult> SchemeAuthorization::authorize(QUrl page, UrlOpener &browser, core::Clock &clock)
{
    if (!isAuthorizationPage(page)) {
        qCWarning(lcApp) << "Authorisation in the browser: the page is not configured";
        co_return SchemeAuthorizationResult{AuthOutcome::Failed, {}};
    }
    if (m_attempt)
        m_attempt->ended.complete(SchemeAuthorizationResult{AuthOutcome::Replaced, {}});
    auto attempt = std::make_shared<Attempt>();
    attempt->state = QString::fromLatin1(oauth::randomUrlSafe(32));
    m_attempt = attempt;

    QUrlQuery query(page);
    // A state already in the page's query would otherwise appear twice.
    query.removeAllQueryItems(QStringLiteral("state"));
    query.addQueryItem(QStringLiteral("state"), attempt->state);
    page.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);

    std::unique_ptr<core::ClockTimer> limit = clock.createTimer();
    limit->setSingleShot(true);
    QObject context;
    QObject::connect(limit.get(), &core::ClockTimer::timeout, &context, [attempt] {
        attempt->ended.complete(SchemeAuthorizationResult{AuthOutcome::TimedOut, {}});
    });

    const bool opened = co_await browser.openInBrowser(page);
    // While the browser was opening, a redirect, a newer call or the destructor may have ended the
    // attempt; that outcome then stands.
    if (!opened && !attempt->ended.isCompleted()) {
        qCWarning(lcApp) << "Authorisation in the browser: the browser could not be opened";
        attempt->ended.complete(SchemeAuthorizationResult{AuthOutcome::NoBrowser, {}});
    }
    // The limit counts from the browser's answer, not from the call: 5 minutes become 300000 ms.
    limit->start(int(std::chrono::milliseconds(kTimeLimit).count()));
    SchemeAuthorizationResult result = co_await attempt->ended;
    limit->stop();
    if (result.outcome == AuthOutcome::TimedOut)
        qCInfo(lcApp) << "Authorisation in the browser: nothing came back in time";
    co_return result;
}

bool SchemeAuthorization::deliver(const QString &address)
{
    if (!isAppSchemeAddress(address))
        return false;
    if (!isWaiting()) {
        qCInfo(lcApp) << "Authorisation redirect arrived while none was awaited; ignored";
        return true;
    }
    // isWaiting() has already ruled out a null m_attempt.
    std::optional<SchemeRedirect> redirect = readSchemeRedirect(address, m_attempt->state);
    if (!redirect || !redirect->stateMatches) {
        qCWarning(lcApp) << "Authorisation redirect refused: unreadable or its state does not match";
        return true;
    }
    m_attempt->ended.complete(SchemeAuthorizationResult{AuthOutcome::Redirected, std::move(*redirect)});
    return true;
}

} // namespace kestrum::platform
