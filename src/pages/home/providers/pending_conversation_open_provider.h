#pragma once

#include "core/container.h"
#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// A conversation to show on the handheld chat tab: its id, and the title
// to show until the conversation list names it.
struct PendingConversationOpen {
    QString conversationId;
    QString title;
};

struct PendingConversationOpenState {
    Q_GADGET
    QML_VALUE_TYPE(pendingConversationOpenState)
    Q_PROPERTY(bool hasRequest READ hasRequest)
public:
    std::optional<PendingConversationOpen> request;

    static PendingConversationOpenState getDefault() { return {}; }
    bool hasRequest() const { return request.has_value(); }
};

// Asks the handheld home screen to open a conversation on its chat tab from
// anywhere (a usage log row, a notice): a screen calls open(), then moves
// to the chat tab itself (PageIndexProvider::navigateToHome); the home
// screen takes the request and shows that conversation. Every open tells
// listeners, also twice the same conversation. Workspace state: the
// conversation belongs to one workspace, so a switch or a sign-out drops a
// request nobody took.
class PendingConversationOpenProvider : public core::Notifier<PendingConversationOpenState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(PendingConversationOpenProvider)
    Q_PROPERTY(kestrum::PendingConversationOpenState state READ state NOTIFY stateChanged)
public:
    explicit PendingConversationOpenProvider(core::Container &)
        : core::Notifier<PendingConversationOpenState>(core::Scope::Workspace)
    {
    }

    // An empty id asks for nothing.
    Q_INVOKABLE void open(const QString &conversationId, const QString &title = QString())
    {
        if (conversationId.isEmpty())
            return;
        setState(PendingConversationOpenState{PendingConversationOpen{conversationId, title}});
    }
    // The request, and the provider back to none.
    std::optional<PendingConversationOpen> take()
    {
        std::optional<PendingConversationOpen> request = state().request;
        if (request)
            setState(PendingConversationOpenState{});
        return request;
    }
};

} // namespace kestrum
