/*
 * Decides whether a picture's address loads, must be asked about first, or is refused. The
 * decision lives in a Rules object behind a mutex, shared with the network side, while the policy
 * around it feeds in the profile's own addresses and the user's allowances and announces changes
 * to those allowances.
 */
#include "services/image/picture_source_policy.h"

#include "core/container.h"
#include "core/env.h"
#include "core/web_origin.h"

#include <QMutexLocker>

namespace kestrum {

namespace {

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

// The address as one allowance: without the fragment, which never reaches
// the network.
QString allowanceOf(const QUrl &url)
{
    // The query stays part of the key: an address with and without "#top" is one allowance, but
    // "?w=1" and "?w=2" are two.
    return url.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

} // namespace

PictureSourcePolicy::Rules::Rules(QList<QUrl> ownBases)
    : m_own(std::move(ownBases))
{
}

PictureSourcePolicy::Verdict PictureSourcePolicy::Rules::verdict(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    // This comes before the own addresses are compared, so a user name or password in the address
    // refuses it even there.
    if (!url.isValid() || url.host().isEmpty() || !isWebScheme(scheme) || !url.userInfo().isEmpty())
        return Verdict::Refused;
    // The lock covers the whole loop, because setOwnBases() may replace the list from another
    // thread.
    QMutexLocker lock(&m_mutex);
    for (const QUrl &own : m_own) {
        if (core::sameOrigin(url, own))
            return Verdict::Loads;
    }
    // Plain http loads only from an own address; elsewhere it is refused outright and never
    // becomes a question.
    if (scheme != QLatin1String("https"))
        return Verdict::Refused;
    return m_allowed.contains(allowanceOf(url)) ? Verdict::Loads : Verdict::AsksFirst;
}

void PictureSourcePolicy::Rules::setOwnBases(QList<QUrl> ownBases)
{
    QMutexLocker lock(&m_mutex);
    m_own = std::move(ownBases);
}

void PictureSourcePolicy::Rules::allow(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    m_allowed.insert(allowanceOf(url));
}

void PictureSourcePolicy::Rules::forgetAllowed()
{
    QMutexLocker lock(&m_mutex);
    m_allowed.clear();
}

PictureSourcePolicy::PictureSourcePolicy(core::Container &container)
    : core::ScopedState(this, core::Scope::User)
    , m_rules(std::make_shared<Rules>(ownBasesOf(container.env())))
{
    // The addresses follow the profile in use.
    connect(&container, &core::Container::envChanged, this,
            [this, &container] { m_rules->setOwnBases(ownBasesOf(container.env())); });
}

QList<QUrl> PictureSourcePolicy::ownBasesOf(const Env &env)
{
    QList<QUrl> bases;
    // The favicon service is not the service's: its icons come as favicons
    // (asked by host alone), never as pictures that content names.
    for (const QString &base : {env.apiBaseUrlV1, env.webBaseUrl, env.storageBaseUrl}) {
        const QUrl url(base);
        // A base that is empty or not a web address is left out and so matches nothing.
        if (url.isValid() && !url.host().isEmpty() && isWebScheme(url.scheme().toLower()))
            bases.append(url);
    }
    return bases;
}

bool PictureSourcePolicy::allow(const QUrl &url)
{
    // An address that already loads gives true without a signal, a refused one gives false and is
    // not recorded.
    if (m_rules->verdict(url) != Verdict::AsksFirst)
        return m_rules->verdict(url) == Verdict::Loads;
    // The allowance is stored before changed() goes out, so a listener that asks again at once
    // gets Loads.
    m_rules->allow(url);
    Q_EMIT changed();
    return true;
}

void PictureSourcePolicy::resetState()
{
    // Only the allowances go; the own addresses belong to the profile and stay.
    m_rules->forgetAllowed();
    Q_EMIT changed();
}

} // namespace kestrum
