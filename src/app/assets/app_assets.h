#pragma once

#include "core/container.h"
#include "models/domain/app_asset_builder.h"

#include <QColor>
#include <QObject>
#include <QQmlComponent>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <memory>
#include <qqmlintegration.h>

namespace kestrum {

// Image.FillMode values of Qt Quick's Image.
namespace image_fill {
enum Mode { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2, Pad = 6 };
}

// The folders of the packaged assets.
enum class AssetFolder { Svg, Png, Lottie, Video };

// Every packaged asset: X(getter, folder, file name without extension). An
// empty file name means the name follows from the getter (`snakeCase`).
#define KESTRUM_APP_ASSET_LIST(X) \
    X(addFolderIcon, Svg, "") \
    X(addKnowledgeIcon, Svg, "") \
    X(agentIcon, Svg, "") \
    X(aiBuildKnowledgeIcon, Svg, "ai_build_knowledge") \
    X(aiChatIcon, Svg, "ic_ai_chat") \
    X(aiConnectorIcon, Svg, "") \
    X(aiConnectorPanelIcon, Svg, "") \
    X(aiReadyIcon, Svg, "") \
    X(alertCircleIcon, Svg, "") \
    X(alertTriangleIcon, Svg, "") \
    X(allFilterIcon, Svg, "") \
    X(allMemberTooltipIcon, Svg, "") \
    X(arrowDownIcon, Svg, "") \
    X(arrowDownKnowledgeIcon, Svg, "") \
    X(arrowDownSortIcon, Svg, "") \
    X(arrowDownUploadIcon, Svg, "") \
    X(arrowRightIcon, Svg, "") \
    X(arrowUpKnowledgeIcon, Svg, "") \
    X(arrowUpLeftIcon, Svg, "") \
    X(arrowUpSortIcon, Svg, "") \
    X(arrowUpUploadIcon, Svg, "") \
    X(articleIcon, Svg, "") \
    X(audioIcon, Svg, "") \
    X(auditLogIcon, Svg, "") \
    X(auditLogPanelIcon, Svg, "") \
    X(avatarNonUserIcon, Svg, "avatar_non_user") \
    X(backIcon, Svg, "") \
    X(banIcon, Svg, "") \
    X(bookOpenIcon, Svg, "book_open") \
    X(botIcon, Svg, "bot") \
    X(brainCircuitIcon, Svg, "") \
    X(brainIcon, Svg, "brain") \
    X(calculatorIcon, Svg, "") \
    X(calendarIcon, Svg, "") \
    X(calenderAuditLogIcon, Svg, "") \
    X(cameraIcon, Svg, "") \
    X(cameraUploadIcon, Svg, "") \
    X(chartColumnIcon, Svg, "chart_no_axes_column_icon") \
    X(chatGPTLogo, Svg, "chatGPT_logo") \
    X(chatIcon, Svg, "ic_chat") \
    X(checkAccountIcon, Svg, "") \
    X(checkGrayIcon, Svg, "") \
    X(checkIcon, Svg, "") \
    X(checkShareIcon, Svg, "") \
    X(checkSuccessIcon, Svg, "") \
    X(chevronLeftIcon, Svg, "") \
    X(chevronRightIcon, Svg, "") \
    X(circleQuestionIcon, Svg, "circle_question") \
    X(claudeLogo, Svg, "") \
    X(clearSearchMemberIcon, Svg, "") \
    X(clockIcon, Svg, "") \
    X(closeIcon, Svg, "") \
    X(closeShareIcon, Svg, "") \
    X(closeUploadIcon, Svg, "") \
    X(codeIcon, Svg, "") \
    X(compressedIcon, Svg, "") \
    X(connectorFilterIcon, Svg, "") \
    X(conversationFilterIcon, Svg, "") \
    X(copyIcon, Svg, "") \
    X(copyLinkIcon, Svg, "") \
    X(cornerRowIcon, Svg, "") \
    X(crosshairIcon, Svg, "") \
    X(databaseIcon, Svg, "database") \
    X(dataReportIcon, Svg, "") \
    X(deleteIcon, Svg, "") \
    X(documentFilterIcon, Svg, "") \
    X(docxIcon, Svg, "") \
    X(downloadIcon, Svg, "") \
    X(editTagIcon, Svg, "") \
    X(enableSendIcon, Svg, "") \
    X(enLanguageIcon, Svg, "") \
    X(eyeOffIcon, Svg, "eye_off") \
    X(fileIcon, Svg, "") \
    X(fileSingleIcon, Svg, "file_single") \
    X(fileTextIcon, Svg, "") \
    X(filterIcon, Svg, "") \
    X(folderAuditLogIcon, Svg, "") \
    X(folderFilterIcon, Svg, "") \
    X(folderIcon, Svg, "ic_folder") \
    X(folderOutlineIcon, Svg, "") \
    X(folderRootIcon, Svg, "") \
    X(folderUploadIcon, Svg, "") \
    X(geminiLogo, Svg, "") \
    X(globeIcon, Svg, "globe") \
    X(gmailIcon, Svg, "") \
    X(googleDriveIcon, Svg, "") \
    X(googleIcon, Svg, "") \
    X(groupFilterIcon, Svg, "") \
    X(groupIcon, Svg, "") \
    X(groupPanelIcon, Svg, "") \
    X(homeIcon, Svg, "ic_home") \
    X(imageIcon, Svg, "") \
    X(imageTypeIcon, Svg, "") \
    X(inforIcon, Svg, "") \
    X(invoiceFilterIcon, Svg, "") \
    X(knowledgeAuditLogIcon, Svg, "") \
    X(koLanguageIcon, Svg, "") \
    X(lightbulbIcon, Svg, "") \
    X(loadingSaveCanvasIcon, Svg, "") \
    X(lockFolderIcon, Svg, "") \
    X(lockIcon, Svg, "") \
    X(markdownIcon, Svg, "") \
    X(memberPanelIcon, Svg, "") \
    X(menuIcon, Svg, "") \
    X(menuSearchIcon, Svg, "") \
    X(messageCircleIcon, Svg, "") \
    X(messageSquareOffIcon, Svg, "message_square_off") \
    X(messageSquareTextIcon, Svg, "message_square_text") \
    X(monitorIcon, Svg, "") \
    X(moreHorizontalIcon, Svg, "ic_more_horizontal") \
    X(moveCloseIcon, Svg, "") \
    X(moveFileIcon, Svg, "") \
    X(moveTrashIcon, Svg, "") \
    X(newCanvasFileIcon, Svg, "") \
    X(newCopyIcon, Svg, "") \
    X(organizationFilterIcon, Svg, "") \
    X(otherIcon, Svg, "") \
    X(overviewIcon, Svg, "") \
    X(paperclipIcon, Svg, "") \
    X(paymentFilterIcon, Svg, "") \
    X(pdfIcon, Svg, "") \
    X(pendingInviteIcon, Svg, "") \
    X(permissionFilterIcon, Svg, "") \
    X(pictureUploadIcon, Svg, "") \
    X(plusIcon, Svg, "") \
    X(pptIcon, Svg, "") \
    X(profileIcon, Svg, "ic_profile") \
    X(refreshCwIcon, Svg, "") \
    X(refreshFailIcon, Svg, "") \
    X(renameIcon, Svg, "") \
    X(repeatIcon, Svg, "") \
    X(replayIcon, Svg, "") \
    X(reportNewIcon, Svg, "") \
    X(restoreIcon, Svg, "") \
    X(roleFilterIcon, Svg, "") \
    X(rotateCcwIcon, Svg, "") \
    X(saveCompleteIcon, Svg, "") \
    X(scaleIcon, Svg, "") \
    X(scissorsIcon, Svg, "") \
    X(scriptIcon, Svg, "") \
    X(searchIcon, Svg, "") \
    X(searchMemberIcon, Svg, "") \
    X(sendIcon, Svg, "") \
    X(settingIcon, Svg, "") \
    X(settingNewIcon, Svg, "ic_setting_new") \
    X(settingsIcon, Svg, "ic_settings") \
    X(shareCanvasIcon, Svg, "") \
    X(shareFolderIcon, Svg, "") \
    X(shareIcon, Svg, "") \
    X(shieldAlertIcon, Svg, "shield_alert") \
    X(slackLogo, Svg, "") \
    X(slidersHorizontalIcon, Svg, "sliders_horizontal") \
    X(sparklesBoldIcon, Svg, "") \
    X(sparklesIcon, Svg, "sparkles") \
    X(squarePenIcon, Svg, "") \
    X(squareTerminalIcon, Svg, "") \
    X(statusDoneUploadIcon, Svg, "") \
    X(statusFailUploadIcon, Svg, "") \
    X(subscriptionFilterIcon, Svg, "") \
    X(summaryIcon, Svg, "") \
    X(systemFilterIcon, Svg, "") \
    X(tagBlueIcon, Svg, "") \
    X(tagPanelIcon, Svg, "") \
    X(tagTitleIcon, Svg, "") \
    X(templateIcon, Svg, "") \
    X(thinkingIcon, Svg, "") \
    X(threeDotIcon, Svg, "") \
    X(tooltipTagIcon, Svg, "") \
    X(trash2Icon, Svg, "") \
    X(trashIcon, Svg, "") \
    X(txtIcon, Svg, "") \
    X(uploadIcon, Svg, "") \
    X(usageActivityIcon, Svg, "") \
    X(usageModelIcon, Svg, "") \
    X(usageStatsIcon, Svg, "stats_usage_icon") \
    X(usageStatsPanelIcon, Svg, "") \
    X(userGroupBoldIcon, Svg, "user_group_bold") \
    X(userGroupIcon, Svg, "") \
    X(userIcon, Svg, "") \
    X(userPlusIcon, Svg, "") \
    X(usersGroupsIcon, Svg, "users_group_icon") \
    X(userSingleIcon, Svg, "") \
    X(varnholdIcon, Svg, "") \
    X(varnholdLogo, Svg, "") \
    X(videoIcon, Svg, "") \
    X(viewAgainIcon, Svg, "") \
    X(wandSparklesIcon, Svg, "") \
    X(warningIcon, Svg, "") \
    X(webIcon, Svg, "") \
    X(wrenchIcon, Svg, "") \
    X(xlsxIcon, Svg, "") \
    X(chatAITutorialStep1, Png, "") \
    X(chatAITutorialStep1Mobile, Png, "") \
    X(chatAITutorialStep2, Png, "") \
    X(chatAITutorialStep2Mobile, Png, "") \
    X(chatAITutorialStep3, Png, "") \
    X(chatAITutorialStep3Mobile, Png, "") \
    X(uploadFilesTutorialStep1, Png, "") \
    X(uploadFilesTutorialStep1Mobile, Png, "") \
    X(uploadFilesTutorialStep2, Png, "") \
    X(uploadFilesTutorialStep2Mobile, Png, "") \
    X(uploadFilesTutorialStep3, Png, "") \
    X(uploadFilesTutorialStep3Mobile, Png, "") \
    X(addTagsTutorialStep1, Png, "") \
    X(addTagsTutorialStep1Mobile, Png, "") \
    X(addTagsTutorialStep2, Png, "") \
    X(addTagsTutorialStep2Mobile, Png, "") \
    X(addTagsTutorialStep3, Png, "") \
    X(addTagsTutorialStep3Mobile, Png, "") \
    X(createCanvasTutorialStep1, Png, "") \
    X(createCanvasTutorialStep1Mobile, Png, "") \
    X(createCanvasTutorialStep2, Png, "") \
    X(createCanvasTutorialStep2Mobile, Png, "") \
    X(createCanvasTutorialStep3, Png, "") \
    X(createCanvasTutorialStep3Mobile, Png, "") \
    X(integratedConnectionTutorialStep1, Png, "") \
    X(integratedConnectionTutorialStep1Mobile, Png, "") \
    X(integratedConnectionTutorialStep2, Png, "") \
    X(integratedConnectionTutorialStep2Mobile, Png, "") \
    X(integratedConnectionTutorialStep3, Png, "") \
    X(integratedConnectionTutorialStep3Mobile, Png, "") \
    X(collaborateTutorialStep1, Png, "collaborate_with_team_tutorial_step_1") \
    X(collaborateTutorialStep1Mobile, Png, "share_canvas_tutorial_step_1_mobile") \
    X(collaborateTutorialStep2, Png, "collaborate_with_team_tutorial_step_2") \
    X(collaborateTutorialStep2Mobile, Png, "share_canvas_tutorial_step_2_mobile") \
    X(deepseekLogoPNG, Png, "deepseek_logo") \
    X(dnaIcon, Png, "DNA_icon") \
    X(shadowBackground, Png, "") \
    X(shieldPngIcon, Png, "shield_icon") \
    X(thunderIcon, Png, "") \
    X(appLoadingNew, Lottie, "") \
    X(appSignIn, Lottie, "") \
    X(thinkingLoading, Lottie, "") \
    X(varnholdLogoJson, Lottie, "varnhold_logo") \
    X(signInVideoTablet, Video, "")

// The catalogue of the pictures the application ships. Each getter returns a
// new builder for its path; the catalogue itself holds only the two theme
// values it carries for the theme record. QML reads the getters as
// properties of the singleton `AppAssets` (`AppAssets.searchIcon.path`).
class AppAssets : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(AppAssets)

#define KESTRUM_APP_ASSET_PROPERTY(name, folder, file) Q_PROPERTY(kestrum::AppAssetBuilder name READ name CONSTANT)
    KESTRUM_APP_ASSET_LIST(KESTRUM_APP_ASSET_PROPERTY)
#undef KESTRUM_APP_ASSET_PROPERTY

public:
    // How an AssetBuilder draws a path.
    enum class DrawKind {
        Placeholder, // empty path: a white box
        Vector, // ends in "svg": a vector picture, packaged or from the network
        Animation, // ends in "json": a packaged vector animation
        NetworkRaster, // starts with "http": a network picture, fit cover
        Raster, // anything else: a packaged raster picture
    };
    Q_ENUM(DrawKind)

