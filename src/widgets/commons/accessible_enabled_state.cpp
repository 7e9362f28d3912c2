#include "widgets/commons/accessible_enabled_state.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrum {

namespace {

// Qt Quick's node of an item, told the item's enabled state. The node it
// wraps stays Qt Quick's (made by its own factory and kept in the
// accessibility cache under an id of its own); this one takes the item's
// place in the cache, so that every query of the item, its parent's list of
// children and the events it sends all find this one. A disabled item
// offers a screen reader no action either, and a press it still asks for
// does nothing.
class EnabledAwareNode : public QAccessibleInterface, public QAccessibleActionInterface {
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
    QString text(QAccessible::Text t) const override { return m_inner->text(t); }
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

private:
    QAccessibleActionInterface *actions() const { return m_inner->actionInterface(); }
    bool usable() const { return m_item && m_item->isEnabled(); }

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
