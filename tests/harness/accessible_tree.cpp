#include "harness/accessible_tree.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <cmath>

namespace kestrum::testing {

namespace {

// Controls a person operates as a whole: what lies inside them (a combo
// box's indicator, a field's own pointer handling) is theirs.
constexpr const char *kControls[] = {"QQuickAbstractButton", "QQuickComboBox", "QQuickSlider",  "QQuickRangeSlider",
                                     "QQuickSpinBox",        "QQuickDial",     "QQuickTextField", "QQuickTextArea"};
// Parts of a control that a screen reader reads through the control itself.
constexpr const char *kLeftOut[] = {"QQuickScrollBar", "QQuickScrollIndicator"};

bool inheritsAny(const QObject *object, const auto &names)
{
    for (const char *name : names) {
        if (object->inherits(name))
            return true;
    }
    return false;
}

bool interactiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::ColumnHeader:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    // A list, tree, table, document or pager Tab stops at as one, which the arrows walk.
    case QAccessible::List:
    case QAccessible::PageTabList:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Document:
        return true;
    default:
        return false;
    }
}

// The type as its QML file names it ("Clickable", "MouseArea").
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    // "Clickable_QMLTYPE_12", "MouseArea_QML_93": the number changes from run to run.
    const qsizetype qmlType = name.indexOf(QStringLiteral("_QML"));
    if (qmlType >= 0)
        name.truncate(qmlType);
    if (name.startsWith(QStringLiteral("QQuick")))
        name.remove(0, 6);
    return name;
}

QString fileOf(const QObject *object)
{
    const QQmlContext *context = qmlContext(object);
    return context ? context->baseUrl().fileName() : QStringLiteral("(made in C++)");
}

// "<file>: <type> "<objectName>"" or "... in "<nearest named item>"".
QString placeOf(const QObject *object, QQuickItem *holder)
{
    QString where = fileOf(object) + QStringLiteral(": ") + typeName(object);
    if (!object->objectName().isEmpty())
        return where + QStringLiteral(" \"") + object->objectName() + QLatin1Char('"');
    for (QQuickItem *up = holder; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return where + QStringLiteral(" in \"") + up->objectName() + QLatin1Char('"');
    }
    return where;
}

// A pointer area marked `Accessible.ignored` (a tap handler: declaring
// `ignoredByReader: true`) is no control: a backdrop that closes a popup,
// takes the focus off a field or clears a selection, a layer that only keeps
// presses from what lies under it.
bool ignoredByReader(const QObject *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("ignored").toBool();
    }
    return false;
}

// A clickable beside a pointer area of its own, over the same place (a row
// that is dragged keeps its pointer area; the clickable names it and takes
// the keyboard).
QQuickItem *keyboardTwin(QQuickItem *area)
{
    QQuickItem *parent = area->parentItem();
    if (!parent)
        return nullptr;
    const QRectF place = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    for (QQuickItem *sibling : parent->childItems()) {
        if (sibling != area && sibling->property("handlesPointer").isValid()
            && !sibling->property("handlesPointer").toBool()
            && sibling->mapRectToScene(QRectF(0, 0, sibling->width(), sibling->height())) == place)
            return sibling;
    }
    return nullptr;
}

// The same for a pointer handler of `holder` itself: a clickable inside it
// that fills it.
QQuickItem *keyboardTwinInside(QQuickItem *holder)
{
    const QRectF place = holder->mapRectToScene(QRectF(0, 0, holder->width(), holder->height()));
    for (QQuickItem *child : holder->childItems()) {
        if (child->property("handlesPointer").isValid() && !child->property("handlesPointer").toBool()
            && child->mapRectToScene(QRectF(0, 0, child->width(), child->height())) == place)
            return child;
    }
    return nullptr;
}

