/*
 * Turns the person's picks on the refine sheet into runs of the refiner and hands the answer back
 * to the canvas. begin takes the passage and opens the view; chooseTool, chooseLanguage and
 * submitPrompt meet in showResultOf, which turns to the result and starts a run. replace and
 * insertBelow go through handBackAndClose, and the canvas edit itself is made in apply. The
 * sheet's own flags sit in m_view and, apart from a reset, are written through changeView; the
 * run, its answer, tool and prompt are read from the base.
 */
#include "pages/canvas/canvas_refine_sheet_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/canvas/refine_provider.h"
#include "pages/home/chat/translate_language.h"
#include "services/canvas_doc/refine_commands.h"

#include <QUuid>
#include <QVariantMap>

#include <utility>

namespace kestrum {

namespace {

struct Tool {
    ToolSelected tool;
    const char *key;
};

// The menu's tools, in their order.
constexpr Tool kTools[] = {
    {ToolSelected::improveWriting, "improve_writing"}, {ToolSelected::autocomplete, "autocomplete"},
    {ToolSelected::shorten, "shorten"},                {ToolSelected::summarization, "summarization"},
    {ToolSelected::spellingGrammar, "spelling_grammar"},
};

// A plain search over kTools, so a key outside the menu gives nullopt. "translate" and
// "modify_with_prompt" are such keys, and refine deals with both before it asks here.
std::optional<ToolSelected> toolOf(const QString &key)
{
    for (const Tool &tool : kTools) {
        if (key == QLatin1String(tool.key))
            return tool.tool;
    }
    return std::nullopt;
}

// The reverse of toolOf. A tool outside kTools, such as translate, gives an empty string, which
// equals no row's key in moreTools, so no row is checked there.
QString keyOf(ToolSelected tool)
{
    for (const Tool &entry : kTools) {
        if (entry.tool == tool)
            return QString::fromLatin1(entry.key);
    }
    return {};
}

} // namespace

namespace {

constexpr RefinePassageState::Rules kSheetRules{.markupPassage = true, .marksPassage = true};

} // namespace

CanvasRefineSheetState::CanvasRefineSheetState(QObject *parent)
    : RefinePassageState(kSheetRules, parent)
{
    // One conversation for the screen's refines.
    setConversationId(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

CanvasRefineSheetState::CanvasRefineSheetState(core::Container &container, QObject *parent)
    : RefinePassageState(container, kSheetRules, parent)
{
    // Neither constructor delegates to the other, so each sets a fresh id of its own.
    setConversationId(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

CanvasRefineSheetState::~CanvasRefineSheetState()
{
    // The parts follow the refiner's changes, and the base resets the
    // refiner as it ends: they go first, so that last change reaches no
    // state half gone.
    delete std::exchange(m_parts, nullptr);
}

void CanvasRefineSheetState::started()
{
    RefinePassageState::started();
    // m_parts is the context of the connection, so deleting it in the destructor also ends the
    // connection.
    connect(&refiner(), &RefineProvider::stateChanged, m_parts, [this] { m_parts->show(resultText()); });
    // The connection reports later changes only; this call shows the answer as it stands now.
    m_parts->show(resultText());
}

void CanvasRefineSheetState::resetState()
{
    RefinePassageState::resetState();
    m_view = {};
}

QString CanvasRefineSheetState::title() const
{
    const S &s = S::current();
    if (!tool())
        return s.canvas_refine_default_title();
    switch (*tool()) {
    case ToolSelected::modifyWithPrompt:
        // Only the first letter is raised and the rest stays as typed: "make it shorter" becomes
        // "Make it shorter".
        return prompt().isEmpty() ? s.canvas_refine_default_title() : prompt().left(1).toUpper() + prompt().mid(1);
    case ToolSelected::autocomplete:
        return QStringLiteral("Autocomplete");
    case ToolSelected::shorten:
        return QStringLiteral("Shorten");
    case ToolSelected::summarization:
        return QStringLiteral("Summarization");
    case ToolSelected::spellingGrammar:
        return QStringLiteral("Spelling & Grammar");
    case ToolSelected::translate:
        return QStringLiteral("Translate");
    case ToolSelected::improveWriting:
        return QStringLiteral("Improve Writing");
    default:
    {
        // A tool without a case shows its wire text. The length is passed along because a
        // string_view need not end in a null.
        const std::string_view wire = json::wireText(*tool());
        return QString::fromUtf8(wire.data(), qsizetype(wire.size()));
    }
    }
}

// The order of the tests decides. Loading hides an error still in the record, an error wins over
// text already received, and a stream counts as a result before its first character arrives.
QString CanvasRefineSheetState::contentKind() const
{
    const RefineState &r = runRecord();
    if (r.isLoading)
        return QStringLiteral("loading");
    if (r.errorMessage)
        return QStringLiteral("error");
    if (r.isStreaming || r.hasContent())
        return QStringLiteral("result");
    return QStringLiteral("empty");
}

QString CanvasRefineSheetState::errorText() const
{
    const QString message = runRecord().errorMessage.value_or(QString());
    // A missing message and an empty one end alike, in the catalogue's general text.
    return message.isEmpty() ? S::current().canvas_refine_state_error() : message;
}

QString CanvasRefineSheetState::resultText() const
{
    return answer();
}

bool CanvasRefineSheetState::streaming() const
{
    return runRecord().isStreaming;
}

bool CanvasRefineSheetState::hasContent() const
{
    return runRecord().hasContent();
}

// Asks only for a container and a run at rest, not for an answer; hasContent tells about that.
bool CanvasRefineSheetState::actionsEnabled() const
{
    return container() && !runRecord().isLoading && !runRecord().isStreaming;
}

QVariantList CanvasRefineSheetState::tools() const
{
    const S &s = S::current();
    // The icon is a bare name that row turns into a path: refine_shorten_icon becomes
    // assets/app/svg/refine_shorten_icon.svg. The keys must match kTools, since chooseTool ignores
    // a key it does not find there.
    const auto row = [](const char *key, const char *icon, const QString &title, const QString &description) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("icon"), QStringLiteral("assets/app/svg/%1.svg").arg(QLatin1String(icon))},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("description"), description}};
    };
    return {row("improve_writing", "refine_improve_icon", s.canvas_refine_improve_writing(),
                s.canvas_refine_improve_writing_desc()),
            row("autocomplete", "refine_autocomplete_icon", s.canvas_refine_autocomplete(),
                s.canvas_refine_autocomplete_desc()),
            row("shorten", "refine_shorten_icon", s.canvas_refine_shorten(), s.canvas_refine_shorten_desc()),
            row("summarization", "refine_summary_icon", s.canvas_refine_summarize(), s.canvas_refine_summarize_desc()),
            row("spelling_grammar", "refine_spelling_icon", s.canvas_refine_spelling_grammar(),
                s.canvas_refine_spelling_grammar_desc())};
}

QVariantList CanvasRefineSheetState::languages() const
{
    QVariantList out;
    for (const translate_language::Entry &entry : translate_language::kEntries)
        out << QVariantMap{{QStringLiteral("code"), entry.code.toString()}, {QStringLiteral("label"), entry.label.toString()}};
    return out;
}

QVariantList CanvasRefineSheetState::moreTools() const
{
    const S &s = S::current();
    const QString chosen = tool() ? keyOf(*tool()) : QString();
    const auto row = [&chosen](const char *key, const QString &label) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("checked"), chosen == QLatin1String(key)}};
    };
    return {row("improve_writing", s.canvas_refine_menu_improve_writing()),
            row("autocomplete", s.canvas_refine_menu_autocomplete()), row("shorten", s.canvas_refine_menu_shorten()),
            row("summarization", s.canvas_refine_menu_summarize()),
            row("spelling_grammar", s.canvas_refine_menu_spelling_grammar())};
}

