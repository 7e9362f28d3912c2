// The libFuzzer entry of one target; KESTRUM_FUZZ_TARGET names its function.

#include "fuzz_targets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        kestrum::fuzz::KESTRUM_FUZZ_TARGET(QByteArrayView(data, qsizetype(size)));
    } catch (const kestrum::fuzz::CheckFailed &failure) {
        std::fprintf(stderr, "fuzz check failed: %s\n", failure.what());
        std::abort();
    }
    return 0;
}
