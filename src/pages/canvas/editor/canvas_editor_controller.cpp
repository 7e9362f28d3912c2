/*
 * Binds a canvas document, held in an EditorState, to one text editor per block and to the
 * toolbar, slash menu and link dialog around them. Edits, keys and menu choices become
 * transactions or editor commands on that state. Its signals come back through onApplied and
 * onSelectionChanged, which bring the block rows up to date and tell the views what to redraw.
 * Views name blocks by id, and ids are resolved to paths at the time of use because paths shift as
 * the document changes. load replaces the state and must clear whatever refers to the old
 * document.
 */
#include "pages/canvas/editor/canvas_editor_controller.h"

#include "core/container.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/desktop_editor_commands.h"
#include "services/canvas_doc/editor_commands.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace kestrum::desktop {

using namespace kestrum::canvas;

namespace {

// Attribute key for text colour; swatches treats a key other than this one as a background colour.
const QString kFontColor = QStringLiteral("font_color");
// Attribute key for a link target. editText strips it from typed text so that typing after a link
// does not lengthen the link.
const QString kHref = QStringLiteral("href");

// Colours are strings of the form 0xAARRGGBB. In the palette a text colour is opaque, and its
// background is the same hue with alpha 4c, about 30 percent.
struct Swatch {
    const char *name;
    const char *text;
    const char *background;
};
// The order here is the order in which swatches lists the colours, after its "clear" entry.
const Swatch kPalette[] = {
    {"grey", "0xff9e9e9e", "0x4c9e9e9e"},   {"brown", "0xff795548", "0x4c795548"},
    {"yellow", "0xffffeb3b", "0x4cffeb3b"}, {"green", "0xff4caf50", "0x4c4caf50"},
    {"blue", "0xff2196f3", "0x4c2196f3"},   {"purple", "0xff9c27b0", "0x4c9c27b0"},
    {"pink", "0xffe91e63", "0x4ce91e63"},   {"red", "0xfff44336", "0x4cf44336"},
};

// Turns the stored form into one Qt parses: "0xff9e9e9e" loses its first two characters and
// becomes "#ff9e9e9e", read as alpha, red, green, blue. The prefix is dropped without a check, so
// the value must have one.
QColor editorColour(const QString &value)
{
    return QColor::fromString(u'#' + value.mid(2));
}

// Builds one menu entry. The icon key is present even when no icon is given, as with the table
// actions, and then holds an empty string.
QVariantMap item(const QString &value, const QString &label, const QString &icon = {})
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}, {QStringLiteral("icon"), icon}};
}

// Accepts null, so the result of a node lookup can be passed straight in.
bool isText(const Node *node)
{
    return node && holdsText(node->type);
}

} // namespace

CanvasEditorController::CanvasEditorController(QObject *parent) : QObject(parent)
{
    // An empty document is loaded at once so that m_state exists for the methods that use it
    // without a check.
    load({});
}

CanvasEditorController::~CanvasEditorController() = default;

void CanvasEditorController::setContent(const QString &content)
{
    // m_content is the text last set from outside, not the edited document. Setting the same text
    // again therefore leaves the user's edits and the undo history alone.
    if (content == m_content && m_state)
        return;
    m_content = content;
    load(content);
    // Sent after load, so a listener already finds the new document in place.
    Q_EMIT contentReplaced();
}

void CanvasEditorController::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    // The state gets its own copy of the flag; load has to pass it on again because it creates a
    // new state.
    m_state->setReadOnly(!editable);
    Q_EMIT editableChanged();
}

// Replaces the document and its state. The fields that hold ids, paths or selections of the old
// document are cleared before the first signal goes out, so no listener can combine them with the
// new one.
void CanvasEditorController::load(const QString &content)
{
    Document document = ColorFormatHelper::parseCanvasContent(content);
    // Done while the document is still outside the state, so the styling is not a transaction: it
    // cannot be undone and does not count as a change.
    applyCanvasTableHeaderStyle(document);
    // The old state is destroyed by the assignment below; cutting its connections first keeps it
    // from calling back into a half-loaded controller.
    if (m_state)
        m_state->disconnect(this);
    m_state = std::make_unique<EditorState>(std::move(document));
    m_state->setReadOnly(!m_editable);
    m_written.reset();
    // While this is false, transactions do not announce contentChanged.
    m_ready = false;
    m_lastSelection.reset();
    m_slash.reset();
    m_linkSelection.reset();
    m_shownParts.clear();
    m_pendingCaret.reset();
    m_mark.reset();
    connect(m_state.get(), &EditorState::aboutToApply, this, [this] {
        m_written.reset();
        if (m_ready)
            Q_EMIT contentChanged();
    });
    connect(m_state.get(), &EditorState::applied, this, [this](const Transaction &t) {
        if (m_ready)
            Q_EMIT contentChanged();
        onApplied(t);
        Q_EMIT formatsChanged();
    });
    connect(m_state.get(), &EditorState::selectionChanged, this, &CanvasEditorController::onSelectionChanged);
    // The rows must match the new document before the signals below make views ask for them.
    m_blocks.reset(m_state->document());
    Q_EMIT readyChanged();
    Q_EMIT historyChanged();
    Q_EMIT selectionChanged();
    Q_EMIT slashMenuChanged();
    Q_EMIT linkDialogChanged();
    // An empty list stands for the whole document, as it does in onApplied after a structural
    // change.
    Q_EMIT blocksChanged({});
    // Changes start to count once the first frame with the document is out.
    QTimer::singleShot(0, this, [this, state = m_state.get()] {
        // The captured pointer is compared and not followed. It tells a timer started by an
        // earlier load that the state has been replaced since, so that timer does not mark the
        // newer document ready.
        if (state != m_state.get() || m_ready)
            return;
        m_ready = true;
        Q_EMIT readyChanged();
    });
}

bool CanvasEditorController::canUndo() const
{
    // The state may still hold history after the editor turned read-only, but it is not offered
    // then.
    return m_editable && m_state->canUndo();
}

bool CanvasEditorController::canRedo() const
{
    return m_editable && m_state->canRedo();
}

bool CanvasEditorController::hasSelection() const
{
    const Selection s = m_state->selection();
    // An empty start path means there is no selection at all, and a collapsed one is a mere caret.
    // Offsets 3 to 3 in one block give false, 3 to 5 give true.
    return !s.start.path.isEmpty() && !s.isCollapsed();
}

QString CanvasEditorController::colorTooltip() const
{
    return hasSelection() ? qtTrId("tooltip_text_color") : qtTrId("tooltip_select_text_to_change_color");
}

QString CanvasEditorController::refineTooltip() const
{
    return hasSelection() ? QStringLiteral("Refine selection") : QStringLiteral("Select text to refine");
}

QVariantList CanvasEditorController::blockTypeItems() const
{
    // The first string of an entry is the value that convertTo compares against. An entry added
    // here without a branch there would do nothing when chosen.
    return {item(QStringLiteral("text"), QStringLiteral("Text"), QStringLiteral("assets/app/svg/editor_text_icon.svg")),
            item(QStringLiteral("h1"), QStringLiteral("Heading 1"), QStringLiteral("assets/app/svg/editor_heading1_icon.svg")),
            item(QStringLiteral("h2"), QStringLiteral("Heading 2"), QStringLiteral("assets/app/svg/editor_heading2_icon.svg")),
            item(QStringLiteral("h3"), QStringLiteral("Heading 3"), QStringLiteral("assets/app/svg/editor_heading3_icon.svg")),
            item(QStringLiteral("bulleted"), QStringLiteral("Bulleted list"), QStringLiteral("assets/app/svg/editor_bulleted_icon.svg")),
            item(QStringLiteral("numbered"), QStringLiteral("Numbered list"), QStringLiteral("assets/app/svg/editor_numbered_icon.svg")),
            item(QStringLiteral("todo"), QStringLiteral("Checkbox"), QStringLiteral("assets/app/svg/editor_checkbox_icon.svg")),
            item(QStringLiteral("quote"), QStringLiteral("Quote"), QStringLiteral("assets/app/svg/editor_quote_icon.svg")),
            item(QStringLiteral("code"), QStringLiteral("Code"), QStringLiteral("assets/app/svg/editor_code_icon.svg"))};
}

