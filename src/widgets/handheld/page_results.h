#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <qqmlintegration.h>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("widgets/handheld/pending_result.h")

namespace kestrum {

class PendingResult;

// The results owed by the pages of a handheld page stack, one per pushed
// page, each given once: the page's value when it finishes (the stack then
// pops it and whatever lies above it), or null when it leaves the stack
// any other way (back, a pop from elsewhere, the stack going away).
// `depth` follows the stack's; the stack pushes and pops when
// `pushRequested` and `popRequested` say.
//
// A caller that hears its page's result may push its next page at once (the
// drive's analysis report leads on to the duplicate review): a push asked
// while a result is being given waits until the pages leaving the stack
// have left, then lands where they were.
class PageResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
public:
    using QObject::QObject;

    int depth() const { return m_depth; }
    void setDepth(int depth);

    // Pushes `page` (a component or its address) with `properties` and the
    // page's result added (`pageResult`), and returns that result;
    // `callback`, when a function, hears the value once.
    Q_INVOKABLE kestrum::PendingResult *push(const QVariant &page, const QVariantMap &properties,
                                             const QJSValue &callback);
    // Goes back one page (its result null); false on the first page, which
    // stays.
    Q_INVOKABLE bool back();

Q_SIGNALS:
    void depthChanged();
    // Push `page` with `properties`.
    void pushRequested(const QVariant &page, const QVariantMap &properties);
    // Pop pages until `depth` remain.
    void popRequested(int depth);

private:
    struct Owed {
        int pageDepth;
        QPointer<PendingResult> result;
        QJSValue callback;
    };
    struct Waiting {
        QVariant page;
        QVariantMap properties;
        QPointer<PendingResult> result;
        QJSValue callback;
    };
    void onCompleted(PendingResult *result, const QJSValue &value);
    void pop(int depth);
    void tell(QJSValue callback, const QJSValue &value);
    void land(Waiting waiting);
    void landWaiting();

    int m_depth = 0;
    QList<Owed> m_owed;
    // Pushes asked while results were being given, in order.
    QList<Waiting> m_waiting;
    int m_telling = 0;
    bool m_popping = false;
};

} // namespace kestrum