    // The view AssetBuilder builds for a path and colour, in the order of
    // its list of view components.
    enum class View {
        Placeholder,
        Picture, // a packaged or network picture as it is
        TintedPicture, // a packaged or network vector picture drawn in the colour
        Animation,
        NetworkPicture, // a network raster picture, cropped to cover its box
    };

    // How a picture fills the box it is given.
    enum class BoxFit { Contain, Cover, Fill, FitWidth, FitHeight, None, ScaleDown };
    Q_ENUM(BoxFit)

    AppAssets();
    // The instance that QML reads through the container.
    explicit AppAssets(core::Container &);

    // The shared catalogue, and a fresh one for the theme record.
    static AppAssets &init();
    static std::unique_ptr<AppAssets> origin();

    QString fontFamily() const { return m_fontFamily; }
    QColor pageBackground() const { return m_pageBackground; }
    QColor surfaceColor() const { return m_surfaceColor; }

#define KESTRUM_APP_ASSET_GETTER(name, folder, file) AppAssetBuilder name() const;
    KESTRUM_APP_ASSET_LIST(KESTRUM_APP_ASSET_GETTER)
#undef KESTRUM_APP_ASSET_GETTER

    // Every asset path of the catalogue, in catalogue order.
    static QStringList allPaths();
    // A getter name in snake case: a word starts at every capital, a run of
    // capitals is one word, a run of digits is one word ("chatAITutorialStep1"
    // -> "chat_ai_tutorial_step_1").
    static QString snakeCase(QStringView name);

