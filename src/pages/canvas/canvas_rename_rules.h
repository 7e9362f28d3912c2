#pragma once

// The checks of a canvas title, for every canvas surface of both layouts:
// the rename dialog's checks of a new title, and the placeholder titles a
// save leaves out.

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

class CanvasRenameRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // What is wrong with a new title, if anything: blank, or longer than
    // 100 characters as typed.
    enum Problem { NoProblem, Required, TooLong };
    Q_ENUM(Problem)

    Q_INVOKABLE static Problem renameProblem(const QString &text);
    // The desktop's message, in fixed English: "This is required field",
    // "Up to 100 characters", or nothing. The handheld dialog says it from
    // its catalogue keys.
    Q_INVOKABLE static QString renameError(const QString &text);
    // A valid title that differs from `current`.
    Q_INVOKABLE static bool renameValid(const QString &text, const QString &current);
    // "Untitled", "Untitled Canvas" or blank: the service names the canvas.
    static bool isPlaceholderTitle(const QString &title);
};

} // namespace kestrum
