#pragma once

namespace kestrum {

// The pages of the workspace settings, in the settings menu's order.
enum class SettingPageType { General, Members, AiConnectors, Groups, Tags, AuditLog, StatsUsage, MyAccount };

} // namespace kestrum
