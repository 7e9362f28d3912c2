/*
 * Answers file dialog requests from list models of its own. choose() stores the request, enters
 * the start folder and waits for finished; meanwhile rows, places and typed addresses either lead
 * to enter(), which lists another folder, or to finish(), which stores the result and ends the
 * wait. There is one set of state, so one dialog runs at a time, and m_open guards the actions on
 * it. An empty result stands for a cancelled dialog.
 */
#include "widgets/handheld/handheld_file_chooser.h"

#include "app/utils/formatters.h"
#include "generated/l10n.h"
#include "os/platform_services.h"
#include "os/quick_file_picker.h"
#include "os/quick_image_picker.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>

namespace kestrum {

FileChooserRows::FileChooserRows(QObject *parent)
    : core::ListModel<FileChooserEntry>(core::Scope::App, parent)
{
}

QHash<int, QByteArray> FileChooserRows::roleNames() const
{
    return {{NameRole, "name"}, {FolderRole, "folder"}, {DetailRole, "detail"}, {ChosenRole, "chosen"}};
}

QVariant FileChooserRows::roleData(const FileChooserEntry &row, int role) const
{
    switch (role) {
    case NameRole:
        return row.name;
    case FolderRole:
        return row.folder;
    case DetailRole:
        return row.detail;
    case ChosenRole:
        return row.chosen;
    default:
        return {};
    }
}

FileChooserPlaces::FileChooserPlaces(QObject *parent)
    : core::ListModel<FileChooserPlace>(core::Scope::App, parent)
{
}

QHash<int, QByteArray> FileChooserPlaces::roleNames() const
{
    return {{NameRole, "name"}, {PathRole, "path"}, {KindRole, "kind"}, {CurrentRole, "current"}};
}

QVariant FileChooserPlaces::roleData(const FileChooserPlace &row, int role) const
{
    switch (role) {
    case NameRole:
        return row.name;
    case PathRole:
        return row.path;
    case KindRole:
        return row.kind;
    case CurrentRole:
        return row.current;
    default:
        return {};
    }
}

HandheldFileChooser::HandheldFileChooser(core::Container &container)
    : m_container(container)
{
    platform::PlatformServices &services = container.platform();
    // The cast gives null when the service is absent or is another kind of picker; then there is
    // no dialog to take over.
    if (auto *files = dynamic_cast<platform::QuickFilePicker *>(services.find<platform::FilePicker>()))
        m_dialogs.append(&files->dialog());
    if (auto *images = dynamic_cast<platform::QuickImagePicker *>(services.find<platform::ImagePicker>()))
        m_dialogs.append(&images->dialog());
    for (const QPointer<platform::QuickFileDialog> &dialog : std::as_const(m_dialogs))
        dialog->setInWindowChooser(this);
}

HandheldFileChooser::~HandheldFileChooser()
{
    for (const QPointer<platform::QuickFileDialog> &dialog : std::as_const(m_dialogs)) {
        // The dialogs belong to others and may be gone by now, in which case the QPointer reads
        // null. Those that remain must forget this chooser before it goes.
        if (dialog)
            dialog->setInWindowChooser(nullptr);
    }
    // A dialog still open ends with an empty result, as if cancelled; with none open this does
    // nothing.
    finish({});
}

bool HandheldFileChooser::replacesDrawnDialog(QQuickWindow *) const
{
    // A second dialog is turned down while one is open, because it would overwrite the request,
    // the folder and the result of the first.
    return !m_open;
}

bool HandheldFileChooser::isHandheld() const
{
    return m_container.deviceType() == DeviceType::Mobile;
}

QCoro::Task<QList<QUrl>> HandheldFileChooser::choose(const platform::FileDialogRequest &request, const QUrl &start)
{
    // The request has to be in place before enter(), which reads its mode and name filters. m_open
    // has to be set before it too, or showPlaces() would leave the places empty.
    m_request = request;
    m_replaceAsked = false;
    m_fileName = request.mode == platform::FileDialogMode::SaveFile ? request.suggestedName : QString();
    m_result.clear();
    m_open = true;
    m_wasOpened = true;
    const QString home = QDir::cleanPath(QDir::homePath());
    // A start that is remote, missing or not a folder falls back to the home folder.
    const QString folder = start.isLocalFile() && QFileInfo(start.toLocalFile()).isDir()
                               ? QDir::cleanPath(start.toLocalFile())
                               : home;
    // The phone stays in the home folder; the desktop reaches every folder.
    m_root = !isHandheld() ? QStringLiteral("/") : folder == home || folder.startsWith(home + u'/') ? home : folder;
    // Read once for each dialog; enter() shows the places anew from this list without asking the
    // system again.
    m_volumes = isHandheld() ? QList<std::pair<QString, QString>>() : volumes();
    enter(folder);
    Q_EMIT fileNameChanged();
    Q_EMIT openChanged();
    // The chooser lives as long as the container, past every dialog: the
    // result is read as soon as it is given, from the signal's own turn.
    co_await qCoro(this, &HandheldFileChooser::finished);
    co_return m_result;
}

QString HandheldFileChooser::title() const
{
    if (!m_request.title.isEmpty())
        return m_request.title;
    const S &texts = S::current();
    switch (m_request.mode) {
    case platform::FileDialogMode::SaveFile:
        return texts.btn_save();
    case platform::FileDialogMode::Folder:
        return texts.btn_select();
    default:
        return texts.btn_open();
    }
}

QString HandheldFileChooser::folderPath() const
{
    return QDir::toNativeSeparators(m_folder);
}

bool HandheldFileChooser::canGoUp() const
{
    // The root bounds the way up: on a phone started in a folder outside home, that folder is the
    // top. The added slash keeps a neighbour out, so "/data/ab" does not count as inside
    // "/data/a". A root of "/" is tested apart, as no cleaned path starts with "//".
    return !m_folder.isEmpty() && !QDir(m_folder).isRoot() && m_folder != m_root
        && (m_root == u"/" || m_folder.startsWith(m_root + u'/'));
}

int HandheldFileChooser::chosenCount() const
{
    const QList<FileChooserEntry> &entries = m_rows.rows();
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const FileChooserEntry &entry) { return entry.chosen; }));
}

