#pragma once

// Moving drive entries to the trash, for routes outside the knowledge routes
// (the duplicate review trashes the copies it does not keep).

#include "routes/account_data.h"

#include <string>
#include <vector>

namespace kestrum::standin {

class Server;

namespace knowledge {

// Moves the entries (by knowledge id, folders with what they hold) into the
// trash, where a restore finds them.
void trashEntries(Server &server, const account::Caller &caller, const std::vector<std::string> &knowledgeIds);

} // namespace knowledge
} // namespace kestrum::standin
