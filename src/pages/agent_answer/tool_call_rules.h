#pragma once

// What a tool call of an agent answer shows: its kind and icon, found from
// words in the tool's name, its one-line title, and the short rendering of
// its result (chips of the sources or pages a search found, a text, a box).

#include "models/remote/agent_response/code_execution_block.h"
#include "models/remote/agent_response/message_tool_call.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::agentview {

enum class ToolKind { search, skillReader, dataAnalysis, codeExecution, other };

// The tool's name: "name", else the function's name, else "Unknown Tool".
QString toolDisplayName(const models::MessageToolCall &call);
// Tested on the lower-cased name: "web" or "search", "skill_reader",
// "data_analysis", "code_execution", in that order.
ToolKind toolKindOf(const QString &toolName);
// The asset path of the tool's icon.
QString toolIconOf(const QString &toolName);
// "fetch_page_content" -> "Fetch Page Content".
QString titleFromToolName(const QString &toolName);
// The title of the row; `matched` is the code run that belongs to the call.
QString toolTitle(const models::MessageToolCall &call, const std::optional<models::CodeExecutionBlock> &matched);

// At least one of result, output and response is present (empty counts).
bool hasToolResult(const models::MessageToolCall &call);
// Result, else output, else response.
QString toolResultText(const models::MessageToolCall &call);
// The result as a person reads it: without the machine-readable export
// notes ("<!-- CODE_FILE_EXPORT_RESULT {...} -->") that the export card
// reads, trimmed.
QString shownResultText(const QString &result);

// The knowledge-base file names of a search result ("[Source 1: name | ...]"),
// in order with repeats; empty when there are none.
QStringList knowledgeBaseFileNames(const QString &result);

// One chip of a web search result.
struct ResultChip {
    QString label;
    QString link; // empty: the chip does not react
    bool operator==(const ResultChip &) const = default;
};

// The pages of a web search result: a JSON list (or an object with a
// "results" list), else "title | url: address" pairs of the text.
QList<ResultChip> webSearchResults(const QString &result);

// What a search tool call shows under its title.
struct SearchContent {
    enum class Kind { narrative, fileNames, webResults, status };
    Kind kind = Kind::status;
    QString text; // the narrative, the "Found N ..." line or the status line
    QList<ResultChip> chips; // file-name chips carry no link
};
SearchContent searchContentOf(const models::MessageToolCall &call);

} // namespace kestrum::agentview
