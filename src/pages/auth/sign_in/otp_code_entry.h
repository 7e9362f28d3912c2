#pragma once

#include "core/clock.h"
#include "core/notifier.h"
#include "pages/auth/sign_in/confirm_age_sheet_state.h"

#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class SignInOtpScreenProvider;

// What the code screen shows: six one-digit fields, the focused one, the
// resend countdown.
struct OtpCodeEntryModel {
    // Position i holds field i's digit or a blank.
    QString code = QString(6, QLatin1Char(' '));
    // The focused field, -1 for none.
    int focusIndex = -1;
    int remainingSeconds = 60;
    bool canResend = false;

    static OtpCodeEntryModel getDefault() { return {}; }
    bool operator==(const OtpCodeEntryModel &) const = default;
};

// The behaviour of the one-time-code screen of either layout: digit entry
// and deletion with the focus walking along the fields, the 60-second resend
// countdown, the 500 ms clipboard watch that fills the fields from a copied
// code (never verifying by itself), verification and the way on from it.
//
// The desktop layout differs: the clipboard's content when the screen opens
// is a baseline and never pasted; the first field has the focus when the
// screen shows; Enter in a field verifies; the focus stays
// in the last field; a failed check empties the fields and puts the focus in
// the first one 150 ms later; no analytics event is logged.
//
// Made by the screen; the timers run while it exists and shows. Covered by
// the screens after it (the workspace choice, the home), it neither watches
// the clipboard nor ticks: the countdown goes on by the clock and is caught
// up when the screen shows again.
#ifdef Q_MOC_RUN
class OtpCodeEntry : public kestrum::core::NotifierBase {
#else
class OtpCodeEntry : public core::Notifier<OtpCodeEntryModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY layoutChanged)
    // Whether the screen shows (true until the view says otherwise).
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QStringList digits READ digits NOTIFY stateChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY stateChanged)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY stateChanged)
    Q_PROPERTY(bool canResend READ canResend NOTIFY stateChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY stateChanged)
    // "Resend in 42s" or "Resend verification code".
    Q_PROPERTY(QString resendText READ resendText NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY providerChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY providerChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY providerChanged)
    // The age confirmation of a new account while it is open, else null.
    Q_PROPERTY(kestrum::ConfirmAgeSheetState *ageConfirmation READ ageConfirmation NOTIFY ageConfirmationChanged)

public:
    static constexpr int kDigits = 6;
    static constexpr int kCountdownSeconds = 60;
    static constexpr int kClipboardPeriodMs = 500;
    static constexpr int kRefocusDelayMs = 150;

    explicit OtpCodeEntry(QObject *parent = nullptr);
    ~OtpCodeEntry() override;

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    bool desktop() const { return m_desktop; }
    void setDesktop(bool desktop);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    QStringList digits() const;
    bool complete() const;
    int focusIndex() const { return state().focusIndex; }
    bool canResend() const { return state().canResend; }
    int remainingSeconds() const { return state().remainingSeconds; }
    QString resendText() const;
    QString errorMessage() const;
    bool hasError() const { return !errorMessage().isEmpty(); }
    bool isLoading() const;
    ConfirmAgeSheetState *ageConfirmation() const { return m_ageConfirmation; }

    // A key pressed in field `index`: a digit fills it, Backspace or Delete
    // empties it, Enter verifies on the desktop. True when the key was used
    // (other characters are swallowed: the fields take digits only).
    Q_INVOKABLE bool keyPressed(int index, int key, const QString &text);
    // A paste into field `index` keeps the first digit of the clipboard.
    Q_INVOKABLE void pasteInto(int index);
    // The person put the focus in a field (or out of all: -1).
    Q_INVOKABLE void focusField(int index);
    Q_INVOKABLE void continuePressed();
    Q_INVOKABLE void resendPressed();
    Q_INVOKABLE void backToLogin();

    // One tick of the clipboard watch with `text` read (none: the read
    // failed). Public for the watch's own timer.
    void clipboardTick(std::optional<QString> text);

Q_SIGNALS:
    void emailChanged();
    void layoutChanged();
    void shownChanged();
    void providerChanged();
    void ageConfirmationChanged();

protected:
    void started() override;
    void onReset() override;

private:
    void setDigit(int index, QChar digit);
    void clearFields(int focusIndex);
    void autoPaste(const QString &text);
    void startCountdown();
    void countdownTick();
    void pauseTimers();
    void resumeTimers();
    QCoro::Task<void> verify();
    QCoro::Task<void> resend();
    SignInOtpScreenProvider *provider() const;

    QString m_email;
    bool m_desktop = false;
    bool m_shown = true;
    // Set while the screen is covered: what was running then, and when.
    bool m_countdownPaused = false;
    bool m_clipboardWatchPaused = false;
    qint64 m_countdownTickAtMs = 0;
    std::unique_ptr<core::ClockTimer> m_countdown;
    std::unique_ptr<core::ClockTimer> m_clipboardWatch;
    std::unique_ptr<core::ClockTimer> m_refocus;
    std::optional<QString> m_lastClipboardText;
    bool m_clipboardBaselineTaken = false;
    bool m_autoPasting = false;
    ConfirmAgeSheetState *m_ageConfirmation = nullptr;
};

} // namespace kestrum
