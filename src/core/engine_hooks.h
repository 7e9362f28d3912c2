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

} // namespace kestrum::core
