#pragma once

#include "core/container.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

namespace kestrum {

// Opens a dialog (a Qt Quick Controls Popup made in QML) as a modal over a
// black barrier at 70 % that a click outside does not close; once it has closed, the keyboard focus is taken from
// whatever held it and `onResult` gets the dialog's `result` property.
class LegacyDialogHelperImpl : public QObject {
    Q_OBJECT
public:
    explicit LegacyDialogHelperImpl(core::Container &) {}

    // Returns false when `dialog` is not a popup (nothing opens).
    bool show(QObject *dialog, std::function<void(const QVariant &)> onResult);
};

} // namespace kestrum
