#pragma once

#include "os/url_opener.h"

#include <QList>
#include <QUrl>

namespace kestrum::testing {

// A URL opener that only notes what it was asked to open, and says it opened.
class RecordingUrlOpener : public platform::UrlOpener {
public:
    QList<QUrl> opened;

protected:
    bool open(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

} // namespace kestrum::testing