// What a person can reach now: the topmost modal popup's item while one is
// open (the screen under it takes neither the pointer nor the keyboard), or
// the popup that holds the keyboard, else the whole window.
QQuickItem *topModalPopup(QQuickWindow &window)
{
    QQuickItem *top = window.contentItem();
    QQuickItem *overlay = nullptr;
    for (QQuickItem *child : window.contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            overlay = child;
    }
    if (!overlay)
        return top;
    // A popup that holds the keyboard (a menu) is where the person is too.
    QQuickItem *focused = window.activeFocusItem();
    qreal z = -1e9;
    for (QQuickItem *item : overlay->childItems()) {
        QObject *popup = item->parent();
        const bool holdsKeys = focused && (focused == item || item->isAncestorOf(focused));
        if (item->inherits("QQuickPopupItem") && item->isVisible() && popup
            && (popup->property("modal").toBool() || holdsKeys) && item->z() >= z) {
            z = item->z();
            top = item;
        }
    }
    return top;
}

class Walk {
public:
    explicit Walk(QQuickWindow &window)
        : m_window(window)
    {
        const QList<QQuickItem *> chain = tabChain(window);
        m_tabbed = QSet<QQuickItem *>(chain.begin(), chain.end());
        // A list that keeps one of its rows on Tab: the arrows go from it
        // to the others.
        for (QQuickItem *stop : chain) {
            QQuickItem *content = stop->parentItem();
            QQuickItem *view = content ? content->parentItem() : nullptr;
            if (view && view->inherits("QQuickItemView") && view->property("contentItem").value<QQuickItem *>() == content)
                m_rowOnTab.insert(view);
        }
        if (QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window))
            collectExposed(top, 0);
    }

    AccessibleTreeReport run()
    {
        visit(topModalPopup(m_window), false, false);
        // What Tab stops at is something a person works (a box of its own
        // making, a list that the arrows walk), even where no pointer area
        // of it was seen.
        for (QQuickItem *stop : std::as_const(m_tabStops)) {
            if (!m_owners.contains(stop))
                check(stop, stop, stop);
        }
        // A menu's entries take the keyboard, not the menu around them.
        if (QQuickItem *focused = m_window.activeFocusItem()) {
            QAccessibleInterface *node = nodeOf(focused);
            if (node && node->role() == QAccessible::PopupMenu)
                m_report.faults << placeOf(focused, focused) + QStringLiteral(": the menu holds the keyboard, not an entry");
        }
        for (QQuickItem *text : std::as_const(m_unread)) {
            if (toldNearby(text))
                continue;
            ++m_report.unreadTexts;
            if (qEnvironmentVariableIsSet("KESTRUM_LIST_UNREAD"))
                qInfo().noquote() << "unread text:" << fileOf(text) << text->property("text").toString().left(40);
        }
        return m_report;
    }

