/*
 * Keeps the two texts of an unreadable answer apart: a fixed one for people, handed to the base
 * class, and the decoder's detail.
 */
#include "services/apis/response_format_error.h"

namespace kestrum::api {

namespace {
// Keep this within Latin-1, as userText() decodes it that way.
constexpr char kUserText[] = "The service sent an answer that could not be read. Please try again.";
}

ResponseFormatError::ResponseFormatError(std::string detail)
    : json::DecodeError(kUserText)
    , m_detail(std::move(detail))
{
}

QString ResponseFormatError::userText()
{
    return QString::fromLatin1(kUserText);
}

} // namespace kestrum::api
