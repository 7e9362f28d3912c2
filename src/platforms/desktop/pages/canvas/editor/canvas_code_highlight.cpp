/*
 * Puts code into a QML text editor's document and colours it by token kind, and copies the same
 * code to the clipboard. A new editor or new code each leads to render(), which replaces the whole
 * document, so the two may be set in either order. The copied flag goes up on copy() and is
 * lowered by a timer.
 */
#include "platforms/desktop/pages/canvas/editor/canvas_code_highlight.h"

#include "services/canvas_doc/code_tokens.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace kestrum::desktop {

using namespace kestrum::canvas;

namespace {

QTextCharFormat formatOf(CodeTokenKind kind)
{
    QTextCharFormat f;
    switch (kind) {
    case CodeTokenKind::comment:
        f.setForeground(QColor(0xFF9CA3AF));
        f.setFontItalic(true);
        break;
    case CodeTokenKind::keyword:
        f.setForeground(QColor(0xFF7C3AED));
        break;
    case CodeTokenKind::string:
        f.setForeground(QColor(0xFF059669));
        break;
    case CodeTokenKind::number:
        f.setForeground(QColor(0xFFD97706));
        break;
    case CodeTokenKind::funcOrObj:
        f.setForeground(QColor(0xFF2563EB));
        break;
    case CodeTokenKind::plain:
        f.setForeground(QColor(0xFF374151));
        break;
    }
    return f;
}

} // namespace

CanvasCodeHighlight::CanvasCodeHighlight(QObject *parent) : QObject(parent) {}

void CanvasCodeHighlight::setEditor(QQuickItem *editor)
{
    if (m_editor == editor)
        return;
    m_editor = editor;
    render();
    Q_EMIT changed();
}

void CanvasCodeHighlight::setCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    render();
    Q_EMIT changed();
}

void CanvasCodeHighlight::render()
{
    if (!m_editor)
        return;
    // The item is reached through its textDocument property; an item without one gives null here,
    // and nothing is rendered.
    auto *quick = m_editor->property("textDocument").value<QQuickTextDocument *>();
    QTextDocument *document = quick ? quick->textDocument() : nullptr;
    if (!document)
        return;
    // With undo off, replacing the text and colouring it leave no steps a user could undo.
    document->setUndoRedoEnabled(false);
    document->setPlainText(m_code);
    QTextCursor cursor(document);
    // The edit block joins the many format changes into one, so the document is not laid out again
    // for every token.
    cursor.beginEditBlock();
    for (const CodeToken &token : tokenizeCode(m_code)) {
        if (token.kind == CodeTokenKind::plain)
            continue;
        // The first call sets the anchor and the second stretches the selection: from 4 with
        // length 3 selects positions 4 up to 7.
        cursor.setPosition(int(token.from));
        cursor.setPosition(int(token.from + token.length), QTextCursor::KeepAnchor);
        cursor.setCharFormat(formatOf(token.kind));
    }
    cursor.endEditBlock();
}

void CanvasCodeHighlight::copy()
{
    QGuiApplication::clipboard()->setText(m_code);
    m_copied = true;
    Q_EMIT copiedChanged();
    // Every tap plans its own reset; the first one due clears the flag.
    QTimer::singleShot(2000, this, [this] {
        if (!m_copied)
            return;
        m_copied = false;
        Q_EMIT copiedChanged();
    });
}

} // namespace kestrum::desktop
