/*
 * Turns the kind of a network failure into a text for people and keeps it in the exception.
 * message() builds that text anew from kind and status, while what() returns the stored copy, so
 * both must come from textOf.
 */
#include "services/apis/network_failure.h"

namespace kestrum::api {

namespace {
QString textOf(NetworkFailure::Kind kind, int statusCode)
{
    using Kind = NetworkFailure::Kind;
    switch (kind) {
    case Kind::ConnectTimeout:
        return QStringLiteral("The connection to the service timed out. Please try again.");
    case Kind::SendTimeout:
        return QStringLiteral("Sending the request to the service timed out. Please try again.");
    case Kind::ReceiveTimeout:
        return QStringLiteral("The service took too long to answer. Please try again.");
    case Kind::BadCertificate:
        return QStringLiteral("The service's security certificate could not be verified.");
    case Kind::BadResponse:
        return QStringLiteral("The service answered with an error (status %1).").arg(statusCode);
    case Kind::ConnectionError:
        return QStringLiteral("Could not connect to the service. Please check your connection and try again.");
    case Kind::AnswerTooLarge: // the usual text: nothing the person can do differs
    case Kind::RedirectRefused:
    case Kind::Unknown:
        break;
    }
    // Reached by the kinds that only break. Without a default label, compilers can warn when a new
    // kind is not handled.
    return QStringLiteral("The request to the service failed. Please try again.");
}
} // namespace

// Stores the text because what() hands out a pointer into it. The status is not known yet and goes
// in as 0.
NetworkFailure::NetworkFailure(Kind kind, QString detail)
    : m_kind(kind)
    , m_detail(std::move(detail))
    , m_what(textOf(kind, 0).toStdString())
{
}

NetworkFailure NetworkFailure::badResponse(int statusCode, QByteArray body)
{
    NetworkFailure failure(Kind::BadResponse);
    failure.m_statusCode = statusCode;
    failure.m_body = std::move(body);
    // Replaces the text made with status 0, so that a 503 reads "(status 503)" in what() as well.
    failure.m_what = textOf(Kind::BadResponse, statusCode).toStdString();
    return failure;
}

QString NetworkFailure::message() const
{
    return textOf(m_kind, m_statusCode);
}

} // namespace kestrum::api
