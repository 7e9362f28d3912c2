/*
 * Swaps an environment variable for the object's lifetime or until handBack(), whichever ends
 * first.
 */
#include "app/controls_style.h"

#include <QtGlobal>

namespace kestrum {

namespace {
constexpr const char *kStyleVariable = "QT_QUICK_CONTROLS_STYLE";
}

ControlsStyle::ControlsStyle(const QByteArray &style)
{
    if (qEnvironmentVariableIsSet(kStyleVariable))
        m_desktopStyle = qgetenv(kStyleVariable);
    qputenv(kStyleVariable, style);
}

ControlsStyle::~ControlsStyle()
{
    handBack();
}

void ControlsStyle::handBack()
{
    if (!m_held)
        return;
    // Makes a second call, such as the destructor's, do nothing, so a value set since then is
    // kept.
    m_held = false;
    if (m_desktopStyle)
        qputenv(kStyleVariable, *m_desktopStyle);
    else
        qunsetenv(kStyleVariable);
}

} // namespace kestrum