void HandheldFileChooser::setFileName(const QString &name)
{
    if (name == m_fileName)
        return;
    m_fileName = name;
    // The question was about the old name, so another name has to be asked about again. Setting
    // the same name returns above and leaves the question standing.
    m_replaceAsked = false;
    Q_EMIT fileNameChanged();
    Q_EMIT rowsChanged();
}

bool HandheldFileChooser::canAccept() const
{
    switch (m_request.mode) {
    case platform::FileDialogMode::SaveFile: {
        // A name of the folder's own: no separators, not "." or "..".
        const QString name = m_fileName.trimmed();
        // A name taken by a folder is refused here, while one taken by a file passes and is asked
        // about in accept().
        return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
            && !QFileInfo(QDir(m_folder).filePath(name)).isDir();
    }
    case platform::FileDialogMode::Folder:
        return !m_folder.isEmpty();
    default:
        return chosenCount() > 0;
    }
}

QString HandheldFileChooser::replaceQuestion() const
{
    return m_replaceAsked ? S::current().file_chooser_replace_question(m_fileName.trimmed()) : QString();
}

QStringList HandheldFileChooser::patterns() const
{
    // Only the first filter of the request counts. An empty list makes enter() show files of every
    // kind, since QDir takes no name filters to mean all.
    if (m_request.nameFilters.isEmpty())
        return {};
    // "PDF (*.pdf *.PDF)" -> {"*.pdf", "*.PDF"}; a filter without brackets is its patterns.
    const QString &filter = m_request.nameFilters.constFirst();
    static const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = inBrackets.match(filter);
    return (match.hasMatch() ? match.captured(1) : filter).split(u' ', Qt::SkipEmptyParts);
}

