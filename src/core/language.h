#pragma once

// What follows the interface language. Notifiers and list models hear of a
// change through their `languageChanged`; any other object whose texts a
// view reads asks for it here.

#include "generated/message_catalogues.h"

#include <QObject>

namespace kestrum::core {

// Calls `slot` of `receiver` each time the interface language changes, for
// as long as the receiver lives: from then on the catalogue gives the new
// language's texts.
template <typename Receiver, typename Slot>
QMetaObject::Connection followLanguage(Receiver *receiver, Slot slot)
{
    return QObject::connect(&MessageCatalogues::instance(), &MessageCatalogues::localeChanged, receiver, slot);
}

} // namespace kestrum::core
