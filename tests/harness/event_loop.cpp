#include "harness/event_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace kestrum::testing {

namespace {
// Counts what the application delivers.
class DeliveryCounter : public QObject {
public:
    int delivered = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++delivered;
        return false;
    }
};
} // namespace

void drainEvents()
{
    DeliveryCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int round = 0; round < 100; ++round) {
        counter.delivered = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (counter.delivered == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

} // namespace kestrum::testing
