#include "fuzz_targets.h"

#include "os/wayland_input_context.h"

namespace kestrum::fuzz {

void waylandRegistry(QByteArrayView input)
{
    using Reply = platform::WaylandRegistryReply;
    Reply whole;
    const Reply::Status wholeStatus = whole.feed(input);
    // A registry message is at least 20 bytes: no more names than that.
    check(whole.globals().size() <= input.size() / 20, "more globals than messages");
    // Past the cap a reply in pieces may end before the cap is reached.
    if (input.size() > 256 * 1024 || input.isEmpty())
        return;
    // The same bytes in two pieces, cut where the first byte says, and in
    // pieces of one byte, read the same.
    const qsizetype cut = qsizetype(quint8(input[0])) % input.size();
    Reply halves;
    halves.feed(input.first(cut));
    const Reply::Status halvesStatus = halves.feed(input.sliced(cut));
    check(halvesStatus == wholeStatus && halves.globals() == whole.globals(), "a cut changes the reply read");
    if (input.size() > 4096)
        return;
    Reply bytes;
    for (qsizetype at = 0; at < input.size(); ++at)
        bytes.feed(input.sliced(at, 1));
    check(bytes.status() == wholeStatus && bytes.globals() == whole.globals(), "byte by byte changes the reply read");
}

} // namespace kestrum::fuzz