void HandheldFileChooser::enter(const QString &folder)
{
    // Cleaned because the path is compared as text with m_root and with the places; a trailing
    // slash would break both.
    m_folder = QDir::cleanPath(folder);
    m_replaceAsked = false;
    // The anchor is a row number of the folder being left and means nothing in the new list.
    m_anchor = -1;
    // Cleared so that activateRow() ignores a double click begun in the previous folder; the next
    // clickRow() sets it again.
    m_clickedHere = false;
    setAddressError({});
    QList<FileChooserEntry> entries;
    QDir dir(m_folder);
    const bool foldersOnly = m_request.mode == platform::FileDialogMode::Folder;
    const QStringList names = patterns();
    // The name patterns apply to files alone, so that every folder can still be opened. A folder
    // that cannot be read gives empty lists and shows no rows.
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    const QFileInfoList files = foldersOnly ? QFileInfoList()
                                            : dir.entryInfoList(names, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QLocale locale;
    // Folders come first and count towards the limit, so in a crowded folder it is the last files
    // that are left out.
    for (const QFileInfo &info : folders + files) {
        if (entries.size() >= kMaxRows)
            break;
        FileChooserEntry entry;
        entry.name = info.fileName();
        entry.folder = info.isDir();
        const QString date = locale.toString(info.lastModified().date(), QLocale::ShortFormat);
        entry.detail = entry.folder ? date : date + QStringLiteral(" · ") + Formatters::fileSize(info.size());
        entries.append(entry);
    }
    m_rows.setRows(std::move(entries));
    showPlaces();
    Q_EMIT folderChanged();
    Q_EMIT rowsChanged();
}

void HandheldFileChooser::openRow(int index)
{
    if (!m_open || index < 0 || index >= m_rows.rows().size())
        return;
    // A copy, since enter() and finish() replace the rows it comes from.
    FileChooserEntry entry = m_rows.rows().at(index);
    if (entry.folder) {
        enter(QDir(m_folder).filePath(entry.name));
        return;
    }
    // A file ends an OpenFile dialog at once here, while clickRow() only marks it. With OpenFiles
    // each call flips the mark of one row and leaves the others alone.
    switch (m_request.mode) {
    case platform::FileDialogMode::OpenFile:
        finish({QUrl::fromLocalFile(QDir(m_folder).filePath(entry.name))});
        return;
    case platform::FileDialogMode::OpenFiles: {
        // The row changes in place, so that the keyboard stays on it.
        QList<FileChooserEntry> next = m_rows.rows();
        next[index].chosen = !entry.chosen;
        m_rows.applyRows(std::move(next), [](const FileChooserEntry &row) { return row.name; });
        Q_EMIT rowsChanged();
        return;
    }
    case platform::FileDialogMode::SaveFile:
        setFileName(entry.name);
        return;
    case platform::FileDialogMode::Folder:
        return;
    }
}

void HandheldFileChooser::clickRow(int index, int modifiers)
{
    if (!m_open || index < 0 || index >= m_rows.rows().size())
        return;
    // Set before openRow(), because entering a folder clears it again; set afterwards, it would
    // let the second click of a double click act on the new folder's rows.
    m_clickedHere = true;
    const FileChooserEntry &clicked = m_rows.rows().at(index);
    if (clicked.folder || m_request.mode == platform::FileDialogMode::Folder) {
        openRow(index);
        return;
    }
    if (m_request.mode == platform::FileDialogMode::SaveFile) {
        setFileName(clicked.name);
        return;
    }
    const auto held = Qt::KeyboardModifiers::fromInt(modifiers);
    const bool several = m_request.mode == platform::FileDialogMode::OpenFiles;
    const bool adding = several && held.testFlag(Qt::ControlModifier);
    // With no anchor yet (-1 after entering a folder), a Shift click counts as a plain one.
    const bool ranging = several && held.testFlag(Qt::ShiftModifier) && m_anchor >= 0 && m_anchor < m_rows.rows().size();
    QList<FileChooserEntry> entries = m_rows.rows();
    const int from = ranging ? std::min(m_anchor, index) : index;
    const int to = ranging ? std::max(m_anchor, index) : index;
    // With the anchor at 2, a Shift click on 5 marks the files from 2 to 5 and clears the rest. A
    // Ctrl click on 7 then flips only 7. Ctrl and Shift together mark the range and clear nothing.
    // Folders in between are passed over.
    for (int i = 0; i < entries.size(); ++i) {
        FileChooserEntry &entry = entries[i];
        if (entry.folder)
            continue;
        if (i >= from && i <= to)
            entry.chosen = ranging || !adding || !entry.chosen;
        else if (!adding)
            entry.chosen = false;
    }
    // A range leaves the anchor where it was, so the next Shift click measures from the same row:
    // anchor 2, then 5, then 3 ends with 2 to 3.
    if (!ranging)
        m_anchor = index;
    // Changed in place: the list keeps where it was scrolled to.
    m_rows.applyRows(std::move(entries), [](const FileChooserEntry &entry) { return entry.name; });
    Q_EMIT rowsChanged();
}

void HandheldFileChooser::activateRow(int index)
{
    // The second click of a double click whose first one opened this
    // folder: the row under the pointer came after the press began.
    if (!m_open || index < 0 || index >= m_rows.rows().size() || !m_clickedHere)
        return;
    const FileChooserEntry entry = m_rows.rows().at(index);
    if (entry.folder || m_request.mode == platform::FileDialogMode::Folder) {
        openRow(index);
        return;
    }
    // A listed file exists already, so accept() puts the replace question before it closes the
    // dialog.
    if (m_request.mode == platform::FileDialogMode::SaveFile) {
        setFileName(entry.name);
        accept();
        return;
    }
    // Only this file is returned, even when others are marked in an OpenFiles dialog.
    finish({QUrl::fromLocalFile(pathOf(entry))});
}

QString HandheldFileChooser::pathOf(const FileChooserEntry &entry) const
{
    return QDir(m_folder).filePath(entry.name);
}

void HandheldFileChooser::goUp()
{
    if (m_open && canGoUp())
        enter(QFileInfo(m_folder).absolutePath());
}

void HandheldFileChooser::goTo(const QString &typed)
{
    // Typed addresses are for the desktop, where the root is "/"; on a phone they could lead out
    // of the folder it is kept in.
    if (!m_open || isHandheld())
        return;
    QString path = typed.trimmed();
    if (path.isEmpty())
        return;
    // Dropping the "~" leaves nothing or "/Docs" to put after the home path. Something like "~ann"
    // is not expanded and counts as a name in the shown folder.
    if (path == u"~" || path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    // A relative address starts from the shown folder, an absolute one stays as it is: "../b"
    // typed in "/data/a" gives "/data/b".
    path = QDir::cleanPath(QDir(m_folder).absoluteFilePath(path));
    const QFileInfo info(path);
    if (info.isDir()) {
        enter(path);
        return;
    }
    const bool file = info.isFile() && m_request.mode != platform::FileDialogMode::Folder;
    // When saving, a file that does not exist yet is fine as long as its folder does. The open
    // modes need an existing file, and a Folder dialog takes folders only.
    const bool newName = m_request.mode == platform::FileDialogMode::SaveFile && !info.exists()
                         && QFileInfo(info.absolutePath()).isDir();
    if (!file && !newName) {
        setAddressError(S::current().file_chooser_address_missing(typed.trimmed()));
        return;
    }
    // This lists the file's folder and also wipes the address error, so the error for an unlisted
    // file has to be set after it.
    enter(info.absolutePath());
    if (m_request.mode == platform::FileDialogMode::SaveFile) {
        setFileName(info.fileName());
        return;
    }
    const QList<FileChooserEntry> &entries = m_rows.rows();
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).folder && entries.at(i).name == info.fileName()) {
            // Marks the file as a plain click would, and makes it the anchor for a following Shift
            // click.
            clickRow(i, Qt::NoModifier);
            return;
        }
    }
    // A file the folder does not list (another kind than asked for).
    setAddressError(S::current().file_chooser_address_missing(typed.trimmed()));
}

