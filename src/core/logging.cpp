/*
 * Defines the logging categories and the message layout, which puts a one-letter severity before
 * the category.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcApp, "kestrum")
Q_LOGGING_CATEGORY(lcStartup, "kestrum.startup")
Q_LOGGING_CATEGORY(lcState, "kestrum.state")
Q_LOGGING_CATEGORY(lcNet, "kestrum.net")

namespace kestrum {

void installLogFormat()
{
    // The layout is set only while QT_MESSAGE_PATTERN is unset or empty, so a developer's own
    // pattern stays.
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{if-debug}D%{endif}%{if-info}I%{endif}"
                                          "%{if-warning}W%{endif}%{if-critical}E%{endif}%{if-fatal}F%{endif}"
                                          " %{category}: %{message}"));
}

} // namespace kestrum
