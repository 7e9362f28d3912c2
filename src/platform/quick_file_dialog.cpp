/*
 * Shows the Qt Quick file and folder dialogs from C++ and hands the choice back through a
 * coroutine. exec() builds a dialog from a short QML text, waits on a DialogOutcome, reads the
 * selected addresses and lets the dialog go. One dialog at a time is held in m_dialog, and the QML
 * engine is made once and reused. A cancelled dialog gives an empty list; a failure to start
 * throws FileDialogError.
 */
#include "platform/quick_file_dialog.h"

#include "core/logging.h"
#include "platform/file_picker.h"

#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace kestrum::platform {

namespace {

// Turns the dialog's accepted, rejected and destroyed signals into one.
class DialogOutcome : public QObject {
    Q_OBJECT
public:
    explicit DialogOutcome(QObject *dialog)
    {
        // The dialog's C++ type is not known here, so its signals are connected by name.
        QObject::connect(dialog, SIGNAL(accepted()), this, SLOT(accept()));
        QObject::connect(dialog, SIGNAL(rejected()), this, SLOT(reject()));
        // Without this, a dialog deleted while open would leave exec() waiting for ever.
        QObject::connect(dialog, &QObject::destroyed, this, &DialogOutcome::reject);
    }

    bool isDone() const { return m_done; }
    bool wasAccepted() const { return m_accepted; }

Q_SIGNALS:
    void finished(bool accepted);

private Q_SLOTS:
    void accept() { finish(true); }
    void reject() { finish(false); }

private:
    void finish(bool accepted)
    {
        // The first outcome wins: destruction after an acceptance does not turn it into a refusal.
        if (m_done)
            return;
        m_done = true;
        m_accepted = accepted;
        Q_EMIT finished(accepted);
    }
    bool m_done = false;
    bool m_accepted = false;
};

const char kFileDialogQml[] = "import QtQuick.Dialogs\nFileDialog {}\n";
const char kFolderDialogQml[] = "import QtQuick.Dialogs\nFolderDialog {}\n";

// QtQuick.Dialogs' FileDialog.fileMode values.
constexpr int kOpenFile = 0;
constexpr int kOpenFiles = 1;

} // namespace

QuickFileDialog::QuickFileDialog(QObject *parent)
    : QObject(parent)
{
}

QuickFileDialog::~QuickFileDialog()
{
    // A waiting exec() ends as cancelled; the dialog goes before its engine.
    m_closing = true;
    delete m_dialog.data();
    m_engine.reset();
}

void QuickFileDialog::setWindowProvider(std::function<QQuickWindow *()> provider)
{
    m_windowProvider = std::move(provider);
}

QQuickWindow *QuickFileDialog::parentWindow() const
{
    // A provider's answer is final, even null: the focused and visible windows are tried only
    // without a provider.
    if (m_windowProvider)
        return m_windowProvider();
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()))
        return focused;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

QObject *QuickFileDialog::createDialog(const Request &request)
{
    QQuickWindow *window = parentWindow();
    if (!window)
        throw FileDialogError("there is no window to show the dialog in");
    if (!m_engine)
        m_engine = std::make_unique<QQmlEngine>();

    const bool folder = request.mode == Mode::Folder;
    QQmlComponent component(m_engine.get());
    component.setData(folder ? kFolderDialogQml : kFileDialogQml, QUrl());
    QObject *dialog = component.isReady() ? component.create() : nullptr;
    if (!dialog) {
        qCWarning(lcApp) << "the dialog could not be created:" << component.errorString();
        throw FileDialogError("the dialog could not be created");
    }
    // The engine must not garbage collect the dialog; this object owns it as its parent.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(this);

    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow *>(window));
    if (!request.title.isEmpty())
        dialog->setProperty("title", request.title);
    if (request.startFolder.isValid())
        dialog->setProperty("currentFolder", request.startFolder);
    if (!folder) {
        dialog->setProperty("fileMode", request.mode == Mode::OpenFiles ? kOpenFiles : kOpenFile);
        // All patterns go into one filter entry, such as "*.png *.PNG", so the dialog offers them
        // together.
        if (!request.namePatterns.isEmpty())
            dialog->setProperty("nameFilters", QStringList{request.namePatterns.join(QLatin1Char(' '))});
    }
    return dialog;
}

QCoro::Task<QList<QUrl>> QuickFileDialog::exec(Request request)
{
    if (m_dialog)
        throw FileDialogError("another dialog is already open");
    QObject *dialog = createDialog(request);
    m_dialog = dialog;
    QPointer<QuickFileDialog> self(this);

    DialogOutcome outcome(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    Q_EMIT dialogOpened(dialog);
    // open() or a dialogOpened slot may already have ended the dialog; finished is then past, and
    // waiting for it would never end.
    if (!outcome.isDone())
        co_await qCoro(&outcome, &DialogOutcome::finished);
    const bool accepted = outcome.wasAccepted();

    // self is tested first, because m_closing is a member and must not be read once this object is
    // gone.
    if (!self || m_closing)
        co_return {};
    QList<QUrl> chosen;
    if (accepted && m_dialog) {
        if (request.mode == Mode::Folder) {
            const QUrl folder = m_dialog->property("selectedFolder").toUrl();
            if (!folder.isEmpty())
                chosen << folder;
        } else {
            chosen = m_dialog->property("selectedFiles").value<QList<QUrl>>();
        }
    }
    if (m_dialog)
        m_dialog->deleteLater();
    // deleteLater() acts later, so the pointer is cleared at once; else the next exec() could
    // still see an open dialog.
    m_dialog = nullptr;
    co_return chosen;
}

} // namespace kestrum::platform

#include "quick_file_dialog.moc"
