#include "core/engine_hooks.h"

#include <vector>

namespace kestrum::core {

namespace {
std::vector<EngineHook> &engineHooks()
{
    static std::vector<EngineHook> hooks;
    return hooks;
}
} // namespace

bool addEngineHook(EngineHook hook)
{
    engineHooks().push_back(hook);
    return true;
}

void runEngineHooks(QQmlEngine &engine, Container &container)
{
    for (EngineHook hook : engineHooks())
        hook(engine, container);
}

} // namespace kestrum::core
