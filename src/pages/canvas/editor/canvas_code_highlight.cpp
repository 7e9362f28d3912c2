/*
 * Colours a code block inside a TextEdit's own document and runs the copy button's feedback.
 * Setting the editor or the code renders anew from the plain text, and either may be set first.
 * Copying raises a flag that a single timer, driven by a queue of due times, lowers again.
 */
#include "pages/canvas/editor/canvas_code_highlight.h"

#include "core/clock.h"
#include "core/container.h"
#include "services/canvas_doc/code_tokens.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace kestrum::desktop {

using namespace kestrum::canvas;

namespace {

constexpr int kCopiedMs = 2000;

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

// Defined here because the header only declares ClockTimer, and the unique_ptr needs the full type
// to delete it.
CanvasCodeHighlight::~CanvasCodeHighlight() = default;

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
    // Until an editor is set, or after it is destroyed and the QPointer has become null, there is
    // nothing to colour.
    if (!m_editor)
        return;
    auto *quick = m_editor->property("textDocument").value<QQuickTextDocument *>();
    QTextDocument *document = quick ? quick->textDocument() : nullptr;
    if (!document)
        return;
    document->setUndoRedoEnabled(false);
    // Replacing the whole text first matters: token positions count from the start of m_code.
    document->setPlainText(m_code);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const CodeToken &token : tokenizeCode(m_code)) {
        // Plain tokens keep the colour the TextEdit itself sets.
        if (token.kind == CodeTokenKind::plain)
            continue;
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
    core::Clock &time = clock();
    // Each tap adds the same delay to a monotonic time, so appending keeps the queue sorted.
    m_resetsDue.append(time.monotonicMs() + kCopiedMs);
    if (!m_reset) {
        m_reset = time.createTimer();
        m_reset->setSingleShot(true);
        connect(m_reset.get(), &core::ClockTimer::timeout, this, &CanvasCodeHighlight::resetDue);
    }
    // A running timer already waits for the earliest entry. Taps at 0 and 1500 ms queue 2000 and
    // 3500; the flag falls at 2000 and the timer then runs 1500 ms more.
    if (!m_reset->isActive())
        m_reset->start(kCopiedMs);
}

// Looked up on first use, because QML ties an object to its engine only after the constructor.
// Without a container the system clock serves.
core::Clock &CanvasCodeHighlight::clock()
{
    if (!m_clock) {
        core::Container *container = core::Container::of(qmlEngine(this));
        m_clock = container ? &container->clock() : &core::Clock::system();
    }
    return *m_clock;
}

void CanvasCodeHighlight::resetDue()
{
    const qint64 now = clock().monotonicMs();
    bool due = false;
    // Takes all entries that are due at once, so several of them give one signal. If the timer
    // fires early none is taken, and it is started again below for the time left.
    while (!m_resetsDue.isEmpty() && m_resetsDue.first() <= now) {
        m_resetsDue.removeFirst();
        due = true;
    }
    if (due && m_copied) {
        m_copied = false;
        Q_EMIT copiedChanged();
    }
    if (!m_resetsDue.isEmpty())
        m_reset->start(int(m_resetsDue.first() - now));
}

} // namespace kestrum::desktop
