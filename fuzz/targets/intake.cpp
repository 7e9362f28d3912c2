/*
 * Decodes the input as a delivery of shared items and, if that succeeds, checks that the items
 * survive being encoded and decoded again.
 */
#include "fuzz_targets.h"

#include "os/linux_shared_content_intake.h"

namespace kestrum::fuzz {

void intake(QByteArrayView input)
{
    using platform::LinuxSharedContentIntake;
    QList<platform::SharedItem> items;
    try {
        items = LinuxSharedContentIntake::decode(input.toByteArray());
    } catch (const std::runtime_error &) {
        return;
    }
    const QByteArray line = LinuxSharedContentIntake::encode(items);
    check(line.endsWith('\n') && line.count('\n') == 1, "a delivery is not one line");
    // The closing line feed is cut off before decoding.
    check(LinuxSharedContentIntake::decode(line.chopped(1)) == items, "a delivery reads back as another");
}

} // namespace kestrum::fuzz
