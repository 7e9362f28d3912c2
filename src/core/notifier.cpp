#include "core/notifier.h"

namespace kestrum::core {

NotifierBase::NotifierBase(Scope scope, QObject *parent)
    : QObject(parent)
    , m_scope(scope)
{
}

void NotifierBase::reset()
{
    ++m_generation;
    resetState();
    onReset();
}

} // namespace kestrum::core
