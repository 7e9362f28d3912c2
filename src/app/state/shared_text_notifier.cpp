#include "app/state/shared_text_notifier.h"

namespace kestrum {

void SharedTextNotifier::setState(std::optional<QString> text)
{
    m_state = std::move(text);
    Q_EMIT stateChanged();
}

void SharedTextNotifier::clearSharedText()
{
    setState(std::nullopt);
}

} // namespace kestrum
