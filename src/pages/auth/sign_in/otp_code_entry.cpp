/*
 * Drives the code screen from typed key to next route. Keys, pastes and copied codes all reach the
 * model through setDigit(), which also moves the focus, and verify() sends the collected code and
 * then opens the age confirmation or the workspace choice. Loading and error state belong to the
 * shared sign-in provider, whose changes are passed on as providerChanged. started() must have run
 * with a container before the timers exist, and setShown() pauses and resumes the countdown and
 * the clipboard watch without losing elapsed seconds.
 */
#include "pages/auth/sign_in/otp_code_entry.h"

#include "app/routes/app_route.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/auth/sign_in/confirm_age_sheet_state.h"
#include "pages/auth/sign_in/providers/sign_in_otp_screen_provider.h"
#include "pages/auth/sign_in/utils/otp_code_finder.h"
#include "services/analytics/analytics_service.h"

#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QGuiApplication>

#include <algorithm>

namespace kestrum {

namespace {
// Narrower than QChar::isDigit(), which also accepts the decimal digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

OtpCodeEntry::OtpCodeEntry(QObject *parent)
    : core::Notifier<OtpCodeEntryModel>(core::Scope::User, OtpCodeEntryModel::getDefault(), parent)
{
}

OtpCodeEntry::~OtpCodeEntry() = default;

void OtpCodeEntry::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void OtpCodeEntry::setDesktop(bool desktop)
{
    if (m_desktop == desktop)
        return;
    m_desktop = desktop;
    Q_EMIT layoutChanged();
    Q_EMIT stateChanged(); // the resend text's wording
}

void OtpCodeEntry::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
    if (shown)
        resumeTimers();
    else
        pauseTimers();
}

void OtpCodeEntry::pauseTimers()
{
    // Only a running timer is marked as paused, so resumeTimers() does not start a countdown that
    // had already finished.
    if (m_clipboardWatch && m_clipboardWatch->isActive()) {
        m_clipboardWatch->stop();
        m_clipboardWatchPaused = true;
    }
    if (m_countdown && m_countdown->isActive()) {
        m_countdown->stop();
        m_countdownPaused = true;
    }
}

void OtpCodeEntry::resumeTimers()
{
    if (m_clipboardWatchPaused) {
        m_clipboardWatchPaused = false;
        m_clipboardWatch->start(kClipboardPeriodMs);
    }
    if (!m_countdownPaused || !container())
        return;
    m_countdownPaused = false;
    // The ticks that fell due while covered, in one change.
    const qint64 missed = (container()->clock().monotonicMs() - m_countdownTickAtMs) / 1000;
    // The comparison is strict to match countdownTick(), which needs one more tick at zero before
    // resending opens. With 5 seconds left, 5 missed ticks give 0 and the timer runs on; 6 open
    // the resend at once and leave the timer stopped.
    if (missed > state().remainingSeconds) {
        update([](OtpCodeEntryModel &model) {
            model.remainingSeconds = 0;
            model.canResend = true;
        });
        return;
    }
    if (missed > 0) {
        // Moves by whole seconds only: after 3.7 seconds covered, 42 becomes 39 and the tick time
        // advances 3000 ms. The other 700 ms still count if the screen is covered again before the
        // next tick.
        m_countdownTickAtMs += missed * 1000;
        update([missed](OtpCodeEntryModel &model) { model.remainingSeconds -= int(missed); });
    }
    m_countdown->start(1000);
}

QStringList OtpCodeEntry::digits() const
{
    QStringList list;
    // A blank in the code marks an empty field and reaches the view as an empty string, so the
    // list keeps one entry per field.
    for (QChar c : state().code)
        list.append(c == QLatin1Char(' ') ? QString() : QString(c));
    return list;
}

bool OtpCodeEntry::complete() const
{
    return !state().code.contains(QLatin1Char(' '));
}

QString OtpCodeEntry::resendText() const
{
    const int seconds = state().remainingSeconds;
    if (m_desktop) // the desktop screen's texts are English in every language
        return state().canResend ? QStringLiteral("Resend verification code")
                                 : QStringLiteral("Resend in %1s").arg(seconds);
    return state().canResend ? S::current().btn_resend_verification_code()
                             : S::current().msg_resend_in_with_seconds(seconds);
}

SignInOtpScreenProvider *OtpCodeEntry::provider() const
{
    return container() ? &container()->get<SignInOtpScreenProvider>() : nullptr;
}

QString OtpCodeEntry::errorMessage() const
{
    const SignInOtpScreenProvider *otp = provider();
    return otp ? otp->errorMessage() : QString();
}

bool OtpCodeEntry::isLoading() const
{
    const SignInOtpScreenProvider *otp = provider();
    return otp && otp->isLoading();
}

void OtpCodeEntry::started()
{
    core::Container *home = container();
    if (!home)
        return;
    connect(&home->get<SignInOtpScreenProvider>(), &core::NotifierBase::stateChanged, this,
            &OtpCodeEntry::providerChanged);
    // Values read before the container was there came from a null provider, as no error and not
    // loading; this makes bindings read them again.
    Q_EMIT providerChanged();
    // The screen takes the code at once, in its first field.
    update([](OtpCodeEntryModel &model) { model.focusIndex = 0; });
    startCountdown();
    m_clipboardWatch = home->clock().createTimer();
    connect(m_clipboardWatch.get(), &core::ClockTimer::timeout, this, [this] {
        if (m_autoPasting)
            return;
        const QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard) {
            qCDebug(lcState) << "Clipboard monitoring error: no clipboard";
            clipboardTick(std::nullopt);
            return;
        }
        clipboardTick(clipboard->text());
    });
    m_clipboardWatch->start(kClipboardPeriodMs);
    // The clipboard watch was started regardless of visibility, so it is stopped and marked for
    // resuming here. startCountdown() has already handled the hidden case for its own timer.
    if (!m_shown)
        pauseTimers();
    m_refocus = home->clock().createTimer();
    m_refocus->setSingleShot(true);
    connect(m_refocus.get(), &core::ClockTimer::timeout, this, [this] {
        update([](OtpCodeEntryModel &model) { model.focusIndex = 0; });
    });
}