QVariantList CanvasEditorController::alignItems() const
{
    // The value goes through setAlignment to the editor command unchanged.
    return {item(QStringLiteral("left"), QStringLiteral("Left"), QStringLiteral("assets/app/svg/editor_align_left_icon.svg")),
            item(QStringLiteral("center"), QStringLiteral("Center"), QStringLiteral("assets/app/svg/editor_align_center_icon.svg")),
            item(QStringLiteral("right"), QStringLiteral("Right"), QStringLiteral("assets/app/svg/editor_align_right_icon.svg"))};
}

QVariantList CanvasEditorController::tableItems() const
{
    // The values are matched in tableAction, which ignores one it does not know.
    return {item(QStringLiteral("add_row"), QStringLiteral("Add row")),
            item(QStringLiteral("add_col"), QStringLiteral("Add column")),
            item(QStringLiteral("del_row"), QStringLiteral("Delete row")),
            item(QStringLiteral("del_col"), QStringLiteral("Delete column"))};
}

// ---- changes ----

void CanvasEditorController::onApplied(const Transaction &transaction)
{
    // Runs after the transaction, so the document already has its new shape. The first loop looks
    // for inserted or deleted nodes; when there is one, the rows are rebuilt and the views are
    // told to refresh everything.
    const Document &document = m_state->document();
    bool structure = false;
    QList<quint64> ids;
    for (const Step &step : transaction.steps) {
        if (step.kind == Step::Kind::InsertNodes || step.kind == Step::Kind::DeleteNodes) {
            structure = true;
            break;
        }
    }
    // Without inserted or deleted nodes the paths in the steps still name the same blocks, so they
    // can be looked up in the changed document to collect the ids that need a refresh.
    if (!structure) {
        bool rows = false;
        for (const Step &step : transaction.steps) {
            const Node *node = document.nodeAt(step.path);
            if (!node)
                continue;
            // Plain text changes outside code blocks leave the rows as they are, which spares that
            // work on ordinary typing. Changed attributes, or text in a code block, make the rows
            // follow the document.
            if (step.kind != Step::Kind::ReplaceText || node->type == block::code)
                rows = true;
            // Typed text is already on screen in the block's own editor, so its block is not
            // reported. Other steps are reported even during typing, and a block touched by
            // several steps is listed once.
            if (!ids.contains(node->id) && !(m_fromTyping && step.kind == Step::Kind::ReplaceText))
                ids.append(node->id);
        }
        if (rows)
            m_blocks.follow(document);
    } else {
        m_blocks.follow(document);
    }
    // Comes after the rows were brought up to date. For plain typing the list stays empty and
    // neither signal is sent.
    if (structure)
        Q_EMIT blocksChanged({});
    else if (!ids.isEmpty())
        Q_EMIT blocksChanged(ids);
    Q_EMIT historyChanged();
    Q_EMIT swatchesChanged();
    // While typing, the block's editor has moved its caret itself; after other commands the caret
    // has to be placed from here.
    if (!m_fromTyping && transaction.selectionAfter)
        requestCaret();
}

void CanvasEditorController::onSelectionChanged()
{
    // Runs on each selection change of the state, including those caused by a transaction.
    const Selection s = m_state->selection();
    // A cleared selection does not overwrite the last real one. restoreSelection, colorSelection
    // and insertFromAIChat rely on this after the editor has lost its selection.
    if (!s.start.path.isEmpty())
        m_lastSelection = s;
    // The slash menu lives as long as the caret stays behind its "/" in the same block. With the
    // "/" at offset 5, a caret at 6 keeps it open, while 5 or another block closes it.
    if (m_slash) {
        const std::optional<Path> path = m_state->document().pathOf(m_slash->blockId);
        if (!path || s.end.path != *path || s.end.offset <= m_slash->offset) {
            m_slash.reset();
            Q_EMIT slashMenuChanged();
        }
    }
    updateShownParts();
    Q_EMIT selectionChanged();
    Q_EMIT swatchesChanged();
    Q_EMIT formatsChanged();
}

// Works out which part of each block to show as selected when the selection spans blocks. From
// offset 3 in A through B to offset 2 in C, A shows 3 to its end, B its full length and C 0 to 2.
// A selection inside one block gives no parts, because that block's editor shows it itself.
void CanvasEditorController::updateShownParts()
{
    const Document &document = m_state->document();
    // Normalized, so that start is the earlier end even after a backward drag; the path
    // comparisons below depend on it.
    const Selection s = m_state->selection().normalized();
    QHash<quint64, std::pair<qsizetype, qsizetype>> parts;
    if (!s.start.path.isEmpty() && s.start.path != s.end.path) {
        for (const Path &path : selectedTextBlocks(document, s)) {
            const Node *node = document.nodeAt(path);
            const qsizetype from = path == s.start.path ? s.start.offset : 0;
            const qsizetype to = path == s.end.path ? s.end.offset : node->delta.length();
            parts.insert(node->id, {from, to});
        }
    }
    // The usual case of a caret moving within one block ends here.
    if (parts.isEmpty() && m_shownParts.isEmpty())
        return;
    QList<quint64> changed;
    // Finds blocks whose part changed or went away. The default of -1, -1 cannot equal a real
    // range, so a block that dropped out always counts as changed; the next loop adds the blocks
    // that are new.
    for (auto it = m_shownParts.cbegin(); it != m_shownParts.cend(); ++it) {
        if (parts.value(it.key(), {-1, -1}) != it.value())
            changed.append(it.key());
    }
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        if (!m_shownParts.contains(it.key()))
            changed.append(it.key());
    }
    // Stored before the signal, so a view that reacts by calling shownPart gets the new ranges.
    m_shownParts = parts;
    if (!changed.isEmpty())
        Q_EMIT shownPartsChanged(changed);
}

// No value means the block is not part of a selection across blocks. An empty block inside such a
// selection does have a value, the range 0 to 0.
std::optional<std::pair<qsizetype, qsizetype>> CanvasEditorController::shownPart(quint64 id) const
{
    const auto it = m_shownParts.constFind(id);
    if (it == m_shownParts.constEnd())
        return std::nullopt;
    return *it;
}

// Asks the view to put the caret, or its block's share of the selection, into the block that holds
// the selection's end. Without a text block there, nothing is requested.
void CanvasEditorController::requestCaret()
{
    const Document &document = m_state->document();
    const Selection s = m_state->selection();
    const Node *node = s.end.path.isEmpty() ? nullptr : document.nodeAt(s.end.path);
    if (!isText(node))
        return;
    // An editor can show a selection only within its own text. When the start lies in another
    // block, the anchor becomes the edge facing it: 0 for a forward selection, the text's length
    // for a backward one.
    qsizetype anchor = s.start.offset;
    if (s.start.path != s.end.path)
        anchor = s.isBackward() ? node->delta.length() : 0;
    // Kept before the signals go out, so that an editor which does not exist yet, for instance in
    // a row that must first be scrolled into view, can fetch it with takePendingCaret.
    m_pendingCaret = {node->id, {anchor, s.end.offset}};
    const int row = m_blocks.rowOf(node->id);
    // Scrolling comes first, so the row can be brought into view before the caret is asked for.
    if (row >= 0)
        Q_EMIT scrollRequested(row);
    Q_EMIT caretRequested(node->id, anchor, s.end.offset);
}

