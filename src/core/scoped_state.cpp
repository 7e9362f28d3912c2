/*
 * Keeps late answers out of state that has been reset, destroyed or overtaken by a newer request.
 * A ticket taken when a request starts records the generation and lane number, stillWanted
 * compares them when the answer arrives, and fail turns a failure into a message.
 */
#include "core/scoped_state.h"

#include "core/coro.h"
#include "core/logging.h"
#include "core/shown_failure.h"

namespace kestrum::core {

ScopedState::ScopedState(QObject *self, Scope scope)
    : m_self(self)
    , m_scope(scope)
{
}

ScopedState::~ScopedState() = default;

bool ScopedState::resetReaches(Scope scope, Scope own)
{
    switch (scope) {
    case Scope::Workspace:
        return own == Scope::Workspace;
    case Scope::User:
        return own == Scope::Workspace || own == Scope::User;
    case Scope::App:
        // An App reset leaves the switch and reaches state of every scope.
        break;
    }
    return true;
}

void ScopedState::reset()
{
    // Grows first, so a request started from resetState or onReset carries the new generation and
    // is not dropped by this reset.
    ++m_generation;
    resetState();
    onReset();
}

ScopedState::Ticket ScopedState::ticket(Lane *lane, bool acrossResets)
{
    return Ticket{this, QPointer<QObject>(m_self), m_generation, lane, lane ? lane->take() : 0, acrossResets};
}

bool ScopedState::stillWanted(const Ticket &ticket)
{
    if (!ticket.owner)
        return false; // the lane and the state went with it
    return (ticket.acrossResets || ticket.state->isCurrent(ticket.generation))
        && (!ticket.lane || ticket.lane->isLatest(ticket.laneTicket));
}

void ScopedState::fail(const std::exception_ptr &error, const FailureHandler &onFailure)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled &) {
        return;
    } catch (const std::exception &failure) {
        message = QString::fromUtf8(failure.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // Logged before the shown text can replace the message, so the log keeps the wording of
    // what().
    qCWarning(lcState).noquote() << m_self->metaObject()->className() << "- a request failed:" << message;
    // What the person reads: the failure's own words where it has them.
    try {
        // Thrown a second time to single out ShownFailure; any other error, or an empty shown
        // text, keeps the message from above.
        std::rethrow_exception(error);
    } catch (const ShownFailure &shown) {
        if (const QString text = shown.shownText(); !text.isEmpty())
            message = text;
    } catch (...) {
    }
    if (onFailure)
        onFailure(message);
    else
        reportFailure(message);
}

void ScopedState::detach(QCoro::Task<void> task)
{
    spawn(std::move(task), "state action");
}

} // namespace kestrum::core
