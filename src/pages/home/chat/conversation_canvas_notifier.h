#pragma once

// The canvases of the open conversation, for the canvas drop-down of the
// chat header. Workspace state: a switch or a sign-out empties it.

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/canvas_response/conversation_canvas_list_response.h"
#include "services/apis/canvas/canvas_api.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

struct ConversationCanvasState {
    Q_GADGET
    QML_VALUE_TYPE(conversationCanvasState)
    Q_PROPERTY(QList<kestrum::models::ConversationCanvasItem> canvasList MEMBER canvasList)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorMessage READ errorText)
public:
    QList<models::ConversationCanvasItem> canvasList;
    bool isLoading = false;
    std::optional<QString> errorMessage;
    // The conversation whose canvases were asked for last.
    std::optional<QString> conversationId;

    QString errorText() const { return errorMessage.value_or(QString()); }
    static ConversationCanvasState getDefault() { return {}; }
    bool operator==(const ConversationCanvasState &) const = default;
};

class ConversationCanvasNotifier : public core::Notifier<ConversationCanvasState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(ConversationCanvasNotifier)
    Q_PROPERTY(kestrum::ConversationCanvasState state READ state NOTIFY stateChanged)
public:
    explicit ConversationCanvasNotifier(core::Container &container);

    // Loads the canvases of a conversation; only the newest request's
    // answer is shown. An empty id empties the list without asking. A
    // failure keeps the list and sets errorMessage.
    QCoro::Task<void> fetchCanvasList(QString conversationId);

private:
    api::CanvasApi m_api;
    core::Lane m_lane;
};

} // namespace kestrum