std::optional<std::pair<qsizetype, qsizetype>> CanvasEditorController::takePendingCaret(quint64 id)
{
    // A request for another block stays pending. The matching block takes it once, so an editor
    // created again later does not jump back to an old caret.
    if (!m_pendingCaret || m_pendingCaret->first != id)
        return std::nullopt;
    const auto caret = m_pendingCaret->second;
    m_pendingCaret.reset();
    return caret;
}

void CanvasEditorController::showEditor(quint64 id, QQuickItem *editor)
{
    // A newer editor for the same block replaces the earlier entry.
    m_editors.insert(id, editor);
}

void CanvasEditorController::hideEditor(quint64 id, QQuickItem *editor)
{
    const auto it = m_editors.constFind(id);
    // The entry goes only if it is this editor or one already destroyed. A replacement may have
    // registered under the same id before the old editor hides, and must stay.
    if (it != m_editors.constEnd() && (it->isNull() || it->data() == editor))
        m_editors.remove(id);
}

// Extends a mouse selection from a fixed anchor to the point under the pointer, possibly in
// another block. Returns the block and offset reached, or nothing, in which case the selection is
// unchanged.
std::optional<std::pair<quint64, qsizetype>> CanvasEditorController::dragSelection(quint64 id, qsizetype anchor,
                                                                                   QPointF scenePoint)
{
    const std::optional<Position> from = positionIn(id, anchor);
    if (!from)
        return std::nullopt;
    // The block under the point, or the nearest one above or below it.
    QQuickItem *target = nullptr;
    quint64 targetId = 0;
    qreal distance = 0;
    for (auto it = m_editors.cbegin(); it != m_editors.cend(); ++it) {
        QQuickItem *editor = it->data();
        // Editors that are destroyed, hidden, outside a window or left over from a deleted block
        // have no usable place on screen.
        if (!editor || !editor->isVisible() || !editor->window() || !block(it.key()))
            continue;
        // Scene coordinates make editors with different parents comparable with the pointer.
        const QRectF rect = editor->mapRectToScene(QRectF(0, 0, editor->width(), editor->height()));
        // Vertical distance, 0 inside the block. For a block from 100 to 120, y 90 gives 10, y 110
        // gives 0 and y 120 gives 1. The added 1 keeps the bottom edge outside, so a block that
        // begins at 120 wins there.
        const qreal d = scenePoint.y() < rect.top() ? rect.top() - scenePoint.y()
            : scenePoint.y() >= rect.bottom()        ? scenePoint.y() - rect.bottom() + 1
                                                     : 0;
        if (!target || d < distance) {
            target = editor;
            targetId = it.key();
            distance = d;
        }
    }
    if (!target)
        return std::nullopt;
    QPointF local = target->mapFromScene(scenePoint);
    // A point above or below the block is pulled to its first or last line. The inner max keeps
    // the upper bound from falling below 0 for an editor without height, since clamp needs ordered
    // bounds.
    local.setY(std::clamp<qreal>(local.y(), 0, std::max<qreal>(0, target->height() - 1)));
    int offset = 0;
    // Invoked by name on the editor item; offset stays 0 if the call fails.
    QMetaObject::invokeMethod(target, "positionAt", Q_RETURN_ARG(int, offset), Q_ARG(qreal, local.x()),
                              Q_ARG(qreal, local.y()));
    const std::optional<Position> to = positionIn(targetId, offset);
    if (!to)
        return std::nullopt;
    // The anchor stays the start even when the pointer is before it, so the selection may be
    // backward.
    m_state->setSelection(Selection(*from, *to));
    return std::pair{targetId, to->offset};
}

// Null when the id is no longer in the document, as for an editor that outlives its block.
const Node *CanvasEditorController::block(quint64 id) const
{
    const std::optional<Path> path = m_state->document().pathOf(id);
    return path ? m_state->document().nodeAt(*path) : nullptr;
}

// Turns an editor's id and offset into a document position. The offset is held to the text, so 12
// in a block of 9 characters becomes 9; a missing block or one without text gives nothing.
std::optional<Position> CanvasEditorController::positionIn(quint64 id, qsizetype offset) const
{
    const std::optional<Path> path = m_state->document().pathOf(id);
    if (!path || !isText(m_state->document().nodeAt(*path)))
        return std::nullopt;
    return Position{*path, std::clamp<qsizetype>(offset, 0, m_state->document().nodeAt(*path)->delta.length())};
}

// Carries a change the block's editor has already made, replacing from up to but not including to,
// over to the document. Wherever the document does not take it, blocksChanged for the block asks
// the view to show the document's text again.
void CanvasEditorController::editText(quint64 id, qsizetype from, qsizetype to, const QString &text)
{
    const std::optional<Path> path = m_state->document().pathOf(id);
    const Node *node = path ? m_state->document().nodeAt(*path) : nullptr;
    // The checks run in this order so that node is not followed when the block is gone or holds no
    // text.
    if (!isText(node) || from < 0 || to < from || to > node->delta.length()) {
        Q_EMIT blocksChanged({id});
        return;
    }
    // A line break that came past the keys (an input method, a middle-click
    // paste) splits the block.
    if (text.contains(QChar::ParagraphSeparator) || text.contains(u'\n')) {
        // pasteText works on the state's selection, so the replaced range is selected first.
        m_state->setSelection(Selection({*path, from}, {*path, to}));
        if (!pasteText(*m_state, text))
            Q_EMIT blocksChanged({id});
        return;
    }
    // New text takes the formatting of the character before it: typed at offset 4 it follows
    // character 3, and at offset 0 it starts plain.
    QVariantMap attributes = from > 0 ? node->delta.attributesAt(from - 1) : QVariantMap{};
    attributes.remove(kHref);
    Transaction t;
    t.steps = {Step::replaceText(*path, from, to, Delta(text, attributes))};
    // The caret goes behind the new text: two characters put in at 4 leave it at 6.
    t.selectionAfter = Selection(Position{*path, from + text.size()});
    t.typing = true;
    t.origin = QStringLiteral("input");
    // onApplied reads this flag while apply runs. It is lowered straight after, so that later
    // commands refresh their blocks and place the caret again.
    m_fromTyping = true;
    const bool applied = m_state->apply(t);
    m_fromTyping = false;
    if (!applied) {
        Q_EMIT blocksChanged({id});
        return;
    }
    // Must come after apply, because it reads the new text and caret from the document.
    followSlash(id, from, to, text);
}

void CanvasEditorController::followSlash(quint64 id, qsizetype from, qsizetype to, const QString &text)
{
    const Node *node = block(id);
    if (!node)
        return;
    // A "/" typed with nothing selected opens the menu, except in code blocks. A "/" typed while
    // the menu is open becomes part of the query.
    if (!m_slash && text == QLatin1String("/") && from == to && node->type != block::code) {
        // The offset is that of the "/" itself; the query is still empty and the first entry is
        // highlighted.
        m_slash = Slash{id, from, {}, 0};
        Q_EMIT slashMenuChanged();
        return;
    }
    if (!m_slash || m_slash->blockId != id)
        return;
    const QString plain = node->delta.plainText();
    const qsizetype caret = m_state->selection().end.offset;
    // The menu closes when the "/" has been deleted or displaced, or when the caret no longer
    // stands behind it.
    if (m_slash->offset >= plain.size() || plain[m_slash->offset] != u'/' || caret <= m_slash->offset) {
        m_slash.reset();
    } else {
        // The query is the text between "/" and the caret. In "Hi /he" the "/" is at 3 and the
        // caret at 6, so two characters from 4 give "he".
        m_slash->query = plain.mid(m_slash->offset + 1, caret - m_slash->offset - 1);
        // The list of matches may have changed, so an old index could point at another entry or
        // past the end.
        m_slash->highlighted = 0;
        // A space ends the query, so text such as "/ 2" goes on as ordinary writing.
        if (m_slash->query.contains(u' '))
            m_slash.reset();
    }
    Q_EMIT slashMenuChanged();
}