private:
    void collectExposed(QAccessibleInterface *node, int depth)
    {
        if (depth > 200)
            return;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            if (QObject *object = child->object())
                m_exposed.insert(object);
            collectExposed(child, depth + 1);
        }
    }

    // The accessible node of `item` when the reader sees one.
    QAccessibleInterface *nodeOf(QQuickItem *item) const
    {
        return item && m_exposed.contains(item) ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    // A text that a control beside it tells in its name or description (the
    // label of a row whose clickable lies over it): the reader reads it there.
    bool toldNearby(QQuickItem *text) const
    {
        const QString shown = text->property("text").toString().trimmed();
        QQuickItem *scope = text->parentItem();
        for (int level = 0; scope && level < 3; ++level, scope = scope->parentItem()) {
            if (tells(scope, shown, 0))
                return true;
        }
        return false;
    }
    bool tells(QQuickItem *item, const QString &shown, int depth) const
    {
        if (depth > 6 || !item->isVisible())
            return false;
        if (m_exposed.contains(item)) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
            if (node && interactiveRole(node->role())
                && (node->text(QAccessible::Name).contains(shown) || node->text(QAccessible::Description).contains(shown)))
                return true;
        }
        for (QQuickItem *child : item->childItems()) {
            if (tells(child, shown, depth + 1))
                return true;
        }
        return false;
    }

    bool reachable(QQuickItem *item, QQuickItem *owner) const
    {
        if (m_tabbed.contains(item) || (owner && m_tabbed.contains(owner)))
            return true;
        // A row of a list or a tab of a bar: Tab reaches the list, the
        // arrows its rows; so too the entries of a menu that has the keyboard.
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if ((up->inherits("QQuickItemView") || up->inherits("QQuickContainer")) && m_tabbed.contains(up))
                return true;
            if (m_rowOnTab.contains(up))
                return true;
            if (up == m_window.activeFocusItem() && !up->inherits("QQuickPopupItem"))
                return true;
            // An entry of a menu whose other entry holds the keyboard: the arrows reach it.
            if (QAccessibleInterface *node = nodeOf(up); node && node->role() == QAccessible::PopupMenu
                && up->isAncestorOf(m_window.activeFocusItem()))
                return true;
        }
        return false;
    }

    // What a reader finds of the control `owner` stands for, on its own
    // node: a role a person acts on, a name of its own (a field's
    // placeholder is no name: the reader tells it as a description) and,
    // for what turns on and off, its checked state.
    void check(QObject *what, QQuickItem *item, QQuickItem *owner)
    {
        ++m_report.interactive;
        m_owners.insert(owner);
        const QString place = placeOf(what, item);
        QAccessibleInterface *node = nodeOf(owner);
        if (!node || !interactiveRole(node->role())) {
            m_report.faults << place + QStringLiteral(": no accessible node of its own");
        } else {
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                m_report.faults << place + QStringLiteral(": no accessible name of its own");
            // A check box, a radio button or a switch, or an item that says
            // it turns on and off: the reader hears whether it is on.
            const bool toggles = node->role() == QAccessible::CheckBox || node->role() == QAccessible::RadioButton
                || owner->property("checkable").toBool();
            const QVariant checked = owner->property("checked");
            if (toggles
                && (!node->state().checkable || (checked.isValid() && checked.toBool() != bool(node->state().checked))))
                m_report.faults << place + QStringLiteral(": no checked state");
        }
        if (!reachable(item, owner))
            m_report.unreachable << place + QStringLiteral(": Tab does not reach it");
    }

    // The control a pointer area of `holder` is part of: `holder` itself
    // when the reader sees it, else the item it fills or widens (a Clickable
    // around its pointer area, or a small one with a wider tap area), else a
    // clickable over the same place (`twin`); an ancestor the area only lies
    // inside names something else.
    QQuickItem *pointerOwner(QQuickItem *holder, QQuickItem *twin) const
    {
        if (nodeOf(holder))
            return holder;
        if (QQuickItem *parent = holder->parentItem(); parent && nodeOf(parent) && covers(holder, parent))
            return parent;
        return twin ? twin : holder;
    }

    static bool covers(QQuickItem *inner, QQuickItem *outer)
    {
        const QRectF a = inner->mapRectToScene(QRectF(0, 0, inner->width(), inner->height()));
        const QRectF b = outer->mapRectToScene(QRectF(0, 0, outer->width(), outer->height()));
        return fills(inner, outer)
            || (a.left() <= b.left() + 1 && a.top() <= b.top() + 1 && a.right() >= b.right() - 1
                && a.bottom() >= b.bottom() - 1 && std::abs(a.center().x() - b.center().x()) < 1
                && std::abs(a.center().y() - b.center().y()) < 1);
    }

    static bool fills(QQuickItem *inner, QQuickItem *outer)
    {
        const QRectF a = inner->mapRectToScene(QRectF(0, 0, inner->width(), inner->height()));
        const QRectF b = outer->mapRectToScene(QRectF(0, 0, outer->width(), outer->height()));
        return std::abs(a.left() - b.left()) < 1 && std::abs(a.top() - b.top()) < 1
            && std::abs(a.right() - b.right()) < 1 && std::abs(a.bottom() - b.bottom()) < 1;
    }

    // An editable text's field: itself, or the field around it that the
    // reader sees as one (its role says it takes text).
    QQuickItem *fieldOwner(QQuickItem *input) const
    {
        if (nodeOf(input))
            return input;
        QQuickItem *parent = input->parentItem();
        if (QAccessibleInterface *node = nodeOf(parent);
            node && (node->role() == QAccessible::EditableText || node->role() == QAccessible::ComboBox
                     || node->role() == QAccessible::SpinBox))
            return parent;
        return input;
    }

    void visit(QQuickItem *item, bool inControl, bool inNamed)
    {
        if (!item->isVisible() || item->opacity() <= 0.0 || inheritsAny(item, kLeftOut))
            return;
        const bool sized = item->width() > 0 && item->height() > 0;
        const bool usable = item->isEnabled() && sized;
        bool control = false;
        // A document Tab stops at as one (a PDF's pages): what it does with
        // the pointer inside (selecting, scrolling) is the document's own.
        if (usable && !inControl && item->activeFocusOnTab() && m_tabbed.contains(item)) {
            if (QAccessibleInterface *node = nodeOf(item); node && node->role() == QAccessible::Document) {
                control = true;
                check(item, item, item);
            }
        }
        if (control) {
        } else if (usable && !inControl && inheritsAny(item, kControls)) {
            control = true;
            const bool field = item->inherits("QQuickTextField") || item->inherits("QQuickTextArea");
            if (!(field && item->property("readOnly").toBool()))
                check(item, item, item);
        } else if (usable && !inControl && item->inherits("QQuickMouseArea")) {
            if (item->property("acceptedButtons").toInt() != Qt::NoButton && !ignoredByReader(item))
                check(item, item, pointerOwner(item, keyboardTwin(item)));
        } else if (usable && !inControl
                   && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                   && !item->property("readOnly").toBool()) {
            check(item, item, fieldOwner(item));
        } else if (usable && !inControl && item->activeFocusOnTab() && m_tabbed.contains(item)) {
            m_tabStops.append(item);
        }
        if (usable && !inControl) {
            for (QObject *child : item->children()) {
                if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool() && !ignoredByReader(item)
                    && !child->property("ignoredByReader").toBool())
                    check(child, item, pointerOwner(item, keyboardTwinInside(item)));
            }
        }
        bool named = inNamed;
        if (m_exposed.contains(item)) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
            if (node && interactiveRole(node->role()) && !node->text(QAccessible::Name).isEmpty())
                named = true;
        }
        if (!named && item->inherits("QQuickText") && !m_exposed.contains(item)
            && !item->property("text").toString().trimmed().isEmpty() && !ignoredByReader(item))
            m_unread.append(item);
        for (QQuickItem *child : item->childItems())
            visit(child, inControl || control, named);
    }

    QQuickWindow &m_window;
    QSet<QQuickItem *> m_tabbed;
    QSet<QQuickItem *> m_rowOnTab;
    QSet<QObject *> m_exposed;
    QList<QQuickItem *> m_unread;
    QList<QQuickItem *> m_tabStops;
    QSet<QQuickItem *> m_owners;
    AccessibleTreeReport m_report;
};

} // namespace

