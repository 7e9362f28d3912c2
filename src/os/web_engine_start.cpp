#include "os/web_engine_start.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Exported by Qt GUI; its declaration lives in a header Qt does not install.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace kestrum::os {

void prepareWebEngine()
{
    if (QOpenGLContext::globalShareContext() || !QCoreApplication::instance())
        return;
    // Owned by the application so that it outlives every web view. A context
    // that cannot be created still answers the engine's questions about its
    // format, and the engine then draws in software.
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace kestrum::os
