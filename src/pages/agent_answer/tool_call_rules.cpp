/*
 * Decides how a tool call of an agent answer is shown: its name, kind, icon, title, result text
 * and search chips. toolTitle() takes the display name, sorts it by toolKindOf() and picks a
 * localized title, or builds one from the name. searchContentOf() takes toolResultText() and tries
 * its readings in turn: a fixed sentence, source entries, then JSON or piped lines, and last a
 * text chosen by the call's status.
 */
#include "pages/agent_answer/tool_call_rules.h"

#include "core/json.h"
#include "generated/l10n.h"

#include <QRegularExpression>

namespace kestrum::agentview {

using models::CodeExecutionStatus;
using models::SandboxStatus;

QString toolDisplayName(const models::MessageToolCall &call)
{
    // An empty name counts as missing, so a call with an empty name and the function name
    // "web_search" is shown as "web_search".
    if (call.name && !call.name->isEmpty())
        return *call.name;
    if (call.function && !call.function->name.isEmpty())
        return call.function->name;
    return QStringLiteral("Unknown Tool");
}

ToolKind toolKindOf(const QString &toolName)
{
    const QString name = toolName.toLower();
    // Parts of the name decide and the first match wins: "research_notes" is a search, and so is
    // "web_data_analysis".
    if (name.contains(u"web") || name.contains(u"search"))
        return ToolKind::search;
    if (name.contains(u"skill_reader"))
        return ToolKind::skillReader;
    if (name.contains(u"data_analysis"))
        return ToolKind::dataAnalysis;
    if (name.contains(u"code_execution"))
        return ToolKind::codeExecution;
    return ToolKind::other;
}

QString toolIconOf(const QString &toolName)
{
    const QString name = toolName.toLower();
    if (name.contains(u"web") || name.contains(u"search"))
        return QStringLiteral("assets/app/svg/database.svg");
    if (name.contains(u"calculator") || name.contains(u"math"))
        return QStringLiteral("assets/app/svg/calculator_icon.svg");
    // The test for "code" is wider than the "code_execution" of toolKindOf(), so "code_review"
    // gets the terminal icon though its kind is other.
    if (name.contains(u"code"))
        return QStringLiteral("assets/app/svg/square_terminal_icon.svg");
    if (name.contains(u"skill_reader"))
        return QStringLiteral("assets/app/svg/wrench_icon.svg");
    if (name.contains(u"data_analysis"))
        return QStringLiteral("assets/app/svg/chart_no_axes_column_icon.svg");
    return QStringLiteral("assets/app/svg/setting_icon.svg");
}

QString titleFromToolName(const QString &toolName)
{
    QStringList parts = toolName.split(u'_');
    for (QString &part : parts) {
        // Only the first letter changes: "read_pdf_file" becomes "Read Pdf File". Two underscores
        // in a row leave an empty part, which part[0] must not touch.
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    }
    return parts.join(u' ');
}

QString toolTitle(const models::MessageToolCall &call, const std::optional<models::CodeExecutionBlock> &matched)
{
    const S &s = S::current();
    const QString name = toolDisplayName(call);
    switch (toolKindOf(name)) {
    case ToolKind::search:
        return s.agent_tool_searched_knowledge_base();
    case ToolKind::skillReader:
        return s.agent_tool_used_skill_reader();
    case ToolKind::dataAnalysis:
        return s.agent_tool_data_analyzed();
    case ToolKind::codeExecution:
        if (!matched)
            return call.status == QStringLiteral("executing") ? s.code_exec_executing() : s.agent_tool_code_complete();
        // The order matters: a running sandbox is shown as running even when the block's status is
        // error, and a pending block counts as executing even when its sandbox failed.
        if (matched->sandboxStatus == SandboxStatus::running)
            return s.agent_tool_running_sandbox();
        if (matched->status == CodeExecutionStatus::generating || matched->status == CodeExecutionStatus::pending)
            return s.code_exec_executing();
        if (matched->status == CodeExecutionStatus::error || matched->sandboxStatus == SandboxStatus::error)
            return s.code_exec_failed_header();
        return s.agent_tool_code_complete();
    case ToolKind::other:
        break;
    }
    return titleFromToolName(name);
}

bool hasToolResult(const models::MessageToolCall &call)
{
    // Presence counts, not content: a result that is set but empty is still a result, and
    // toolResultText() then returns it rather than go on to output.
    return call.result || call.output || call.response;
}

QString toolResultText(const models::MessageToolCall &call)
{
    if (call.result)
        return *call.result;
    if (call.output)
        return *call.output;
    return call.response.value_or(QString());
}

QString shownResultText(const QString &result)
{
    // The lazy match ends at the first brace followed by the comment's end, so two notes are
    // removed one by one and the text between them stays.
    static const QRegularExpression note(QStringLiteral(R"(<!--\s*CODE_FILE_EXPORT_RESULT\s+(\{.*?\})\s*-->)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString shown = result;
    shown.remove(note);
    return shown.trimmed();
}

QStringList knowledgeBaseFileNames(const QString &result)
{
    // A name ends at the first | or ]: "[Source 2: plan.pdf | page 3]" gives "plan.pdf". Repeated
    // names are kept, so the list's size counts entries and not distinct files.
    static const QRegularExpression entry(QStringLiteral(R"(\[Source\s+\d+:\s*([^|\]]+))"),
                                          QRegularExpression::MultilineOption);
    QStringList names;
    auto matches = entry.globalMatch(result);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

namespace {

QString textField(const json::Json &object, const char *key)
{
    const auto found = object.find(key);
    // A value of another type, such as null or a number, reads as empty, which lets chipOf() go on
    // to its next key.
    if (found == object.end() || !found->is_string())
        return {};
    return json::toQString(found->get_ref<const std::string &>());
}

ResultChip chipOf(const json::Json &entry)
{
    ResultChip chip;
    if (!entry.is_object()) {
        chip.label = QStringLiteral("Link");
        return chip;
    }
    // The first filled key wins, so an entry with only a url shows the address as its label and
    // also links to it.
    for (const char *key : {"title", "name", "url"}) {
        chip.label = textField(entry, key);
        if (!chip.label.isEmpty())
            break;
    }
    if (chip.label.isEmpty())
        chip.label = QStringLiteral("Link");
    chip.link = textField(entry, "url");
    if (chip.link.isEmpty())
        chip.link = textField(entry, "link");
    return chip;
}

QString cleanTitle(QString title)
{
    static const QRegularExpression sourcePrefix(QStringLiteral(R"(^Source \d+:\s*)"));
    // The prefix goes first so that the quote stands at the front: Source 1: "Plan" becomes "Plan"
    // with its quotes, then Plan without them.
    title = title.trimmed().remove(sourcePrefix);
    if (!title.isEmpty() && (title.front() == u'"' || title.front() == u'\''))
        title.remove(0, 1);
    if (!title.isEmpty() && (title.back() == u'"' || title.back() == u'\''))
        title.chop(1);
    return title.trimmed();
}

} // namespace

namespace {

// "[Source 1: "title" | url: address]": how a web search writes its pages.
const QRegularExpression &bracketedPage()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[Source \d+: ("[^"]*") \| url: ([^\]]+)\])"),
                                            QRegularExpression::MultilineOption);
    return pattern;
}

// Both patterns that feed this have to capture the title as group 1 and the address as group 2.
QList<ResultChip> pagesOf(QRegularExpressionMatchIterator matches)
{
    QList<ResultChip> chips;
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString title = cleanTitle(match.captured(1));
        const QString address = match.captured(2).trimmed();
        if (!title.isEmpty() && !address.isEmpty())
            chips << ResultChip{title, address};
    }
    return chips;
}

} // namespace

QList<ResultChip> webSearchResults(const QString &result)
{
    QList<ResultChip> chips;
    std::optional<json::Json> decoded;
    try {
        decoded = json::parse(result);
    } catch (const json::DecodeError &) {
    }
    // Text that parses as JSON never reaches the patterns below, so an object without a results
    // array gives no pages.
    if (decoded) {
        const json::Json *list = nullptr;
        if (decoded->is_array())
            list = &*decoded;
        else if (decoded->is_object() && decoded->contains("results") && (*decoded)["results"].is_array())
            list = &(*decoded)["results"];
        if (list) {
            for (const json::Json &entry : *list)
                chips << chipOf(entry);
        }
        return chips;
    }
    static const QRegularExpression piped(QStringLiteral(R"(([^\|\n]+?)\s*\|\s*url:\s*(https?://[^\s\]]+))"),
                                          QRegularExpression::MultilineOption);
    auto matches = bracketedPage().globalMatch(result);
    // hasNext() doesn't consume the match, so pagesOf() still gets the first page.
    if (!matches.hasNext())
        matches = piped.globalMatch(result);
    return pagesOf(matches);
}

SearchContent searchContentOf(const models::MessageToolCall &call)
{
    const S &s = S::current();
    const QString result = toolResultText(call);
    SearchContent content;
    if (result.contains(u"No new documents found")) {
        content.kind = SearchContent::Kind::narrative;
        content.text = result;
        return content;
    }
    const QStringList names = knowledgeBaseFileNames(result);
    // Pages written as source entries ("[Source 1: "title" | url: ...]")
    // also read as file names: when every entry is such a page, they stay
    // links. Any file entry among them makes the result the files found.
    if (const QList<ResultChip> pages = pagesOf(bracketedPage().globalMatch(result));
        !pages.isEmpty() && pages.size() == names.size()) {
        content.kind = SearchContent::Kind::webResults;
        content.text = s.agent_tool_found_results(pages.size());
        content.chips = pages;
        return content;
    }
    // One page beside one file entry ends up here: one page against two names.
    if (!names.isEmpty()) {
        content.kind = SearchContent::Kind::fileNames;
        content.text = s.agent_tool_found_sources(names.size());
        for (const QString &name : names)
            content.chips << ResultChip{name, {}};
        return content;
    }
    if (const QList<ResultChip> pages = webSearchResults(result); !pages.isEmpty()) {
        content.kind = SearchContent::Kind::webResults;
        content.text = s.agent_tool_found_results(pages.size());
        content.chips = pages;
        return content;
    }
    // The kind keeps its default and there are no chips; any status but executing reads as
    // complete.
    content.text = call.status == QStringLiteral("executing") ? s.agent_tool_searching_knowledge_base()
                                                              : s.agent_tool_search_complete();
    return content;
}

} // namespace kestrum::agentview
