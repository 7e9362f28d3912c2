#pragma once

#include <QObject>
// QCOMPARE on JSON values weighs a qfloat16 overload, which needs the whole type.
#include <QtCore/qfloat16.h>

#include <functional>

namespace kestrum::testing {

// Adds a test class to the executable of its folder. Use through
// KESTRUM_REGISTER_TEST(ClassName) after the class definition.
bool registerTest(const char *name, std::function<QObject *()> factory);

} // namespace kestrum::testing

#define KESTRUM_REGISTER_TEST(Class) \
    static const bool kestrumRegistered_##Class = ::kestrum::testing::registerTest(#Class, [] { return new Class; });
