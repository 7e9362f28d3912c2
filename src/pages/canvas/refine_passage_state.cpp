/*
 * Holds a passage taken from the editor and drives refine runs over it through the shared
 * RefineProvider. takePassage copies the text, the selection and the canvas id, and startRun
 * builds its request from those copies, so a later change of selection does not alter what is
 * sent. The answer is read from the provider's record, not kept here, and handBack passes it to
 * the layout's apply. Taking, starting, stopping and releasing all reset the provider, so whatever
 * is needed of its record must be copied before.
 */
#include "pages/canvas/refine_passage_state.h"

#include "core/container.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/canvas/refine_provider.h"
#include "pages/home/chat/chat_provider.h"
#include "services/canvas_doc/refine_commands.h"

namespace kestrum {

RefinePassageState::RefinePassageState(Rules rules, QObject *parent)
    : core::Notifier<RefinePassageUIModel>(core::Scope::Workspace, RefinePassageUIModel::getDefault(), parent)
    , m_rules(rules)
{
}

RefinePassageState::RefinePassageState(core::Container &container, Rules rules, QObject *parent)
    : core::Notifier<RefinePassageUIModel>(container, core::Scope::Workspace, RefinePassageUIModel::getDefault(),
                                           parent)
    , m_rules(rules)
{
}

// The shared provider is reset only while a passage is held, so a view that goes without one does
// not end a run started elsewhere.
RefinePassageState::~RefinePassageState()
{
    unmark();
    // The view of a run goes: the run ends with it.
    if (state().holding && container())
        refiner().reset();
}

void RefinePassageState::started()
{
    // The answer lives in the provider, so its changes are passed on as this state's own;
    // otherwise the views would not read a streaming answer again.
    connect(&refiner(), &RefineProvider::stateChanged, this, &RefinePassageState::stateChanged);
}

RefineProvider &RefinePassageState::refiner() const
{
    return container()->get<RefineProvider>();
}

desktop::CanvasEditorController *RefinePassageState::editor() const
{
    return m_editor;
}

void RefinePassageState::setEditor(desktop::CanvasEditorController *editor)
{
    if (m_editor == editor)
        return;
    m_editor = editor;
    Q_EMIT editorChanged();
}

// A passage already taken keeps the id it was taken with; a new id counts from the next
// takePassage.
void RefinePassageState::setCanvasId(const QString &id)
{
    if (m_canvasId == id)
        return;
    m_canvasId = id;
    Q_EMIT inputsChanged();
}

const RefineState &RefinePassageState::runRecord() const
{
    static const RefineState idle = RefineState::getDefault();
    return container() ? refiner().state() : idle;
}

QString RefinePassageState::answer() const
{
    return runRecord().resultText();
}

bool RefinePassageState::answerDone() const
{
    const RefineState &run = runRecord();
    return run.hasContent() && !run.isStreaming && !run.isLoading;
}

// Each refusal comes before the first change, so a false return leaves the earlier passage, its
// mark and its run as they were.
bool RefinePassageState::takePassage()
{
    if (!m_editor || !m_editor->editorState() || !container())
        return false;
    const canvas::EditorState &editor = *m_editor->editorState();
    const canvas::Selection selection = editor.selection();
    QString passage;
    if (m_rules.markupPassage) {
        const QString plain = canvas::selectionPlainText(editor.document(), selection);
        if (plain.isEmpty())
            return false;
        // Read before the mark is drawn, so it never reaches the request.
        const QString markup = canvas::selectionMarkup(editor.document(), selection);
        passage = markup.isEmpty() ? plain : markup;
    } else {
        passage = m_editor->selectedText();
        if (passage.isEmpty() || selection.start.path.isEmpty() || selection.isCollapsed())
            return false;
    }
    unmark();
    m_passage = passage;
    m_selection = selection;
    m_passageCanvasId = m_canvasId;
    if (m_rules.marksPassage)
        m_editor->setMark(selection);
    refiner().reset();
    // A fresh model also drops the tool, language and prompt of the passage before, so runAgain
    // does nothing until the next startRun.
    setState({.holding = true});
    return true;
}

void RefinePassageState::startRun(ToolSelected tool, const QString &language, const QString &prompt)
{
    if (!container())
        return;
    refiner().reset();
    const bool translate = tool == ToolSelected::translate;
    const bool free = tool == ToolSelected::modifyWithPrompt;
    // Only the field the tool uses is overwritten: after a translate run with "fr", a free-prompt
    // run leaves language at "fr".
    update([&](RefinePassageUIModel &next) {
        next.tool = tool;
        if (translate)
            next.language = language;
        if (free)
            next.prompt = prompt;
    });
    RefineInput input;
    if (!m_passageCanvasId.isEmpty())
        input.canvasId = m_passageCanvasId;
    if (!m_conversationId.isEmpty())
        input.conversationId = m_conversationId;
    // The model chosen in the chat answers, wherever the canvas shows.
    const QString model = container()->get<ChatProvider>().state().modelName();
    // An empty model stays unset, so that buildRequest falls back to its default one.
    if (!model.isEmpty())
        input.model = model;
    input.passage = m_passage;
    input.tool = tool;
    if (translate && !language.isEmpty())
        input.language = language;
    if (free && !prompt.isEmpty())
        input.customPrompt = prompt;
    refiner().executeRefine(std::move(input));
}

void RefinePassageState::runAgain()
{
    if (state().tool)
        startRun(*state().tool, state().language, state().prompt);
}

// Without a tool runAgain does nothing, while the passage stays held for another startRun.
void RefinePassageState::stopRun()
{
    if (container())
        refiner().reset();
    update([](RefinePassageUIModel &next) { next.tool.reset(); });
}

bool RefinePassageState::handBack(bool replace)
{
    const QString text = answer();
    if (text.isEmpty())
        return false;
    // Copied before release, which clears the passage, the selection and the record the answer
    // came from.
    const QString passage = m_passage;
    const std::optional<canvas::Selection> selection = m_selection;
    // The mark goes before the answer goes in.
    release();
    if (m_editor && m_editor->editorState() && selection)
        apply(text, passage, *selection, replace);
    return true;
}

void RefinePassageState::release()
{
    unmark();
    m_selection.reset();
    m_passage.clear();
    if (container())
        refiner().reset();
    setState(RefinePassageUIModel::getDefault());
}

void RefinePassageState::unmark()
{
    if (m_rules.marksPassage && m_editor)
        m_editor->setMark(std::nullopt);
}

} // namespace kestrum
