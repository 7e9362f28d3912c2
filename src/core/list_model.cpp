/*
 * Makes views read a list model's rows and properties again when the interface language changes.
 */
#include "core/list_model.h"

#include "core/language.h"

namespace kestrum::core {

ListModelBase::ListModelBase(Scope scope, QObject *parent)
    : QAbstractListModel(parent)
    , ScopedState(this, scope)
{
    followLanguage(this, [this] { languageChanged(); });
}

void ListModelBase::languageChanged()
{
    // With no rows, index(0) would be invalid, so dataChanged is skipped.
    if (const int rows = rowCount(); rows > 0)
        Q_EMIT dataChanged(index(0), index(rows - 1));
    Q_EMIT stateChanged();
}

} // namespace kestrum::core
