/*
 * Puts a guard between a QML engine and the network. A hook registered at start-up gives an engine
 * a factory, the factory makes access managers, and each manager asks the shared rules before a
 * web request leaves and again at each redirect. The rules are held by shared pointer, so factory,
 * managers and redirect handlers see the same, current allowances.
 */
#include "services/image/picture_network_access.h"

#include "core/container.h"
#include "core/engine_hooks.h"
#include "core/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTimer>

namespace kestrum {

namespace {

// The answer to a refused request: an error, told from the event loop as a
// real reply would, without a byte on the network.
class RefusedReply : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        // The device is opened although it has no data: a reader finds an open reply whose first
        // read reports the end.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ContentAccessDenied, QStringLiteral("this picture is not loaded from its address"));
        // Signals sent from the constructor would reach nobody, as the caller connects only after
        // createRequest() returns. With the reply as context, the call is dropped if the reply is
        // deleted first.
        QTimer::singleShot(0, this, [this] {
            setFinished(true);
            Q_EMIT errorOccurred(ContentAccessDenied);
            Q_EMIT finished();
        });
    }
    // Nothing is in flight to stop; the queued call above still finishes the reply.
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class GuardedAccessManager : public QNetworkAccessManager {
public:
    GuardedAccessManager(std::shared_ptr<PictureSourcePolicy::Rules> rules, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_rules(std::move(rules))
    {
    }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoing) override
    {
        const QString scheme = request.url().scheme().toLower();
        const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
        // AsksFirst is refused just like Refused, so a picture allowed later has to be requested
        // anew.
        if (web && m_rules->verdict(request.url()) != PictureSourcePolicy::Verdict::Loads) {
            qCDebug(lcNet) << "a view's request to" << request.url().host() << "was refused";
            return new RefusedReply(operation, request, this);
        }
        // Redirects are followed only within what loads.
        QNetworkRequest checked = request;
        // This replaces whatever redirect policy the caller had set; a policy that follows by
        // itself would pass the check below.
        checked.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, checked, outgoing);
        if (web) {
            const std::shared_ptr<PictureSourcePolicy::Rules> rules = m_rules;
            // A redirect to an address that would ask first is aborted as well, and so is one that
            // leaves http and https, since the rules refuse other schemes.
            connect(reply, &QNetworkReply::redirected, reply, [reply, rules](const QUrl &target) {
                if (rules->verdict(target) == PictureSourcePolicy::Verdict::Loads)
                    Q_EMIT reply->redirectAllowed();
                else
                    reply->abort();
            });
        }
        return reply;
    }

private:
    std::shared_ptr<PictureSourcePolicy::Rules> m_rules;
};

// The initializer registers the hook before main() code needs it; the value itself is never read.
[[maybe_unused]] const bool kNetworkAccessHooked = core::addEngineHook(&PictureNetworkAccess::install);

} // namespace

PictureNetworkAccess::PictureNetworkAccess(std::shared_ptr<PictureSourcePolicy::Rules> rules, QObject *parent)
    : QObject(parent)
    , m_rules(std::move(rules))
{
}

// Managers made on different threads share only the rules, which take their own lock.
QNetworkAccessManager *PictureNetworkAccess::create(QObject *parent)
{
    return new GuardedAccessManager(m_rules, parent);
}

void PictureNetworkAccess::install(QQmlEngine &engine, core::Container &container)
{
    if (engine.networkAccessManagerFactory()) {
        qCWarning(lcNet) << "the QML engine already has a network access of its own; pictures are not guarded there";
        return;
    }
    // Owned by the engine, which asks it while it lives.
    auto *access = new PictureNetworkAccess(container.get<PictureSourcePolicy>().rules(), &engine);
    // Qt does not take ownership of a factory, so the engine as QObject parent is what ends its
    // life.
    engine.setNetworkAccessManagerFactory(access);
}

} // namespace kestrum
