#pragma once

#include <QString>

namespace kestrum::standin {

// The checkout's folder of JSON fixtures the stand-in serves by default.
QString defaultFixturesDirectory();

} // namespace kestrum::standin
