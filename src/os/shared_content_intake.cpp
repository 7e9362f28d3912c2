/*
 * Queues deliveries until takePending() is first called, then passes each later one straight on as
 * itemsShared, without storing it.
 */
#include "os/shared_content_intake.h"

#include <utility>

namespace kestrum::platform {

QList<QList<SharedItem>> SharedContentIntake::takePending()
{
    m_holding = false;
    return std::exchange(m_pending, {});
}

void SharedContentIntake::deliver(const QList<SharedItem> &items)
{
    if (m_holding)
        m_pending.append(items);
    else
        Q_EMIT itemsShared(items);
}

} // namespace kestrum::platform
