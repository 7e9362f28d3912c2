#pragma once

namespace kestrum {

namespace core {
class Container;
}
namespace composer {
class ComposerState;
}

// Files and a web address that another program shared into the app (the
// command line, a second start forwarding its arguments) go into a prompt:
// each existing file is attached, to be uploaded only when the person
// sends, and the text replaces the prompt's text. Both waiting lists are
// emptied, so nothing lands twice; a path may carry percent escapes or a
// file: scheme, and one that names no file is left out. True when
// something was taken. Both home screens hand over through this.
bool handOverSharedContent(core::Container &container, composer::ComposerState &composer);

// Whether something shared waits to be handed over.
bool sharedContentWaits(core::Container &container);

} // namespace kestrum