void activateScreenReader()
{
    QAccessible::setActive(true);
}

QList<QQuickItem *> tabChain(QQuickWindow &window)
{
    QList<QQuickItem *> chain;
    QQuickItem *start = window.activeFocusItem() ? window.activeFocusItem() : window.contentItem();
    QSet<QQuickItem *> seen{start};
    for (QQuickItem *next = start->nextItemInFocusChain(true); next && !seen.contains(next);
         next = next->nextItemInFocusChain(true)) {
        seen.insert(next);
        chain << next;
    }
    if (start != window.contentItem())
        chain << start;
    return chain;
}

bool tabTo(QQuickWindow &window, QQuickItem *target, int maxPresses, bool backwards)
{
    if (!target)
        return false;
    const auto there = [&] {
        QQuickItem *focused = window.activeFocusItem();
        return focused && (focused == target || target->isAncestorOf(focused));
    };
    for (int press = 0; press < maxPresses && !there(); ++press)
        QTest::keyClick(&window, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return there();
}

QString accessibleNameOf(QQuickItem *item)
{
    QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return node ? node->text(QAccessible::Name) : QString();
}

AccessibleTreeReport checkAccessibleTree(QQuickWindow &window)
{
    return Walk(window).run();
}

} // namespace kestrum::testing
