#pragma once

#include "core/completion.h"

#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// A result owed once: by a pushed page (its value, or null when it is
// popped or dismissed) or a popover (the chosen value, or null). The first
// `complete` counts; later ones change nothing. QML hears it through
// `completed` (and the callback given with it, called once); C++ awaits
// `completion()`.
class PendingResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool done READ isDone NOTIFY completed)
public:
    explicit PendingResult(QObject *parent = nullptr);
    // `callback` (a JavaScript function, or anything else for none) is
    // called with the value in `engine`.
    PendingResult(QJSEngine *engine, QJSValue callback, QObject *parent);
    // An unfinished result is dismissed (null) for a C++ waiter; the QML
    // callback is not called any more.
    ~PendingResult() override;

    bool isDone() const { return m_completion.isCompleted(); }
    // Completes with `value` the first time (JavaScript's null and
    // undefined become an invalid QVariant); returns whether it did.
    Q_INVOKABLE bool complete(const QVariant &value);
    // Completes with null.
    Q_INVOKABLE bool dismiss() { return complete(QVariant()); }

    core::Completion<QVariant> completion() const { return m_completion; }

Q_SIGNALS:
    // The value as JavaScript reads it: null for none.
    void completed(const QJSValue &value);

private:
    QJSValue scriptValue(const QVariant &value) const;

    core::Completion<QVariant> m_completion;
    QJSEngine *m_engine = nullptr;
    QJSValue m_callback;
};

} // namespace kestrum