// Takes over a caret or selection change that a block's editor reports.
void CanvasEditorController::caretMoved(quint64 id, qsizetype anchor, qsizetype position)
{
    // The part of a selection across blocks that this block shows is no move.
    if (const auto part = shownPart(id)) {
        const auto [from, to] = *part;
        // The editor may report its part in either direction, hence min and max. Without this
        // return, showing a part would replace the selection across blocks with one inside this
        // block.
        if (std::min(anchor, position) == from && std::max(anchor, position) == to)
            return;
    }
    const std::optional<Position> a = positionIn(id, anchor);
    const std::optional<Position> p = positionIn(id, position);
    if (!a || !p)
        return;
    m_state->setSelection(Selection(*a, *p));
}

// With extend, the selection's start stays as the anchor and only its end moves. The result is
// true so that key commands can return it as "key taken".
bool CanvasEditorController::moveCaretTo(const Position &position, bool extend)
{
    const Selection s = m_state->selection();
    m_state->setSelection(extend ? Selection(s.start, position) : Selection(position));
    requestCaret();
    return true;
}

// What the key press is about: the block it came from and how things stood.
struct CanvasEditorController::KeyPress {
    quint64 id = 0;
    int key = 0;
    bool shift = false;
    // The caret is on the block's first or last line.
    bool firstLine = false;
    bool lastLine = false;
    // Not null when a command runs, since handleKey has checked it.
    const Node *node = nullptr;
    // Taken before the command runs; it does not follow what the command then changes.
    Selection selection;
    // The selection spans blocks.
    bool across = false;
};

// A command returns true when it has dealt with the key. False leaves the key to the block's
// editor, which is how ordinary deletion and caret movement inside a block work.
std::span<const CanvasEditorController::KeyBinding> CanvasEditorController::keyBindings()
{
    using C = CanvasEditorController;
    using P = KeyPress;
    // Takes the key even without a selection, when toggleFormat does nothing.
    static constexpr auto format = [](C &c, const QString &name) {
        c.toggleFormat(name);
        return true;
    };
    // The keyboard's way to tick a to-do item's box.
    static constexpr auto tick = [](C &c, const P &p) {
        // In other blocks the key is not taken.
        if (p.node->type != block::todoList)
            return false;
        c.toggleChecked(double(p.id));
        return true;
    };
    static constexpr auto split = [](C &c, const P &) {
        splitBlock(*c.m_state);
        return true;
    };
    // Entries are matched by key and Ctrl alone, and the first match decides. Shift is left to the
    // commands: with Ctrl+Z it chooses redo, and Ctrl+S without it is not taken. Return and Enter
    // are different key codes, so both are listed.
    static const KeyBinding bindings[] = {
        // With Ctrl.
        {Qt::Key_Return, true, tick},
        {Qt::Key_Enter, true, tick},
        {Qt::Key_Z, true, [](C &c, const P &p) { p.shift ? c.redo() : c.undo(); return true; }},
        {Qt::Key_Y, true, [](C &c, const P &) { c.redo(); return true; }},
        {Qt::Key_B, true, [](C &c, const P &) { return format(c, QStringLiteral("bold")); }},
        {Qt::Key_I, true, [](C &c, const P &) { return format(c, QStringLiteral("italic")); }},
        {Qt::Key_U, true, [](C &c, const P &) { return format(c, QStringLiteral("underline")); }},
        {Qt::Key_S, true, [](C &c, const P &p) { return p.shift && format(c, QStringLiteral("strikethrough")); }},
        {Qt::Key_E, true, [](C &c, const P &) { return format(c, QStringLiteral("code")); }},
        {Qt::Key_K, true, [](C &c, const P &) { c.openLinkDialog(); return true; }},
        {Qt::Key_A, true, [](C &c, const P &) { c.selectAll(); return true; }},
        // Within one block the block's editor copies and cuts itself.
        {Qt::Key_C, true, [](C &c, const P &p) { return p.across && (c.copy(), true); }},
        {Qt::Key_X, true, [](C &c, const P &p) { return p.across && (c.cut(), true); }},
        {Qt::Key_V, true, [](C &c, const P &) { c.paste(); return true; }},
        // Without.
        {Qt::Key_Return, false, split},
        {Qt::Key_Enter, false, split},
        {Qt::Key_Backspace, false, [](C &c, const P &p) {
             // Within a block's text the block's editor deletes itself.
             if (!p.across && !(p.selection.isCollapsed() && p.selection.start.offset == 0))
                 return false;
             // Reached with a selection across blocks or with the caret at offset 0, cases that a
             // single block's editor cannot handle because other blocks are involved.
             deleteBackward(*c.m_state);
             return true;
         }},
        {Qt::Key_Delete, false, [](C &c, const P &p) { return c.deleteForwardKey(p); }},
        {Qt::Key_Tab, false, [](C &c, const P &p) { return c.tabKey(p); }},
        {Qt::Key_Backtab, false, [](C &c, const P &p) { return c.tabKey(p); }},
        {Qt::Key_Up, false, [](C &c, const P &p) { return c.verticalKey(p); }},
        {Qt::Key_Down, false, [](C &c, const P &p) { return c.verticalKey(p); }},
        {Qt::Key_Left, false, [](C &c, const P &p) { return c.horizontalKey(p); }},
        {Qt::Key_Right, false, [](C &c, const P &p) { return c.horizontalKey(p); }},
    };
    return bindings;
}

// An open slash menu gets the key first, then the table of bindings. The result tells the caller
// whether the key is used up.
bool CanvasEditorController::handleKey(quint64 id, int key, int modifiers, const QString &text, bool firstLine,
                                       bool lastLine)
{
    Q_UNUSED(text)
    const Selection s = m_state->selection();
    const Node *node = block(id);
    if (!node || s.start.path.isEmpty())
        return false;
    if (m_slash) {
        // No value means the menu has no use for the key, so it goes on to the bindings.
        if (const std::optional<bool> taken = slashKey(key))
            return *taken;
    }
    const KeyPress press{.id = id,
                         .key = key,
                         .shift = bool(modifiers & Qt::ShiftModifier),
                         .firstLine = firstLine,
                         .lastLine = lastLine,
                         .node = node,
                         .selection = s,
                         .across = s.start.path != s.end.path};
    const bool ctrl = modifiers & Qt::ControlModifier;
    for (const KeyBinding &binding : keyBindings()) {
        // Ctrl must match exactly: Ctrl+Left does not run the command for plain Left.
        if (binding.key == key && binding.ctrl == ctrl)
            return binding.command(*this, press);
    }
    return false;
}