void HandheldFileChooser::setAddressError(const QString &error)
{
    if (error == m_addressError)
        return;
    m_addressError = error;
    Q_EMIT addressErrorChanged();
}

QList<std::pair<QString, QString>> HandheldFileChooser::volumes()
{
    QList<Mount> mounts;
    // Mounts that are invalid or not ready are left out here; which of the others are worth
    // showing is decided in placesAmong() from plain values, without touching the disk.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            mounts.append({volume.rootPath(), QString::fromUtf8(volume.fileSystemType()), volume.name()});
    }
    return placesAmong(mounts, QDir::homePath());
}

QList<std::pair<QString, QString>> HandheldFileChooser::placesAmong(const QList<Mount> &mounts, const QString &home)
{
    // The system's own mounts, which no person opens to find a file.
    static const QStringList system{QStringLiteral("/boot"), QStringLiteral("/dev"),  QStringLiteral("/efi"),
                                    QStringLiteral("/etc"),  QStringLiteral("/proc"), QStringLiteral("/run"),
                                    QStringLiteral("/snap"), QStringLiteral("/sys"),  QStringLiteral("/tmp"),
                                    QStringLiteral("/usr"),  QStringLiteral("/var")};
    // File systems of memory or of the kernel: no disk, stick or share.
    static const QStringList virtualKinds{
        QStringLiteral("autofs"),  QStringLiteral("binfmt_misc"), QStringLiteral("bpf"),      QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"), QStringLiteral("configfs"),    QStringLiteral("debugfs"),  QStringLiteral("devpts"),
        QStringLiteral("devtmpfs"), QStringLiteral("efivarfs"),   QStringLiteral("fusectl"),  QStringLiteral("hugetlbfs"),
        QStringLiteral("mqueue"),  QStringLiteral("nsfs"),        QStringLiteral("overlay"),  QStringLiteral("proc"),
        QStringLiteral("pstore"),  QStringLiteral("ramfs"),       QStringLiteral("securityfs"), QStringLiteral("squashfs"),
        QStringLiteral("sysfs"),   QStringLiteral("tmpfs"),       QStringLiteral("tracefs")};
    // The slash makes this a test for whole folder names: "/dev/shm" is under "/dev",
    // "/development" is not.
    const auto under = [](const QString &path, const QString &folder) {
        return path == folder || path.startsWith(folder + u'/');
    };
    const QString ownHome = QDir::cleanPath(home);
    QList<std::pair<QString, QString>> out;
    QStringList seen;
    for (const Mount &mount : mounts) {
        const QString path = QDir::cleanPath(mount.path);
        // The root and the home folder have entries of their own in showPlaces(), and a path
        // mounted twice is shown once.
        if (path.isEmpty() || path == u"/" || path == ownHome || seen.contains(path))
            continue;
        const bool systems = std::any_of(system.cbegin(), system.cend(), [&](const QString &folder) { return under(path, folder); });
        // Sticks mounted under "/run/media/" are kept although "/run" is a system folder. A
        // virtual file system is dropped wherever it is mounted.
        if ((systems && !path.startsWith(QStringLiteral("/run/media/"))) || virtualKinds.contains(mount.type))
            continue;
        seen.append(path);
        // A volume without a name goes by its last folder: "/mnt/data" shows as "data".
        out.append({mount.name.isEmpty() ? QFileInfo(path).fileName() : mount.name, path});
    }
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    return out;
}

