#include "widgets/handheld/page_results.h"

#include "widgets/handheld/handheld_controls.h"
#include "widgets/handheld/pending_result.h"

#include <QQmlEngine>

namespace kestrum {

void PageResults::setDepth(int depth)
{
    if (m_depth == depth)
        return;
    m_depth = depth;
    emit depthChanged();
    // Pages gone from the stack owe nothing more: null for those that had
    // not finished.
    QList<PendingResult *> gone;
    for (auto it = m_owed.begin(); it != m_owed.end();) {
        if (it->pageDepth > depth) {
            if (it->result)
                gone.append(it->result);
            it = m_owed.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingResult *result : gone) {
        result->dismiss();
        result->deleteLater();
    }
}

PendingResult *PageResults::open(int pageDepth, const QJSValue &callback)
{
    auto *result = new PendingResult(qjsEngine(this), callback, this);
    QQmlEngine::setObjectOwnership(result, QQmlEngine::CppOwnership);
    m_owed.append({pageDepth, result});
    connect(result, &PendingResult::completed, this, [this, result] { onCompleted(result); });
    return result;
}

QVariantMap PageResults::pageProperties(const QVariantMap &properties, PendingResult *result)
{
    QVariantMap withResult = properties;
    withResult.insert(QStringLiteral("pageResult"), QVariant::fromValue(result));
    return withResult;
}

void PageResults::onCompleted(PendingResult *result)
{
    for (const Owed &owed : std::as_const(m_owed)) {
        // The first page cannot leave the stack.
        if (owed.result == result && owed.pageDepth <= m_depth && owed.pageDepth > 1) {
            emit popRequested(owed.pageDepth - 1);
            return;
        }
    }
}

bool PageResults::back()
{
    if (m_depth <= 1)
        return false;
    emit popRequested(m_depth - 1);
    return true;
}

bool PageResults::backKey(int key, int modifiers)
{
    return HandheldControls::isBackKey(key, modifiers) && back();
}

} // namespace kestrum
