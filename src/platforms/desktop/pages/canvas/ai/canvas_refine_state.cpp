#include "platforms/desktop/pages/canvas/ai/canvas_refine_state.h"

#include "core/container.h"
#include "pages/canvas/refine_provider.h"
#include "pages/home/chat/translate_language.h"
#include "pages/canvas/editor/canvas_editor_controller.h"

#include <QQmlEngine>

namespace kestrum::desktop {

namespace {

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

QString wireText(ToolSelected tool)
{
    for (const auto &[value, text] : json::WireTexts<ToolSelected>::values) {
        if (value == tool)
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return {};
}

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
    : QObject(parent)
{
}

CanvasRefineState::CanvasRefineState(core::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(&container)
{
}

CanvasRefineState::~CanvasRefineState()
{
    // The shared run ends with the dialog.
    if (m_dialogOpen && m_provider)
        m_provider->reset();
}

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
    const qreal wide = kMenuWidth + kSubmenuWidth + kMargin;
    if (area.width() - anchor.x() < wide)
        left = area.width() - wide;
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
    return tool;
}

void CanvasRefineState::setEditor(CanvasEditorController *editor)
{
    if (m_editor == editor)
        return;
    m_editor = editor;
    Q_EMIT editorChanged();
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
    const bool translating = m_tool == wireText(ToolSelected::translate);
    for (const auto &entry : translate_language::kEntries) {
        out.append(QVariantMap{{QStringLiteral("code"), entry.code.toString()},
                               {QStringLiteral("label"), entry.label.toString()},
                               {QStringLiteral("selected"), translating && entry.code == m_language}});
    }
    return out;
}

QVariantList CanvasRefineState::dialogActions() const
{
    QVariantList out = menuActions();
    for (QVariant &item : out) {
        QVariantMap map = item.toMap();
        map.insert(QStringLiteral("selected"), map.value(QStringLiteral("tool")).toString() == m_tool);
        item = map;
    }
    return out;
}

RefineProvider *CanvasRefineState::provider()
{
    if (m_provider)
        return m_provider;
    if (!m_container) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_container = core::Container::of(engine);
    }
    if (!m_container)
        return nullptr;
    attach(m_container->get<RefineProvider>());
    return m_provider;
}

void CanvasRefineState::attach(RefineProvider &provider)
{
    m_provider = &provider;
    connect(m_provider, &RefineProvider::stateChanged, this, &CanvasRefineState::resultChanged);
}

QString CanvasRefineState::contentKind() const
{
    if (!m_provider)
        return QStringLiteral("waiting");
    const RefineState &s = m_provider->state();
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
    return m_provider ? m_provider->state().errorMessage.value_or(QString()) : QString();
}

QString CanvasRefineState::resultText() const
{
    return m_provider ? m_provider->state().resultText() : QString();
}

bool CanvasRefineState::isStreaming() const
{
    return m_provider && m_provider->state().isStreaming;
}

bool CanvasRefineState::canInsert() const
{
    if (!m_provider)
        return false;
    const RefineState &s = m_provider->state();
    return s.hasContent() && !s.isStreaming && !s.isLoading;
}

bool CanvasRefineState::openMenu(qreal anchorX, qreal anchorY, qreal width, qreal height)
{
    if (!m_editor)
        return false;
    const QString text = m_editor->selectedText();
    if (text.isEmpty())
        return false;
    const canvas::Selection selection = m_editor->editorState()->selection();
    if (selection.start.path.isEmpty() || selection.isCollapsed())
        return false;
    m_selectedText = text;
    m_selection = selection;
    m_capturedCanvasId = m_canvasId;
    m_menuPosition = menuPosition(QSizeF(width, height), QPointF(anchorX, anchorY));
    // Opening again replaces the menu already open.
    m_menuOpen = true;
    Q_EMIT menuChanged();
    return true;
}

void CanvasRefineState::closeMenu()
{
    if (!m_menuOpen)
        return;
    m_menuOpen = false;
    Q_EMIT menuChanged();
}

void CanvasRefineState::choose(const QString &tool, const QString &language)
{
    const std::optional<ToolSelected> value = toolOf(tool);
    // Translate itself opens the languages; only a language runs it.
    if (!value || (*value == ToolSelected::translate && language.isEmpty()))
        return;
    closeMenu();
    m_dialogOpen = true;
    execute(tool, *value == ToolSelected::translate ? language : QString(), QString());
}

bool CanvasRefineState::submitMenuPrompt(const QString &text)
{
    const QString prompt = text.trimmed();
    if (prompt.isEmpty())
        return false;
    closeMenu();
    m_dialogOpen = true;
    execute(wireText(ToolSelected::modifyWithPrompt), QString(), prompt);
    return true;
}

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
    if (prompt.isEmpty())
        return false;
    execute(wireText(ToolSelected::modifyWithPrompt), QString(), prompt);
    return true;
}

void CanvasRefineState::tryAgain()
{
    execute(m_tool, m_language, m_prompt);
}

void CanvasRefineState::execute(const QString &tool, const QString &language, const QString &prompt)
{
    RefineProvider *refine = provider();
    if (!refine)
        return;
    refine->reset();
    m_tool = tool;
    m_language = language;
    m_prompt = prompt;
    Q_EMIT dialogChanged();
    RefineInput input;
    if (!m_capturedCanvasId.isEmpty())
        input.canvasId = m_capturedCanvasId;
    if (!m_conversationId.isEmpty())
        input.conversationId = m_conversationId;
    if (!m_modelId.isEmpty())
        input.model = m_modelId;
    input.passage = m_selectedText;
    input.tool = toolOf(tool).value_or(ToolSelected::improveWriting);
    if (!language.isEmpty())
        input.language = language;
    if (!prompt.isEmpty())
        input.customPrompt = prompt;
    refine->executeRefine(std::move(input));
}

QString CanvasRefineState::replacementFor(const QString &passage, const QString &rewrite)
{
    qsizetype lead = 0;
    while (lead < passage.size() && passage.at(lead).isSpace())
        ++lead;
    qsizetype trail = passage.size();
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
    if (!m_provider || !m_dialogOpen)
        return;
    const QString text = m_provider->state().resultText();
    if (text.isEmpty())
        return;
    if (m_editor && m_selection) {
        if (replace)
            m_editor->replaceSelectedText(replacementFor(m_selectedText, text), *m_selection);
        else
            m_editor->insertBelowSelection(text, *m_selection);
    }
    closeDialog();
}

void CanvasRefineState::closeDialog()
{
    if (!m_dialogOpen)
        return;
    m_dialogOpen = false;
    m_selection.reset();
    m_selectedText.clear();
    m_tool.clear();
    m_language.clear();
    m_prompt.clear();
    if (m_provider)
        m_provider->reset();
    Q_EMIT dialogChanged();
}

} // namespace kestrum::desktop
