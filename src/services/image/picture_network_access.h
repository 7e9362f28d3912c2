#pragma once

#include "services/image/picture_source_policy.h"

#include <QObject>
#include <QQmlNetworkAccessManagerFactory>

#include <memory>

class QQmlEngine;

namespace kestrum {

namespace core {
class Container;
}

// The network access of a QML engine: every http or https request a view
// makes through the engine (an Image's source, a picture inside rich or
// markdown text) goes out only when the PictureSourcePolicy says it loads;
// anything else ends at once with an error and never reaches the network.
// Other schemes (qrc, file, data) are left to Qt. Every engine a root
// container is attached to gets one.
class PictureNetworkAccess : public QObject, public QQmlNetworkAccessManagerFactory {
    Q_OBJECT
public:
    PictureNetworkAccess(std::shared_ptr<PictureSourcePolicy::Rules> rules, QObject *parent);

    // From the engine's loading threads.
    QNetworkAccessManager *create(QObject *parent) override;

    // Gives `engine` this network access unless it has one.
    static void install(QQmlEngine &engine, core::Container &container);

private:
    std::shared_ptr<PictureSourcePolicy::Rules> m_rules;
};

} // namespace kestrum
