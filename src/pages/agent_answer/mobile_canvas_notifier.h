#pragma once

// The canvases that answers write while they stream into the phone's agent
// chat, kept for whoever shows one: each canvas's markdown received so far
// and the block document made from it after every piece, by canvas id in
// the order the canvases started, with the canvas that was opened last.
// Nothing goes to the service or to disk. The answers of a workspace are
// forgotten when the workspace changes or the person signs out. Held by the
// container.

#include "core/scoped_state.h"
#include "services/canvas_doc/document.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kestrum::chat {
class AgentChatSession;
}

namespace kestrum::core {
class Container;
}

namespace kestrum::agentview {

// One canvas, replaced as a whole on every change.
struct CanvasDoc {
    QString id;
    QString title;
    QString conversationId; // empty while the conversation has none yet
    canvas::Document editorDocument;
    QString markdownSnapshot; // every piece received, joined as it came
    bool isStreaming = true;
    bool isFinished = false;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;

    // From the start of a canvas: "id" (else `canvasId`), "title" (else
    // "Untitled Canvas"), "delta" and "finished".
    static CanvasDoc fromAgentMetadata(const QVariantMap &metadata, const QString &conversationId,
                                       const QString &canvasId, const QDateTime &now);
    CanvasDoc appendDelta(const QString &piece, const QDateTime &now) const;
    CanvasDoc finishStreaming(const QDateTime &now) const;
};

// The canvases by id, in the order they were first stored.
class CanvasRegistry {
public:
    const CanvasDoc *find(const QString &id) const;
    bool contains(const QString &id) const { return find(id) != nullptr; }
    // Stores `doc` under its id, in the place of an entry of the same id.
    void upsertCanvas(CanvasDoc doc);
    const QList<CanvasDoc> &canvases() const { return m_canvases; }

private:
    QList<CanvasDoc> m_canvases;
};

struct MobileCanvasState {
    std::optional<QString> activeCanvasId;
    bool isBottomSheetOpen = false;
    std::optional<QString> error;
    CanvasRegistry registry;
};

class MobileCanvasNotifier : public QObject, public core::ScopedState {
    Q_OBJECT
public:
    explicit MobileCanvasNotifier(core::Container &container);
    ~MobileCanvasNotifier() override;

    const MobileCanvasState &state() const { return m_state; }
    // The markdown of the canvas `id` as received so far; none for a
    // canvas that did not stream here.
    std::optional<QString> markdownOf(const QString &id) const;

    void handleCanvasStart(const QString &conversationId, const QVariantMap &metadata);
    void handleCanvasDelta(const QString &canvasId, const QString &piece);
    // The first canvas to finish while no canvas is open becomes the open one.
    void handleCanvasFinish(const QString &canvasId);
    void openCanvas(const QString &canvasId);

    // The canvas events of `session`'s answers reach this registry from now
    // on (once, however often it is asked).
    void follow(chat::AgentChatSession &session);

    // The block document of a canvas's markdown: a blank one for blank text.
    static canvas::Document markdownToDocument(const QString &markdown);

Q_SIGNALS:
    void stateChanged();

protected:
    void resetState() override;
    void reportFailure(const QString &) override {}

private:
    void replace(MobileCanvasState next);

    core::Container &m_container;
    MobileCanvasState m_state;
};

} // namespace kestrum::agentview
