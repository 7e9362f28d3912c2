#pragma once

#include "os/url_opener.h"

#include <QStringList>

#include <chrono>

namespace kestrum::platform {

// The URL opener of the Linux desktop. A page that the person has to act
// on (a sign-in) goes to the desktop's opener program (xdg-open, else the
// browser the environment names or a known one), which is watched for a
// moment: when it cannot start, or when it ends with an error because no
// browser is set up, the next program found is tried; when none is left, the
// caller learns so at once instead of waiting for a browser that never shows.
// The page's address is never logged.
class DesktopUrlOpener : public UrlOpener {
public:
    // How long the opener program is watched for a failure. One that still
    // runs then has started a browser (some wait until it closes).
    static constexpr std::chrono::milliseconds kWatchLimit{3000};

    // The programs tried, in order, until one of them shows the page.
    static QStringList defaultPrograms();

    explicit DesktopUrlOpener(QStringList programs = defaultPrograms(),
                              std::chrono::milliseconds watchLimit = kWatchLimit);

    QCoro::Task<bool> openInBrowser(QUrl url) override;

private:
    // Starts one program on the page and tells whether it did not fail
    // within the watch limit.
    QCoro::Task<bool> launch(QString program, QUrl url);

    QStringList m_programs;
    std::chrono::milliseconds m_watchLimit;
};

} // namespace kestrum::platform
