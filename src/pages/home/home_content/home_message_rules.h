#pragma once

#include "models/local/pending_message_model.h"
#include "pages/composer/composer_ui_model.h"

#include <optional>

// The message a home screen's send hands to the chat, on either layout.
namespace kestrum::home_message_rules {

// Built from the composer: the trimmed text, the stored files (with their
// maps), the knowledge files, the conversation to continue, the sources,
// the template and the agent; none when there is nothing to send (no text,
// no stored or knowledge file and no conversation to continue).
std::optional<PendingMessageModel> messageOf(const composer::ComposerUIModel &composer);

} // namespace kestrum::home_message_rules
