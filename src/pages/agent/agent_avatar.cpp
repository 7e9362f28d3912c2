/*
 * Turns the avatar choice of an agent form into a storage path. resolveAvatarUrl() gives a picked
 * file straight to upload(), or has renderTheme() draw the theme, saves that as a PNG and uploads
 * it. upload() first asks the API for a pre-signed address, then sends the file there, and returns
 * the path that came with the address.
 */
#include "pages/agent/agent_avatar.h"

#include "core/logging.h"
#include "services/apis/upload/api_pre_signed_upload.h"
#include "services/apis/upload/api_upload_pre_signed_url.h"

#include <QFont>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

namespace kestrum::agent {

const QList<AgentAvatarThemeLook> &agentAvatarThemes()
{
    using T = AgentAvatarTheme;
    // themeLook() uses the theme's enum value as an index into this list, so the rows must follow
    // the enum's order. Moving a row only to change the pickers would give themes each other's
    // looks.
    static const QList<AgentAvatarThemeLook> themes{
        {T::robot, QStringLiteral("\U0001F916"), QColor(0xFFDBEAFE)},
        {T::brain, QStringLiteral("\U0001F9E0"), QColor(0xFFF3E8FF)},
        {T::sparkles, QStringLiteral("\u2728"), QColor(0xFFD1FAE5)},
        {T::rocket, QStringLiteral("\U0001F680"), QColor(0xFFFFE4E6)},
        {T::lightning, QStringLiteral("\u26A1"), QColor(0xFFFEF9C3)},
        {T::crystal, QStringLiteral("\U0001F52E"), QColor(0xFFEDE9FE)},
        {T::target, QStringLiteral("\U0001F3AF"), QColor(0xFFFFE4E6)},
        {T::chart, QStringLiteral("\U0001F4CA"), QColor(0xFFDBEAFE)},
        {T::books, QStringLiteral("\U0001F4DA"), QColor(0xFFFEF9C3)},
        {T::laptop, QStringLiteral("\U0001F4BB"), QColor(0xFFF1F5F9)},
        {T::shield, QStringLiteral("\U0001F6E1\uFE0F"), QColor(0xFFFFE4E6)},
        {T::star, QStringLiteral("\u2B50"), QColor(0xFFFEF9C3)},
        {T::gem, QStringLiteral("\U0001F48E"), QColor(0xFFDBEAFE)},
        {T::fire, QStringLiteral("\U0001F525"), QColor(0xFFFFEDD5)},
        {T::compass, QStringLiteral("\U0001F9ED"), QColor(0xFFF1F5F9)},
        {T::microscope, QStringLiteral("\U0001F52C"), QColor(0xFFE0E7FF)},
    };
    return themes;
}

const AgentAvatarThemeLook &themeLook(AgentAvatarTheme theme)
{
    // The index must be within the list: a new enum value needs its row before it can be looked
    // up.
    return agentAvatarThemes().at(static_cast<int>(theme));
}

QImage AgentAvatarUploadHelper::renderTheme(AgentAvatarTheme theme)
{
    const AgentAvatarThemeLook &look = themeLook(theme);
    QImage image(kThemeImageSize, kThemeImageSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the background has to cover it before anything is
    // drawn.
    image.fill(look.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Color Emoji"));
    // A size in pixels keeps the emoji at 90 of the image's 200 pixels whatever the screen's
    // resolution; a point size would vary with it.
    font.setPixelSize(kThemeEmojiPixelSize);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kThemeImageSize, kThemeImageSize), Qt::AlignCenter, look.emoji);
    painter.end();
    return image;
}

QCoro::Task<std::optional<QString>> AgentAvatarUploadHelper::resolveAvatarUrl(core::Container *container,
                                                                             std::optional<QString> pickedImage,
                                                                             std::optional<AgentAvatarTheme> theme)
{
    // A picked image wins over a theme, and when its upload fails the theme is not tried instead.
    if (pickedImage)
        co_return co_await upload(container, *pickedImage);
    if (!theme)
        co_return std::nullopt;
    // A folder of our own, removed with everything in it when this ends:
    // nothing is left in, or taken from, the shared temporary folder.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        qCDebug(lcState) << "Error rendering theme:" << folder.errorString();
        co_return std::nullopt;
    }
    const QString path = folder.filePath(QStringLiteral("agent_theme_%1.png").arg(wireText(*theme)));
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. QSaveFile puts the file at its path
    // only on commit(), so the upload below finds a complete PNG or is not reached.
    if (!file.open(QIODevice::WriteOnly) || !renderTheme(*theme).save(&file, "PNG") || !file.commit()) {
        qCDebug(lcState) << "Error rendering theme:" << file.errorString();
        co_return std::nullopt;
    }
    // The upload must be awaited here: `folder` lives in this coroutine and deletes the PNG when
    // it ends, so handing the work on unfinished would take the file away.
    co_return co_await upload(container, path);
}

// The path is taken by value because the coroutine still needs it after suspending, when a
// caller's temporary may be gone. The container is only pointed to and must outlive the upload.
QCoro::Task<std::optional<QString>> AgentAvatarUploadHelper::upload(core::Container *container, QString localPath)
{
    try {
        api::ApiPreSignedUpload addresses(*container);
        api::ApiUploadPreSignedUrl storage(*container);
        models::PreSignedUploadRequest request;
        // Only the last part of the path is sent: "/tmp/a/photo.png" becomes "photo.png".
        request.filename = localPath.section(QLatin1Char('/'), -1);
        request.dataSource = QStringLiteral("avatar_agent");
        const models::GetPreSignedUploadResponse answer = co_await addresses.getPreSignedUpload(request);
        // A reply without data and one without an address both end up as an empty string, so one
        // test covers them. Past it, `answer.data` is known to be set.
        const QString url = answer.data ? answer.data->preSignedUrl.value_or(QString()) : QString();
        if (url.isEmpty())
            co_return std::nullopt;
        const QString storagePath = answer.data->path.value_or(QString());
        const bool sent = co_await storage.uploadFilePreSignedUrl(localPath, url);
        if (!sent)
            co_return std::nullopt;
        // The path came before the file was sent, but it is returned only now, so a failed
        // transfer yields no path.
        co_return storagePath;
    } catch (const std::exception &error) {
        // Exceptions from either request end here and become an empty result, so saving the form
        // need not catch them.
        qCDebug(lcState) << "Agent avatar upload failed:" << error.what();
        co_return std::nullopt;
    }
}

} // namespace kestrum::agent
