#include "pages/canvas/canvas_refine_sheet_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/canvas/refine_provider.h"
#include "pages/home/chat/translate_language.h"
#include "services/canvas_doc/refine_commands.h"

#include <QUuid>
#include <QVariantMap>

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

std::optional<ToolSelected> toolOf(const QString &key)
{
    for (const Tool &tool : kTools) {
        if (key == QLatin1String(tool.key))
            return tool.tool;
    }
    return std::nullopt;
}

QString keyOf(ToolSelected tool)
{
    for (const Tool &entry : kTools) {
        if (entry.tool == tool)
            return QString::fromLatin1(entry.key);
    }
    return {};
}

} // namespace

CanvasRefineSheetState::CanvasRefineSheetState(QObject *parent)
    : core::Notifier<CanvasRefineSheetUIModel>(core::Scope::Workspace, CanvasRefineSheetUIModel::getDefault(), parent)
    , m_conversationId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

CanvasRefineSheetState::CanvasRefineSheetState(core::Container &container, QObject *parent)
    : core::Notifier<CanvasRefineSheetUIModel>(container, core::Scope::Workspace,
                                               CanvasRefineSheetUIModel::getDefault(), parent)
    , m_conversationId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

CanvasRefineSheetState::~CanvasRefineSheetState()
{
    if (m_editor)
        m_editor->setMark(std::nullopt);
}

void CanvasRefineSheetState::started()
{
    connect(&refiner(), &RefineProvider::stateChanged, this, &CanvasRefineSheetState::stateChanged);
    connect(&refiner(), &RefineProvider::stateChanged, m_parts, [this] { m_parts->show(resultText()); });
    m_parts->show(resultText());
}

RefineProvider &CanvasRefineSheetState::refiner() const
{
    return container()->get<RefineProvider>();
}

desktop::CanvasEditorController *CanvasRefineSheetState::editor() const
{
    return m_editor;
}

void CanvasRefineSheetState::setEditor(desktop::CanvasEditorController *editor)
{
    if (m_editor == editor)
        return;
    m_editor = editor;
    Q_EMIT editorChanged();
}

QString CanvasRefineSheetState::title() const
{
    const S &s = S::current();
    if (!state().tool)
        return s.canvas_refine_default_title();
    switch (*state().tool) {
    case ToolSelected::modifyWithPrompt:
        return state().prompt.isEmpty() ? s.canvas_refine_default_title()
                                        : state().prompt.left(1).toUpper() + state().prompt.mid(1);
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
        const std::string_view wire = json::wireText(*state().tool);
        return QString::fromUtf8(wire.data(), qsizetype(wire.size()));
    }
    }
}

QString CanvasRefineSheetState::contentKind() const
{
    if (!container())
        return QStringLiteral("empty");
    const RefineState &r = refiner().state();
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
    const QString message = container() ? refiner().state().errorMessage.value_or(QString()) : QString();
    return message.isEmpty() ? S::current().canvas_refine_state_error() : message;
}

QString CanvasRefineSheetState::resultText() const
{
    return container() ? refiner().state().resultText() : QString();
}

bool CanvasRefineSheetState::streaming() const
{
    return container() && refiner().state().isStreaming;
}

bool CanvasRefineSheetState::hasContent() const
{
    return container() && refiner().state().hasContent();
}

bool CanvasRefineSheetState::actionsEnabled() const
{
    return container() && !refiner().state().isLoading && !refiner().state().isStreaming;
}

QVariantList CanvasRefineSheetState::tools() const
{
    const S &s = S::current();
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
    const QString chosen = state().tool ? keyOf(*state().tool) : QString();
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
    if (!m_editor || !m_editor->editorState())
        return false;
    const canvas::EditorState &editor = *m_editor->editorState();
    const canvas::Selection selection = editor.selection();
    if (canvas::selectionPlainText(editor.document(), selection).isEmpty())
        return false;
    // Read before the mark is drawn, so it never reaches the request.
    const QString markup = canvas::selectionMarkup(editor.document(), selection);
    m_passage = markup.isEmpty() ? canvas::selectionPlainText(editor.document(), selection) : markup;
    m_selection = selection;
    m_editor->setMark(selection);
    refiner().reset();
    update([](CanvasRefineSheetUIModel &next) {
        next = CanvasRefineSheetUIModel::getDefault();
        next.open = true;
    });
    return true;
}