void OtpCodeEntry::onReset()
{
    // With the marks cleared, a later setShown(true) cannot restart the timers stopped here.
    m_countdownPaused = false;
    m_clipboardWatchPaused = false;
    if (m_countdown)
        m_countdown->stop();
    if (m_clipboardWatch)
        m_clipboardWatch->stop();
    if (m_refocus)
        m_refocus->stop();
}

void OtpCodeEntry::startCountdown()
{
    update([](OtpCodeEntryModel &model) {
        model.canResend = false;
        model.remainingSeconds = kCountdownSeconds;
    });
    if (!m_countdown) {
        m_countdown = container()->clock().createTimer();
        connect(m_countdown.get(), &core::ClockTimer::timeout, this, &OtpCodeEntry::countdownTick);
    }
    m_countdownTickAtMs = container()->clock().monotonicMs();
    m_countdownPaused = false;
    if (m_shown)
        m_countdown->start(1000);
    else
        m_countdownPaused = true;
}

void OtpCodeEntry::countdownTick()
{
    m_countdownTickAtMs = container()->clock().monotonicMs();
    // From 60, sixty ticks bring the count to 0, and the next one stops the timer and opens the
    // resend.
    if (state().remainingSeconds < 1) {
        m_countdown->stop();
        update([](OtpCodeEntryModel &model) { model.canResend = true; });
        return;
    }
    update([](OtpCodeEntryModel &model) { --model.remainingSeconds; });
}

void OtpCodeEntry::setDigit(int index, QChar digit)
{
    // Any edit of a digit, deletion included, takes away the error of the previous attempt.
    if (SignInOtpScreenProvider *otp = provider(); otp && !otp->errorMessage().isEmpty())
        otp->clearError();
    update([&](OtpCodeEntryModel &model) {
        model.code[index] = digit;
        // A digit in field 2 moves the focus to field 3; in field 5 the desktop stays there and
        // the other layout drops the focus. A blank in field 3 moves back to field 2, and in field
        // 0 the focus stays as it is.
        if (digit != QLatin1Char(' '))
            model.focusIndex = index < kDigits - 1 ? index + 1 : (m_desktop ? index : -1);
        else if (index > 0)
            model.focusIndex = index - 1;
    });
}

bool OtpCodeEntry::keyPressed(int index, int key, const QString &text)
{
    if (index < 0 || index >= kDigits || isLoading())
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_desktop)
            continuePressed();
        return true;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Deleting in an empty field moves nothing.
        if (state().code.at(index) != QLatin1Char(' '))
            setDigit(index, QLatin1Char(' '));
        return true;
    }
    // Keys without printable text, such as Tab or the arrows, are reported as unused so the view
    // can still act on them.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // A typed digit replaces the field's digit (a field selects its digit
    // when it takes the focus); anything else is dropped.
    if (text.size() == 1 && isAsciiDigit(text.at(0)))
        setDigit(index, text.at(0));
    return true;
}

void OtpCodeEntry::pasteInto(int index)
{
    // A filled field refuses a paste, so its digit is kept; text without a digit also changes
    // nothing.
    if (index < 0 || index >= kDigits || state().code.at(index) != QLatin1Char(' '))
        return;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    for (QChar c : text) {
        if (isAsciiDigit(c)) {
            setDigit(index, c);
            return;
        }
    }
}

