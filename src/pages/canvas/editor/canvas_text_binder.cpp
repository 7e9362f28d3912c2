/*
 * Keeps one text editor item and one block of the controller's document in step, in both
 * directions. Typing is reduced to a single replaced range and handed to the controller; changes
 * made elsewhere come back by signal, and only the differing text is written into the editor
 * before its look is laid on again. Caret, selection, keys and drags take the same two-way path.
 * The flags for applying, selecting and being inside a change tell which side is acting, so that
 * an echo is not reported back. Nothing is bound until controller, editor and a non-zero block id
 * are all set.
 */
#include "pages/canvas/editor/canvas_text_binder.h"

#include "pages/canvas/editor/canvas_editor_controller.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace kestrum::desktop {

using namespace kestrum::canvas;

namespace {

// The refine's mark: 0x0066FF at an opacity of 0x33.
constexpr QRgb kMarkColor = 0x330066FF;

// Turns "0xAARRGGBB" into Qt's "#AARRGGBB": "0x330066FF" becomes "#330066FF", blue with alpha
// 0x33. An empty or unreadable value gives an invalid colour, which formatOf takes as no colour
// set.
QColor editorColour(const QVariant &value)
{
    QString text = value.toString().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = u'#' + text.mid(2);
    return QColor::fromString(text);
}

// Builds the look from an empty format, so whatever an attribute does not ask for is absent. The
// order decides conflicts, as later settings replace earlier ones: a link inside code is blue on
// the code background, and an explicit font_color beats both.
QTextCharFormat formatOf(const QVariantMap &attributes)
{
    QTextCharFormat f;
    if (attributes.value(QStringLiteral("bold")).toBool())
        f.setFontWeight(QFont::Bold);
    if (attributes.value(QStringLiteral("italic")).toBool())
        f.setFontItalic(true);
    if (attributes.value(QStringLiteral("underline")).toBool())
        f.setFontUnderline(true);
    if (attributes.value(QStringLiteral("strikethrough")).toBool())
        f.setFontStrikeOut(true);
    if (attributes.value(QStringLiteral("code")).toBool()) {
        f.setFontFamilies({QStringLiteral("monospace")});
        f.setForeground(QColor(0xE5, 0x39, 0x35));
        f.setBackground(QColor(0x00, 0xC3, 0xFF, 97));
    }
    const QString href = attributes.value(QStringLiteral("href")).toString();
    if (!href.isEmpty()) {
        f.setForeground(QColor(0x21, 0x96, 0xF3));
        f.setFontUnderline(true);
    }
    const QColor font = editorColour(attributes.value(QStringLiteral("font_color")));
    if (font.isValid())
        f.setForeground(font);
    const QColor background = editorColour(attributes.value(QStringLiteral("bg_color")));
    if (background.isValid())
        f.setBackground(background);
    return f;
}

} // namespace

CanvasTextBinder::CanvasTextBinder(QObject *parent) : QObject(parent) {}

CanvasTextBinder::~CanvasTextBinder()
{
    detach();
}

// Works on m_filtered, the item the filter was really installed on, and must run before
// m_controller, m_id or m_editor changes: hideEditor has to reach the old controller with the old
// id. The signal connections stay until attach drops them.
void CanvasTextBinder::detach()
{
    if (m_filtered) {
        m_filtered->removeEventFilter(this);
        if (m_controller)
            m_controller->hideEditor(m_id, m_filtered);
    }
    m_filtered = nullptr;
    m_dragAnchor.reset();
    m_dragLeft = false;
}

void CanvasTextBinder::setController(CanvasEditorController *controller)
{
    if (m_controller == controller)
        return;
    detach();
    m_controller = controller;
    attach();
    Q_EMIT boundChanged();
}

void CanvasTextBinder::setBlockId(double id)
{
    if (m_id == quint64(id))
        return;
    detach();
    m_id = quint64(id);
    attach();
    Q_EMIT boundChanged();
}

void CanvasTextBinder::setEditor(QQuickItem *editor)
{
    if (m_editor == editor)
        return;
    detach();
    m_editor = editor;
    attach();
    Q_EMIT boundChanged();
}

