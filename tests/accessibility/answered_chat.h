#pragma once

// A stored agent conversation whose answer holds every kind of text block
// and cites a file the drive serves, listed first: what the screen reader
// and keyboard tests open as "an answered chat", in both layouts.

#include "core/container.h"
#include "core/env.h"
#include "harness/preview_files.h"
#include "harness/signed_in_app.h"

#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace kestrum::testing {

inline const QString kAnsweredConversation = QStringLiteral("aconv-a11y");

inline QString readerNode(QAccessible::Role role, const QString &name)
{
    return QString::number(int(role), 16) + QLatin1Char(' ') + name;
}

// The nodes a screen reader finds in the answer: its words, never its mark-up.
inline const QStringList kAnswerNodes{
    readerNode(QAccessible::Heading, QStringLiteral("Annual leave")),
    readerNode(QAccessible::StaticText, QStringLiteral("Everyone gets 15 days of annual leave [1].")),
    readerNode(QAccessible::ListItem, QStringLiteral("Requests go to the team lead")),
    readerNode(QAccessible::ListItem, QStringLiteral("Unused days carry over")),
    readerNode(QAccessible::ColumnHeader, QStringLiteral("Year")),
    readerNode(QAccessible::Cell, QStringLiteral("15")),
    readerNode(QAccessible::StaticText, QStringLiteral("days = 15"))};

inline void seedAnsweredConversation(SignedInApp &app)
{
    using Json = nlohmann::ordered_json;
    app.standin().storage().store(QStringLiteral("org_01HX40A1KL/docs/leave-policy-2025.pdf"), samplePdf(),
                                  "application/pdf");
    const Json citation{{"url", ""},
                        {"title", "Leave policy"},
                        {"doc_id", "doc-12"},
                        {"content", "15 days of annual leave"},
                        {"file_name", "leave-policy.pdf"},
                        {"source_type", "upload"},
                        {"citation_type", "document"},
                        {"cited_chunks", Json::array()}};
    const std::string answer = "## Annual leave\n\nEveryone gets **15 days** of annual leave [1].\n\n"
                               "- Requests go to the team lead\n- Unused days carry over\n\n"
                               "| Year | Days |\n|:--|--:|\n| 2025 | 15 |\n\n"
                               "```python\ndays = 15\n```\n\n**Sources:**\n1. leave-policy.pdf";
    const std::string agentId = app.container().env().defaultAgentId.toStdString();
    const std::string id = kAnsweredConversation.toStdString();
    Json &data = app.standin().data()[QStringLiteral("agent")];
    data["conversations"][id] = {
        {"id", id},
        {"title", "Annual leave"},
        {"createdAt", "2025-10-01T09:00:00.000Z"},
        {"updatedAt", "2025-10-01T09:05:00.000Z"},
        {"agentId", agentId},
        {"messages", Json::array({{{"id", "a11y-u1"},
                                   {"role", "user"},
                                   {"content", "How many days of leave?"},
                                   {"createdAt", "2025-10-01T09:01:00.000Z"}},
                                  {{"id", "a11y-a1"},
                                   {"role", "assistant"},
                                   {"content", answer},
                                   {"metadata", {{"citationSources", Json::array({citation})}}},
                                   {"createdAt", "2025-10-01T09:01:30.000Z"}}})}};
    Json &listed = app.standin().data()[QStringLiteral("chat")]["conversations"];
    listed.insert(listed.begin(), Json{{"id", id},
                                       {"title", "Annual leave"},
                                       {"userId", "u-1"},
                                       {"orgId", "org_01HX40A1KL"},
                                       {"isActive", true},
                                       {"createdAt", "2025-10-01T09:00:00.000Z"},
                                       {"updatedAt", "2025-10-01T09:05:00.000Z"},
                                       {"deletedAt", nullptr},
                                       {"metadata", nullptr},
                                       {"agent", nullptr},
                                       {"agentId", agentId}});
}

// What a screen reader finds under `root`: "<role> <name>" of each shown
// item with a node and a name, the role as QAccessible numbers it in hex.
inline QStringList readerNodes(QQuickItem *root)
{
    QStringList nodes;
    if (!root || !root->isVisible())
        return nodes;
    if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(root)) {
        if (!node->text(QAccessible::Name).isEmpty())
            nodes << readerNode(node->role(), node->text(QAccessible::Name));
    }
    for (QQuickItem *child : root->childItems())
        nodes << readerNodes(child);
    return nodes;
}

// What of `kAnswerNodes` the reader does not find under `answer`, and any
// mark-up it reads there; empty when it reads the answer as its words.
inline QString answerReadingFaults(QQuickItem *answer)
{
    const QStringList nodes = readerNodes(answer);
    QStringList faults;
    for (const QString &node : kAnswerNodes) {
        if (!nodes.contains(node))
            faults << QStringLiteral("missing: ") + node;
    }
    if (nodes.join(QLatin1Char(' ')).contains(QLatin1String("**")))
        faults << QStringLiteral("mark-up read");
    if (!faults.isEmpty())
        faults << QStringLiteral("among: ") + nodes.join(QStringLiteral(" | "));
    return faults.join(QLatin1Char('\n'));
}

} // namespace kestrum::testing
