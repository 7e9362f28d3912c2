#include "platforms/desktop/pages/agent/desktop_agent_form_provider.h"

#include "platforms/desktop/pages/agent/desktop_agent_screen_state.h"

namespace kestrum {

DesktopAgentFormProvider::DesktopAgentFormProvider(QObject *parent)
    : AgentFormProvider(parent)
{
}

DesktopAgentFormProvider::DesktopAgentFormProvider(core::Container &container)
    : AgentFormProvider(container)
{
}

void DesktopAgentFormProvider::openFromScreen(QObject *screenState)
{
    auto *screen = qobject_cast<DesktopAgentScreenState *>(screenState);
    if (screen)
        open(screen->formAgent());
}

QVariantList DesktopAgentFormProvider::themes() const
{
    return avatarThemes();
}

QVariantMap DesktopAgentFormProvider::view() const
{
    return formView();
}

} // namespace kestrum
