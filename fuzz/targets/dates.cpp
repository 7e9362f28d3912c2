#include "fuzz_targets.h"

#include "core/json_date_time.h"
#include "core/json_kinds.h"

namespace kestrum::fuzz {

void dates(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const std::optional<json::DateTime> read = json::DateTime::parse(text);
    // A record's date field reads its common form on a path of its own: it
    // must read what the general parser reads, and refuse what it refuses.
    if (text.toUtf8() == input.toByteArray()) {
        std::optional<json::DateTime> field;
        try {
            field = json::Kind<json::DateTime>::read(json::Json(input.toByteArray().toStdString()), json::Path());
        } catch (const json::DecodeError &) {
        }
        check(field.has_value() == read.has_value(), "a date field and the parser judge a text apart");
        check(!field || *field == *read, "a date field reads another moment than the parser");
    }
    if (!read)
        return;
    check(!read->isNull(), "a date-time read as null");
    for (QChar c : text)
        check(c.unicode() < 0x80, "a date-time with a character outside ASCII was read");
    const QString written = read->toIsoString();
    const std::optional<json::DateTime> again = json::DateTime::parse(written);
    check(again.has_value(), "a written date-time does not read back: " + written.toStdString());
    check(*again == *read, "a written date-time reads back as another: " + written.toStdString());
    check(again->toIsoString() == written, "a date-time is written two ways");
}

} // namespace kestrum::fuzz