// True means the key is used up; no value lets it continue as if no menu were open. It expects
// m_slash to be set.
std::optional<bool> CanvasEditorController::slashKey(int key)
{
    const int count = int(slashMatches().size());
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (count > 0) {
            // Wraps around at both ends. With 5 matches, Up from 0 gives (0 + 4) % 5 = 4 and Down
            // from 4 gives 0. Adding count - 1 instead of subtracting 1 avoids a negative
            // remainder.
            m_slash->highlighted = (m_slash->highlighted + (key == Qt::Key_Up ? count - 1 : 1)) % count;
            Q_EMIT slashMenuChanged();
        }
        // Taken even with no matches, so the caret does not wander off while the menu is open.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (count > 0) {
            chooseSlashItem(m_slash->highlighted);
            return true;
        }
        // Nothing to choose: the menu closes and the key goes on.
        closeSlashMenu();
        return std::nullopt;
    case Qt::Key_Escape:
        closeSlashMenu();
        return true;
    default:
        return std::nullopt;
    }
}

// Steps through the text blocks in document order, whatever their depth. Gives nothing before the
// first block, after the last, or for a path that is not a text block.
std::optional<Path> CanvasEditorController::neighbourBlock(const Path &path, int step) const
{
    const QList<Path> texts = m_state->document().textBlocks();
    const qsizetype i = texts.indexOf(path);
    if (i < 0 || i + step < 0 || i + step >= texts.size())
        return std::nullopt;
    return texts[i + step];
}

bool CanvasEditorController::deleteForwardKey(const KeyPress &press)
{
    const Selection &s = press.selection;
    if (press.across) {
        deleteSelection(*m_state);
        return true;
    }
    // At a block's end the next block of the same level joins it.
    if (!s.isCollapsed() || s.end.offset != press.node->delta.length())
        return false;
    if (const std::optional<Path> next = neighbourBlock(s.end.path, 1)) {
        // Paths of equal length lie at the same depth. A neighbour at another depth is not joined,
        // but the key still counts as taken.
        if (next->size() == s.end.path.size()) {
            // From this block's end to the next one's start the selection holds no text, just the
            // break between the two, so deleting it joins them.
            m_state->setSelection(Selection(s.end, Position{*next, 0}));
            deleteSelection(*m_state);
        }
    }
    // Also for the last block: at its end there is nothing for the editor to delete.
    return true;
}

bool CanvasEditorController::tabKey(const KeyPress &press)
{
    // Inside a table, Tab goes from cell to cell. Only when there is no move to make does it
    // change the indentation below.
    if (moveToNeighbourCell(*m_state, press.key == Qt::Key_Backtab || press.shift)) {
        requestCaret();
        return true;
    }
    press.key == Qt::Key_Tab ? indentBlock(*m_state) : outdentBlock(*m_state);
    // Tab is used up in every case, so it neither enters a tab character nor moves the focus.
    return true;
}

bool CanvasEditorController::verticalKey(const KeyPress &press)
{
    // From a block's first or last line to the block before or after it.
    const bool up = press.key == Qt::Key_Up;
    // Between the lines of one block the editor moves the caret itself. A selection across blocks
    // is handled here on any line, since one editor knows only its own part.
    if (!(up ? press.firstLine : press.lastLine) && !press.across)
        return false;
    const std::optional<Path> other = neighbourBlock(press.selection.end.path, up ? -1 : 1);
    if (!other)
        return false;
    // Up lands at the end of the block before, Down at the start of the block after. With Shift
    // the selection grows from its fixed start.
    return moveCaretTo({*other, up ? m_state->document().nodeAt(*other)->delta.length() : 0}, press.shift);
}

bool CanvasEditorController::horizontalKey(const KeyPress &press)
{
    // Past a block's start or end to the block before or after it.
    const Selection &s = press.selection;
    const bool left = press.key == Qt::Key_Left;
    // Left is handled at offset 0 and Right at the text's length. With Shift, or with something
    // selected, the key stays with the block's editor.
    if (press.shift || !s.isCollapsed() || (left ? s.end.offset > 0 : s.end.offset < press.node->delta.length()))
        return false;
    const std::optional<Path> other = neighbourBlock(s.end.path, left ? -1 : 1);
    if (!other)
        return false;
    return moveCaretTo({*other, left ? m_state->document().nodeAt(*other)->delta.length() : 0}, false);
}

// ---- toolbar ----

void CanvasEditorController::undo()
{
    m_state->undo();
}

void CanvasEditorController::redo()
{
    m_state->redo();
}

void CanvasEditorController::toggleFormat(const QString &key)
{
    // Without a selection nothing happens; no style is remembered for text typed next.
    if (hasSelection())
        toggleInlineStyle(*m_state, key);
}

void CanvasEditorController::convertTo(const QString &value)
{
    // For headings the digit is the level, so "h2" gives 2. An unknown value changes nothing.
    if (value == QLatin1String("text"))
        convertBlocksTo(*m_state, block::paragraph);
    else if (value == QLatin1String("h1") || value == QLatin1String("h2") || value == QLatin1String("h3"))
        convertBlocksTo(*m_state, block::heading, value.mid(1).toInt());
    else if (value == QLatin1String("bulleted"))
        convertBlocksTo(*m_state, block::bulletedList);
    else if (value == QLatin1String("numbered"))
        convertBlocksTo(*m_state, block::numberedList);
    else if (value == QLatin1String("todo"))
        convertBlocksTo(*m_state, block::todoList);
    else if (value == QLatin1String("quote"))
        convertBlocksTo(*m_state, block::quote);
    else if (value == QLatin1String("code"))
        convertBlocksTo(*m_state, block::code);
}

void CanvasEditorController::toggleBlockType(const QString &type)
{
    // The qualifier is needed: inside this method the bare name finds the member itself and not
    // the command in the canvas namespace.
    canvas::toggleBlockType(*m_state, type);
}

void CanvasEditorController::setAlignment(const QString &value)
{
    canvas::setAlignment(*m_state, value);
}

void CanvasEditorController::tableAction(const QString &value)
{
    // "add_row" keeps this starting value; the last branch lets it through and returns for unknown
    // values.
    TableAction action = TableAction::addRow;
    if (value == QLatin1String("add_col"))
        action = TableAction::addColumn;
    else if (value == QLatin1String("del_row"))
        action = TableAction::deleteRow;
    else if (value == QLatin1String("del_col"))
        action = TableAction::deleteColumn;
    else if (value != QLatin1String("add_row"))
        return;
    // Being outside a table is the one result reported to the user.
    if (applyTableAction(*m_state, action) == TableResult::notInTable)
        Q_EMIT toast(QStringLiteral("Place the cursor inside a table"), false);
}

QStringList CanvasEditorController::activeFormats() const
{
    QStringList on;
    if (!hasSelection())
        return on;
    const Document &document = m_state->document();
    for (const Path &path : selectedTextBlocks(document, m_state->selection().normalized())) {
        const Node *node = document.nodeAt(path);
        if (!node)
            continue;
        for (const TextRun &run : node->delta.runs()) {
            for (auto it = run.attributes.cbegin(); it != run.attributes.cend(); ++it) {
                // Only attributes holding a true boolean are formats here. Colours and links are
                // stored as strings and stay out.
                if (it.value().typeId() == QMetaType::Bool && it.value().toBool() && !on.contains(it.key()))
                    on << it.key();
            }
        }
    }
    return on;
}

namespace {

// A colour of 0 stands for "none" and gives a transparent sample with an empty value. Others
// become text such as "0xFF37352F", padded to eight digits so that a small alpha keeps its leading
// zero.
QVariantMap colorOption(const QString &name, QRgb color)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("color"), color ? QColor::fromRgba(color) : QColor(Qt::transparent)},
            {QStringLiteral("value"),
             color ? QStringLiteral("0x") + QString::number(color, 16).toUpper().rightJustified(8, u'0') : QString()}};
}

} // namespace

