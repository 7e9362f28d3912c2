#pragma once

#include <QString>

namespace kestrum::platform {

// The kind of machine this is, as systemd's hostname service reports it
// ("desktop", "laptop", "handset", "tablet", ... ; lower case), asked on the
// system bus with a short time-out. Without the service the administrator's
// setting in /etc/machine-info (CHASSIS=) is read instead. Empty when neither
// says.
QString machineChassis();

// The CHASSIS= value of a machine-info text (shell-style KEY=VALUE lines,
// the value optionally quoted); empty when it has none.
QString chassisFromMachineInfo(const QByteArray &text);

} // namespace kestrum::platform
