#pragma once

#include <QString>

namespace standin {

// The checkout's folder of JSON fixtures the stand-in serves by default.
QString defaultFixturesDirectory();

} // namespace standin
