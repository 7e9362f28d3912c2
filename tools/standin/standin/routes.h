#pragma once

namespace kestrum::standin {

class Server;

// Registers every route of the stand-in: calls each family's function below.
void registerAllRoutes(Server &server);

// One function per family of endpoints, each in routes/<family>_routes.cpp.
void registerAgentRoutes(Server &server);
void registerAuditRoutes(Server &server);
void registerBillingRoutes(Server &server);
void registerChatRoutes(Server &server);
void registerDocumentRoutes(Server &server);
void registerHomeRoutes(Server &server);
void registerImageRoutes(Server &server);
void registerMembersRoutes(Server &server);
void registerOrganizationRoutes(Server &server);
void registerProfileRoutes(Server &server);
void registerSignInRoutes(Server &server);
void registerStorageRoutes(Server &server);
void registerTrashRoutes(Server &server);
void registerUploadRoutes(Server &server);

} // namespace kestrum::standin
