#include "core/json_record.h"

namespace kestrum::json {

Json parseObject(const BodyText &body)
{
    Json value = parse(body.bytes());
    if (!value.is_object())
        failKind(Path(), "object", value);
    return value;
}

} // namespace kestrum::json
