/*
 * Gates, cleans and forwards analytics events to the platform's sink. Event methods return at once
 * without consent; otherwise they build a name and JSON parameters and pass the call through
 * guarded, which looks up the sink and catches what it throws. sanitizeName handles identifiers,
 * while sanitizeValue keeps numbers as numbers and turns other values into bounded text by way of
 * textForm. Consent and user id reach the sink whatever the current consent is.
 */
#include "services/analytics/analytics_service.h"

#include "os/analytics_sink.h"
#include "os/platform_services.h"
#include "services/analytics/crash_reporting_service.h"

#include <QRegularExpression>

#include <cmath>
#include <exception>

Q_LOGGING_CATEGORY(lcAnalytics, "kestrum.analytics")

namespace kestrum {

namespace {

bool isNameCharacter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The first `max` UTF-16 units of `text`, without cutting a surrogate pair.
QString leftKeepingPairs(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    // If the cut would fall between the halves of a pair, it moves back by one: with a limit of
    // 100 and a pair at units 99 and 100 (from 0), 99 units are kept.
    qsizetype cut = max;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

// Declared ahead because listForm and textForm call each other for nested values.
QString textForm(const QVariant &value);

QString listForm(const QVariantList &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const QVariant &item : items)
        parts << textForm(item);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// How a value that is neither a number nor a flag is written.
QString textForm(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return value.typeId() == QMetaType::QString ? QString() : QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return listForm(value.toList());
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QStringList parts;
        // QVariantMap is sorted by key, so the same content gives the same text whatever the order
        // of insertion: "{a: 1, b: [x, y]}".
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << it.key() + QStringLiteral(": ") + textForm(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // Reached by flags inside a list or map; sanitizeValue turns a flag standing on its own into 1
    // or 0 before it gets here.
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

} // namespace

AnalyticsService::AnalyticsService(core::Container &container)
    : m_container(container)
{
}

// Looked up again for each call and null when the platform offers no sink; guarded then skips the
// call without logging.
platform::AnalyticsSink *AnalyticsService::sink() const
{
    return m_container.platform().find<platform::AnalyticsSink>();
}

template <class Call>
void AnalyticsService::guarded(const QString &what, Call &&call)
{
    try {
        if (auto *target = sink())
            call(*target);
    } catch (const std::exception &error) {
        qCCritical(lcAnalytics).noquote() << "Analytics" << what << "failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCCritical(lcAnalytics).noquote() << "Analytics" << what << "failed";
    }
}

void AnalyticsService::setConsent(bool enabled)
{
    const bool changed = enabled != m_enabled;
    // The consent is stored before the sink is told, so a failing sink cannot leave the events
    // gated by the old answer. The sink is told even when nothing changed: a first "no" equals the
    // initial false but still has to switch collection off.
    m_enabled = enabled;
    guarded(QStringLiteral("setConsent"), [enabled](platform::AnalyticsSink &s) { s.setCollectionEnabled(enabled); });
    if (changed)
        Q_EMIT enabledChanged();
}

void AnalyticsService::logEvent(const QString &name, const AnalyticsParams &params)
{
    if (!m_enabled)
        return;
    const QString eventName = sanitizeName(name);
    guarded(QStringLiteral("logEvent \"%1\"").arg(name), [&](platform::AnalyticsSink &s) {
        // The parameters are cleaned inside the guarded call, so an exception there is logged as
        // well, and the work is skipped when there is no sink.
        s.logEvent(eventName, sanitizeParams(params));
    });
}

void AnalyticsService::logScreen(const QString &name)
{
    if (!m_enabled)
        return;
    json::Json params = json::Json::object();
    params["screen_name"] = json::toStd(sanitizeName(name));
    guarded(QStringLiteral("logScreen \"%1\"").arg(name), [&](platform::AnalyticsSink &s) {
        s.logEvent(QStringLiteral("screen_view"), params);
    });
}

// Unlike logScreen, this sends the route as a value, so slashes survive: "/files/view?id=7" is
// reported as "/files/view". A route with nothing left after the cut sends no event.
void AnalyticsService::onScreenView(const QString &routeName)
{
    if (!m_enabled)
        return;
    QString name = routeName;
    const qsizetype argumentsAt = name.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (argumentsAt >= 0)
        name.truncate(argumentsAt);
    name = name.trimmed();
    if (name.isEmpty())
        return;
    json::Json params = json::Json::object();
    params["screen_name"] = sanitizeValue(name);
    guarded(QStringLiteral("screen view"), [&](platform::AnalyticsSink &s) {
        s.logEvent(QStringLiteral("screen_view"), params);
    });
}

void AnalyticsService::logLogin(const QString &method)
{
    if (!m_enabled)
        return;
    json::Json params = json::Json::object();
    params["method"] = sanitizeValue(method);
    guarded(QStringLiteral("logLogin"), [&](platform::AnalyticsSink &s) { s.logEvent(QStringLiteral("login"), params); });
}

void AnalyticsService::logSignUp()
{
    if (!m_enabled)
        return;
    json::Json params = json::Json::object();
    params["method"] = "workspace";
    guarded(QStringLiteral("logSignUp"), [&](platform::AnalyticsSink &s) { s.logEvent(QStringLiteral("sign_up"), params); });
}

void AnalyticsService::setUserId(const std::optional<QString> &userId)
{
    guarded(QStringLiteral("setUserId"), [&](platform::AnalyticsSink &s) { s.setUserId(userId); });
}

void AnalyticsService::applyConsent(core::Container &container, bool consent)
{
    container.get<AnalyticsService>().setConsent(consent);
    container.get<CrashReportingService>().setConsent(consent);
}

// Letters, digits and "_" of ASCII are kept and other characters become "_". A name starting with
// a digit or "_" gets "e_" in front: " 2024 plan" becomes "e_2024_plan". Blank input becomes
// "event".
QString AnalyticsService::sanitizeName(const QString &name)
{
    const QString trimmed = name.trimmed();
    QString result;
    result.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A character outside the basic plane is one character, not two.
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed.at(i + 1).isLowSurrogate())
            ++i;
        result.append(isNameCharacter(c.unicode()) ? c : QLatin1Char('_'));
    }
    if (result.isEmpty())
        result = QStringLiteral("event");
    if (result.front().isDigit() || result.front() == QLatin1Char('_'))
        result.prepend(QStringLiteral("e_"));
    // Truncated after the prefix is added, so the prefix counts towards the limit. Everything is
    // ASCII by now, so the cut cannot split a character.
    if (result.size() > kMaxNameLength)
        result.truncate(kMaxNameLength);
    return result;
}

json::Json AnalyticsService::sanitizeValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return value.toLongLong();
    // Unsigned types go through their own conversion, so values above the signed 64-bit range do
    // not turn negative.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // JSON has no place for these; keep them readable as text.
        if (!std::isfinite(number))
            return json::toStd(QString::number(number));
        return number;
    }
    default:
        return json::toStd(leftKeepingPairs(textForm(value), kMaxValueLength));
    }
}

std::optional<json::Json> AnalyticsService::sanitizeParams(const AnalyticsParams &params)
{
    if (params.isEmpty())
        return std::nullopt;
    json::Json result = json::Json::object();
    for (const auto &[key, value] : params) {
        // Counts the keys stored, not the parameters read. "a b" and "a-b" both become "a_b", take
        // one place together, and the later value wins. Once the limit is reached the remaining
        // parameters are dropped.
        if (result.size() >= std::size_t(kMaxParams))
            break;
        result[json::toStd(sanitizeName(key))] = sanitizeValue(value);
    }
    return result;
}

} // namespace kestrum