void CanvasRefineSheetState::run(ToolSelected tool, const QString &language, const QString &prompt)
{
    RefineInput input;
    input.canvasId = m_canvasId.isEmpty() ? std::nullopt : std::optional(m_canvasId);
    input.conversationId = m_conversationId;
    input.model = m_modelName.isEmpty() ? std::nullopt : std::optional(m_modelName);
    input.passage = m_passage;
    input.tool = tool;
    if (tool == ToolSelected::translate)
        input.language = language;
    if (tool == ToolSelected::modifyWithPrompt)
        input.customPrompt = prompt;
    refiner().executeRefine(input);
}

void CanvasRefineSheetState::chooseTool(const QString &key)
{
    const std::optional<ToolSelected> tool = toolOf(key);
    if (!tool)
        return;
    update([&](CanvasRefineSheetUIModel &next) {
        next.tool = tool;
        next.showResult = true;
    });
    run(*tool, {}, {});
}

void CanvasRefineSheetState::chooseLanguage(const QString &code)
{
    update([&](CanvasRefineSheetUIModel &next) {
        next.tool = ToolSelected::translate;
        next.language = code;
        next.showResult = true;
    });
    run(ToolSelected::translate, code, {});
}

bool CanvasRefineSheetState::submitPrompt(const QString &text)
{
    const QString prompt = text.trimmed();
    if (prompt.isEmpty())
        return false;
    update([&](CanvasRefineSheetUIModel &next) {
        next.tool = ToolSelected::modifyWithPrompt;
        next.prompt = prompt;
        next.showResult = true;
    });
    run(ToolSelected::modifyWithPrompt, {}, prompt);
    return true;
}

void CanvasRefineSheetState::toggleLanguages()
{
    update([](CanvasRefineSheetUIModel &next) { next.languagesExpanded = !next.languagesExpanded; });
}

void CanvasRefineSheetState::refine(const QString &key)
{
    refiner().reset();
    const std::optional<ToolSelected> tool = key == QLatin1String("translate") ? std::optional(ToolSelected::translate)
        : key == QLatin1String("modify_with_prompt")                          ? std::optional(ToolSelected::modifyWithPrompt)
                                                                               : toolOf(key);
    if (!tool)
        return;
    if (*tool == ToolSelected::translate && !state().language.isEmpty()) {
        update([](CanvasRefineSheetUIModel &next) { next.tool = ToolSelected::translate; });
        run(*tool, state().language, {});
    } else if (*tool == ToolSelected::modifyWithPrompt && !state().prompt.isEmpty()) {
        update([](CanvasRefineSheetUIModel &next) { next.tool = ToolSelected::modifyWithPrompt; });
        run(*tool, {}, state().prompt);
    } else {
        update([&](CanvasRefineSheetUIModel &next) { next.tool = tool; });
        run(*tool, {}, {});
    }
}

void CanvasRefineSheetState::tryAgain()
{
    if (state().tool)
        refine(*state().tool == ToolSelected::translate          ? QStringLiteral("translate")
               : *state().tool == ToolSelected::modifyWithPrompt ? QStringLiteral("modify_with_prompt")
                                                                 : keyOf(*state().tool));
}

void CanvasRefineSheetState::back()
{
    refiner().reset();
    update([](CanvasRefineSheetUIModel &next) {
        next.showResult = false;
        next.tool.reset();
    });
}

void CanvasRefineSheetState::finish()
{
    if (m_editor)
        m_editor->setMark(std::nullopt);
    refiner().reset();
    update([](CanvasRefineSheetUIModel &next) { next.open = false; });
}

void CanvasRefineSheetState::replace()
{
    const QString text = resultText();
    const std::optional<canvas::Selection> selection = m_selection;
    m_selection.reset();
    finish();
    if (m_editor && selection && !text.isEmpty())
        canvas::replaceWithAnswer(*m_editor->editorState(), text, *selection);
    Q_EMIT closeRequested();
}

void CanvasRefineSheetState::insertBelow()
{
    const QString text = resultText();
    const std::optional<canvas::Selection> selection = m_selection;
    m_selection.reset();
    finish();
    if (m_editor && selection && !text.isEmpty())
        canvas::insertAnswerBelow(*m_editor->editorState(), text, *selection);
    Q_EMIT closeRequested();
}

void CanvasRefineSheetState::dismissed()
{
    if (!state().open)
        return;
    m_selection.reset();
    finish();
}

} // namespace kestrum
