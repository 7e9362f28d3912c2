#pragma once

#include "core/scoped_state.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>

namespace kestrum {

struct Env;

namespace core {
class Container;
}

// Which pictures that content or a record names (an answer, a previewed
// document, an avatar or a logo) may load, and when. Pictures of the
// service itself (its API, web and storage addresses as the profile
// configures them) load at once. A picture of any other host loads only
// over https and only once the person asked for it (a click on its
// placeholder, for that address only); plain http or any other scheme from
// another host never loads. What a person allowed is forgotten at sign-out.
//
// The verdict is read from any thread: the QML engine's network access asks
// it for every request it is given (PictureNetworkAccess), the picture
// loader for every address and redirect (NetworkImageLoader).
class PictureSourcePolicy : public QObject, public core::ScopedState {
    Q_OBJECT
public:
    enum class Verdict {
        Loads,
        // Shown as a placeholder naming the host until the person asks for it.
        AsksFirst,
        Refused,
    };

    // The rule over a set of own addresses: scheme, host and port of each.
    class Rules {
    public:
        explicit Rules(QList<QUrl> ownBases = {});
        Verdict verdict(const QUrl &url) const;
        void setOwnBases(QList<QUrl> ownBases);
        void allow(const QUrl &url);
        void forgetAllowed();

    private:
        mutable QMutex m_mutex;
        QList<QUrl> m_own;
        QSet<QString> m_allowed;
    };

    explicit PictureSourcePolicy(core::Container &container);

    // The service's own addresses in `env`, whose pictures load at once.
    static QList<QUrl> ownBasesOf(const Env &env);

    Verdict verdict(const QUrl &url) const { return m_rules->verdict(url); }
    // The person asked for this picture: it loads from now on, when it is one
    // that asks first. Returns whether it loads.
    bool allow(const QUrl &url);
    // What the engine's network access holds on to (it may outlive this).
    std::shared_ptr<Rules> rules() const { return m_rules; }

Q_SIGNALS:
    // A picture was allowed, or the allowances were forgotten.
    void changed();

protected:
    void resetState() override;
    void reportFailure(const QString &) override {}

private:
    std::shared_ptr<Rules> m_rules;
};

} // namespace kestrum
