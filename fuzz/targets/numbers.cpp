/*
 * Runs the tolerant number readers on the input twice, first as a JSON string holding the raw
 * bytes and then as parsed JSON. Input that is not JSON ends after the first half, and parsed
 * values other than numbers are ignored.
 */
#include "fuzz_targets.h"

#include "core/json_kinds.h"

#include <cmath>

namespace kestrum::fuzz {

// The input as a JSON text value and, when it is JSON, as a value of its own.
void numbers(QByteArrayView input)
{
    const json::Json asText = json::Json(std::string(input.data(), size_t(input.size())));
    const std::optional<double> number = json::parseFlexibleDoubleOrNull(asText);
    check(json::parseFlexibleDouble(asText) == number.value_or(0.0), "the two tolerant readers disagree");
    if (number) {
        check(std::isfinite(*number), "a tolerant number is not finite");
        // Seventeen significant digits identify every finite double, so the comparison can be
        // exact: 0.1 is written as 0.10000000000000001 and reads back as 0.1.
        const QByteArray decimal = QByteArray::number(*number, 'g', 17);
        const std::optional<double> again = json::parseFlexibleDoubleOrNull(json::Json(decimal.toStdString()));
        check(again == number, "the decimal text of a tolerant number reads as another: " + decimal.toStdString());
    }

    json::Json value;
    try {
        value = json::parse(input.toByteArray());
    } catch (const json::DecodeError &) {
        return;
    }
    if (value.is_number()) {
        const std::optional<double> read = json::parseFlexibleDoubleOrNull(value);
        check(read.has_value() && *read == value.get<double>(), "a JSON number reads as another");
    }
}

} // namespace kestrum::fuzz
