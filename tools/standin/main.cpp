// kestrum-standin: the stand-in service on its own, for the demo and for
// trying the client by hand. Serves until killed.

#include "routes/demo_files.h"
#include "standin/fixtures_dir.h"
#include "standin/request.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

// The demo's first workspace gets enough pending invitations for its members
// page to load further pages while scrolling (the tests' data stays small).
void addDemoInvitations(kestrum::standin::Server &server)
{
    for (kestrum::standin::Json &workspace : server.data()[QStringLiteral("organization")]["workspaces"]) {
        if (workspace.value("id", "") != "org_01HX40A1KL")
            continue;
        for (int i = 1; i <= 36; ++i) {
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            workspace["invitations"].push_back(kestrum::standin::Json{{"id", "otp_demo_" + number},
                                                                      {"email", "guest" + number + "@kestrum-labs.example"},
                                                                      {"roleId", i % 5 == 0 ? "role_admin" : "role_member"},
                                                                      {"usingAi", i % 2 == 0},
                                                                      {"createdAt", "2026-01-15T09:00:00.000Z"},
                                                                      {"verifiedAt", nullptr}});
        }
    }
}

// The port kept in `path`, when it names one a person's program may listen on.
std::optional<quint16> keptPort(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const uint port = file.read(16).trimmed().toUInt(&ok);
    if (!ok || port < 1024 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

bool keepPort(const QString &path, quint16 port)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(port) + '\n') > 0 && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrum-standin"));
    // Print each one-time code the stand-in "mails".
    QLoggingCategory::setFilterRules(QStringLiteral("kestrum.standin.mail.info=true"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the Kestrum service"));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
                                  QStringLiteral("N"), QStringLiteral("8787"));
    QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Address to listen on."),
                                  QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    QCommandLineOption fixturesOption(QStringLiteral("fixtures"), QStringLiteral("Folder of JSON fixture files."),
                                      QStringLiteral("DIR"), ::kestrum::standin::defaultFixturesDirectory());
    // Answers stream at a person's reading pace, so "stop" can be tried
    // halfway; "--pace 0" (or KESTRUM_STANDIN_PACE=0) sends them at once.
    const QString defaultPace = qEnvironmentVariableIsSet("KESTRUM_STANDIN_PACE")
        ? qEnvironmentVariable("KESTRUM_STANDIN_PACE")
        : QStringLiteral("300");
    QCommandLineOption paceOption(QStringLiteral("pace"),
                                  QStringLiteral("Characters a second of streamed answers (0: all at once)."),
                                  QStringLiteral("N"), defaultPace);
    // The demo's port: the same across its starts while nothing else holds
    // it (the stored sign-in belongs to the service's address). The port is
    // the stand-in's own once it listens there, so it is written only then;
    // whoever starts the demo takes the port from the "listening on" line.
    QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                      QStringLiteral("Listen on the port kept in FILE when that can be done, else on "
                                                     "any free port, and keep that one there once listening."),
                                      QStringLiteral("FILE"));
    parser.addOptions({portOption, hostOption, fixturesOption, paceOption, portFileOption});
    parser.process(application);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "kestrum-standin: not a port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    bool paceOk = false;
    const int pace = parser.value(paceOption).toInt(&paceOk);
    if (!paceOk || pace < 0) {
        std::fprintf(stderr, "kestrum-standin: not a pace: %s\n", qPrintable(parser.value(paceOption)));
        return 2;
    }
    QHostAddress address;
    if (!address.setAddress(parser.value(hostOption))) {
        std::fprintf(stderr, "kestrum-standin: not an address: %s\n", qPrintable(parser.value(hostOption)));
        return 2;
    }

    kestrum::standin::Server server;
    server.setAnswerPace(pace);
    kestrum::standin::registerAllRoutes(server);
    QStringList errors;
    if (!server.data().loadDirectory(parser.value(fixturesOption), &errors)) {
        for (const QString &error : errors)
            std::fprintf(stderr, "kestrum-standin: %s\n", qPrintable(error));
        return 1;
    }
    addDemoInvitations(server);
    kestrum::standin::demo_files::addDemoFiles(server);
    kestrum::standin::demo_files::addDemoSharedItems(server);
    const QString portFile = parser.value(portFileOption);
    bool listening = false;
    if (portFile.isEmpty()) {
        listening = server.listen(address, quint16(port));
    } else {
        const std::optional<quint16> kept = keptPort(portFile);
        listening = (kept && server.listen(address, *kept)) || server.listen(address, 0);
    }
    if (!listening) {
        if (portFile.isEmpty())
            std::fprintf(stderr, "kestrum-standin: cannot listen on %s:%u: %s\n", qPrintable(address.toString()), port,
                         qPrintable(server.errorString()));
        else
            std::fprintf(stderr, "kestrum-standin: cannot listen on %s: %s\n", qPrintable(address.toString()),
                         qPrintable(server.errorString()));
        return 1;
    }
    if (!portFile.isEmpty() && keptPort(portFile) != server.port() && !keepPort(portFile, server.port()))
        std::fprintf(stderr, "kestrum-standin: the port could not be kept in %s\n", qPrintable(portFile));
    std::printf("kestrum-standin listening on %s\n", qPrintable(server.baseUrl().toString()));
    // What a newcomer needs to sign in by hand: the code the stand-in "mails".
    const auto &signIn = server.data()[QStringLiteral("sign_in")];
    std::printf("Sign in as %s (or any address) with the one-time code %s; \"Continue with Google\" signs in as %s.\n",
                signIn.value("demoEmail", std::string()).c_str(), signIn.value("otpCode", std::string()).c_str(),
                signIn.value("demoEmail", std::string()).c_str());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
