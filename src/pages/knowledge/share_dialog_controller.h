#pragma once

#include "core/container.h"
#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum {

struct ShareDialogRequest {
    bool isOpen = false;
    QStringList knowledgeIds; // the items shared: a document or a folder id
    QString title; // the item's displayed name
    int serial = 0; // grows with every opening

    static ShareDialogRequest getDefault() { return {}; }
    bool operator==(const ShareDialogRequest &) const = default;
};

// The one way into the desktop share dialog: whoever shows an item (a row's
// menu, the shared-with-me screen) asks `show` with the item's id and name,
// and listens to `shared` and `permissionRemoved` for the items it lists.
// The drive destination draws the dialog while a request is open. A
// workspace switch or a sign-out closes it.
#ifdef Q_MOC_RUN
class ShareDialogController : public kestrum::core::NotifierBase {
#else
class ShareDialogController : public core::Notifier<ShareDialogRequest> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(ShareDialogController)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(QStringList knowledgeIds READ knowledgeIds NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(int serial READ serial NOTIFY stateChanged)
public:
    explicit ShareDialogController(core::Container &container);

    bool isOpen() const { return state().isOpen; }
    QStringList knowledgeIds() const { return state().knowledgeIds; }
    QString title() const { return state().title; }
    int serial() const { return state().serial; }

    // Opens the dialog for one item; nothing for an empty id.
    Q_INVOKABLE void show(const QString &knowledgeId, const QString &title);
    Q_INVOKABLE void close();

Q_SIGNALS:
    // Access to the items changed (shared, general access, a role).
    void shared(const QStringList &knowledgeIds);
    void permissionRemoved(const QStringList &knowledgeIds);
};

} // namespace kestrum
