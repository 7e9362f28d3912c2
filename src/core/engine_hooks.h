#pragma once

class QQmlEngine;

namespace kestrum::core {

class Container;

// Something every QML engine needs before its first component, such as an
// image provider a higher layer defines. A hook is registered at load time
// and runs on each engine a root container is attached to.
using EngineHook = void (*)(QQmlEngine &engine, Container &container);
bool addEngineHook(EngineHook hook);
void runEngineHooks(QQmlEngine &engine, Container &container);

// Runs the hooks added since an engine was attached on every engine that is
// still there (each hook once per engine). A library loaded after engines
// exist (the App library, after the first frame) adds its hooks while it
// loads; its loader calls this once the load is done, before anything
// asks for what the hooks provide. (Not from the hooks' registration
// itself: the library's other statics may not be made yet.)
void runPendingEngineHooks();

} // namespace kestrum::core
