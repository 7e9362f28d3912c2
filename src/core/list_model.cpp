#include "core/list_model.h"

namespace kestrum::core {

ListModelBase::ListModelBase(Scope scope, QObject *parent)
    : QAbstractListModel(parent)
    , ScopedState(this, scope)
{
}

} // namespace kestrum::core
