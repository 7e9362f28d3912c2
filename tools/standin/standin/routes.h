#pragma once

namespace kestrum::standin {

class Server;

// Registers every route of the stand-in: calls each family's function below.
void registerAllRoutes(Server &server);

// One function per family of endpoints, each in routes/<family>_routes.cpp.
void registerAuthRoutes(Server &server);
void registerStorageRoutes(Server &server);

} // namespace kestrum::standin