void CanvasTextBinder::attach()
{
    // The setters have already detached, which makes this a repeat without effect: m_filtered is
    // null by then.
    detach();
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_document = nullptr;
    if (!m_controller || !m_editor || m_id == 0)
        return;
    auto *quickDocument = m_editor->property("textDocument").value<QQuickTextDocument *>();
    if (!quickDocument || !quickDocument->textDocument())
        return;
    m_document = quickDocument->textDocument();
    // One history: the editor's.
    m_document->setUndoRedoEnabled(false);
    // The baseline for the first comparison in onContentsChange, taken before that signal is
    // connected.
    m_text = m_document->toRawText();
    // The editor is known only as a QQuickItem, which does not declare the text signals, so those
    // are connected by name at run time.
    m_connections
        << connect(m_document, &QTextDocument::contentsChange, this, &CanvasTextBinder::onContentsChange)
        << connect(m_editor, SIGNAL(cursorPositionChanged()), this, SLOT(onCursorMoved()))
        << connect(m_editor, SIGNAL(selectedTextChanged()), this, SLOT(onCursorMoved()))
        << connect(m_editor, SIGNAL(inputMethodComposingChanged()), this, SLOT(onComposingChanged()))
        << connect(m_controller, &CanvasEditorController::blocksChanged, this, &CanvasTextBinder::onBlocksChanged)
        << connect(m_controller, &CanvasEditorController::caretRequested, this, &CanvasTextBinder::onCaretRequested)
        << connect(m_controller, &CanvasEditorController::shownPartsChanged, this,
                   &CanvasTextBinder::onShownPartsChanged);
    m_filtered = m_editor;
    m_editor->installEventFilter(this);
    m_controller->showEditor(m_id, m_editor);
    // The text goes in first, because the selections that follow are clamped to its length. The
    // pending caret comes last and so wins over the shown part.
    sync();
    showPart();
    if (const auto caret = m_controller->takePendingCaret(m_id))
        onCaretRequested(m_id, caret->first, caret->second);
}

// Updates only the binder's copy of the text, not the document.
void CanvasTextBinder::setText(const QString &text)
{
    const bool wasEmpty = m_text.isEmpty();
    m_text = text;
    if (wasEmpty != m_text.isEmpty())
        Q_EMIT emptyChanged();
}

// Finds what was typed by comparing the document with m_text. Going from "abc" to "abXc" at
// position 2 gives prefix 2, suffix 1 and inserted "X", sent as the empty range [2, 2) replaced by
// "X".
void CanvasTextBinder::onContentsChange(int position, int, int)
{
    if (m_applying || !m_controller)
        return;
    const QString now = m_document->toRawText();
    if (now == m_text)
        return; // formatting only
    const QString before = m_text;
    // The changed range: common ends, the start no later than where the
    // document says the change began.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), now.size());
    // The cap at `position` settles repeated letters. With "a" typed at the start of "aa", the
    // common beginning alone would put the change at 2; the cap keeps it at 0.
    while (prefix < shorter && prefix < position && before[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The limit keeps the two ends from overlapping: deleting the middle of "aaa" gives prefix 1
    // and suffix 1, hence the range [1, 2) replaced by nothing.
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const QString inserted = now.mid(prefix, now.size() - suffix - prefix);
    // The copy is brought up to date before the controller hears of the edit, so anything it
    // triggers compares against the new text. While m_inChange is set, sync queues itself instead
    // of writing into a document that is still reporting its change.
    setText(now);
    m_inChange = true;
    m_controller->editText(m_id, prefix, before.size() - suffix, inserted);
    m_inChange = false;
    // Typed text takes its neighbour's look (a link grows as one types after
    // it): the block's own formatting goes back over the typed range.
    if (!inserted.isEmpty()) {
        const qsizetype from = prefix;
        const qsizetype to = prefix + inserted.size();
        // Queued because the document is still in its change notification. By the time it runs the
        // text may have moved on, so the block is looked up afresh and must match m_text before
        // offsets are used.
        QMetaObject::invokeMethod(
            this,
            [this, from, to] {
                if (!m_controller || !m_document)
                    return;
                if (const Node *node = m_controller->block(m_id); node && node->delta.plainText() == m_text)
                    format(node->delta, from, to);
            },
            Qt::QueuedConnection);
    }
}

// Lays the block's look over [from, to); the document must already hold the delta's plain text,
// since offsets are counted along its runs. With runs of 6 and 5 characters and the range [4, 8),
// the first run formats [4, 6) and the second [6, 8).
void CanvasTextBinder::format(const Delta &delta, qsizetype from, qsizetype to)
{
    if (m_editor && m_editor->property("inputMethodComposing").toBool())
        return;
    m_applying = true;
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    qsizetype at = 0;
    for (const TextRun &run : delta.runs()) {
        const qsizetype end = at + run.text.size();
        if (end > from && at < to) {
            cursor.setPosition(int(std::max(at, from)));
            cursor.setPosition(int(std::min(end, to)), QTextCursor::KeepAnchor);
            // Replaces the whole format rather than merging, which also clears a look or mark left
            // from before.
            cursor.setCharFormat(formatOf(run.attributes));
        }
        at = end;
    }
    // The refine's mark lies over the text's own look, in the view only.
    if (const auto marked = m_controller ? m_controller->markedPart(m_id) : std::nullopt) {
        const qsizetype markFrom = std::max(marked->first, from);
        const qsizetype markTo = std::min(marked->second, to);
        if (markTo > markFrom) {
            QTextCharFormat look;
            look.setBackground(QColor::fromRgba(kMarkColor));
            cursor.setPosition(int(markFrom));
            cursor.setPosition(int(markTo), QTextCursor::KeepAnchor);
            // Merging changes the background alone, so bold, links and text colour show through
            // the mark.
            cursor.mergeCharFormat(look);
        }
    }
    // The grouped change is reported when the edit block ends, so m_applying must stay set until
    // after this.
    cursor.endEditBlock();
    m_applying = false;
}

// Several requests before the event loop runs collapse into one sync. The flag is cleared before
// sync is called, so that sync can queue another.
void CanvasTextBinder::queueSync()
{
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_syncQueued = false;
            sync();
        },
        Qt::QueuedConnection);
}

