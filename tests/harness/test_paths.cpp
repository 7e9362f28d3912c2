#include "harness/test_paths.h"

namespace kestrum::testing {

QString answersDirectory()
{
    return QStringLiteral(KESTRUM_TEST_ANSWERS_DIR);
}

} // namespace kestrum::testing
