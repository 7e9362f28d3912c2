/*
 * Hands the tests two directory paths, fixed at compile time by macros holding string literals.
 */
#include "harness/test_paths.h"

namespace kestrum::testing {

QString answersDirectory()
{
    return QStringLiteral(KESTRUM_TEST_ANSWERS_DIR);
}

QString renderingDataDirectory()
{
    return QStringLiteral(KESTRUM_TEST_RENDERING_DATA_DIR);
}

} // namespace kestrum::testing
