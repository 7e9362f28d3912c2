#pragma once

// How the audit log shows what the service records: the icon and label of
// each resource type, the readable name and icon of an action code, the
// resource options of the handheld filter, the audit sub-pages and byte
// sizes. Texts come from the catalogue at the moment of the call, so they
// follow the interface language.

#include "core/device_type.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace kestrum {

// The icon of a resource type (an asset path, drawn in a square of `iconSize`
// pixels) and its label.
struct ResourceTypeConfig {
    QString iconPath;
    int iconSize = 0;
    QString label;
    bool operator==(const ResourceTypeConfig &) const = default;
};

namespace ResourceTypeConfigs {
// The 19 known resource types; sizes for the given layout.
QMap<QString, ResourceTypeConfig> getConfigs(DeviceType device = DeviceType::Desktop);
// The entry of `resourceType` (exact letter case), else the fallback: the
// "all" icon with the word itself as label.
ResourceTypeConfig getConfig(const QString &resourceType, DeviceType device = DeviceType::Desktop);
} // namespace ResourceTypeConfigs

// One resource option of the handheld filter; only "all" has an icon (the
// name of a Material icon).
struct ResourceTypeOption {
    QString value;
    QString label;
    QString icon;
    bool operator==(const ResourceTypeOption &) const = default;
};

namespace AuditLogConstants {
// The 20 options, "all" first.
QList<ResourceTypeOption> getResourceTypesList();
// "1.50 KB"; "" for no size or 0. Units up to GB.
QString formatFileSize(std::optional<qint64> bytes);
} // namespace AuditLogConstants

namespace AuditLogAction {
// The readable name of an action code: the catalogue's for a known code;
// otherwise the code's words capitalised, a known verb put first.
QString formatActionName(const QString &code);
// The Material icon name for the code (matched on upper-case words).
QString getActionIcon(const QString &code);
// The asset that draws a Material icon name.
QString iconPath(const QString &materialName);
} // namespace AuditLogAction

// The handheld audit sub-pages.
enum class AuditLogPageType { overview, activityLogs };

namespace AuditLogPageTypes {
QString getTitle(AuditLogPageType page);
QString getSubtitle(AuditLogPageType page);
} // namespace AuditLogPageTypes

} // namespace kestrum
