#pragma once

#include <QQmlProperty>
#include <QQuickItem>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base of Clickable: a focus scope that tells a screen reader its name
// and description. Both are written to its Accessible attached object from
// here rather than through script bindings: a list row hands its clickable
// parts a new text on every reuse while the list scrolls, and each script
// step made a new script string of that text, which set the script
// engine's collector off every few frames.
class ClickableItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // What the item says; the screen reader's name unless `accessibleName` is set.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName WRITE setAccessibleName NOTIFY accessibleNameChanged)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription WRITE setAccessibleDescription NOTIFY
                   accessibleDescriptionChanged)
public:
    explicit ClickableItem(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString accessibleName() const { return m_nameSet ? m_accessibleName : m_text; }
    void setAccessibleName(const QString &name);
    QString accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleDescription(const QString &description);

Q_SIGNALS:
    void textChanged();
    void accessibleNameChanged();
    void accessibleDescriptionChanged();

protected:
    void componentComplete() override;

private:
    void tellName();
    void tellDescription();

    QString m_text;
    QString m_accessibleName;
    QString m_accessibleDescription;
    bool m_nameSet = false; // once set, the name no longer follows the text
    // Accessible.name and Accessible.description, found once complete.
    QQmlProperty m_name;
    QQmlProperty m_description;
};

} // namespace kestrum
