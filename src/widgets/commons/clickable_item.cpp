/*
 * Passes an item's text, name and description on to its Accessible attached object. The setters
 * store a value, emit its change signal and write it through a QQmlProperty. Those properties are
 * looked up in componentComplete, so values set earlier are written by its two tell calls.
 */
#include "widgets/commons/clickable_item.h"

#include "widgets/commons/accessible_enabled_state.h"
#include "widgets/commons/input_modality.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace kestrum {

ClickableItem::ClickableItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    // The ring waits for the keyboard: its watch runs from the first item on.
    InputModality::instance();
    // A screen reader hears that the item is disabled while it is.
    installAccessibleEnabledState();
}

void ClickableItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    if (!m_nameSet) {
        emit accessibleNameChanged();
        tellName();
    }
}

void ClickableItem::setAccessibleName(const QString &name)
{
    const QString before = accessibleName();
    // Set ahead of the early return: giving "Save" to an item whose text is "Save" emits nothing,
    // yet the name stops following the text from then on, as it does for an empty name.
    m_nameSet = true;
    m_accessibleName = name;
    if (name == before)
        return;
    emit accessibleNameChanged();
    tellName();
}

void ClickableItem::setAccessibleDescription(const QString &description)
{
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    emit accessibleDescriptionChanged();
    tellDescription();
}

void ClickableItem::componentComplete()
{
    QQuickItem::componentComplete();
    QQmlContext *context = qmlContext(this);
    m_name = QQmlProperty(this, QStringLiteral("Accessible.name"), context);
    m_description = QQmlProperty(this, QStringLiteral("Accessible.description"), context);
    tellName();
    tellDescription();
}

void ClickableItem::tellName()
{
    // Invalid until componentComplete has run, so earlier calls write nothing.
    if (m_name.isValid())
        m_name.write(accessibleName());
}

void ClickableItem::tellDescription()
{
    if (m_description.isValid())
        m_description.write(m_accessibleDescription);
}

} // namespace kestrum
