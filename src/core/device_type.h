#pragma once

#include <QObject>

namespace kestrum {

// The layout a run uses: the handheld one or the desktop one. The root
// container holds the run's device type; start-up decides it.
namespace DeviceTypes {
Q_NAMESPACE
enum class Value { Mobile, Desktop };
Q_ENUM_NS(Value)
} // namespace DeviceTypes
using DeviceType = DeviceTypes::Value;

} // namespace kestrum
