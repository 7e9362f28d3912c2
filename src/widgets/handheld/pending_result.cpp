#include "widgets/handheld/pending_result.h"

#include <utility>

namespace kestrum {

PendingResult::PendingResult(QObject *parent)
    : QObject(parent)
{
}

PendingResult::PendingResult(QJSEngine *engine, QJSValue callback, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_callback(std::move(callback))
{
}

PendingResult::~PendingResult()
{
    m_completion.complete(QVariant());
}

QJSValue PendingResult::scriptValue(const QVariant &value) const
{
    QJSEngine *engine = m_engine ? m_engine : qjsEngine(this);
    if (!value.isValid() || !engine)
        return QJSValue(QJSValue::NullValue);
    return engine->toScriptValue(value);
}

bool PendingResult::complete(const QVariant &value)
{
    if (m_completion.isCompleted())
        return false;
    const QVariant kept = value.isNull() && value.metaType().id() == QMetaType::Nullptr ? QVariant() : value;
    m_completion.complete(kept);
    const QJSValue told = scriptValue(kept);
    QJSValue callback = std::exchange(m_callback, QJSValue());
    // The callback hears first, then the listeners. Nothing of this
    // object is touched after the signal: a listener may let it go.
    if (callback.isCallable())
        callback.call({told});
    emit completed(told);
    return true;
}

} // namespace kestrum
