/*
 * Receives what other applications share and sorts it into files and a web address for the
 * screens, and restarts workspace state when the workspace changes. Shared items arrive by three
 * ways, the initial items, the pending ones and the live signal, which all pass through receive
 * and then processSharedContent.
 */
#include "app/state/app_root_state.h"

#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/state/workspace_epoch_provider.h"
#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "os/platform_services.h"
#include "os/scheme_authorization.h"

namespace kestrum {

namespace {

bool isWebAddress(const QString &value)
{
    return value.startsWith(QLatin1String("http://")) || value.startsWith(QLatin1String("https://"));
}

// Contains ".", does not end with "/", and its last "/" comes before its last ".".
bool looksLikeFileName(const QString &value)
{
    if (!value.contains(QLatin1Char('.')) || value.endsWith(QLatin1Char('/')))
        return false;
    // Without a slash lastIndexOf gives -1, so a bare a.pdf passes; v1.2/page fails, because its
    // slash comes after its dot.
    return value.lastIndexOf(QLatin1Char('/')) < value.lastIndexOf(QLatin1Char('.'));
}

QString joinedValues(const QList<platform::SharedItem> &items)
{
    QStringList values;
    for (const platform::SharedItem &item : items)
        values << item.value;
    return values.join(QLatin1Char(','));
}

} // namespace

AppRootState::AppRootState(core::Container &container)
    : m_container(container)
    , m_intake(container.platform().find<platform::SharedContentIntake>())
{
}

AppRootState::~AppRootState()
{
    QObject::disconnect(m_subscription);
}

void AppRootState::initState()
{
    // A second run would connect the intake again, and each share would then be handled twice.
    if (m_initialized)
        return;
    m_initialized = true;
    m_container.get<CacheAuth>().setOnWorkspaceChanged([this] { onWorkspaceChanged(); });
    // Without an intake only the sharing is missing; the workspace callback above is already set.
    if (!m_intake)
        return;
    // Connected before the stored items are read, so that a share emitted during those reads is
    // received as well.
    m_subscription = connect(m_intake.data(), &platform::SharedContentIntake::itemsShared, this,
                             [this](const QList<platform::SharedItem> &items) { receive("getMediaStream", items); });
    connect(m_intake.data(), &platform::SharedContentIntake::intakeError, this,
            [](const QString &message) { qCDebug(lcApp).noquote() << "getIntentDataStream error: " + message; });
    receive("getInitialMedia", m_intake->initialItems());
    // What other launches handed over while this one was still starting.
    const QList<QList<platform::SharedItem>> pending = m_intake->takePending();
    for (const QList<platform::SharedItem> &items : pending)
        receive("getMediaStream", items);
}

void AppRootState::receive(const char *source, const QList<platform::SharedItem> &received)
{
    // Authorisation redirects by the application's scheme go to the waiting
    // authorisation only: never logged, never shared into a screen.
    QList<platform::SharedItem> items;
    for (const platform::SharedItem &item : received) {
        if (!m_container.get<platform::SchemeAuthorization>().deliver(item.value))
            items.append(item);
    }
    // Logs the filtered list; logging the received one would write out the authorisation
    // redirects.
    qCDebug(lcApp).noquote() << QStringLiteral("Shared: %1 %2").arg(QLatin1String(source), joinedValues(items));
    if (!items.isEmpty())
        processSharedContent(items);
}

void AppRootState::onWorkspaceChanged()
{
    // Knowledge navigation and lists, and every other piece of workspace
    // state, go back to their start.
    m_container.resetScope(core::Scope::Workspace);
    // Raised after the reset, not before it, so that code reacting to the new epoch does not pick
    // up state of the old workspace.
    m_container.get<WorkspaceEpochProvider>().increment();
}

void AppRootState::processSharedContent(const QList<platform::SharedItem> &items)
{
    QList<platform::SharedItem> files;
    // Files gather in a list but there is room for one text. Sharing a.pdf, b.mp4 and two plain
    // web addresses gives the file a.pdf and the second address as text; the video is dropped.
    std::optional<QString> text;
    for (const platform::SharedItem &item : items) {
        const QString &value = item.value;
        if (value.isEmpty())
            continue;
        // Whatever is no web address counts as a file, and so does a web address that ends like a
        // file name.
        if (!isWebAddress(value) || looksLikeFileName(value)) {
            if (!isVideoFile(value))
                files.append(item);
        } else {
            text = value;
        }
    }
    // Each notifier is set only when there is something for it, so a share of files alone leaves
    // the earlier text in place, and the other way round.
    if (text)
        m_container.get<SharedTextNotifier>().setState(text);
    if (!files.isEmpty())
        m_container.get<SharedFilesNotifier>().setState(files);
}

const QStringList &AppRootState::videoExtensions()
{
    // Entries must be lower case and start with the dot, because isVideoFile compares them with
    // the end of a lower-cased value: Clip.MP4 is tested as clip.mp4 and matches the first one.
    static const QStringList extensions{
        QStringLiteral(".mp4"), QStringLiteral(".mov"), QStringLiteral(".avi"),  QStringLiteral(".mkv"),
        QStringLiteral(".flv"), QStringLiteral(".wmv"), QStringLiteral(".m4v"),  QStringLiteral(".3gp"),
        QStringLiteral(".webm"), QStringLiteral(".mpeg"), QStringLiteral(".mpg"), QStringLiteral(".3gpp"),
        QStringLiteral(".ogv"), QStringLiteral(".ts")};
    return extensions;
}

bool AppRootState::isVideoFile(const QString &value)
{
    const QString lower = value.toLower();
    for (const QString &extension : videoExtensions()) {
        if (lower.endsWith(extension))
            return true;
    }
    return false;
}

} // namespace kestrum
