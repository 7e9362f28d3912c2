/*
 * Ties a notifier to language changes and to a container, which tracks it either at construction
 * or, for one made in QML, in componentComplete.
 */
#include "core/notifier.h"

#include "core/container.h"
#include "core/logging.h"
#include "core/language.h"

#include <QQmlEngine>

namespace kestrum::core {

NotifierBase::NotifierBase(Scope scope, QObject *parent)
    : QObject(parent)
    , ScopedState(this, scope)
{
    core::followLanguage(this, [this] { languageChanged(); });
}

NotifierBase::NotifierBase(Container &container, Scope scope, QObject *parent)
    : QObject(parent)
    , ScopedState(this, scope)
    , m_container(&container)
{
    container.track(*this);
    core::followLanguage(this, [this] { languageChanged(); });
}


void NotifierBase::componentComplete()
{
    // A container given at construction already tracks this notifier, so it is not tracked twice.
    if (!m_container) {
        m_container = Container::of(qmlEngine(this));
        if (m_container)
            m_container->track(*this);
        else if (scope() != Scope::App)
            qCWarning(lcState) << metaObject()->className() << "has no container: resets will not reach it";
    }
    // Runs even when no container was found, so container() may be null in an override.
    started();
}

} // namespace kestrum::core
