#pragma once

#include "core/container.h"
#include "core/json_fwd.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)

namespace kestrum {

namespace platform {
class AnalyticsSink;
}

// Event parameters in the order the caller gives them.
using AnalyticsParams = QList<QPair<QString, QVariant>>;

// The one door to product analytics. Every event waits for the person's
// consent, gets a name and parameters the analytics store accepts, and goes
// to the platform's analytics sink (a local file on the desktop). A failing
// sink is logged and never reaches the caller; callers do not wait.
class AnalyticsService : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(AnalyticsService)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
public:
    static constexpr int kMaxNameLength = 40;
    static constexpr int kMaxParams = 25;
    static constexpr int kMaxValueLength = 100;

    explicit AnalyticsService(core::Container &container);

    // The consent; false until start-up applies the stored one.
    bool isEnabled() const { return m_enabled; }
    // Keeps the consent and switches the sink's collection to match.
    void setConsent(bool enabled);

    // A custom event under the cleaned name with the cleaned parameters.
    void logEvent(const QString &name, const AnalyticsParams &params = {});
    // The screen-view event ("screen_view" with "screen_name").
    Q_INVOKABLE void logScreen(const QString &name);
    // The login event ("login" with "method").
    void logLogin(const QString &method);
    // The sign-up event ("sign_up" with "method" "workspace").
    void logSignUp();
    // The user the events belong to; absent clears it. Not gated by consent.
    void setUserId(const std::optional<QString> &userId);

    // Start-up's consent step: analytics first, then crash reporting.
    static void applyConsent(core::Container &container, bool consent);

    // Event names, screen names and parameter keys.
    static QString sanitizeName(const QString &name);
    // Absent when there are no parameters.
    static std::optional<json::Json> sanitizeParams(const AnalyticsParams &params);
    static json::Json sanitizeValue(const QVariant &value);

public Q_SLOTS:
    // The navigator's route observer: one screen view per page route, under
    // the route's name. Arguments never travel with it: anything after "?"
    // or "#" is left out.
    void onScreenView(const QString &routeName);

Q_SIGNALS:
    void enabledChanged();

private:
    platform::AnalyticsSink *sink() const;
    // Runs one call to the sink; a failure is logged as "Analytics <what> failed".
    template <class Call>
    void guarded(const QString &what, Call &&call);

    core::Container &m_container;
    bool m_enabled = false;
};

} // namespace kestrum