void HandheldFileChooser::showPlaces()
{
    if (!m_open || isHandheld()) {
        m_places.setRows({});
        return;
    }
    const S &texts = S::current();
    const auto place = [this](const QString &name, const QString &path, const QString &kind) {
        // The comparison uses the cleaned path with forward slashes, the form m_folder has, and
        // not the native one that is shown. A place is current only when its very folder is open,
        // not one inside it.
        return FileChooserPlace{name, QDir::toNativeSeparators(path), kind, QDir::cleanPath(path) == m_folder};
    };
    QList<FileChooserPlace> out{place(texts.file_chooser_place_home(), QDir::cleanPath(QDir::homePath()), QStringLiteral("home")),
                                place(texts.file_chooser_place_root(), QStringLiteral("/"), QStringLiteral("root"))};
    for (const auto &[name, path] : m_volumes)
        out.append(place(name, path, QStringLiteral("volume")));
    // Keyed by path, as two volumes may have the same name.
    m_places.applyRows(std::move(out), [](const FileChooserPlace &row) { return row.path; });
}

void HandheldFileChooser::openPlace(int index)
{
    if (!m_open || index < 0 || index >= m_places.rows().size())
        return;
    enter(QDir::fromNativeSeparators(m_places.rows().at(index).path));
}

void HandheldFileChooser::back()
{
    // Climbs until the root and only then cancels: on a phone in a folder directly under home, the
    // first call shows home and the second closes the dialog.
    if (canGoUp())
        goUp();
    else
        cancel();
}

void HandheldFileChooser::accept()
{
    if (!m_open || !canAccept())
        return;
    const QDir dir(m_folder);
    switch (m_request.mode) {
    case platform::FileDialogMode::SaveFile: {
        const QString path = dir.filePath(m_fileName.trimmed());
        // Saving over an existing file takes two calls: the first only raises the question, the
        // second returns the path. Another name or folder in between withdraws the question.
        if (QFileInfo::exists(path) && !m_replaceAsked) {
            m_replaceAsked = true;
            Q_EMIT rowsChanged();
            return;
        }
        finish({QUrl::fromLocalFile(path)});
        return;
    }
    case platform::FileDialogMode::Folder:
        finish({QUrl::fromLocalFile(m_folder)});
        return;
    // Both open modes end here, and canAccept() has made sure that at least one row is marked.
    default: {
        QList<QUrl> chosen;
        for (const FileChooserEntry &entry : m_rows.rows()) {
            if (entry.chosen)
                chosen.append(QUrl::fromLocalFile(dir.filePath(entry.name)));
        }
        finish(chosen);
        return;
    }
    }
}

void HandheldFileChooser::cancel()
{
    finish({});
}

void HandheldFileChooser::finish(QList<QUrl> chosen)
{
    // The first ending counts; a later cancel or the destructor finds the dialog closed and cannot
    // change the result.
    if (!m_open)
        return;
    // The state and the result are settled before any signal, so handlers see a closed dialog.
    // finished goes out last because choose() waits on it to return m_result.
    m_open = false;
    m_result = std::move(chosen);
    m_rows.setRows({});
    m_places.setRows({});
    Q_EMIT openChanged();
    Q_EMIT rowsChanged();
    Q_EMIT finished();
}

} // namespace kestrum
