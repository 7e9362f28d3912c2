/*
 * Turns a chat session's canvas events into stored canvas documents and tells listeners after each
 * change. follow() hangs a sink on the session, whose start, delta and finish events end up in the
 * matching handlers. Each handler copies the state, changes the copy and gives it to replace(),
 * which assigns it and emits stateChanged. A canvas has to start before its deltas and its finish,
 * because those two ignore an id the registry doesn't hold.
 */
#include "pages/agent_answer/mobile_canvas_notifier.h"

#include "core/clock.h"
#include "core/container.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/chat_engine/agent_chat_session.h"
#include "services/chat_engine/agent_stream_handler.h"

#include <QUuid>

#include <utility>

namespace kestrum::agentview {

namespace {

// Hands one session's canvas events to the registry, with the session's
// conversation; lives as long as the session.
class SessionCanvasLink : public QObject, public chat::CanvasEventSink {
public:
    // The registry is a plain reference, so it must outlive each session that still sends events.
    SessionCanvasLink(chat::AgentChatSession &session, MobileCanvasNotifier &registry)
        : QObject(&session)
        , m_session(session)
        , m_registry(registry)
    {
        // follow() looks for this name to see that a session is already linked, so both spellings
        // must stay the same.
        setObjectName(QStringLiteral("sessionCanvasLink"));
    }