QVariantList CanvasEditorController::handheldTextColors()
{
    return {colorOption(QStringLiteral("Default"), 0xFF37352F), colorOption(QStringLiteral("Gray"), 0xFF787774),
            colorOption(QStringLiteral("Brown"), 0xFF9F6B53), colorOption(QStringLiteral("Orange"), 0xFFD9730D),
            colorOption(QStringLiteral("Yellow"), 0xFFDFAB01), colorOption(QStringLiteral("Green"), 0xFF4DAB63),
            colorOption(QStringLiteral("Blue"), 0xFF0B6E99), colorOption(QStringLiteral("Purple"), 0xFF6940A5),
            colorOption(QStringLiteral("Pink"), 0xFFAD1A72), colorOption(QStringLiteral("Red"), 0xFFE03E3E)};
}

QVariantList CanvasEditorController::handheldBackgroundColors()
{
    // Each background shows and applies its hue; "Default" has none and
    // does nothing.
    QVariantList options = handheldTextColors();
    // The entry keeps its place in the list but carries an empty value instead of a colour.
    options[0] = colorOption(QStringLiteral("Default"), 0);
    options[1] = colorOption(QStringLiteral("Gray"), 0xFF37352F);
    return options;
}

QVariantList CanvasEditorController::handheldBlockTypes()
{
    // The action is the number of a BlockTypeAction, which applyBlockAction checks and turns back
    // into the enum.
    const auto option = [](const QString &label, const QString &mark, int markSize, int action) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("mark"), mark},
                           {QStringLiteral("markSize"), markSize},
                           {QStringLiteral("action"), action}};
    };
    return {option(QStringLiteral("Text"), QString(), 0, int(BlockTypeAction::paragraph)),
            option(QStringLiteral("Heading 1"), QStringLiteral("H1"), 22, int(BlockTypeAction::heading1)),
            option(QStringLiteral("Heading 2"), QStringLiteral("H2"), 20, int(BlockTypeAction::heading2)),
            option(QStringLiteral("Heading 3"), QStringLiteral("H3"), 18, int(BlockTypeAction::heading3)),
            option(QStringLiteral("Heading 4"), QStringLiteral("H4"), 16, int(BlockTypeAction::heading4))};
}

void CanvasEditorController::switchFormat(const QString &key)
{
    if (!hasSelection())
        return;
    // If the format is on, it is switched off by passing an invalid QVariant, which takes the
    // attribute away instead of storing false.
    const bool on = !activeFormats().contains(key);
    formatSelection(*m_state, {{key, on ? QVariant(true) : QVariant()}});
}

void CanvasEditorController::applyBlockAction(int action)
{
    // The number comes from outside, so it is checked before the cast. code is the upper bound, so
    // a value placed after it in the enum would be refused.
    if (action < 0 || action > int(BlockTypeAction::code))
        return;
    canvas::applyBlockTypeAction(*m_state, BlockTypeAction(action));
}

void CanvasEditorController::restoreSelection()
{
    if (!m_lastSelection)
        return;
    const Document &document = m_state->document();
    // The saved selection holds paths, and edits since then may have removed the blocks they
    // named.
    if (!document.nodeAt(m_lastSelection->start.path) || !document.nodeAt(m_lastSelection->end.path))
        return;
    m_state->setSelection(*m_lastSelection);
    // Setting the selection changes the state; this also brings the caret back on screen.
    requestCaret();
}

void CanvasEditorController::colorSelection(bool background, const QString &color)
{
    // Works on the last real selection, as the current one may have been cleared while a colour
    // was being picked.
    if (!m_lastSelection || m_lastSelection->isCollapsed())
        return;
    const Document &document = m_state->document();
    if (!document.nodeAt(m_lastSelection->start.path) || !document.nodeAt(m_lastSelection->end.path))
        return;
    m_state->setSelection(*m_lastSelection);
    formatSelection(*m_state, {{background ? QStringLiteral("bg_color") : kFontColor, color}});
}

// Sets or, with no value, removes a marked range that is kept apart from the selection.
void CanvasEditorController::setMark(const std::optional<Selection> &selection)
{
    const Document &document = m_state->document();
    QList<quint64> ids;
    const auto collect = [&](const std::optional<Selection> &range) {
        if (!range || range->isCollapsed() || range->start.path.isEmpty())
            return;
        for (const Path &path : selectedTextBlocks(document, range->normalized())) {
            if (const Node *node = document.nodeAt(path); node && !ids.contains(node->id))
                ids << node->id;
        }
    };
    // Collected once for the old mark and once for the new, so blocks losing the mark are redrawn
    // along with those gaining it.
    collect(m_mark);
    m_mark = selection;
    collect(m_mark);
    if (!ids.isEmpty())
        Q_EMIT blocksChanged(ids);
}

// Gives the share of the mark that falls in one block, with the inner blocks covered from 0 to
// their length. No value means nothing is marked there.
std::optional<std::pair<qsizetype, qsizetype>> CanvasEditorController::markedPart(quint64 id) const
{
    if (!m_mark || m_mark->isCollapsed())
        return std::nullopt;
    const Document &document = m_state->document();
    const std::optional<Path> path = document.pathOf(id);
    if (!path)
        return std::nullopt;
    const Selection s = m_mark->normalized();
    if (!selectedTextBlocks(document, s).contains(*path))
        return std::nullopt;
    const Node *node = document.nodeAt(*path);
    const qsizetype from = *path == s.start.path ? s.start.offset : 0;
    const qsizetype to = *path == s.end.path ? s.end.offset : node->delta.length();
    // A mark that begins at the very end of a block, or ends at offset 0 of one, covers none of
    // its text.
    if (to <= from)
        return std::nullopt;
    return std::pair{from, to};
}

void CanvasEditorController::formatColor(const QString &key, const QVariant &value)
{
    if (!hasSelection() || (key != kFontColor && key != QLatin1String("bg_color")))
        return;
    const QString text = value.toString();
    // The "clear" swatch has an empty value, which becomes an invalid QVariant and removes the
    // colour.
    formatSelection(*m_state, {{key, text.isEmpty() ? QVariant() : QVariant(text)}});
}

QVariantList CanvasEditorController::swatches(const QString &key) const
{
    // What the selected text carries: every piece the attribute, and one
    // value for all of them.
    bool all = hasSelection();
    QString common;
    bool same = true;
    if (all) {
        const Document &document = m_state->document();
        const Selection s = m_state->selection().normalized();
        bool first = true;
        for (const Path &path : selectedTextBlocks(document, s)) {
            const Node *node = document.nodeAt(path);
            const qsizetype from = path == s.start.path ? s.start.offset : 0;
            const qsizetype to = path == s.end.path ? s.end.offset : node->delta.length();
            const Delta part = node->delta.slice(from, to);
            for (const TextRun &run : part.runs()) {
                // A piece without the attribute yields an empty string, which makes all false.
                const QString value = run.attributes.value(key).toString();
                all = all && !value.isEmpty();
                // Each value is compared with the one before it, and first skips the comparison
                // for the very first piece. Red, red, blue ends with same false.
                same = same && (first || value == common);
                common = value;
                first = false;
            }
        }
    }
    const bool background = key != kFontColor;
    QVariantList out;
    // "Clear" shows as selected when some piece has no colour, and also when nothing is selected.
    out.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("clear")},
                           {QStringLiteral("value"), QString()},
                           {QStringLiteral("clear"), true},
                           {QStringLiteral("colour"), QColor(Qt::transparent)},
                           {QStringLiteral("selected"), !all}});
    for (const Swatch &swatch : kPalette) {
        const QString value = QString::fromLatin1(background ? swatch.background : swatch.text);
        // Letter case is ignored because colours from the handheld lists are written with capital
        // hex digits, while the palette uses small ones.
        out.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(swatch.name)},
                               {QStringLiteral("value"), value},
                               {QStringLiteral("clear"), false},
                               {QStringLiteral("colour"), editorColour(value)},
                               {QStringLiteral("selected"), all && same && common.compare(value, Qt::CaseInsensitive) == 0}});
    }
    return out;
}

