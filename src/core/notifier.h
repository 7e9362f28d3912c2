#pragma once

#include "core/scoped_state.h"

#include <QObject>
#include <QQmlParserStatus>

#include <utility>

namespace kestrum::core {

class Container;

// The non-template half of every notifier: the change signal QML binds to,
// the failure signal a view shows, and the scope and guarded awaiting of
// ScopedState. A change of the interface language reaches every notifier
// (`languageChanged`).
//
// A notifier is held either by the container (state that outlives a
// screen: `container.get<T>()`, a QML singleton) or by the screen that
// creates it in QML (state that lives and dies with the screen). Created in
// QML, it finds the container of its engine when the component is complete,
// registers there so that resets reach it, and then `started()` runs.
class NotifierBase : public QObject, public ScopedState, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit NotifierBase(Scope scope = Scope::Workspace, QObject *parent = nullptr);
    // State made outside QML for a given container (tests, C++ owners);
    // registered there so that resets reach it.
    NotifierBase(Container &container, Scope scope, QObject *parent = nullptr);

    // The container this state is registered with: given at construction or
    // found by a QML-made state; none for one the container holds itself.
    Container *container() const { return m_container; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void stateChanged();
    // A failed action whose request passed no failure handler: the text for
    // the view to show.
    void failed(const QString &message);

protected:
    // A QML-made state knows its container: start work here.
    virtual void started() {}
    // The interface language changed: texts built from now on are in the
    // new one. The watchers read the state again, so texts its readers
    // build follow, and so does whatever is built from its state (rows a
    // screen makes of a provider's list). A state that keeps texts it built
    // from nothing it watches builds them again here.
    virtual void languageChanged() { Q_EMIT stateChanged(); }
    // A layout's state over a shared one keeps its own view record (panel
    // open, row hovered) beside the shared record: `change` edits a copy,
    // which replaces `view` and tells the watchers when it differs.
    template <class View, class Change>
    void changeView(View &view, Change &&change)
    {
        View next = view;
        std::forward<Change>(change)(next);
        if (next == view)
            return;
        view = std::move(next);
        Q_EMIT stateChanged();
    }
    void reportFailure(const QString &message) override { Q_EMIT failed(message); }

private:
    Container *m_container = nullptr;
};

// A notifier holds one immutable UI-model record. Subclasses add
//   Q_PROPERTY(Model state READ state NOTIFY stateChanged)
// and Q_INVOKABLE actions that replace the record through setState().
template <class Model>
class Notifier : public NotifierBase {
public:
    using State = Model;

    explicit Notifier(Scope scope = Scope::Workspace, Model initial = Model::getDefault(), QObject *parent = nullptr)
        : NotifierBase(scope, parent)
        , m_state(std::move(initial))
    {
    }
    Notifier(Container &container, Scope scope, Model initial = Model::getDefault(), QObject *parent = nullptr)
        : NotifierBase(container, scope, parent)
        , m_state(std::move(initial))
    {
    }

    const Model &state() const { return m_state; }

    void setState(Model next)
    {
        if constexpr (std::equality_comparable<Model>) {
            if (next == m_state)
                return;
        }
        m_state = std::move(next);
        Q_EMIT stateChanged();
    }

    // Copies the record, lets `change` edit the copy, and installs it.
    template <class Change>
    void update(Change &&change)
    {
        Model next = m_state;
        std::forward<Change>(change)(next);
        setState(std::move(next));
    }

    // Lets `change` edit the record where it is and tells the watchers. For
    // records holding long lists that grow page by page: a copy would copy
    // every item at every page.
    template <class Change>
    void edit(Change &&change)
    {
        std::forward<Change>(change)(m_state);
        Q_EMIT stateChanged();
    }

protected:
    void resetState() override { setState(Model::getDefault()); }

private:
    Model m_state;
};

} // namespace kestrum::core