// Brings the editor to the block's current text and look. It puts itself off during a change of
// the document or an input method's composition, where rewriting the text would disturb what is
// being entered.
void CanvasTextBinder::sync()
{
    if (!m_controller || !m_document)
        return;
    if (m_inChange) {
        queueSync();
        return;
    }
    if (m_editor && m_editor->property("inputMethodComposing").toBool()) {
        m_syncWhenComposed = true;
        return;
    }
    const Node *node = m_controller->block(m_id);
    if (!node)
        return;
    const QString target = node->delta.plainText();
    const QString current = m_document->toRawText();
    m_applying = true;
    if (target != current) {
        // Only the changed range is replaced.
        qsizetype prefix = 0;
        // From "cart" to "cat" the prefix is 2 and the suffix 1, so only [2, 3) is removed; text
        // around it, and a caret there, stays put.
        const qsizetype shorter = std::min(target.size(), current.size());
        while (prefix < shorter && target[prefix] == current[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && target[target.size() - 1 - suffix] == current[current.size() - 1 - suffix])
            ++suffix;
        QTextCursor cursor(m_document);
        cursor.setPosition(int(prefix));
        cursor.setPosition(int(current.size() - suffix), QTextCursor::KeepAnchor);
        cursor.insertText(target.mid(prefix, target.size() - suffix - prefix));
    }
    m_applying = false;
    // onContentsChange ignored the replacement because of m_applying, so the copy is updated here.
    // Formatting follows even when the text was equal, as the change may have been one of look
    // alone.
    setText(target);
    format(node->delta, 0, target.size());
}

void CanvasTextBinder::onComposingChanged()
{
    if (m_syncWhenComposed && m_editor && !m_editor->property("inputMethodComposing").toBool()) {
        m_syncWhenComposed = false;
        queueSync();
    }
}

void CanvasTextBinder::onBlocksChanged(const QList<quint64> &ids)
{
    // An empty list stands for all blocks.
    if (ids.isEmpty() || ids.contains(m_id))
        sync();
}

// Reports the caret only from the focused editor, so clearing a selection elsewhere does not move
// the document's caret.
void CanvasTextBinder::onCursorMoved()
{
    if (m_selecting || m_applying || m_inChange || !m_editor || !m_controller || !m_editor->hasActiveFocus())
        return;
    const qsizetype start = m_editor->property("selectionStart").toInt();
    const qsizetype end = m_editor->property("selectionEnd").toInt();
    const qsizetype cursor = m_editor->property("cursorPosition").toInt();
    // The anchor is the end the cursor is not on: a selection 3 to 8 with the cursor at 3 was
    // dragged backwards and has anchor 8. Without a selection all three are equal.
    const qsizetype anchor = cursor == start ? end : start;
    m_controller->caretMoved(m_id, anchor, cursor);
}

// Offsets are clamped to the current text, so a request made for a longer text lands at its end.
// m_selecting keeps the resulting cursor signals from going back to the controller.
void CanvasTextBinder::select(qsizetype anchor, qsizetype position)
{
    if (!m_editor || !m_document)
        return;
    const qsizetype length = m_text.size();
    anchor = std::clamp<qsizetype>(anchor, 0, length);
    position = std::clamp<qsizetype>(position, 0, length);
    m_selecting = true;
    if (anchor == position)
        m_editor->setProperty("cursorPosition", int(position));
    else
        QMetaObject::invokeMethod(m_editor, "select", Q_ARG(int, int(anchor)), Q_ARG(int, int(position)));
    m_selecting = false;
}

void CanvasTextBinder::onCaretRequested(quint64 id, qsizetype anchor, qsizetype position)
{
    if (id != m_id || !m_editor)
        return;
    // The result is dropped on purpose: this request is being met now and must not be applied
    // again at a later attach.
    m_controller->takePendingCaret(m_id);
    m_selecting = true;
    m_editor->forceActiveFocus();
    m_selecting = false;
    select(anchor, position);
}

void CanvasTextBinder::onShownPartsChanged(const QList<quint64> &ids)
{
    if (ids.contains(m_id))
        showPart();
}

// Shows this block's share of a selection across blocks. The persistent selection keeps it drawn
// while another editor has the focus; without a share, a focused editor keeps its own selection.
void CanvasTextBinder::showPart()
{
    if (!m_editor || !m_controller)
        return;
    const auto part = m_controller->shownPart(m_id);
    m_editor->setProperty("persistentSelection", part.has_value());
    if (part) {
        select(part->first, part->second);
    } else if (!m_editor->hasActiveFocus()) {
        m_selecting = true;
        QMetaObject::invokeMethod(m_editor, "deselect");
        m_selecting = false;
    }
}

bool CanvasTextBinder::keyPressed(int key, int modifiers, const QString &text)
{
    if (!m_controller || !m_document || !m_editor)
        return false;
    // Whether the caret is on the first or the last line of the block.
    const int cursor = m_editor->property("cursorPosition").toInt();
    // Both stay true when there is no layout to ask. Lines are those on screen: in a paragraph
    // wrapped to three lines, a caret on the middle one gives false for both.
    bool firstLine = true;
    bool lastLine = true;
    const QTextBlock block = m_document->findBlock(cursor);
    if (QTextLayout *layout = block.isValid() ? block.layout() : nullptr; layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(cursor - block.position());
        if (line.isValid()) {
            firstLine = block == m_document->firstBlock() && line.lineNumber() == 0;
            lastLine = block == m_document->lastBlock() && line.lineNumber() == layout->lineCount() - 1;
        }
    }
    return m_controller->handleKey(m_id, key, modifiers, text, firstLine, lastLine);
}

// Watches the mouse to take over a drag once it leaves the editor vertically. Presses and releases
// pass through, so the editor's own handling goes on.
bool CanvasTextBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || !m_controller || !m_editor)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A press of a finger reaches the editor as Qt Quick's own single
        // point event of the mouse's type, which is no QMouseEvent: it is
        // read as the base both share.
        const auto *mouse = static_cast<QSinglePointEvent *>(event);
        m_dragLeft = false;
        m_dragAnchor.reset();
        if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            int position = 0;
            QMetaObject::invokeMethod(m_editor, "positionAt", Q_RETURN_ARG(int, position),
                                      Q_ARG(qreal, mouse->position().x()), Q_ARG(qreal, mouse->position().y()));
            m_dragAnchor = position;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QSinglePointEvent *>(event);
        if (!m_dragAnchor || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const qreal y = mouse->position().y();
        // Inside its own block the TextEdit selects as it always does.
        if (!m_dragLeft && y >= 0 && y < m_editor->height())
            return false;
        m_dragLeft = true;
        const auto reached = m_controller->dragSelection(m_id, *m_dragAnchor, m_editor->mapToScene(mouse->position()));
        // Back in its own block: this editor shows the selection itself.
        if (reached && reached->first == m_id)
            select(*m_dragAnchor, reached->second);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragAnchor.reset();
        m_dragLeft = false;
        return false;
    default:
        return false;
    }
}

void CanvasTextBinder::openLinkAt(qreal x, qreal y)
{
    if (!m_controller || !m_editor)
        return;
    int position = 0;
    QMetaObject::invokeMethod(m_editor, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, x), Q_ARG(qreal, y));
    const Node *node = m_controller->block(m_id);
    // A point past the text gives a position equal to the length, where there is no character to
    // read a link from.
    if (!node || position >= node->delta.length())
        return;
    const QString href = node->delta.attributesAt(position).value(QStringLiteral("href")).toString();
    if (!href.isEmpty())
        m_controller->openLink(href);
}

} // namespace kestrum::desktop