    // Where a path is loaded from: network addresses as they are, packaged
    // paths from the application's resources, nothing for an empty path.
    Q_INVOKABLE static QUrl urlOf(const QString &path);
    // Where a packaged path is loaded from, whatever its form.
    Q_INVOKABLE static QUrl packagedUrlOf(const QString &path);
    Q_INVOKABLE static kestrum::AppAssets::DrawKind drawKindOf(const QString &path);
    // The view for a path (a View): its draw kind, tinted when `color` is valid.
    Q_INVOKABLE static int viewOf(const QString &path, const QColor &color);
    static View viewKindOf(const QString &path, const QColor &color);
    // The component of a view (a View) in the engine of `builder` (an
    // AssetBuilder): made from the view's own file the first time one of
    // that engine's builders shows the view, then shared by all of them, so
    // that a builder holds only the view it shows. Null without an engine
    // or for an unknown view.
    Q_INVOKABLE static QQmlComponent *viewComponent(QObject *builder, int view);
    // The image fill mode (Image.FillMode) for a fit.
    Q_INVOKABLE static int fillModeOf(kestrum::AppAssets::BoxFit fit);
    // The frame size an animation is drawn in (its own "w" and "h"); empty
    // when the path is not a packaged animation.
    Q_INVOKABLE static QSizeF animationSizeOf(const QString &path);
    // The factor that stretches `natural` to `box`; 1 without a box.
    Q_INVOKABLE static qreal fillScale(qreal box, qreal natural);
    // The device pixels an animation of `frame` stretched to `box` covers on
    // screen (a side without a box keeps the frame's), for its paint buffer.
    Q_INVOKABLE static QSize animationBufferSize(QSizeF box, QSizeF frame, qreal ratio);
    // The loop count of an animation: endless when it repeats, else once.
    Q_INVOKABLE static int animationLoops(bool repeat);

private:
    QString m_fontFamily;
    QColor m_pageBackground;
    QColor m_surfaceColor;
};

} // namespace kestrum