void OtpCodeEntry::focusField(int index)
{
    if (index < -1 || index >= kDigits)
        return;
    update([index](OtpCodeEntryModel &model) { model.focusIndex = index; });
}

void OtpCodeEntry::clipboardTick(std::optional<QString> text)
{
    if (m_autoPasting)
        return;
    // Even empty text counts as the baseline. The other layout takes none, so a code copied before
    // the screen opened is pasted on the first tick.
    if (m_desktop && !m_clipboardBaselineTaken) {
        if (!text)
            return; // the next read that works is the baseline
        m_lastClipboardText = text;
        m_clipboardBaselineTaken = true;
        qCDebug(lcState) << "clipboard baseline taken";
        return;
    }
    // The last text is remembered only when it holds a code, so each tick with the same clipboard
    // leaves later edits by hand alone. Copying other text and then the same code again does not
    // paste it twice.
    if (!text || text->isEmpty() || text == m_lastClipboardText || !OtpCodeFinder::holdsCode(*text))
        return;
    m_lastClipboardText = text;
    qCDebug(lcState) << "pasting a code copied to the clipboard";
    autoPaste(*text);
}

void OtpCodeEntry::autoPaste(const QString &text)
{
    if (m_autoPasting)
        return;
    m_autoPasting = true;
    const QString code = OtpCodeFinder::extract(text);
    if (!code.isEmpty()) {
        // The fields are emptied first, so a code shorter than six digits leaves blanks at the end
        // instead of old digits; a longer one is cut at six. If nothing was extracted, the fields
        // stay untouched.
        update([](OtpCodeEntryModel &model) { model.code = QString(kDigits, QLatin1Char(' ')); });
        for (int i = 0; i < std::min<int>(kDigits, int(code.size())); ++i)
            setDigit(i, code.at(i));
    }
    m_autoPasting = false;
}

void OtpCodeEntry::clearFields(int focusIndex)
{
    update([focusIndex](OtpCodeEntryModel &model) {
        model.code = QString(kDigits, QLatin1Char(' '));
        model.focusIndex = focusIndex;
    });
}

void OtpCodeEntry::continuePressed()
{
    // An open age confirmation means the code was already accepted, so another press must not
    // verify it again.
    if (!complete() || isLoading() || m_ageConfirmation || !container())
        return;
    run(verify(), [] {});
}

QCoro::Task<void> OtpCodeEntry::verify()
{
    core::Container &home = *container();
    const QString code = state().code;
    SignInOtpScreenProvider &signIn = home.get<SignInOtpScreenProvider>();
    const auto verified = co_await guarded(core::acrossResets, signIn.verifyEmail(m_email, code));
    if (!verified)
        co_return;
    const VerifyEmailResult &result = *verified;
    if (!result.isSuccess) {
        // The focus goes to none now and to field 0 when the timer fires. The other layout keeps
        // the typed digits for correction.
        if (m_desktop) {
            clearFields(-1);
            m_refocus->start(kRefocusDelayMs);
        }
        co_return;
    }
    if (!m_desktop) {
        AnalyticsService &analytics = home.get<AnalyticsService>();
        analytics.logEvent(QStringLiteral("auth_otp_verified"));
        analytics.logLogin(QStringLiteral("email"));
    }
    // The route may have changed during the await; going on would open the next step over another
    // screen.
    if (home.get<AppRoute>().currentRoute() != AppRoute::kSignInOtp)
        co_return;
    if (result.isNewUser) {
        // Without workspaces the confirmation gets an empty list, skips the saving and goes
        // straight to home. The parent given here owns it.
        m_ageConfirmation = new ConfirmAgeSheetState(home, result.orgs.value_or(QList<models::OrgInviteResponse>()), this);
        Q_EMIT ageConfirmationChanged();
        co_return;
    }
    home.get<AppRoute>().pushNamed(AppRoute::kJoinWorkspace);
}

void OtpCodeEntry::resendPressed()
{
    if (!state().canResend || isLoading() || !container())
        return;
    run(resend(), [] {});
}

QCoro::Task<void> OtpCodeEntry::resend()
{
    clearFields(-1);
    SignInOtpScreenProvider &signIn = container()->get<SignInOtpScreenProvider>();
    const auto sent = co_await guarded(core::acrossResets, signIn.sendEmailMagicLink(m_email));
    if (!sent || !*sent)
        co_return; // the failure is in the error line; the control stays tappable
    // Restarted only after a successful send, since this closes the resend again for the whole
    // countdown.
    startCountdown();
}

void OtpCodeEntry::backToLogin()
{
    if (isLoading() || !container())
        return;
    onReset();
    AppRoute &routes = container()->get<AppRoute>();
    // Pops only while this screen is on top, so a late press cannot remove a different one.
    if (routes.currentRoute() == AppRoute::kSignInOtp)
        routes.pop();
}

} // namespace kestrum
