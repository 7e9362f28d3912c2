#pragma once

// The account pages' states over the stand-in: signed in as Alex, who owns
// the design studio (shared with Minji) and Northwind (his alone), or as
// another seeded person, with the account deletion flow ready.

#include "app/state/app_root_state.h"
#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/sign_in_fixtures.h"
#include "pages/profile/common/workspace_action_list_model.h"
#include "pages/profile/providers/delete_account_provider.h"
#include "pages/profile/providers/profile_provider.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace kestrum::testing {

struct AccountEnv {
    explicit AccountEnv(const QString &token = QStringLiteral("standin-access-alex"),
                        const QString &email = QStringLiteral("alex.morgan@studio-haneul.example"))
    {
        env.container().get<AppRootState>().initState();
        env.auth().saveAuth(signInRecord(token, email));
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")), false);
        flow = std::make_unique<DeleteAccountProvider>(env.container());
    }

    ProfileProvider &profile() { return env.container().get<ProfileProvider>(); }
    standin::Server &standin() { return env.standin(); }
    QString rowText(WorkspaceActionListModel *rows, int row, int role)
    {
        return rows->data(rows->index(row), role).toString();
    }
    // "userId:role" of the members of a workspace, read straight from the
    // stand-in's data.
    QStringList membersOf(const QString &workspaceId)
    {
        QStringList out;
        for (const auto &workspace : standin().data()[QStringLiteral("organization")]["workspaces"]) {
            if (workspace.value("id", "") != workspaceId.toStdString())
                continue;
            for (const auto &member : workspace["members"])
                out << QString::fromStdString(member.value("userId", "") + ":" + member.value("role", ""));
        }
        return out;
    }

    ApiTestEnv env;
    std::unique_ptr<DeleteAccountProvider> flow;
};

} // namespace kestrum::testing
