#include "core/engine_hooks.h"

#include "core/container.h"

#include <QPointer>
#include <QQmlEngine>

#include <vector>

namespace kestrum::core {

namespace {

std::vector<EngineHook> &engineHooks()
{
    static std::vector<EngineHook> hooks;
    return hooks;
}

// Every engine a container was attached to, with how many of the hooks
// have run on it.
struct Attached {
    QPointer<QQmlEngine> engine;
    QPointer<Container> container;
    std::size_t hooksRun = 0;
};

std::vector<Attached> &attachedEngines()
{
    static std::vector<Attached> engines;
    return engines;
}

// Runs on the engine at `at` the hooks it has not had. By index: a hook may
// attach another engine, which moves the list.
void catchUp(std::size_t at)
{
    for (;;) {
        Attached &attached = attachedEngines()[at];
        if (attached.hooksRun >= engineHooks().size() || !attached.engine || !attached.container)
            return;
        const EngineHook hook = engineHooks()[attached.hooksRun++];
        QQmlEngine &engine = *attached.engine;
        Container &container = *attached.container;
        hook(engine, container);
    }
}

} // namespace

bool addEngineHook(EngineHook hook)
{
    engineHooks().push_back(hook);
    return true;
}

void runEngineHooks(QQmlEngine &engine, Container &container)
{
    attachedEngines().push_back(Attached{&engine, &container});
    catchUp(attachedEngines().size() - 1);
}

void runPendingEngineHooks()
{
    std::erase_if(attachedEngines(), [](const Attached &attached) { return !attached.engine || !attached.container; });
    for (std::size_t at = 0; at < attachedEngines().size(); ++at)
        catchUp(at);
}

} // namespace kestrum::core