bool CanvasRefineSheetState::begin()
{
    if (!takePassage())
        return false;
    // Replaces the whole view instead of only setting open, so a sheet last left on its result or
    // with the languages unfolded opens on the menu again.
    changeView(m_view, [](CanvasRefineSheetView &view) { view = {.open = true}; });
    return true;
}

// The view turns to the result before the run starts, so whatever startRun reports at once is
// already shown there.
void CanvasRefineSheetState::showResultOf(ToolSelected tool, const QString &language, const QString &prompt)
{
    changeView(m_view, [](CanvasRefineSheetView &view) { view.showResult = true; });
    startRun(tool, language, prompt);
}

void CanvasRefineSheetState::chooseTool(const QString &key)
{
    if (const std::optional<ToolSelected> tool = toolOf(key))
        showResultOf(*tool, {}, {});
}

// The code goes to the run as given; it is not checked against the language table here.
void CanvasRefineSheetState::chooseLanguage(const QString &code)
{
    showResultOf(ToolSelected::translate, code, {});
}

bool CanvasRefineSheetState::submitPrompt(const QString &text)
{
    // The trimmed text is both tested and sent: " shorten it " runs as "shorten it", and spaces
    // alone start nothing.
    const QString prompt = text.trimmed();
    if (prompt.isEmpty())
        return false;
    showResultOf(ToolSelected::modifyWithPrompt, {}, prompt);
    return true;
}

