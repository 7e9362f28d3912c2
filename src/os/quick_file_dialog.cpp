#include "os/quick_file_dialog.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "os/file_picker.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

namespace kestrum::platform {

namespace {

// Turns the dialog's accepted, rejected and destroyed signals into one.
class DialogOutcome : public QObject {
    Q_OBJECT
public:
    explicit DialogOutcome(QObject *dialog)
    {
        QObject::connect(dialog, SIGNAL(accepted()), this, SLOT(accept()));
        QObject::connect(dialog, SIGNAL(rejected()), this, SLOT(reject()));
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
// Qt's drawn file and folder dialogs list folders with this module; without
// it Qt 6.4 crashes on open instead of reporting an error.
const char kFolderModelQml[] = "import Qt.labs.folderlistmodel\nFolderListModel {}\n";
const char kFolderDialogQml[] = "import QtQuick.Dialogs\nFolderDialog {}\n";

// QtQuick.Dialogs' FileDialog.fileMode values.
constexpr int kOpenFile = 0;
constexpr int kOpenFiles = 1;
constexpr int kSaveFile = 2;

// Qt's drawn save dialog takes a typed name only once its field is left
// with Return: until then its accept button stays off, as if no name were
// there. This one follows the field as it is typed.
class TypedName : public QObject {
    Q_OBJECT
public:
    TypedName(QObject *drawn, QObject *field, std::function<bool()> saving)
        : QObject(drawn)
        , m_drawn(drawn)
        , m_field(field)
        , m_saving(std::move(saving))
    {
        QObject::connect(field, SIGNAL(textChanged()), this, SLOT(follow()));
    }

private Q_SLOTS:
    void follow()
    {
        if (!m_drawn || !m_field || !m_saving())
            return;
        const QString name = m_field->property("text").toString().trimmed();
        const QString folder = m_drawn->property("currentFolder").toUrl().toLocalFile();
        if (folder.isEmpty() || name.contains(u'/'))
            return;
        m_drawn->setProperty("selectedFile", name.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir(folder).filePath(name)));
    }

private:
    QPointer<QObject> m_drawn;
    QPointer<QObject> m_field;
    std::function<bool()> m_saving;
};

// Qt's drawn save dialog gives a name typed into it back as a bare path
// (no "file:" scheme): the same place as a local file address.
QUrl asLocalFile(const QUrl &chosen)
{
    if (chosen.scheme().isEmpty() && QDir::isAbsolutePath(chosen.path()))
        return QUrl::fromLocalFile(QDir::cleanPath(chosen.path()));
    return chosen;
}

// Whether Qt's own file or folder dialog is drawn in `window` now.
bool drawnIn(QQuickWindow *window)
{
    for (QObject *child : window->findChildren<QObject *>()) {
        if ((child->inherits("QQuickFileDialogImpl") || child->inherits("QQuickFolderDialogImpl"))
            && child->property("visible").toBool())
            return true;
    }
    return false;
}

} // namespace

QuickFileDialog::QuickFileDialog(QObject *parent)
    : QObject(parent)
{
}

QuickFileDialog::~QuickFileDialog()
{
    // A waiting exec() ends as cancelled; the dialogs go before their engine.
    m_closing = true;
    delete m_fileDialog.data();
    delete m_folderDialog.data();
    m_engine.reset();
}

void QuickFileDialog::setWindowProvider(std::function<QQuickWindow *()> provider)
{
    m_windowProvider = std::move(provider);
}

QQuickWindow *QuickFileDialog::parentWindow() const
{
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

QObject *QuickFileDialog::dialogOfKind(bool folder)
{
    QPointer<QObject> &kept = folder ? m_folderDialog : m_fileDialog;
    if (kept)
        return kept;
    if (!m_engine) {
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent probe(engine.get());
        probe.setData(kFolderModelQml, QUrl());
        std::unique_ptr<QObject> model(probe.isReady() ? probe.create() : nullptr);
        if (!model) {
            qCWarning(lcApp) << "file dialogs need the QML module Qt.labs.folderlistmodel:" << probe.errorString();
            throw FileDialogError("file dialogs need the QML module Qt.labs.folderlistmodel");
        }
        m_engine = std::move(engine);
    }
    QQmlComponent component(m_engine.get());
    component.setData(folder ? kFolderDialogQml : kFileDialogQml, QUrl());
    QObject *dialog = component.isReady() ? component.create() : nullptr;
    if (!dialog) {
        qCWarning(lcApp) << "the dialog could not be created:" << component.errorString();
        throw FileDialogError("the dialog could not be created");
    }
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(this);
    kept = dialog;
    return dialog;
}

QUrl QuickFileDialog::startOf(const Request &request) const
{
    QUrl start = m_lastFolder;
    if (start.isEmpty())
        start = request.startFolder;
    if (start.isEmpty())
        start = QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    return start;
}

QObject *QuickFileDialog::prepareDialog(const Request &request)
{
    QQuickWindow *window = parentWindow();
    if (!window)
        throw FileDialogError("there is no window to show the dialog in");
    const bool folder = request.mode == Mode::Folder;
    QObject *dialog = dialogOfKind(folder);

    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow *>(window));
    dialog->setProperty("title", request.title);
    const QUrl start = startOf(request);
    dialog->setProperty("currentFolder", start);
    // The buttons say what they do, in the interface language (Qt's drawn
    // dialog says "Open" for a save too).
    const S &s = S::current();
    dialog->setProperty("rejectLabel", s.btn_cancel());
    if (!folder) {
        dialog->setProperty("acceptLabel", request.mode == Mode::SaveFile ? s.btn_save() : s.btn_open());
        const int mode = request.mode == Mode::OpenFiles ? kOpenFiles
            : request.mode == Mode::SaveFile             ? kSaveFile
                                                         : kOpenFile;
        dialog->setProperty("fileMode", mode);
        dialog->setProperty("nameFilters", request.nameFilters);
        const QUrl named = request.mode == Mode::SaveFile && !request.suggestedName.isEmpty()
            ? QUrl::fromLocalFile(QDir(start.toLocalFile()).filePath(request.suggestedName))
            : QUrl();
        // Qt's dialog warns of every selected file that does not exist,
        // the empty one too: it is set only when it changes.
        if (dialog->property("selectedFile").toUrl() != named)
            dialog->setProperty("selectedFile", named);
    }
    return dialog;
}

void QuickFileDialog::followTypedName()
{
    // The dialog Qt draws in the window, when it draws one (a native
    // dialog takes its name itself).
    QQuickWindow *window = parentWindow();
    if (!window)
        return;
    for (QObject *drawn : window->findChildren<QObject *>()) {
        if (!drawn->inherits("QQuickFileDialogImpl") || drawn->findChild<TypedName *>())
            continue;
        if (QObject *field = drawn->findChild<QObject *>(QStringLiteral("fileNameTextField"))) {
            new TypedName(drawn, field, [self = QPointer<QuickFileDialog>(this)] {
                return self && self->m_dialog && self->m_dialog->property("fileMode").toInt() == kSaveFile;
            });
        }
    }
}

QCoro::Task<QList<QUrl>> QuickFileDialog::exec(Request request)
{
    if (m_dialog)
        throw FileDialogError("another dialog is already open");
    QObject *dialog = prepareDialog(request);
    m_dialog = dialog;
    QPointer<QuickFileDialog> self(this);

    DialogOutcome outcome(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    // Qt draws its own dialog in the window where the platform has none:
    // the application's chooser takes its place when it fits better.
    QQuickWindow *window = qobject_cast<QQuickWindow *>(dialog->property("parentWindow").value<QWindow *>());
    if (m_inWindow && window && drawnIn(window) && m_inWindow->replacesDrawnDialog(window)) {
        QMetaObject::invokeMethod(dialog, "close");
        const QUrl start = startOf(request);
        QCoro::Task<QList<QUrl>> choosing = m_inWindow->choose(request, start);
        QList<QUrl> chosen = co_await std::move(choosing);
        if (!self || m_closing)
            co_return {};
        if (!chosen.isEmpty() && chosen.constFirst().isLocalFile())
            m_lastFolder = request.mode == Mode::Folder ? chosen.constFirst()
                                                        : QUrl::fromLocalFile(QFileInfo(chosen.constFirst().toLocalFile()).absolutePath());
        m_dialog = nullptr;
        co_return chosen;
    }
    if (request.mode == Mode::SaveFile)
        followTypedName();
    if (!outcome.isDone())
        co_await qCoro(&outcome, &DialogOutcome::finished);
    const bool accepted = outcome.wasAccepted();

    if (!self || m_closing)
        co_return {};
    QList<QUrl> chosen;
    if (accepted && m_dialog) {
        if (request.mode == Mode::Folder) {
            const QUrl folder = m_dialog->property("selectedFolder").toUrl();
            if (!folder.isEmpty())
                chosen << folder;
        } else {
            for (const QUrl &file : m_dialog->property("selectedFiles").value<QList<QUrl>>())
                chosen << asLocalFile(file);
        }
        const QUrl folder = m_dialog->property("currentFolder").toUrl();
        if (folder.isLocalFile())
            m_lastFolder = folder;
    }
    m_dialog = nullptr;
    co_return chosen;
}

} // namespace kestrum::platform

#include "quick_file_dialog.moc"
