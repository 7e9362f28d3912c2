#include "widgets/commons/accessible_enabled_state.h"

#include "services/rendering/selection_text.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace kestrum {

namespace {

// Qt Quick's node of an item, told the item's enabled state. The node it
// wraps stays Qt Quick's (made by its own factory and kept in the
// accessibility cache under an id of its own); this one takes the item's
// place in the cache, so that every query of the item, its parent's list of
// children and the events it sends all find this one. A disabled item
// offers a screen reader no action either, and a press it still asks for
// does nothing.
//
// Over rich text with citation badges (each an inline picture, one U+FFFC
// in the document) it reads a badge as "[N]", as the node's name and a copy
// do; positions are mapped between the two texts, so the cursor, the
// selection and the places of characters stay right.
class EnabledAwareNode : public QAccessibleInterface,
                         public QAccessibleActionInterface,
                         public QAccessibleTextInterface {
public:
    EnabledAwareNode(QQuickItem *item, QAccessibleInterface *inner)
        : m_item(item)
        , m_inner(inner)
        , m_innerId(QAccessible::uniqueId(inner))
    {
    }
    ~EnabledAwareNode() override
    {
        // The wrapped node goes with this one (the cache no longer knows
        // the item by it).
        QAccessible::deleteAccessibleInterface(m_innerId);
    }

    bool isValid() const override { return m_item && m_inner->isValid(); }
    QObject *object() const override { return m_item; }
    QWindow *window() const override { return m_inner->window(); }
    QAccessibleInterface *focusChild() const override { return m_inner->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_inner->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_inner->parent(); }
    QAccessibleInterface *child(int index) const override { return m_inner->child(index); }
    int childCount() const override { return m_inner->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_inner->indexOfChild(child); }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_inner->relations(match);
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = m_inner->text(t);
        if (t == QAccessible::Name && own.isEmpty() && m_item && m_item->inherits("QQuickPopupItem"))
            return popupName();
        return own;
    }
    void setText(QAccessible::Text t, const QString &text) override { m_inner->setText(t, text); }
    QRect rect() const override { return m_inner->rect(); }
    QAccessible::Role role() const override { return m_inner->role(); }
    QAccessible::State state() const override
    {
        QAccessible::State state = m_inner->state();
        if (!usable()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return actions() ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
        if (type == QAccessible::TextInterface && texts() && citedDocument())
            return static_cast<QAccessibleTextInterface *>(this);
        return m_inner->interface_cast(type);
    }

    QStringList actionNames() const override { return usable() ? actions()->actionNames() : QStringList(); }
    QString localizedActionName(const QString &name) const override { return actions()->localizedActionName(name); }
    QString localizedActionDescription(const QString &name) const override
    {
        return actions()->localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        if (usable())
            actions()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override { return actions()->keyBindingsForAction(name); }

    void selection(int index, int *start, int *end) const override
    {
        texts()->selection(index, start, end);
        const Reading reading = read();
        *start = reading.out(*start);
        *end = reading.out(*end);
    }
    int selectionCount() const override { return texts()->selectionCount(); }
    void addSelection(int start, int end) override
    {
        const Reading reading = read();
        texts()->addSelection(reading.in(start), reading.in(end));
    }
    void removeSelection(int index) override { texts()->removeSelection(index); }
    void setSelection(int index, int start, int end) override
    {
        const Reading reading = read();
        texts()->setSelection(index, reading.in(start), reading.in(end));
    }
    int cursorPosition() const override { return read().out(texts()->cursorPosition()); }
    void setCursorPosition(int position) override { texts()->setCursorPosition(read().in(position)); }
    QString text(int start, int end) const override
    {
        const QString text = read().text;
        start = qBound(0, start, int(text.size()));
        end = qBound(start, end, int(text.size()));
        return text.mid(start, end - start);
    }
    int characterCount() const override { return int(read().text.size()); }
    QRect characterRect(int offset) const override { return texts()->characterRect(read().in(offset)); }
    int offsetAtPoint(const QPoint &point) const override
    {
        const int offset = texts()->offsetAtPoint(point);
        return offset < 0 ? offset : read().out(offset);
    }
    void scrollToSubstring(int start, int end) override
    {
        const Reading reading = read();
        texts()->scrollToSubstring(reading.in(start), reading.in(end));
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        const Reading reading = read();
        const QString attributes = texts()->attributes(reading.in(offset), start, end);
        *start = reading.out(*start);
        *end = reading.out(*end);
        return attributes;
    }

private:
    // The text as read, and where each position of the document falls in
    // it (one more than the document's characters: the end).
    struct Reading {
        QString text;
        QList<int> starts;
        int out(int position) const { return position < 0 ? position : starts.value(position, int(text.size())); }
        int in(int offset) const
        {
            if (offset < 0)
                return offset;
            const auto after = std::upper_bound(starts.cbegin(), starts.cend(), offset);
            return int(std::max(after - starts.cbegin() - 1, qsizetype(0)));
        }
    };

    QAccessibleTextInterface *texts() const { return m_inner->textInterface(); }

    // The document of a text item that holds a citation badge.
    const QTextDocument *citedDocument() const
    {
        const auto *quick = m_item ? m_item->property("textDocument").value<QQuickTextDocument *>() : nullptr;
        const QTextDocument *document = quick ? quick->textDocument() : nullptr;
        if (!document)
            return nullptr;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat() && format.anchorHref().startsWith(u"citation:"))
                    return document;
            }
        }
        return nullptr;
    }

    // What Qt Quick reads (the document's characters, one for one), each
    // badge's U+FFFC made "[N]".
    Reading read() const
    {
        QHash<int, QString> badges;
        if (const QTextDocument *document = citedDocument()) {
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    const QTextCharFormat format = fragment.charFormat();
                    if (!format.isImageFormat() || !format.anchorHref().startsWith(u"citation:"))
                        continue;
                    const QString badge = u'[' + rendering::citationNumberOfKey(format.anchorHref().mid(9)) + u']';
                    for (int i = 0; i < fragment.length(); ++i)
                        badges.insert(fragment.position() + i, badge);
                }
            }
        }
        Reading reading;
        const QString plain = texts()->text(0, texts()->characterCount());
        reading.starts.reserve(plain.size() + 1);
        for (int i = 0; i < plain.size(); ++i) {
            reading.starts.append(int(reading.text.size()));
            const auto badge = badges.constFind(i);
            if (plain.at(i) == QChar::ObjectReplacementCharacter && badge != badges.cend())
                reading.text += *badge;
            else
                reading.text += plain.at(i);
        }
        reading.starts.append(int(reading.text.size()));
        return reading;
    }

    QAccessibleActionInterface *actions() const { return m_inner->actionInterface(); }
    // A popup's own node (the one that holds the keyboard while it is
    // open) is named by what the dialog names itself: its views name the
    // panel they draw (the popup's background or a frame inside its
    // content), a node without children of its own.
    QString popupName() const
    {
        // The name a popup gives itself (its `accessibleName`), else the
        // name of the panel it shows (a part read as a dialog).
        if (const QObject *popup = m_item->parent()) {
            const QString own = popup->property("accessibleName").toString();
            if (!own.trimmed().isEmpty())
                return own;
        }
        QList<QQuickItem *> parts = m_item->childItems();
        for (int depth = 0; depth < 2 && !parts.isEmpty(); ++depth) {
            QList<QQuickItem *> below;
            for (QQuickItem *part : parts) {
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(part);
                if (node && node->role() == QAccessible::Dialog && !node->text(QAccessible::Name).isEmpty())
                    return node->text(QAccessible::Name);
                below += part->childItems();
            }
            parts = below;
        }
        return QString();
    }

    // An item that stays enabled to keep its tooltip or its place in a
    // menu's keyboard walk, while what it offers cannot be done, says so by
    // `readsDisabled`.
    bool usable() const { return m_item && m_item->isEnabled() && !m_item->property("readsDisabled").toBool(); }

    QPointer<QQuickItem> m_item;
    QAccessibleInterface *m_inner;
    QAccessible::Id m_innerId;
};

// The item whose own node is being made by Qt Quick's factory right now,
// for which this factory stands aside.
QObject *makingInner = nullptr;

QAccessibleInterface *enabledAwareFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || object == makingInner)
        return nullptr;
    // Factories installed later are asked first, so Qt Quick's, asked
    // next, makes the item's own node (none where the item has none).
    makingInner = object;
    QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(object);
    makingInner = nullptr;
    if (!inner)
        return nullptr;
    return new EnabledAwareNode(item, inner);
}

} // namespace

void installAccessibleEnabledState()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(enabledAwareFactory);
}

} // namespace kestrum
