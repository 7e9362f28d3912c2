#pragma once

#include <QObject>

namespace kestrum {

// Whether the person is using the keyboard: true from a key press until
// the next press of a pointer (mouse, finger, pen). A focus ring shows only
// then, so a tap that opens a sheet or a menu, which takes the keyboard on
// its first row, draws no ring there. One for the whole application; it
// watches every input event once made.
class InputModality : public QObject {
    Q_OBJECT
public:
    static InputModality &instance();

    bool keyboardInUse() const { return m_keyboard; }

Q_SIGNALS:
    void keyboardInUseChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit InputModality(QObject *parent);
    void setKeyboard(bool keyboard);

    bool m_keyboard = false;
};

} // namespace kestrum
