#include "core/json.h"

#include <QStringDecoder>

#include <string_view>

namespace kestrum::json {

namespace {

// Whether arrays and objects nest deeper than kMaxNestingDepth anywhere in
// the text (brackets inside strings do not count). Malformed text is left to
// the parser.
bool nestsTooDeep(QByteArrayView body)
{
    int depth = 0;
    bool inString = false;
    const qsizetype size = body.size();
    const char *bytes = body.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNestingDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

QString textWithLeadingMarks(std::string_view text)
{
    // Every mark at the start is kept; the decoder never sees one first.
    static constexpr std::string_view kMark("\xEF\xBB\xBF");
    size_t marks = 0;
    while (text.substr(marks * kMark.size(), kMark.size()) == kMark)
        ++marks;
    const size_t rest = marks * kMark.size();
    return QString(qsizetype(marks), QChar(0xFEFF))
        + QString::fromUtf8(text.data() + rest, qsizetype(text.size() - rest));
}

void appendText(QString &out, std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) {
        out.append(toQString(text));
        return;
    }
    // Decoded where the text ends; each byte gives one UTF-16 unit at most.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView bytes(text.data(), qsizetype(text.size()));
    const qsizetype size = out.size();
    out.resize(size + decoder.requiredSpace(bytes.size()));
    QChar *end = decoder.appendToBuffer(out.data() + size, bytes);
    out.truncate(end - out.constData());
}

void checkNesting(QByteArrayView body)
{
    if (nestsTooDeep(body))
        throw DecodeError("malformed JSON: nested deeper than " + std::to_string(kMaxNestingDepth) + " levels");
}

Json parse(const QByteArray &body)
{
    // nlohmann stops reading at a NUL byte as if the text ended there; JSON
    // has no place for one, so a text holding one is refused whole.
    if (body.contains('\0'))
        throw DecodeError("malformed JSON: a NUL byte in the text");
    checkNesting(body);
    try {
        return Json::parse(body.constBegin(), body.constEnd());
    } catch (const nlohmann::json::exception &error) {
        throw DecodeError(std::string("malformed JSON: ") + error.what());
    }
}

Json parse(const QString &body)
{
    return parse(body.toUtf8());
}

Json stringArray(const QStringList &values)
{
    Json list = Json::array();
    for (const QString &value : values)
        list.push_back(value.toStdString());
    return list;
}

QByteArray dump(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace kestrum::json