    void canvasStarted(const QString &canvasId, const QString &title, const QString &kind, bool update) override
    {
        const QVariantMap metadata{{QStringLiteral("id"), canvasId},
                                   {QStringLiteral("title"), title},
                                   {QStringLiteral("kind"), kind},
                                   {QStringLiteral("delta"), QString()},
                                   {QStringLiteral("finished"), false},
                                   {QStringLiteral("update"), update}};
        // Read at each start, so a conversation that got its id after follow() is still recorded.
        m_registry.handleCanvasStart(m_session.controller().state().agentConversationId.value_or(QString()), metadata);
    }
    void canvasDelta(const QString &canvasId, const QString &piece) override
    {
        m_registry.handleCanvasDelta(canvasId, piece);
    }
    void canvasFinished(const QString &canvasId) override { m_registry.handleCanvasFinish(canvasId); }

private:
    chat::AgentChatSession &m_session;
    MobileCanvasNotifier &m_registry;
};

} // namespace

CanvasDoc CanvasDoc::fromAgentMetadata(const QVariantMap &metadata, const QString &conversationId,
                                       const QString &canvasId, const QDateTime &now)
{
    CanvasDoc doc;
    doc.id = canvasId;
    // Only a missing key gives the default; a title that is present but empty stays empty.
    doc.title = metadata.contains(QStringLiteral("title")) ? metadata.value(QStringLiteral("title")).toString()
                                                           : QStringLiteral("Untitled Canvas");
    doc.conversationId = conversationId;
    doc.markdownSnapshot = metadata.value(QStringLiteral("delta")).toString();
    doc.editorDocument = MobileCanvasNotifier::markdownToDocument(doc.markdownSnapshot);
    doc.isFinished = metadata.value(QStringLiteral("finished")).toBool();
    doc.isStreaming = !doc.isFinished;
    doc.createdAt = now;
    return doc;
}

CanvasDoc CanvasDoc::appendDelta(const QString &piece, const QDateTime &now) const
{
    CanvasDoc next = *this;
    next.markdownSnapshot += piece;
    // The whole text is parsed again, since a piece may end inside a construct: "**bo" and then
    // "ld**" only read as bold once joined.
    next.editorDocument = MobileCanvasNotifier::markdownToDocument(next.markdownSnapshot);
    next.updatedAt = now;
    return next;
}

CanvasDoc CanvasDoc::finishStreaming(const QDateTime &now) const
{
    CanvasDoc next = *this;
    next.isStreaming = false;
    next.isFinished = true;
    next.updatedAt = now;
    return next;
}

const CanvasDoc *CanvasRegistry::find(const QString &id) const
{
    for (const CanvasDoc &doc : m_canvases) {
        if (doc.id == id)
            return &doc;
    }
    return nullptr;
}

void CanvasRegistry::upsertCanvas(CanvasDoc doc)
{
    // Replacing in place keeps the order: with A and B held, storing A again leaves A before B,
    // but its former text is gone unless the new record carries it.
    for (CanvasDoc &held : m_canvases) {
        if (held.id == doc.id) {
            held = std::move(doc);
            return;
        }
    }
    m_canvases.append(std::move(doc));
}

MobileCanvasNotifier::MobileCanvasNotifier(core::Container &container)
    : core::ScopedState(this, core::Scope::Workspace)
    , m_container(container)
{
}

MobileCanvasNotifier::~MobileCanvasNotifier() = default;

std::optional<QString> MobileCanvasNotifier::markdownOf(const QString &id) const
{
    // An empty string means the canvas has no text so far; none means the id is unknown.
    if (const CanvasDoc *doc = m_state.registry.find(id))
        return doc->markdownSnapshot;
    return std::nullopt;
}

canvas::Document MobileCanvasNotifier::markdownToDocument(const QString &markdown)
{
    if (markdown.trimmed().isEmpty())
        return canvas::Document();
    return canvas::ColorFormatHelper::parseCanvasContent(markdown);
}

void MobileCanvasNotifier::handleCanvasStart(const QString &conversationId, const QVariantMap &metadata)
{
    QString id = metadata.value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    MobileCanvasState next = m_state;
    next.registry.upsertCanvas(CanvasDoc::fromAgentMetadata(metadata, conversationId, id, m_container.clock().now()));
    replace(std::move(next));
}

void MobileCanvasNotifier::handleCanvasDelta(const QString &canvasId, const QString &piece)
{
    const CanvasDoc *doc = m_state.registry.find(canvasId);
    if (!doc)
        return;
    // doc points into m_state's list, which stays untouched while the copy changes; after
    // replace() the pointer must not be used.
    MobileCanvasState next = m_state;
    next.registry.upsertCanvas(doc->appendDelta(piece, m_container.clock().now()));
    replace(std::move(next));
}

void MobileCanvasNotifier::handleCanvasFinish(const QString &canvasId)
{
    const CanvasDoc *doc = m_state.registry.find(canvasId);
    if (!doc)
        return;
    MobileCanvasState next = m_state;
    next.registry.upsertCanvas(doc->finishStreaming(m_container.clock().now()));
    replace(std::move(next));
    // The finished canvas is stored first, so openCanvas() copies a state that has it. With no
    // sheet open, listeners get two signals for one finish.
    if (!m_state.isBottomSheetOpen)
        openCanvas(canvasId);
}

void MobileCanvasNotifier::openCanvas(const QString &canvasId)
{
    MobileCanvasState next = m_state;
    if (next.registry.contains(canvasId)) {
        next.activeCanvasId = canvasId;
        next.isBottomSheetOpen = true;
        next.error.reset();
    } else {
        // An unknown id leaves the active canvas and the sheet as they were.
        next.error = QStringLiteral("Canvas not found");
    }
    replace(std::move(next));
}

void MobileCanvasNotifier::follow(chat::AgentChatSession &session)
{
    if (session.findChild<QObject *>(QStringLiteral("sessionCanvasLink"), Qt::FindDirectChildrenOnly))
        return;
    session.setCanvasSink(new SessionCanvasLink(session, *this));
}

void MobileCanvasNotifier::resetState()
{
    // Links stay on their sessions, so late pieces of a forgotten canvas still arrive and are
    // dropped by the lookup in handleCanvasDelta().
    replace(MobileCanvasState());
}

void MobileCanvasNotifier::replace(MobileCanvasState next)
{
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

} // namespace kestrum::agentview