void CanvasEditorController::openLinkDialog()
{
    if (!hasSelection()) {
        Q_EMIT toast(QStringLiteral("Select text to add a link"), false);
        return;
    }
    // Kept because the editor's selection may change while the dialog is in use. Its presence also
    // marks the dialog as open.
    m_linkSelection = m_state->selection();
    m_linkUrl = existingLink(m_state->document(), *m_linkSelection);
    Q_EMIT linkDialogChanged();
}

void CanvasEditorController::applyLink(const QString &url)
{
    if (!m_linkSelection)
        return;
    // Copied first, because closing the dialog clears m_linkSelection.
    const Selection target = *m_linkSelection;
    closeLinkDialog();
    // The dialog is closed by now, so a refused address ends in a message and the text stays
    // unchanged.
    const std::optional<QString> safe = sanitizeUrl(url);
    if (!safe) {
        Q_EMIT toast(QStringLiteral("Invalid or unsafe URL"), false);
        return;
    }
    m_state->setSelection(target);
    // Stores the address as sanitizeUrl returned it, not as it was entered.
    formatSelection(*m_state, {{kHref, *safe}});
}

void CanvasEditorController::removeLink()
{
    if (!m_linkSelection)
        return;
    const Selection target = *m_linkSelection;
    closeLinkDialog();
    m_state->setSelection(target);
    // An invalid QVariant removes the attribute.
    formatSelection(*m_state, {{kHref, QVariant()}});
}

void CanvasEditorController::closeLinkDialog()
{
    if (!m_linkSelection)
        return;
    m_linkSelection.reset();
    m_linkUrl.clear();
    Q_EMIT linkDialogChanged();
}

// ---- slash menu ----

QList<CanvasEditorController::SlashItem> CanvasEditorController::slashMatches() const
{
    // The order is the menu's order, and the keys are the ones chooseSlashItem handles. Keywords
    // must be in lower case, since they are compared with a lowered query.
    static const QList<SlashItem> items = {
        {QStringLiteral("text"), QStringLiteral("Text"), QStringLiteral("assets/app/svg/editor_text_icon.svg"), {QStringLiteral("text"), QStringLiteral("paragraph")}},
        {QStringLiteral("h1"), QStringLiteral("Heading 1"), QStringLiteral("assets/app/svg/editor_heading1_icon.svg"), {QStringLiteral("heading 1"), QStringLiteral("h1")}},
        {QStringLiteral("h2"), QStringLiteral("Heading 2"), QStringLiteral("assets/app/svg/editor_heading2_icon.svg"), {QStringLiteral("heading 2"), QStringLiteral("h2")}},
        {QStringLiteral("h3"), QStringLiteral("Heading 3"), QStringLiteral("assets/app/svg/editor_heading3_icon.svg"), {QStringLiteral("heading 3"), QStringLiteral("h3")}},
        {QStringLiteral("bulleted"), QStringLiteral("Bulleted list"), QStringLiteral("assets/app/svg/editor_bulleted_icon.svg"), {QStringLiteral("bulleted list"), QStringLiteral("list"), QStringLiteral("unordered")}},
        {QStringLiteral("numbered"), QStringLiteral("Numbered list"), QStringLiteral("assets/app/svg/editor_numbered_icon.svg"), {QStringLiteral("numbered list"), QStringLiteral("list"), QStringLiteral("ordered")}},
        {QStringLiteral("todo"), QStringLiteral("Checkbox"), QStringLiteral("assets/app/svg/editor_checkbox_icon.svg"), {QStringLiteral("checkbox"), QStringLiteral("todo"), QStringLiteral("to-do")}},
        {QStringLiteral("quote"), QStringLiteral("Quote"), QStringLiteral("assets/app/svg/editor_quote_icon.svg"), {QStringLiteral("quote")}},
        {QStringLiteral("h4"), QStringLiteral("Heading 4"), QStringLiteral("assets/app/svg/editor_heading4_icon.svg"), {QStringLiteral("heading 4"), QStringLiteral("h4")}},
        {QStringLiteral("h5"), QStringLiteral("Heading 5"), QStringLiteral("assets/app/svg/editor_heading5_icon.svg"), {QStringLiteral("heading 5"), QStringLiteral("h5")}},
        {QStringLiteral("h6"), QStringLiteral("Heading 6"), QStringLiteral("assets/app/svg/editor_heading6_icon.svg"), {QStringLiteral("heading 6"), QStringLiteral("h6")}},
        {QStringLiteral("code"), QStringLiteral("Code"), QStringLiteral("assets/app/svg/editor_code_icon.svg"), {QStringLiteral("code"), QStringLiteral("code block")}},
        {QStringLiteral("table"), QStringLiteral("Table"), QStringLiteral("assets/app/svg/editor_table_icon.svg"), {QStringLiteral("table")}},
        {QStringLiteral("divider"), QStringLiteral("Divider"), QStringLiteral("assets/app/svg/editor_divider_icon.svg"), {QStringLiteral("divider"), QStringLiteral("line"), QStringLiteral("separator")}},
    };
    if (!m_slash)
        return {};
    const QString query = m_slash->query.toLower();
    QList<SlashItem> out;
    for (const SlashItem &i : items) {
        // A label matches anywhere, a keyword only from its beginning. "list" finds both kinds of
        // list, while "or" finds just the numbered list: "ordered" begins with it and "unordered"
        // does not.
        const bool match = query.isEmpty() || i.label.toLower().contains(query)
            || std::any_of(i.keywords.begin(), i.keywords.end(), [&](const QString &k) { return k.startsWith(query); });
        if (match)
            out.append(i);
    }
    return out;
}

QVariantList CanvasEditorController::slashItems() const
{
    QVariantList out;
    const QList<SlashItem> matches = slashMatches();
    for (qsizetype i = 0; i < matches.size(); ++i) {
        QVariantMap entry = item(matches[i].key, matches[i].label, matches[i].icon);
        // The index counts within the filtered list, the same numbering that slashKey and
        // chooseSlashItem use.
        entry.insert(QStringLiteral("highlighted"), m_slash && i == m_slash->highlighted);
        out.append(entry);
    }
    return out;
}

void CanvasEditorController::closeSlashMenu()
{
    if (!m_slash)
        return;
    m_slash.reset();
    Q_EMIT slashMenuChanged();
}

