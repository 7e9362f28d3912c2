// The rules of the agent answer's blocks: tool kinds, titles and the two
// ways a search result is read, the timeline's label, "Done" row and code
// run matching, the code run's opening, which blocks a status shows, the
// exported files and their document links, citation chips, and the texts
// of a candidate row.

#include "core/json_value.h"
#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_answer_parts.h"
#include "pages/agent_answer/candidate_row_text.h"
#include "pages/agent_answer/code_run_rules.h"
#include "pages/agent_answer/tool_call_rules.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::agentview;
using chat::AgentMessageModel;
using chat::MessageStatus;
using json::Json;
using models::CodeExecutionStatus;

namespace {

models::MessageToolCall call(const char *object)
{
    return models::MessageToolCall::fromJson(json::parse(QByteArray(object)));
}

// Puts the literal into an assistant message as its metadata, so a test goes through the same
// decode of a whole message as the blocks do. The status matters only to tests that pass one; the
// others get a complete answer.
AgentMessageModel answerWith(const char *metadata, MessageStatus status = MessageStatus::complete)
{
    AgentMessageModel message = AgentMessageModel::assistantStub(QDateTime::currentDateTimeUtc(), status);
    message.setMetadata(json::parse(QByteArray(metadata)));
    return message;
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Flattens each chip to "label|link" so that a whole list compares in one step and a failure
// prints readable text. A chip without a link keeps the bar, as in "Link|".
QStringList labels(const QList<ResultChip> &chips)
{
    QStringList out;
    for (const ResultChip &chip : chips)
        out << chip.label + u'|' + chip.link;
    return out;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data", and columns are
// fetched by name, so a column's name and the variable that fetches it have to change together.
// The rules are called directly, with no service behind them.
class TestAgentAnswerRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows expect English wording, so the language is fixed once, before the first test runs.
    void initTestCase() { S::load(QStringLiteral("en")); }

    void toolTitles_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("run"); // a matched code run, "" for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        // A call without a status reads as finished: the title is in the past tense, not
        // "Searching".
        QTest::newRow("web search") << u"{\"name\":\"web_search\"}"_qs << QString() << u"Searched knowledge base"_qs
                                    << u"assets/app/svg/database.svg"_qs;
        // With no name at the top, the one inside the function object is used. It is lower-cased
        // and its underscore becomes a blank: "Skill_Reader" gives "skill reader".
        QTest::newRow("name from the function") << u"{\"function\":{\"name\":\"Skill_Reader\"}}"_qs << QString()
                                                << u"Used skill reader"_qs << u"assets/app/svg/wrench_icon.svg"_qs;
        QTest::newRow("data analysis") << u"{\"name\":\"data_analysis\"}"_qs << QString() << u"Data analyzed"_qs
                                       << u"assets/app/svg/chart_no_axes_column_icon.svg"_qs;
        // With no matched run to go by, the call's own status picks the wording: executing here,
        // completed in the next row.
        QTest::newRow("code running, no run") << u"{\"name\":\"code_execution\",\"status\":\"executing\"}"_qs << QString()
                                              << u"Executing code…"_qs << u"assets/app/svg/square_terminal_icon.svg"_qs;
        QTest::newRow("code over, no run") << u"{\"name\":\"code_execution\",\"status\":\"completed\"}"_qs << QString()
                                           << u"Code complete"_qs << u"assets/app/svg/square_terminal_icon.svg"_qs;
        // The sandbox status outranks the run's own: this run is already done, yet the title says
        // that the sandbox is still running.
        QTest::newRow("sandbox running") << u"{\"name\":\"code_execution\"}"_qs
                                         << u"{\"id\":\"r\",\"status\":\"done\",\"sandboxStatus\":\"running\"}"_qs
                                         << u"Running sandbox..."_qs << u"assets/app/svg/square_terminal_icon.svg"_qs;
        // This run has no sandbox status, so its own status decides, and pending counts as
        // executing.
        QTest::newRow("run pending") << u"{\"name\":\"code_execution\"}"_qs << u"{\"id\":\"r\",\"status\":\"pending\"}"_qs
                                     << u"Executing code…"_qs << u"assets/app/svg/square_terminal_icon.svg"_qs;
        // A sandbox error wins over a run marked done, so a failure is not titled as complete.
        QTest::newRow("sandbox failed") << u"{\"name\":\"code_execution\"}"_qs
                                        << u"{\"id\":\"r\",\"status\":\"done\",\"sandboxStatus\":\"error\"}"_qs
                                        << u"Code failed"_qs << u"assets/app/svg/square_terminal_icon.svg"_qs;
        // A name with no title of its own is made readable: underscores become blanks and each
        // word gets a capital.
        QTest::newRow("unknown tool") << u"{\"name\":\"fetch_page_content\"}"_qs << QString() << u"Fetch Page Content"_qs
                                      << u"assets/app/svg/setting_icon.svg"_qs;
        // Each underscore turns into its own blank, so the double one leaves two blanks between
        // the words. They are not merged.
        QTest::newRow("calculator") << u"{\"name\":\"math__eval\"}"_qs << QString() << u"Math  Eval"_qs
                                    << u"assets/app/svg/calculator_icon.svg"_qs;
        // Even an empty object gets a title and an icon, so a row is never blank.
        QTest::newRow("no name at all") << u"{}"_qs << QString() << u"Unknown Tool"_qs << u"assets/app/svg/setting_icon.svg"_qs;
    }
    void toolTitles()
    {
        QFETCH(QString, call);
        QFETCH(QString, run);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        const auto decoded = models::MessageToolCall::fromJson(json::parse(call));
        // Stays empty when the row names no run, which is how toolTitle learns that it has only
        // the call to go by.
        std::optional<models::CodeExecutionBlock> matched;
        if (!run.isEmpty())
            matched = models::CodeExecutionBlock::fromJson(json::parse(run));
        QCOMPARE(toolTitle(decoded, matched), title);
        // The icon is chosen from the display name, not from the call, so a change to the display
        // names can change icons too.
        QCOMPARE(toolIconOf(toolDisplayName(decoded)), icon);
    }

    void searchContent_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("chips");
        // The result is a string that itself holds JSON, hence the doubled escapes. A label falls
        // back from title to address to the word "Link", and the entry with neither still counts:
        // three entries, "Found 3 results".
        QTest::newRow("json results") << text("{\"name\":\"web_search\",\"result\":\"{\\\"results\\\":[{\\\"title\\\":\\\"A\\\",\\\"url\\\":\\\"https://a.example\\\"},{\\\"url\\\":\\\"https://b.example\\\"},{\\\"x\\\":1}]}\"}")
                                      << int(SearchContent::Kind::webResults) << u"Found 3 results"_qs
                                      << QStringList{u"A|https://a.example"_qs, u"https://b.example|https://b.example"_qs, u"Link|"_qs};
        // A bare list is read like an object with results, and "name" and "link" serve as well as
        // "title" and "url". The count has no singular form, so one hit reads "Found 1 results".
        QTest::newRow("json list, link key") << text("{\"name\":\"search\",\"result\":\"[{\\\"name\\\":\\\"N\\\",\\\"link\\\":\\\"https://n.example\\\"}]\"}")
                                             << int(SearchContent::Kind::webResults) << u"Found 1 results"_qs
                                             << QStringList{u"N|https://n.example"_qs};
        // Plain source entries are files: the label ends at the bar, so "| page 2" is dropped, and
        // the chip has no link.
        QTest::newRow("source entries") << text("{\"name\":\"knowledge_search\",\"result\":\"[Source 1: report.pdf | page 2]\\n[Source 2: notes.docx]\"}")
                                        << int(SearchContent::Kind::fileNames) << u"Found 2 sources"_qs
                                        << QStringList{u"report.pdf|"_qs, u"notes.docx|"_qs};
        // When every source entry has a quoted title and an address, the entries are pages: the
        // quotes go and the links stay.
        QTest::newRow("quoted web entries stay links") << text("{\"name\":\"web_search\",\"result\":\"[Source 1: \\\"Title\\\" | url: https://t.example]\\n[Source 2: \\\"Other\\\" | url: https://o.example/a]\"}")
                                                       << int(SearchContent::Kind::webResults) << u"Found 2 results"_qs
                                                       << QStringList{u"Title|https://t.example"_qs, u"Other|https://o.example/a"_qs};
        // An unquoted title is a file even with an address beside it, and its link is dropped.
        // Once the result is read as files, the "News" line outside the brackets is not counted,
        // so the total is 2 and not 3.
        QTest::newRow("source entries beside a page") << text("{\"name\":\"knowledge_search\",\"result\":\"[Source 1: report.pdf | url: https://files.example/r.pdf]\\n[Source 2: notes.docx]\\nNews | url: http://n.example\"}")
                                                      << int(SearchContent::Kind::fileNames) << u"Found 2 sources"_qs
                                                      << QStringList{u"report.pdf|"_qs, u"notes.docx|"_qs};
        // One file is enough to turn the whole result into file names. The page then loses its
        // link and keeps its quotes, because quotes are removed only when entries are read as
        // links.
        QTest::newRow("a file among quoted pages") << text("{\"name\":\"web_search\",\"result\":\"[Source 1: \\\"Title\\\" | url: https://t.example]\\n[Source 2: plan.xlsx]\"}")
                                                   << int(SearchContent::Kind::fileNames) << u"Found 2 sources"_qs
                                                   << QStringList{u"\"Title\"|"_qs, u"plan.xlsx|"_qs};
        // Without brackets, lines of the form "title | url: address" are read as pages. A leading
        // "Source 3:" and single quotes are taken off the title, while a bare title such as "News"
        // is used as it is.
        QTest::newRow("piped pairs") << text("{\"name\":\"web_search\",\"result\":\"Source 3: 'Outlook' | url: https://o.example/x\\nNews | url: http://n.example\"}")
                                     << int(SearchContent::Kind::webResults) << u"Found 2 results"_qs
                                     << QStringList{u"Outlook|https://o.example/x"_qs, u"News|http://n.example"_qs};
        // Prose that matches neither form is shown word for word and gives no chips.
        QTest::newRow("narrative") << text("{\"name\":\"web_search\",\"result\":\"No new documents found for this.\"}")
                                   << int(SearchContent::Kind::narrative) << u"No new documents found for this."_qs << QStringList{};
        // The result parses but has no results list, so the call's status gives the text. Without
        // this case the raw JSON would be shown as if it were prose.
        QTest::newRow("object without results") << text("{\"name\":\"web_search\",\"status\":\"completed\",\"result\":\"{\\\"items\\\":[]}\"}")
                                                << int(SearchContent::Kind::status) << u"Search complete"_qs << QStringList{};
        // While the call is executing its result is not read at all: "working" would otherwise
        // pass for a narrative.
        QTest::newRow("still searching") << text("{\"name\":\"web_search\",\"status\":\"executing\",\"result\":\"working\"}")
                                         << int(SearchContent::Kind::status) << u"Searching knowledge base..."_qs << QStringList{};
    }
    void searchContent()
    {
        QFETCH(QString, call);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QStringList, chips);
        const SearchContent content = searchContentOf(models::MessageToolCall::fromJson(json::parse(call)));
        // The kind travels as an int because the enum would need a metatype to be a table column.
        QCOMPARE(int(content.kind), kind);
        QCOMPARE(content.text, text);
        QCOMPARE(labels(content.chips), chips);
    }

    void timeline_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("done");
        // Steps are reasoning entries plus tool calls, 2 + 3 = 5. The code run is not counted.
        QTest::newRow("steps and calls") << text("{\"reasoning\":[\"a\",\"b\"],\"toolCalls\":[{\"id\":\"1\"},{\"id\":\"2\"},{\"id\":\"3\"}],\"codeExecutions\":[{\"id\":\"r\"}]}")
                                         << false << u"Reasoned through 5 steps"_qs << true;
        // A code run alone adds up to zero steps, so the label drops the count instead of saying
        // "0 steps".
        QTest::newRow("code runs alone") << text("{\"codeExecutions\":[{\"id\":\"r\"}]}") << false << u"Reasoning"_qs << true;
        // An active timeline shows neither a count nor the "Done" row, whatever it holds.
        QTest::newRow("active") << text("{\"reasoning\":[\"a\"]}") << true << u"Reasoning…"_qs << false;
        // A call that is still executing holds back "Done" although the timeline itself is not
        // active. The label does not wait for it and already counts the step.
        QTest::newRow("a call still executing") << text("{\"toolCalls\":[{\"id\":\"1\",\"status\":\"executing\"}]}") << false
                                                << u"Reasoned through 1 steps"_qs << false;
        // The number among the strings and the number among the calls are skipped while decoding
        // and not counted: 1 + 1 = 2 steps.
        QTest::newRow("entries of other kinds") << text("{\"reasoning\":[\"a\",3],\"toolCalls\":[7,{\"id\":\"1\"}]}") << false
                                                << u"Reasoned through 2 steps"_qs << true;
    }
    void timeline()
    {
        QFETCH(QString, metadata);
        QFETCH(bool, active);
        QFETCH(QString, label);
        QFETCH(bool, done);
        const AgentAnswerParts parts = AgentAnswerParts::decode(answerWith(metadata.toUtf8().constData()));
        QCOMPARE(timelineLabel(parts, active), label);
        QCOMPARE(timelineShowsDone(parts, active), done);
    }

    void codeRunMatching_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("matched"); // run id given to the first tool call, "" for none
        // An equal id settles the match first, whatever the number of runs: "b" is found although
        // it comes second.
        QTest::newRow("same id") << text("{\"toolCalls\":[{\"id\":\"b\",\"name\":\"code_execution\"}],\"codeExecutions\":[{\"id\":\"a\"},{\"id\":\"b\"}]}") << u"b"_qs;
        // With no equal id, a run is still given to the call when there is exactly one run and one
        // code call. The "web" call does not make the pairing doubtful.
        QTest::newRow("only run, only code call") << text("{\"toolCalls\":[{\"id\":\"x\",\"name\":\"code_execution\"},{\"id\":\"y\",\"name\":\"web\"}],\"codeExecutions\":[{\"id\":\"a\"}]}") << u"a"_qs;
        // Two code calls could both own the single run, so neither gets it. A guess could show the
        // code under the wrong call.
        QTest::newRow("two code calls") << text("{\"toolCalls\":[{\"id\":\"x\",\"name\":\"code_execution\"},{\"id\":\"y\",\"name\":\"code_execution\"}],\"codeExecutions\":[{\"id\":\"a\"}]}") << QString();
        // The same doubt the other way round: one code call and two runs, none with its id.
        QTest::newRow("two runs") << text("{\"toolCalls\":[{\"id\":\"x\",\"name\":\"code_execution\"}],\"codeExecutions\":[{\"id\":\"a\"},{\"id\":\"b\"}]}") << QString();
        QTest::newRow("no runs") << text("{\"toolCalls\":[{\"id\":\"x\",\"name\":\"code_execution\"}]}") << QString();
    }
    void codeRunMatching()
    {
        QFETCH(QString, metadata);
        QFETCH(QString, matched);
        const AgentAnswerParts parts = AgentAnswerParts::decode(answerWith(metadata.toUtf8().constData()));
        // Taking the first call needs at least one in the metadata, so every row above has to
        // supply one.
        const auto run = codeRunForToolCall(parts.toolCalls.first(), parts);
        QCOMPARE(run ? run->id : QString(), matched);
        // A call without an id is keyed by the number passed in, here 3, so that several such
        // calls in one answer do not share a key.
        QCOMPARE(toolCallKey(models::MessageToolCall{}, 3), u"tool_3"_qs);
    }

    // A run opens by itself once it is over, whichever status it came from:
    // inside a tool call there is no header to open it with.
    void codeRunOpening_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("result");
        // Both ends of a change are listed because the change decides, not the new status alone:
        // leaving an unfinished status for a finished one opens the run.
        QTest::newRow("generating to done") << int(CodeExecutionStatus::generating) << int(CodeExecutionStatus::done) << false << true;
        QTest::newRow("pending to done") << int(CodeExecutionStatus::pending) << int(CodeExecutionStatus::done) << false << true;
        QTest::newRow("pending to error") << int(CodeExecutionStatus::pending) << int(CodeExecutionStatus::error) << false << true;
        // Both statuses are unfinished, so nothing opens and the current state is kept.
        QTest::newRow("generating to pending") << int(CodeExecutionStatus::generating) << int(CodeExecutionStatus::pending) << false << false;
        // The run was over before, so this is no new ending. Opening on the status alone would
        // undo the reader's own click at each update.
        QTest::newRow("closed by hand stays closed") << int(CodeExecutionStatus::done) << int(CodeExecutionStatus::done) << false << false;
        // Going from one finished status to another is not an ending either, so even a late error
        // leaves the run closed.
        QTest::newRow("done to error keeps it") << int(CodeExecutionStatus::done) << int(CodeExecutionStatus::error) << false << false;
    }
    void codeRunOpening()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, expanded);
        QFETCH(bool, result);
        // Every row starts closed, so a result of true can come only from the change of status.
        QCOMPARE(codeRunExpandedAfter(CodeExecutionStatus(before), CodeExecutionStatus(after), expanded), result);
    }

    void codeRunLooks()
    {
        // The sandbox is already running while the status still says generating, so the title and
        // the badge show which of the two wins.
        auto run = models::CodeExecutionBlock::fromJson(json::parse(QByteArray("{\"id\":\"r\",\"status\":\"generating\",\"sandboxStatus\":\"running\"}")));
        QCOMPARE(codeRunTitle(run), u"Executing code…"_qs);
        QCOMPARE(codeRunBadge(run).text, u"Running"_qs);
        // Only one of the two pulses: the title while the sandbox runs, with a steady badge beside
        // it.
        QVERIFY(!codeRunBadge(run).pulses);
        QVERIFY(codeRunTitlePulses(run));
        // With the sandbox idle the run's own status shows through again: the title goes back to
        // generating and the badge starts to pulse.
        run.sandboxStatus = models::SandboxStatus::idle;
        QCOMPARE(codeRunTitle(run), u"Generating code…"_qs);
        QVERIFY(codeRunBadge(run).pulses);
        run.status = CodeExecutionStatus::error;
        QCOMPARE(codeRunBadge(run).text, u"Error"_qs);
        // QRgb puts alpha in the highest byte, so the leading FF makes this fill opaque. Leaving
        // it out would compare against a transparent colour.
        QCOMPARE(codeRunBadge(run).fill, QRgb(0xFFFEF2F2));
        // The state at first sight follows the same idea as the change rule: an unfinished run
        // starts closed, a finished one open.
        QVERIFY(!codeRunOpensAtStart(CodeExecutionStatus::pending));
        QVERIFY(codeRunOpensAtStart(CodeExecutionStatus::done));
    }

    void visibility_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("emptyText");
        QTest::addColumn<bool>("content");
        // Each flag is one digit in this order, and the test builds its string in the same order.
        // "100110", for example, means timeline, copy button and final blocks. A new flag has to
        // be added in both places.
        QTest::addColumn<QString>("shown"); // timeline, active, thinking, copy, final, streaming
        QTest::newRow("thinking, no text") << int(MessageStatus::thinking) << true << false << u"111000"_qs;
        // The thinking row gives way as soon as there is text, while the timeline stays and
        // remains active.
        QTest::newRow("thinking with text") << int(MessageStatus::thinking) << false << false << u"110000"_qs;
        // The copy button is there during a search but not while thinking or streaming.
        QTest::newRow("searching") << int(MessageStatus::searching) << false << true << u"110100"_qs;
        QTest::newRow("streaming") << int(MessageStatus::streaming) << false << true << u"110001"_qs;
        // Once the answer is complete the timeline stays only if it has content. The next row,
        // without content, loses it but keeps the copy button and the final blocks.
        QTest::newRow("complete with work") << int(MessageStatus::complete) << false << true << u"100110"_qs;
        QTest::newRow("complete, plain") << int(MessageStatus::complete) << false << false << u"000110"_qs;
        QTest::newRow("error") << int(MessageStatus::error) << false << false << u"000100"_qs;
        // An answer that was cut short keeps its timeline and can be copied, but the final blocks
        // belong to complete answers only.
        QTest::newRow("incomplete") << int(MessageStatus::incomplete) << false << true << u"100100"_qs;
    }
    void visibility()
    {
        QFETCH(int, status);
        QFETCH(bool, emptyText);
        QFETCH(bool, content);
        QFETCH(QString, shown);
        const BubbleVisibility v = visibilityFor(MessageStatus(status), emptyText, content);
        QString got;
        for (bool flag : {v.timeline, v.timelineActive, v.thinkingRow, v.copyButton, v.finalBlocks, v.answerStreaming})
            got += flag ? u'1' : u'0';
        QCOMPARE(got, shown);
        // Says the thinking row's rule a second time as a condition, so a mistyped digit in a row
        // does not pass unnoticed.
        QCOMPARE(v.thinkingRow, status == int(MessageStatus::thinking) && emptyText);
    }

    void exportedFiles_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QStringList>("files"); // id|document id|ready
        // A stored file has no ready flag, so the download address stands for it: f1 has one and
        // is ready, f2 has none and is not.
        QTest::newRow("stored files") << text("{\"files\":[{\"id\":\"f1\",\"filename\":\"a.pdf\",\"document_id\":\"d1\",\"download_url\":\"https://s/a\"},{\"id\":\"f2\",\"filename\":\"b.pdf\"}]}")
                                      << QStringList{u"f1|d1|1"_qs, u"f2||0"_qs};
        // The two lists are not merged: when exports are present, the stored files are ignored.
        QTest::newRow("exports win over files") << text("{\"fileExports\":[{\"id\":\"x\",\"fileName\":\"x.pdf\",\"isReady\":true}],\"files\":[{\"id\":\"f1\"}]}")
                                                << QStringList{u"x||1"_qs};
        // A null list counts as absent, so the stored files are used. Treating it as an empty list
        // would hide them.
        QTest::newRow("null exports fall back") << text("{\"fileExports\":null,\"files\":[{\"id\":\"f1\",\"filename\":\"a\",\"document_id\":\"d\"}]}")
                                                << QStringList{u"f1|d|0"_qs};
        // Links are joined to exports by file id. The link's document replaces the export's own,
        // so x gets "linked", but a link without a document id must not erase what is there, so y
        // stays at "keep".
        QTest::newRow("document link wins") << text("{\"fileExports\":[{\"id\":\"x\",\"fileName\":\"x\",\"document_id\":\"own\"},{\"id\":\"y\",\"fileName\":\"y\",\"document_id\":\"keep\"}],\"fileExportDocuments\":[{\"document_id\":\"linked\",\"file_id\":\"x\"},{\"file_id\":\"y\"}]}")
                                            << QStringList{u"x|linked|0"_qs, u"y|keep|0"_qs};
    }
    void exportedFiles()
    {
        QFETCH(QString, metadata);
        QFETCH(QStringList, files);
        const AgentAnswerParts parts = AgentAnswerParts::decode(answerWith(metadata.toUtf8().constData()));
        QStringList got;
        for (const models::FileExportInfo &file : parts.exports)
            got << file.id + u'|' + file.documentId + u'|' + (file.isReady ? u'1' : u'0');
        QCOMPARE(got, files);
    }

    void otherMetadata()
    {
        // Values of the wrong kind sit beside good ones: a string for the resolution, a number
        // among the questions, a list for the canvas. Each is dropped by itself, and the file name
        // and the first question still come through.
        const AgentAnswerParts parts = AgentAnswerParts::decode(answerWith(
            "{\"filenameResolution\":\"ambiguous\",\"resolvedSource\":{\"fileName\":\"a.pdf\",\"docId\":\"d\"},\"followUpQuestions\":[\"q\",1],\"canvas\":[1]}"));
        QVERIFY(!parts.filenameResolution);
        QCOMPARE(parts.resolvedFileName, u"a.pdf"_qs);
        QCOMPARE(parts.followUps, QStringList{u"q"_qs});
        QVERIFY(!parts.canvas);
    }

    void citationChips_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("docId");
        QTest::addColumn<int>("highlight");
        QTest::newRow("web host without www") << u"5"_qs << u"example.com"_qs << QString() << 2;
        // The label wins even over a valid number: 1 would give d1, but the file name belongs to
        // d3. With a document id the place stays 0.
        QTest::newRow("file name") << u"1"_qs << u"plan.pdf"_qs << u"d3"_qs << 0;
        // A label that matches nothing leaves the choice to the number, counted from 1, so 1 is
        // the first citation.
        QTest::newRow("no match, by number") << u"1"_qs << u"nothing"_qs << u"d1"_qs << 0;
        QTest::newRow("no match, number without doc") << u"2"_qs << u"nothing"_qs << QString() << 2;
        // There are three citations, so 7 points at none and the highlight stays empty, as it does
        // for text that is no number.
        QTest::newRow("out of range") << u"7"_qs << QString() << QString() << 0;
        QTest::newRow("not a number") << u"x"_qs << QString() << QString() << 0;
    }
    void citationChips()
    {
        QFETCH(QString, number);
        QFETCH(QString, label);
        QFETCH(QString, docId);
        QFETCH(int, highlight);
        const QList<Json> citations{
            json::parse(QByteArray("{\"doc_id\":\"d1\",\"source_type\":\"document\",\"file_name\":\"one.pdf\"}")),
            json::parse(QByteArray("{\"doc_id\":\"\",\"source_type\":\"web\",\"url\":\"https://www.example.com/a\"}")),
            json::parse(QByteArray("{\"doc_id\":\"d3\",\"source_type\":\"document\",\"file_name\":\"plan.pdf\"}")),
        };
        // The extra parentheses keep the macro from taking the comma inside the braces as the
        // start of another argument.
        QCOMPARE(highlightForChip(citations, number, label), (CitationHighlight{docId, highlight}));
        QCOMPARE(highlightForChip({}, u"1"_qs, QString()), CitationHighlight{});
    }

    // The export note a result carries for the export card is never shown.
    void shownResults_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        // Only the opening of the note; each row adds its own body and the closing arrow.
        const QString note = QStringLiteral("<!-- CODE_FILE_EXPORT_RESULT ");
        // The line break left before the removed note is trimmed as well.
        QTest::newRow("note after text") << QStringLiteral("Saved the workbook.\n") + note
                                                 + QStringLiteral(R"({"id":"fx","download_url":"u"} -->)")
                                          << QStringLiteral("Saved the workbook.");
        // The marker may stand on a line of its own and the body may run over several lines, so
        // blanks, tabs and line breaks all have to match.
        QTest::newRow("note over lines") << QStringLiteral("<!--\n CODE_FILE_EXPORT_RESULT\t{\"id\":\n\"f1\"}  \n-->")
                                         << QString();
        // Each note ends at its own closing arrow. Reaching for the last arrow would swallow the
        // "b" between the two.
        QTest::newRow("two notes") << QStringLiteral("a ") + note + QStringLiteral(R"({} --> b )") + note
                                          + QStringLiteral(R"({"x":1} -->)")
                                   << QStringLiteral("a  b");
        QTest::newRow("other comment stays") << QStringLiteral("x <!-- note -->") << QStringLiteral("x <!-- note -->");
        QTest::newRow("plain") << QStringLiteral("Fetched 3 pages") << QStringLiteral("Fetched 3 pages");
    }
    void shownResults()
    {
        QFETCH(QString, result);
        // QTEST fetches the "shown" column itself, which is why it is not fetched above.
        QTEST(shownResultText(result), "shown");
    }

    // The drawer's sources of an answer's citations, in their order.
    void sourcesOfAnAnswer()
    {
        const QList<Json> citations{
            json::parse(QByteArray(R"({"doc_id":"d1","title":"Plan","file_name":"plan.pdf","source_type":"document","snippet":"s"})")),
            Json(42), // not an object
            json::parse(QByteArray("{\"doc_id\":\"\",\"url\":\"https://a.example/x\",\"source_type\":\"web\"}")),
            json::parse(QByteArray(R"({"file_name":"notes.txt","url":"","source_type":"gdrive"})")),
        };
        const QList<models::EnrichedSource> sources = sourcesOfCitations(citations);
        // Four citations go in and three sources come out: the number is skipped and the rest keep
        // their order.
        QCOMPARE(sources.size(), 3);
        QCOMPARE(sources[0].docId, u"d1"_qs);
        // The title is preferred to the file name, which serves only when there is no title, as in
        // the third source.
        QCOMPARE(sources[0].fileName, u"Plan"_qs);
        QCOMPARE(sources[0].snippet, u"s"_qs);
        // An empty document id becomes no id at all, so callers need not test for both. The empty
        // address of the last source is treated alike.
        QCOMPARE(sources[1].docId, std::nullopt);
        // With neither title nor file name the name is a fixed word; the address is not used as a
        // name.
        QCOMPARE(sources[1].fileName, u"Unknown"_qs);
        QCOMPARE(sources[1].fileSrc, u"https://a.example/x"_qs);
        QCOMPARE(sources[1].sourceType, models::SourceType::web);
        QCOMPARE(sources[2].fileName, u"notes.txt"_qs);
        QCOMPARE(sources[2].fileSrc, std::nullopt);
        QCOMPARE(sources[2].sourceType, models::SourceType::googleDrive);
    }

    void candidateTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("size");
        // KB is the smallest unit, so 512 bytes is 512 / 1024 = 0.5 KB.
        QTest::newRow("512 bytes") << qint64(512) << u"0.5 KB"_qs;
        QTest::newRow("one MB") << qint64(1048576) << u"1.0 MB"_qs;
        QTest::newRow("one GB") << qint64(1073741824) << u"1.0 GB"_qs;
        // A size of zero gives no text, just like an unknown size, instead of "0.0 KB".
        QTest::newRow("nothing") << qint64(0) << QString();
    }
    void candidateTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, size);
        QCOMPARE(candidateSizeText(bytes), size);
        QCOMPARE(candidateSizeText(std::nullopt), QString());
        // Blanks are trimmed before the first letter is taken and raised to a capital; a name of
        // blanks only falls back to a question mark.
        QCOMPARE(avatarLetter(u" mina"_qs), u"M"_qs);
        QCOMPARE(avatarLetter(u"  "_qs), u"?"_qs);
    }

    void snippetHighlight_data()
    {
        QTest::addColumn<QString>("snippet");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("html");
        // The query splits at blanks, hyphens and dots into four words. Matches keep the snippet's
        // own case, and the rest is escaped, so "<v2>" shows as text while the added tags remain
        // markup.
        QTest::newRow("every word, any case") << u"The Q3 Budget report <v2>.XLSX"_qs << u"Q3 budget-report.xlsx"_qs
                                              << u"The <b>Q3</b> <b>Budget</b> <b>report</b> &lt;v2&gt;.<b>XLSX</b>"_qs;
        // Korean words are not marked, even when the query equals the snippet.
        QTest::newRow("korean query only") << u"예산 보고서"_qs << u"예산 보고서"_qs << u"예산 보고서"_qs;
        // A single letter is dropped from the query; otherwise every "a" in a text would turn
        // bold.
        QTest::newRow("short words dropped") << u"a b ab"_qs << u"a ab"_qs << u"a b <b>ab</b>"_qs;
        // The dot separates words and is no wildcard: "c" and "x" remain, both too short, so
        // nothing is marked.
        QTest::newRow("pattern characters") << u"c++ and c.x"_qs << u"c.x"_qs << u"c++ and c.x"_qs;
    }
    void snippetHighlight()
    {
        QFETCH(QString, snippet);
        QFETCH(QString, query);
        QFETCH(QString, html);
        QCOMPARE(highlightedSnippet(snippet, query), html);
    }
};

// The class is declared in a source file, so its moc output has to be included here, below the
// class, for Q_OBJECT to link.
KESTRUM_REGISTER_TEST(TestAgentAnswerRules)
#include "tst_agent_answer_rules.moc"