void CanvasRefineSheetState::toggleLanguages()
{
    changeView(m_view, [](CanvasRefineSheetView &view) { view.languagesExpanded = !view.languagesExpanded; });
}

// Unlike chooseTool, this leaves the view as it is and also takes the two keys that kTools lacks.
// An unknown key starts no run.
void CanvasRefineSheetState::refine(const QString &key)
{
    const std::optional<ToolSelected> tool = key == QLatin1String("translate") ? std::optional(ToolSelected::translate)
        : key == QLatin1String("modify_with_prompt")                          ? std::optional(ToolSelected::modifyWithPrompt)
                                                                               : toolOf(key);
    // A translation or a free prompt runs again with the language or the
    // prompt it had.
    if (tool)
        startRun(*tool, language(), prompt());
}

void CanvasRefineSheetState::tryAgain()
{
    runAgain();
}

// The run is stopped before the menu returns, so no answer goes on growing behind it. The sheet
// stays open and release is not called, so another tool can be picked.
void CanvasRefineSheetState::back()
{
    stopRun();
    changeView(m_view, [](CanvasRefineSheetView &view) { view.showResult = false; });
}

// When handBack returns false the passage is released here, and the sheet closes either way. open
// is cleared before closeRequested, so a dismissed() called in answer to the signal finds the
// sheet closed and does nothing.
void CanvasRefineSheetState::handBackAndClose(bool replace)
{
    if (!handBack(replace))
        release();
    changeView(m_view, [](CanvasRefineSheetView &view) { view.open = false; });
    Q_EMIT closeRequested();
}

// Works on the selection passed in, not on whatever the editor has selected by now. The passage's
// text is not needed for either edit, so that parameter has no name.
void CanvasRefineSheetState::apply(const QString &answer, const QString &, const canvas::Selection &selection,
                                   bool replace)
{
    if (replace)
        canvas::replaceWithAnswer(*editor()->editorState(), answer, selection);
    else
        canvas::insertAnswerBelow(*editor()->editorState(), answer, selection);
}

void CanvasRefineSheetState::replace()
{
    handBackAndClose(true);
}

void CanvasRefineSheetState::insertBelow()
{
    handBackAndClose(false);
}

void CanvasRefineSheetState::dismissed()
{
    // Replace and Insert Below have already cleared open, so a dismissal that follows them does
    // not release the passage a second time.
    if (!m_view.open)
        return;
    release();
    changeView(m_view, [](CanvasRefineSheetView &view) { view.open = false; });
}

} // namespace kestrum
