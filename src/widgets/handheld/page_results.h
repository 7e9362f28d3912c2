#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <qqmlintegration.h>

Q_MOC_INCLUDE("widgets/handheld/pending_result.h")

namespace kestrum {

class PendingResult;

// The results owed by the pages of a handheld page stack, one per pushed
// page, each given once: the page's value when it finishes (the stack then
// pops it and whatever lies above it), or null when it leaves the stack
// any other way (back, a pop from elsewhere, the stack going away).
// `depth` follows the stack's; the stack pops when `popRequested` says.
class PageResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
public:
    using QObject::QObject;

    int depth() const { return m_depth; }
    void setDepth(int depth);

    // The result of the page about to be pushed to `pageDepth` (the stack's
    // depth with it); `callback`, when a function, hears the value once.
    Q_INVOKABLE kestrum::PendingResult *open(int pageDepth, const QJSValue &callback);
    // The page's properties with its result added (`pageResult`).
    Q_INVOKABLE static QVariantMap pageProperties(const QVariantMap &properties, kestrum::PendingResult *result);
    // Goes back one page (its result null); false on the first page, which
    // stays.
    Q_INVOKABLE bool back();
    // A key press: goes back when it is a back key (Escape, the system back
    // key, Alt+Left); whether it did.
    Q_INVOKABLE bool backKey(int key, int modifiers);

Q_SIGNALS:
    void depthChanged();
    // Pop pages until `depth` remain.
    void popRequested(int depth);

private:
    struct Owed {
        int pageDepth;
        QPointer<PendingResult> result;
    };
    void onCompleted(PendingResult *result);

    int m_depth = 0;
    QList<Owed> m_owed;
};

} // namespace kestrum
