/*
 * Drives the refine menu and the refine dialog of a canvas editor. Opening the menu takes a
 * passage; choosing an action or submitting a prompt closes the menu, opens the dialog and starts
 * a run, and the dialog can then start further runs on other actions or prompts. The run itself is
 * kept by the base class and read back through runRecord() and answer(), while m_view holds only
 * what is open and where. Tools travel to and from the interface as their wire texts and are
 * turned back into enum values before use.
 */
#include "platforms/desktop/pages/canvas/ai/canvas_refine_state.h"

#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/canvas/refine_provider.h"
#include "pages/home/chat/translate_language.h"

namespace kestrum::desktop {

namespace {

// One menu entry. The label also serves as the dialog title for tools that titleFor does not treat
// specially.
struct Action {
    ToolSelected tool;
    const char *label;
    const char *icon;
};

// The ready-made actions, in the menus' order; Translate comes last.
constexpr std::array<Action, 6> kActions{{
    {ToolSelected::improveWriting, "Improve Writing", "assets/app/svg/refine_improve_icon.svg"},
    {ToolSelected::autocomplete, "Autocomplete", "assets/app/svg/refine_autocomplete_icon.svg"},
    {ToolSelected::shorten, "Shorten", "assets/app/svg/refine_shorten_icon.svg"},
    {ToolSelected::summarization, "Summarization", "assets/app/svg/refine_summary_icon.svg"},
    {ToolSelected::spellingGrammar, "Spelling & Grammar", "assets/app/svg/refine_spelling_icon.svg"},
    {ToolSelected::translate, "Translate", "assets/app/svg/refine_translate_icon.svg"},
}};

// Gives an empty string for a tool that has no entry in the wire table.
QString wireText(ToolSelected tool)
{
    for (const auto &[value, text] : json::WireTexts<ToolSelected>::values) {
        if (value == tool)
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return {};
}

// The reverse of wireText, matching exactly and with case. Texts are read as Latin-1 here and as
// UTF-8 there, which agree only for ASCII, so wire texts must stay ASCII.
std::optional<ToolSelected> toolOf(const QString &text)
{
    for (const auto &[value, wire] : json::WireTexts<ToolSelected>::values) {
        if (text == QLatin1String(wire.data(), qsizetype(wire.size())))
            return value;
    }
    return std::nullopt;
}

} // namespace

CanvasRefineState::CanvasRefineState(QObject *parent)
    : RefinePassageState({}, parent)
{
}

CanvasRefineState::CanvasRefineState(core::Container &container, QObject *parent)
    : RefinePassageState(container, {}, parent)
{
}

CanvasRefineState::~CanvasRefineState() = default;

void CanvasRefineState::resetState()
{
    RefinePassageState::resetState();
    m_view = {};
}

// Prefers the place under the anchor, then above it, then whichever side has more space. For
// example, if room came to 400, an area 1000 high with the anchor at y 700 leaves 300 below, so
// the menu goes above.
QPointF CanvasRefineState::menuPosition(QSizeF area, QPointF anchor)
{
    const qreal below = area.height() - anchor.y();
    const qreal room = kMenuHeight + kGap + kMargin;
    qreal top;
    if (below >= room)
        top = anchor.y() + kGap;
    else if (anchor.y() >= room)
        top = anchor.y() - kMenuHeight - kGap;
    else if (anchor.y() < below)
        top = area.height() - kMenuHeight - kMargin;
    else
        top = kMargin;
    qreal left = anchor.x();
    // The submenu's width is reserved even while it is closed, so opening it does not run past the
    // right edge.
    const qreal wide = kMenuWidth + kSubmenuWidth + kMargin;
    if (area.width() - anchor.x() < wide)
        left = area.width() - wide;
    // Applied last, so in an area too narrow for both menus the left edge stays visible and the
    // right side gives way.
    if (left < kMargin)
        left = kMargin;
    return {left, top};
}

QString CanvasRefineState::titleFor(const QString &tool, const QString &language, const QString &prompt)
{
    const std::optional<ToolSelected> value = toolOf(tool);
    if (!value)
        return QStringLiteral("Refine");
    switch (*value) {
    case ToolSelected::modifyWithPrompt:
        return prompt.isEmpty() ? QStringLiteral("Modify with prompt") : prompt;
    case ToolSelected::translate: {
        if (language.isEmpty())
            return QStringLiteral("Translate");
        // A language code that is not known is shown as English.
        const TranslateLanguage shown = translate_language::fromCode(language).value_or(TranslateLanguage::english);
        return QStringLiteral("Translate to ") + translate_language::label(shown);
    }
    default:
        break;
    }
    for (const Action &action : kActions) {
        if (action.tool == *value)
            return QString::fromUtf8(action.label);
    }
    // Reached by a tool that has a wire text but no menu entry.
    return tool;
}

QString CanvasRefineState::toolText() const
{
    return tool() ? wireText(*tool()) : QString();
}

QString CanvasRefineState::title() const
{
    return titleFor(toolText(), language(), prompt());
}

QVariantList CanvasRefineState::menuActions() const
{
    QVariantList out;
    for (const Action &action : kActions) {
        out.append(QVariantMap{{QStringLiteral("tool"), wireText(action.tool)},
                               {QStringLiteral("label"), QString::fromUtf8(action.label)},
                               {QStringLiteral("icon"), QString::fromUtf8(action.icon)},
                               {QStringLiteral("submenu"), action.tool == ToolSelected::translate}});
    }
    return out;
}

QVariantList CanvasRefineState::languages() const
{
    QVariantList out;
    // The language counts as selected only while the current tool is Translate; under another tool
    // no language is marked.
    const bool translating = tool() == ToolSelected::translate;
    for (const auto &entry : translate_language::kEntries) {
        out.append(QVariantMap{{QStringLiteral("code"), entry.code.toString()},
                               {QStringLiteral("label"), entry.label.toString()},
                               {QStringLiteral("selected"), translating && entry.code == language()}});
    }
    return out;
}

QVariantList CanvasRefineState::dialogActions() const
{
    QVariantList out = menuActions();
    for (QVariant &item : out) {
        QVariantMap map = item.toMap();
        map.insert(QStringLiteral("selected"), map.value(QStringLiteral("tool")).toString() == toolText());
        // toMap() returned a copy, so the changed map has to be written back into the list.
        item = map;
    }
    return out;
}

QString CanvasRefineState::contentKind() const
{
    // The order of the checks sets the priority: loading hides an earlier error, and an error
    // hides text that already arrived. A stream that has begun but has no text yet already counts
    // as "result".
    const RefineState &s = runRecord();
    if (s.isLoading)
        return QStringLiteral("loading");
    if (s.errorMessage)
        return QStringLiteral("error");
    if (!s.isStreaming && !s.hasContent())
        return QStringLiteral("waiting");
    return QStringLiteral("result");
}

QString CanvasRefineState::errorMessage() const
{
    return runRecord().errorMessage.value_or(QString());
}

QString CanvasRefineState::resultText() const
{
    return answer();
}

bool CanvasRefineState::isStreaming() const
{
    return runRecord().isStreaming;
}

bool CanvasRefineState::canInsert() const
{
    return answerDone();
}

bool CanvasRefineState::openMenu(qreal anchorX, qreal anchorY, qreal width, qreal height)
{
    // Without a passage the view is left as it was.
    if (!takePassage())
        return false;
    // Opening again replaces the menu already open.
    const QPointF at = menuPosition(QSizeF(width, height), QPointF(anchorX, anchorY));
    changeView(m_view, [&](CanvasRefineView &view) {
        view.menuOpen = true;
        view.menuPosition = at;
    });
    return true;
}

void CanvasRefineState::closeMenu()
{
    changeView(m_view, [](CanvasRefineView &view) { view.menuOpen = false; });
}

void CanvasRefineState::choose(const QString &tool, const QString &language)
{
    const std::optional<ToolSelected> value = toolOf(tool);
    // Translate itself opens the languages; only a language runs it.
    if (!value || (*value == ToolSelected::translate && language.isEmpty()))
        return;
    closeMenu();
    changeView(m_view, [](CanvasRefineView &view) { view.dialogOpen = true; });
    // A language passed along with any other tool is dropped, so it cannot reach the run.
    execute(tool, *value == ToolSelected::translate ? language : QString(), QString());
}

bool CanvasRefineState::submitMenuPrompt(const QString &text)
{
    const QString prompt = text.trimmed();
    if (prompt.isEmpty())
        return false;
    closeMenu();
    changeView(m_view, [](CanvasRefineView &view) { view.dialogOpen = true; });
    execute(wireText(ToolSelected::modifyWithPrompt), QString(), prompt);
    return true;
}

// Applies the same checks as choose, but leaves the menu and dialog flags alone because it
// switches the action within the dialog.
void CanvasRefineState::runAction(const QString &tool, const QString &language)
{
    const std::optional<ToolSelected> value = toolOf(tool);
    if (!value || (*value == ToolSelected::translate && language.isEmpty()))
        return;
    execute(tool, *value == ToolSelected::translate ? language : QString(), QString());
}

bool CanvasRefineState::submitDialogPrompt(const QString &text)
{
    const QString prompt = text.trimmed();
    // A blank prompt starts nothing, so the current result stays.
    if (prompt.isEmpty())
        return false;
    execute(wireText(ToolSelected::modifyWithPrompt), QString(), prompt);
    return true;
}

void CanvasRefineState::tryAgain()
{
    runAgain();
}

void CanvasRefineState::execute(const QString &tool, const QString &language, const QString &prompt)
{
    if (const std::optional<ToolSelected> value = toolOf(tool))
        startRun(*value, language, prompt);
}

// Keeps the passage's own outer whitespace and swaps only the text between. The passage "  old
// text\n" gives lead 2 and trail 10, so the rewrite " new " becomes "  new\n".
QString CanvasRefineState::replacementFor(const QString &passage, const QString &rewrite)
{
    qsizetype lead = 0;
    while (lead < passage.size() && passage.at(lead).isSpace())
        ++lead;
    qsizetype trail = passage.size();
    // Stopping at lead matters for a passage of whitespace only: otherwise the same characters
    // would be counted as both lead and trail and appear twice.
    while (trail > lead && passage.at(trail - 1).isSpace())
        --trail;
    return passage.left(lead) + rewrite.trimmed() + passage.mid(trail);
}

void CanvasRefineState::replace()
{
    finish(true);
}

void CanvasRefineState::insertBelow()
{
    finish(false);
}

void CanvasRefineState::finish(bool replace)
{
    // The dialog stays open when handBack returns false, so the answer is still there to use. With
    // the dialog closed, handBack is not called at all.
    if (!m_view.dialogOpen || !handBack(replace))
        return;
    changeView(m_view, [](CanvasRefineView &view) { view.dialogOpen = false; });
}

void CanvasRefineState::apply(const QString &answer, const QString &passage, const canvas::Selection &selection,
                              bool replace)
{
    // Only a replacement is fitted to the passage's whitespace; text inserted below goes to the
    // editor as it came.
    if (replace)
        editor()->replaceSelectedText(replacementFor(passage, answer), selection);
    else
        editor()->insertBelowSelection(answer, selection);
}

void CanvasRefineState::closeDialog()
{
    // A repeated close does nothing, so release() runs once for each open dialog closed here.
    if (!m_view.dialogOpen)
        return;
    release();
    changeView(m_view, [](CanvasRefineView &view) { view.dialogOpen = false; });
}

} // namespace kestrum::desktop
