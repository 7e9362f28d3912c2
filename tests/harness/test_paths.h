#pragma once

#include <QString>

namespace kestrum::testing {

// tests/models/answers: service answers kept as files for the record tests.
QString answersDirectory();
// tests/services/rendering/data: the CommonMark examples.
QString renderingDataDirectory();

} // namespace kestrum::testing
