#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <string>

namespace kestrum::api {

// A request that got no usable answer: a time-out, no connection, a
// certificate that does not verify, or (for the few calls that do not read
// error bodies) an answer with an error status. Its text is for people and
// never contains the address of the request.
class NetworkFailure : public std::exception {
public:
    enum class Kind {
        ConnectTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadCertificate,
        BadResponse, // an answer with a status outside 200..299
        ConnectionError, // refused, host not found, connection lost, proxy
        AnswerTooLarge, // the answer passed the size an answer may have
        RedirectRefused, // the answer sent the request to another origin
        Unknown,
    };

    explicit NetworkFailure(Kind kind, QString detail = QString());
    // An answer with an error status, kept with its body.
    static NetworkFailure badResponse(int statusCode, QByteArray body);

    Kind kind() const { return m_kind; }
    bool isTimeout() const
    {
        return m_kind == Kind::ConnectTimeout || m_kind == Kind::SendTimeout || m_kind == Kind::ReceiveTimeout;
    }
    // BadResponse: the answer's status and body.
    int statusCode() const { return m_statusCode; }
    const QByteArray &body() const { return m_body; }
    // What went wrong at the network level ("ConnectionRefusedError"), for
    // the log; never an address.
    const QString &detail() const { return m_detail; }

    // The text for people.
    QString message() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    int m_statusCode = 0;
    QByteArray m_body;
    QString m_detail;
    std::string m_what;
};

} // namespace kestrum::api
