#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

namespace kestrum {

// QML's `Tr`: places arguments into a catalogue text in one pass. QML's own
// chained .arg() searches each inserted value again for placeholders, so a
// value holding "%2" would be replaced too. Use it as
//   text: Tr.format(qsTrId("label_slide_pagination"), [root.page, root.count])
// so that the binding still follows a language switch.
class TextFormatter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Each argument is shown by its text form (an integer in plain digits).
    Q_INVOKABLE QString format(const QString &text, const QVariantList &arguments) const;
};

} // namespace kestrum
