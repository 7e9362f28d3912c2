/*
 * Maps each connector kind to its names, icon and scopes, and reads kinds back from text. The
 * readers differ in strictness: knownFromName() ignores case and accepts several spellings of
 * Google Drive, fromName() adds Gmail as the fallback, and fromSource() takes exact wire names
 * only. The functions keep no state; display names and icons are looked up at each call. A new
 * kind needs a case in each switch, or it falls to the value after it, and a line in both readers.
 */
#include "pages/setting/ai_connectors/providers/connector_type.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"

namespace kestrum::connectors::connector_type {

QString wireName(ConnectorType type)
{
    switch (type) {
    case ConnectorType::gmail:
        return QStringLiteral("gmail");
    case ConnectorType::slack:
        return QStringLiteral("slack");
    case ConnectorType::googleDrive:
        return QStringLiteral("google_drive");
    }
    // Reached only by a value outside the enum's three kinds, as a cast from an integer could
    // give.
    return QStringLiteral("gmail");
}

std::optional<ConnectorType> knownFromName(const std::optional<QString> &name)
{
    // A missing name becomes an empty string, which matches none of the spellings. "Google Drive"
    // is lower-cased to "google drive" and matches.
    const QString lower = name.value_or(QString()).toLower();
    if (lower == QLatin1String("gmail"))
        return ConnectorType::gmail;
    if (lower == QLatin1String("slack"))
        return ConnectorType::slack;
    if (lower == QLatin1String("google_drive") || lower == QLatin1String("googledrive")
        || lower == QLatin1String("google drive"))
        return ConnectorType::googleDrive;
    return std::nullopt;
}

ConnectorType fromName(const std::optional<QString> &name)
{
    return knownFromName(name).value_or(ConnectorType::gmail);
}

QString displayName(ConnectorType type)
{
    const S &s = S::current();
    switch (type) {
    case ConnectorType::gmail:
        return s.connector_type_gmail();
    case ConnectorType::slack:
        return s.connector_type_slack();
    case ConnectorType::googleDrive:
        return s.connector_type_google_drive();
    }
    return s.connector_type_gmail();
}

QString iconPath(ConnectorType type)
{
    switch (type) {
    case ConnectorType::gmail:
        return AppAssets::init().gmailIcon().path;
    case ConnectorType::slack:
        return AppAssets::init().slackLogo().path;
    case ConnectorType::googleDrive:
        return AppAssets::init().googleDriveIcon().path;
    }
    return AppAssets::init().gmailIcon().path;
}

std::optional<ConnectorType> fromSource(const QString &source)
{
    // The comparison is case-sensitive: "Gmail" gives no kind here but gives gmail in
    // knownFromName().
    if (source == QLatin1String("gmail"))
        return ConnectorType::gmail;
    if (source == QLatin1String("google_drive"))
        return ConnectorType::googleDrive;
    if (source == QLatin1String("slack"))
        return ConnectorType::slack;
    return std::nullopt;
}

QStringList scopes(ConnectorType type)
{
    // The shared prefix is joined with each short name, since Google scopes are requested by their
    // full form.
    const QString google = QStringLiteral("https://www.googleapis.com/auth/");
    switch (type) {
    case ConnectorType::gmail:
        return {google + QStringLiteral("gmail.readonly"), google + QStringLiteral("gmail.modify"),
                google + QStringLiteral("gmail.metadata"), google + QStringLiteral("admin.directory.user.readonly"),
                google + QStringLiteral("admin.directory.rolemanagement.readonly")};
    case ConnectorType::googleDrive:
        return {google + QStringLiteral("admin.directory.user.readonly"), google + QStringLiteral("drive.readonly"),
                google + QStringLiteral("admin.directory.rolemanagement.readonly")};
    case ConnectorType::slack:
        return {};
    }
    return {};
}

} // namespace kestrum::connectors::connector_type
