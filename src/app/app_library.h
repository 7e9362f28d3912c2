#pragma once

#include <QObject>

namespace kestrum {

// The screens past the splash (widgets/, pages/, platforms/ and the QML
// module "Kestrum" with its views) are the App library's, which nothing the
// first frame maps links: the root view loads it from the folder of this
// layer right after the first frame, before the navigator imports the
// module (start/AppRoot.qml). The module and the library's compiled views
// register themselves as it loads. A program that links the library (the
// tests) has it already.
class AppLibrary : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Loads the library on the first call; false when it cannot be loaded,
    // with the reason in the log (it is not tried again).
    Q_INVOKABLE static bool load();
};

} // namespace kestrum