// Removes the typed command from the text, then converts the block or inserts a new one.
void CanvasEditorController::chooseSlashItem(int index)
{
    const QList<SlashItem> matches = slashMatches();
    // With the menu closed there are no matches, so any index is refused.
    if (!m_slash || index < 0 || index >= matches.size())
        return;
    // Copied because the menu is closed before the edits, which still need the block, offset and
    // query.
    const Slash slash = *m_slash;
    const QString key = matches[index].key;
    m_slash.reset();
    Q_EMIT slashMenuChanged();
    const std::optional<Path> path = m_state->document().pathOf(slash.blockId);
    if (!path)
        return;
    // The typed "/" and query go first.
    const qsizetype length = m_state->document().nodeAt(*path)->delta.length();
    // Covers "/" and the query: in "Hi /he" the offset is 3 and the query has 2 characters, so the
    // end is 3 + 1 + 2 = 6. It is held to the text's length in case the text has become shorter.
    const qsizetype end = std::min(length, slash.offset + 1 + slash.query.size());
    Transaction t;
    t.steps = {Step::replaceText(*path, slash.offset, end, {})};
    t.selectionAfter = Selection(Position{*path, slash.offset});
    if (!m_state->apply(t))
        return;
    // Looked at after the removal. A block that held nothing but the command is itself converted;
    // one with other text stays, and the new block is inserted. The path still fits because only
    // text was replaced.
    const bool empty = m_state->document().nodeAt(*path)->delta.isEmpty();
    auto blockOf = [&](const QString &type, std::optional<int> level) {
        if (empty) {
            convertBlocksTo(*m_state, type, level);
            requestCaret();
            return;
        }
        Node node(type);
        if (level)
            node.attributes.insert(QStringLiteral("level"), *level);
        if (type == block::todoList)
            node.attributes.insert(QStringLiteral("checked"), false);
        insertBlockAtCaret(*m_state, node);
    };
    // Keys of two characters starting with "h" are headings, and the digit is the level, so "h5"
    // gives 5. Code, table and divider have their own calls and do not depend on whether the block
    // is empty.
    if (key == QLatin1String("text"))
        blockOf(block::paragraph, std::nullopt);
    else if (key.size() == 2 && key.startsWith(u'h'))
        blockOf(block::heading, key.mid(1).toInt());
    else if (key == QLatin1String("bulleted"))
        blockOf(block::bulletedList, std::nullopt);
    else if (key == QLatin1String("numbered"))
        blockOf(block::numberedList, std::nullopt);
    else if (key == QLatin1String("todo"))
        blockOf(block::todoList, std::nullopt);
    else if (key == QLatin1String("quote"))
        blockOf(block::quote, std::nullopt);
    else if (key == QLatin1String("code"))
        insertCodeBlock(*m_state);
    else if (key == QLatin1String("table"))
        insertBlockAtCaret(*m_state, tableNode(2, 2));
    else if (key == QLatin1String("divider"))
        insertBlockAtCaret(*m_state, Node(block::divider));
}

// ---- blocks ----

void CanvasEditorController::toggleChecked(double blockId)
{
    // The id arrives as a double, the number type of QML, which holds whole numbers exactly up to
    // 2 to the power of 53.
    const std::optional<Path> path = m_state->document().pathOf(quint64(blockId));
    if (!path)
        return;
    // A missing attribute reads as false, so the first toggle ticks the box.
    const bool checked = m_state->document().nodeAt(*path)->attributes.value(QStringLiteral("checked")).toBool();
    Transaction t;
    t.steps = {Step::setAttributes(*path, {{QStringLiteral("checked"), !checked}})};
    m_state->apply(t);
}

void CanvasEditorController::openLink(const QString &href)
{
    // Strict mode rejects a malformed address instead of trying to repair it.
    const QUrl url(href, QUrl::StrictMode);
    if (!url.isValid() || !platform::UrlOpener::isAllowedExternalLink(url))
        return; // relative and "#" targets lead nowhere outside the canvas
    auto *container = core::Container::of(qmlEngine(this));
    auto *opener = container ? container->platform().find<platform::UrlOpener>() : nullptr;
    // Without a container or an opener the click has no effect.
    if (opener)
        opener->openExternalLink(url);
}

void CanvasEditorController::selectAll()
{
    const Document &document = m_state->document();
    const QList<Path> texts = document.textBlocks();
    if (texts.isEmpty())
        return;
    // Reaches from the start of the first text block to the end of the last, with the caret at the
    // end.
    m_state->setSelection(
        Selection(Position{texts.first(), 0}, Position{texts.last(), document.nodeAt(texts.last())->delta.length()}));
    requestCaret();
}

void CanvasEditorController::copy()
{
    const QString text = selectedText();
    // With nothing selected the clipboard keeps what it holds.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void CanvasEditorController::cut()
{
    // Checked before copying, so a refused cut does not touch the clipboard either.
    if (!hasSelection() || !m_editable)
        return;
    copy();
    deleteSelection(*m_state);
}

void CanvasEditorController::paste()
{
    // Asks for the clipboard's plain text; formatting it may carry is not used.
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        pasteText(*m_state, text);
}

void CanvasEditorController::clearSelection()
{
    // m_lastSelection keeps the previous range, so restoreSelection can still bring it back.
    m_state->setSelection(Selection());
}

// ---- host ----

QString CanvasEditorController::markdownContent() const
{
    // Writing reads its text back: the text is kept until the next change.
    if (!m_written)
        m_written = editorMarkdown(m_state->document());
    return *m_written;
}

QString CanvasEditorController::selectedText() const
{
    return canvas::selectedText(m_state->document(), m_state->selection());
}

// Finds the scene point just below the last selected line, at the left of the selected text there.
// The fallback is used when nothing is selected or the block holding the end is not on screen.
QPointF CanvasEditorController::refineAnchor(QPointF fallback) const
{
    // Normalized, so the end is the later one in the document even for a backward selection.
    const Selection s = m_state->selection().normalized();
    if (s.isCollapsed() || s.end.path.isEmpty())
        return fallback;
    const Node *node = m_state->document().nodeAt(s.end.path);
    if (!isText(node))
        return fallback;
    const auto it = m_editors.constFind(node->id);
    QQuickItem *editor = it == m_editors.constEnd() ? nullptr : it->data();
    if (!editor || !editor->isVisible() || !editor->window())
        return fallback;
    QRectF end;
    QMetaObject::invokeMethod(editor, "positionToRectangle", Q_RETURN_ARG(QRectF, end), Q_ARG(int, int(s.end.offset)));
    // The last line begins at its left edge, or where the selection begins
    // when it begins on that line.
    int lineStart = 0;
    // Asks which character lies at the left edge, at the mid-height of the end's line, which gives
    // the line's first character even when the text is wrapped.
    QMetaObject::invokeMethod(editor, "positionAt", Q_RETURN_ARG(int, lineStart), Q_ARG(qreal, 0),
                              Q_ARG(qreal, end.center().y()));
    qsizetype first = lineStart;
    // If the line begins at 40, a selection starting at 47 gives 47 and one starting at 12 gives
    // 40. With the start in another block the whole beginning of the line is selected, so the line
    // start holds.
    if (s.start.path == s.end.path)
        first = std::max(first, s.start.offset);
    QRectF start;
    QMetaObject::invokeMethod(editor, "positionToRectangle", Q_RETURN_ARG(QRectF, start), Q_ARG(int, int(first)));
    return editor->mapToScene(QPointF(start.x(), end.bottom()));
}

void CanvasEditorController::insertFromAIChat(const QString &text)
{
    const Selection s = m_state->selection();
    // The current selection comes first, then the last real one. If there has been neither, the
    // command is called without a target.
    std::optional<Selection> target = m_lastSelection;
    if (!s.start.path.isEmpty())
        target = s;
    insertFromChat(*m_state, text, target);
}

void CanvasEditorController::replaceSelectedText(const QString &text, const Selection &selection)
{
    // The range is the caller's, not the state's current selection, and success is announced only
    // when the command reports it.
    if (canvas::replaceSelectedText(*m_state, text, selection))
        Q_EMIT toast(QStringLiteral("Text replaced successfully"), true);
}

void CanvasEditorController::insertBelowSelection(const QString &text, const Selection &selection)
{
    if (canvas::insertBelowSelection(*m_state, text, selection))
        Q_EMIT toast(QStringLiteral("Text inserted below"), true);
}

} // namespace kestrum::desktop
