#pragma once

namespace kestrum::testing {

// Makes every test function fail on a QML warning of the kinds that mean a
// broken view: a TypeError or ReferenceError in a binding or handler, a
// value that cannot be assigned, a binding loop, a component that is not
// ready. Call once, after the application object exists. A test that expects
// such a warning says so with QTest::ignoreMessage.
void failOnQmlWarnings();

} // namespace kestrum::testing
