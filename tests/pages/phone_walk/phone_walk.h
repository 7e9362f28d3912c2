#pragma once

// A person on the phone layout (390 x 844) who opens what lies over a
// screen by the control they press: a walk of steps, each a press of Return
// on a control Tab has reached, the Menu key there, or a tap. After every
// step the item that holds the keyboard reads a name and lies on screen;
// what the last step opens holds the keyboard, and a screen reader finds
// every control in it named and within Tab's reach.

#include "harness/signed_in_app.h"

#include <QString>
#include <QStringList>

class QQuickItem;

namespace kestrum::testing {

class PhoneWalk : public SignedInApp {
public:
    explicit PhoneWalk(Options options = {});

    // The home with its bar settled, then the bar's tab `index` (0 chat,
    // 1 drive, 2 settings, 3 agents, 4 profile) chosen with the keyboard.
    bool chooseTab(int index);

    // One step, written as a person would do it:
    //   "name"             Tab to the control called `name`, then Return;
    //   "menu:name"        Tab to it, then the Menu key;
    //   "space:name"       Tab to it, then Space (a plain button's key);
    //   "tap:name"         a tap on it;
    //   "to:name"          Tab to it, nothing pressed;
    //   "down:name"        Down, from where the keyboard is, until it is on it;
    //   "right:name"       Right, from where the keyboard is, until it is on
    //                      the control called `name` (along a row's parts);
    //   "key:Right"        the key pressed where the keyboard is;
    //   "clock:100"        the app's clock moved on by 100 ms;
    //   "type:text"        the text typed into what holds the keyboard.
    // A name may end in "[property=value]": the shown item of that name
    // whose property reads the value, or in "*": the topmost shown item
    // whose name starts so. False (with `why` told) when the
    // control never showed or Tab never reached it.
    bool step(const QString &step, QString *why);

    // The item a step names, among those shown.
    QQuickItem *named(const QString &written);

    // What is wrong with the keyboard's place now, once the window has
    // stood still: nothing holds it, or what does is hidden, reads no name
    // or lies off the window (empty when all is well).
    QString focusFault();

    // The whole walk: `tab` chosen, each of `steps` in turn with the
    // keyboard's place checked after it, then `shown` waited for; the
    // keyboard is then in what `shown` lies in (the sheet, menu or dialog
    // around it, or `shown` itself for a page), and the tree of the window
    // has no control without a name and none Tab cannot reach. Empty when
    // all holds, else what failed. `report` (when given) receives a line
    // of what the tree held; `shot` (when given) names a picture of the
    // window taken then.
    QString walk(int tab, const QStringList &steps, const QString &shown, QString *report = nullptr,
                 const QString &shot = {});
    // What the popup the last walk opened read as its own name while it
    // held the keyboard (empty for a page, or for a popup without a name).
    QString openedName;

    // The popup (sheet, menu, dialog, drawer) that shows `item`, or null
    // when it lies on a page.
    static QQuickItem *popupOf(QQuickItem *item);

    // Escape, while the keyboard is in a popup, until none holds it.
    void closeAll();

    // Waits until the window stands still, the page stacks have settled
    // and no timer of a view is left running.
    bool settle();
};

// What keeps moving on its own on the phone's screens.
QStringList phoneLoops();

} // namespace kestrum::testing
