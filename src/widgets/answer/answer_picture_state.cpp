/*
 * Keeps the policy's verdict on one picture address, which loads() and asksFirst() read. A new
 * address, a reset or the policy's changed signal leads to evaluate(), which asks again. Without a
 * policy the answer is Refused.
 */
#include "widgets/answer/answer_picture_state.h"

#include "core/container.h"
#include "services/image/picture_source_policy.h"

#include <QUrl>

namespace kestrum {

AnswerPictureState::AnswerPictureState(QObject *parent)
    : core::NotifierBase(core::Scope::App, parent)
{
}

AnswerPictureState::AnswerPictureState(core::Container &container, QObject *parent)
    : core::NotifierBase(container, core::Scope::App, parent)
{
    started();
}

void AnswerPictureState::started()
{
    // Runs once per policy: a second call would connect the signal twice.
    if (!container() || m_policy)
        return;
    m_policy = &container()->get<PictureSourcePolicy>();
    connect(m_policy, &PictureSourcePolicy::changed, this, &AnswerPictureState::evaluate);
    evaluate();
}

void AnswerPictureState::resetState()
{
    evaluate();
}

void AnswerPictureState::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    evaluate();
    // Needed even when the verdict stays the same, since url and host have changed; when it
    // differs, evaluate() has already emitted once.
    Q_EMIT stateChanged();
}

bool AnswerPictureState::loads() const
{
    return m_verdict == int(PictureSourcePolicy::Verdict::Loads);
}

bool AnswerPictureState::asksFirst() const
{
    return m_verdict == int(PictureSourcePolicy::Verdict::AsksFirst);
}

QString AnswerPictureState::host() const
{
    return QUrl(m_url.trimmed()).host();
}

void AnswerPictureState::evaluate()
{
    const int verdict = m_policy ? int(m_policy->verdict(QUrl(m_url.trimmed()))) : int(PictureSourcePolicy::Verdict::Refused);
    if (verdict == m_verdict)
        return;
    m_verdict = verdict;
    Q_EMIT stateChanged();
}

void AnswerPictureState::load()
{
    // Leaves m_verdict alone: it moves only when evaluate() next runs.
    if (m_policy && asksFirst())
        m_policy->allow(QUrl(m_url.trimmed()));
}

} // namespace kestrum
