#include "widgets/handheld/page_results.h"

#include "widgets/handheld/handheld_controls.h"
#include "widgets/handheld/pending_result.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <utility>

namespace kestrum {

namespace {
Q_LOGGING_CATEGORY(lcPageResults, "kestrum.pages")
} // namespace

void PageResults::setDepth(int depth)
{
    if (m_depth == depth)
        return;
    m_depth = depth;
    emit depthChanged();
    // Pages gone from the stack owe nothing more: null for those that had
    // not finished.
    QList<Owed> gone;
    for (auto it = m_owed.begin(); it != m_owed.end();) {
        if (it->pageDepth > depth) {
            gone.append(std::move(*it));
            it = m_owed.erase(it);
        } else {
            ++it;
        }
    }
    ++m_telling;
    for (Owed &owed : gone) {
        if (!owed.result)
            continue;
        if (owed.result->dismiss())
            tell(std::exchange(owed.callback, QJSValue()), QJSValue(QJSValue::NullValue));
        owed.result->deleteLater();
    }
    --m_telling;
    // The stack is still taking its pages off: what their callers pushed
    // lands once it has, on the next turn when someone else popped.
    if (!m_telling && !m_popping && !m_waiting.isEmpty())
        QMetaObject::invokeMethod(this, [this] { landWaiting(); }, Qt::QueuedConnection);
}

PendingResult *PageResults::push(const QVariant &page, const QVariantMap &properties, const QJSValue &callback)
{
    // The callback is told here, before the stack pops: the result itself
    // carries none.
    auto *result = new PendingResult(qjsEngine(this), QJSValue(), this);
    QQmlEngine::setObjectOwnership(result, QQmlEngine::CppOwnership);
    connect(result, &PendingResult::completed, this,
            [this, result](const QJSValue &value) { onCompleted(result, value); });
    Waiting waiting{page, properties, result, callback};
    if (m_telling || m_popping)
        m_waiting.append(std::move(waiting));
    else
        land(std::move(waiting));
    return result;
}

void PageResults::land(Waiting waiting)
{
    if (!waiting.result)
        return;
    const int pageDepth = m_depth + 1;
    m_owed.append({pageDepth, waiting.result, waiting.callback});
    QVariantMap properties = std::move(waiting.properties);
    properties.insert(QStringLiteral("pageResult"), QVariant::fromValue(waiting.result.data()));
    emit pushRequested(waiting.page, properties);
    if (m_depth >= pageDepth)
        return;
    // The stack did not take the page: it owes null at once.
    qCWarning(lcPageResults) << "a page was not pushed:" << waiting.page;
    for (auto it = m_owed.begin(); it != m_owed.end(); ++it) {
        if (it->result == waiting.result) {
            Owed owed = std::move(*it);
            m_owed.erase(it);
            if (owed.result && owed.result->dismiss())
                tell(owed.callback, QJSValue(QJSValue::NullValue));
            break;
        }
    }
}

void PageResults::landWaiting()
{
    while (!m_waiting.isEmpty() && !m_telling && !m_popping)
        land(m_waiting.takeFirst());
}

void PageResults::tell(QJSValue callback, const QJSValue &value)
{
    if (!callback.isCallable())
        return;
    const QJSValue answer = callback.call({value});
    if (answer.isError())
        qCWarning(lcPageResults).noquote() << "a page's result callback failed:" << answer.toString();
}

void PageResults::onCompleted(PendingResult *result, const QJSValue &value)
{
    for (Owed &owed : m_owed) {
        if (owed.result != result)
            continue;
        const int below = owed.pageDepth - 1;
        // The caller hears first, while the page still shows; what it
        // pushes waits for the pop.
        ++m_telling;
        tell(std::exchange(owed.callback, QJSValue()), value);
        --m_telling;
        // The first page cannot leave the stack; a page the callback took
        // off already is gone.
        if (below >= 1 && below < m_depth)
            pop(below);
        else if (!m_telling)
            landWaiting();
        return;
    }
}

void PageResults::pop(int depth)
{
    const bool outermost = !m_popping;
    m_popping = true;
    emit popRequested(depth);
    if (!outermost)
        return;
    m_popping = false;
    if (!m_telling)
        landWaiting();
}

bool PageResults::back()
{
    if (m_depth <= 1)
        return false;
    pop(m_depth - 1);
    return true;
}

} // namespace kestrum
