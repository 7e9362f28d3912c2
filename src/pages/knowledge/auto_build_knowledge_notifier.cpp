#include "pages/knowledge/auto_build_knowledge_notifier.h"

#include "app/storage/cache_preferences.h"
#include "core/container.h"
#include "core/logging.h"

#include <QCoro/QCoroTask>

namespace kestrum {

AutoBuildKnowledgeNotifier::AutoBuildKnowledgeNotifier(core::Container &container)
    : core::Notifier<AutoBuildKnowledgeState>(core::Scope::App)
    , m_container(container)
{
    run(loadFromStorage(), [] {});
}

QCoro::Task<void> AutoBuildKnowledgeNotifier::loadFromStorage()
{
    qCDebug(lcState) << "[Knowledge] Loading persisted state";
    QString key = CachePreferences::kAutoBuildKnowledgeKey;
    const auto stored = co_await guarded(m_container.get<CachePreferences>().getData(std::move(key)),
                                         [this](const QString &message) {
        qCDebug(lcState).noquote() << "[Knowledge] Failed to load state:" << message;
        setState({false});
    });
    if (!stored)
        co_return;
    qCDebug(lcState) << "[Knowledge] Stored value:" << stored->value_or(false);
    setState({stored->value_or(false)});
}

QCoro::Task<void> AutoBuildKnowledgeNotifier::toggle(bool value)
{
    qCDebug(lcState) << "[Knowledge] State changed:" << value;
    setState({value});
    QString key = CachePreferences::kAutoBuildKnowledgeKey;
    const auto saved = co_await m_container.get<CachePreferences>().saveData(std::move(key), value);
    if (saved)
        qCDebug(lcState) << "[Knowledge] State saved successfully";
    else
        qCDebug(lcState) << "[Knowledge] Failed to save state";
}

void AutoBuildKnowledgeNotifier::setEnabled(bool value)
{
    run(toggle(value), [] {});
}

} // namespace kestrum
