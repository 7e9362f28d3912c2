#pragma once

#include "os/url_opener.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>

#include <functional>

namespace kestrum::testing {

// The system browser of the sign-in tests: it fetches the address it is
// asked to open with the HTTP client and follows the redirects, as a
// browser would when the provider's page answers at once. It never starts
// a real browser. Only http and https reach it (the URL opener's check).
class FetchingBrowser : public platform::UrlOpener {
public:
    // Whether to fetch at all: false plays a browser the person closed.
    bool answers = true;
    // No browser on this machine: opening fails.
    bool missing = false;
    // Changes an address before it is fetched (a forged redirect, ...).
    std::function<QUrl(const QUrl &)> rewrite;

    // Every address it was asked to open, and what the last fetch ended with.
    QList<QUrl> opened;
    int lastStatus = 0;
    QByteArray lastPage;
    bool finished = false;

protected:
    bool open(const QUrl &url) override;

private:
    QNetworkAccessManager m_manager;
};

} // namespace kestrum::testing
