#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The quit keys (Ctrl+Q) stay the app's wherever the keyboard is: no
// control that holds it (a text that was tapped, a field) keeps them for
// itself, so the shell's quit shortcut always hears them. While it lives.
class QuitKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit QuitKeys(QObject *parent = nullptr);
    ~QuitKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kestrum
