#pragma once

#include <QStringList>

namespace kestrum::standin {

class Server;

// The families of endpoints register themselves, each from its own file
// under routes/:
//
//     void registerKnowledgeRoutes(Server &server) { ... }
//     KESTRUM_STANDIN_ROUTES(knowledge, registerKnowledgeRoutes)
//
// The stand-in is a shared library, so no family is left out by the linker.
using RouteFamily = void (*)(Server &);

// Adds a family; a second family of the same name is refused (false) and
// reported.
bool addRouteFamily(const char *name, RouteFamily family);
// The names of the registered families, sorted.
QStringList routeFamilies();
// Registers every route of every family, families in the order of their
// names, so a route table never depends on the order the files load in.
void registerAllRoutes(Server &server);

} // namespace kestrum::standin

#define KESTRUM_STANDIN_ROUTES(name, function) \
    static const bool kestrumStandinRoutes_##name = ::kestrum::standin::addRouteFamily(#name, &function);
