#pragma once

// The agent avatar: what each theme looks like, a theme drawn into a PNG,
// and the picked image or drawn theme uploaded through a pre-signed address
// when the agent form is saved.

#include "pages/agent/agent_vocabulary.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace kestrum {
namespace core {
class Container;
}

namespace agent {

struct AgentAvatarThemeLook {
    AgentAvatarTheme theme = AgentAvatarTheme::robot;
    QString emoji;
    QColor background;
};

// The sixteen themes in the order the pickers show them.
const QList<AgentAvatarThemeLook> &agentAvatarThemes();
const AgentAvatarThemeLook &themeLook(AgentAvatarTheme theme);

class AgentAvatarUploadHelper {
public:
    static constexpr int kThemeImageSize = 200;
    static constexpr int kThemeEmojiPixelSize = 90;

    // The storage path to send as the agent's avatar: the picked image
    // uploaded, else the theme drawn and uploaded; none when neither is
    // given or anything on the way fails. The drawn theme lives in a
    // private temporary folder that is gone once the upload ends.
    static QCoro::Task<std::optional<QString>> resolveAvatarUrl(core::Container *container,
                                                               std::optional<QString> pickedImage,
                                                               std::optional<AgentAvatarTheme> theme);

    // The theme on its background, 200 by 200 pixels.
    static QImage renderTheme(AgentAvatarTheme theme);

private:
    static QCoro::Task<std::optional<QString>> upload(core::Container *container, QString localPath);
};

} // namespace agent
} // namespace kestrum
