/*
 * Runs tasks that nobody awaits: a wrapping coroutine awaits the task and logs what it throws,
 * since no caller is left to catch it.
 */
#include "core/coro.h"

#include "core/logging.h"

namespace kestrum::core {

namespace {
QCoro::Task<void> runGuarded(QCoro::Task<void> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCCritical(lcApp) << what << "failed:" << error.what();
    } catch (...) {
        qCCritical(lcApp) << what << "failed with an unknown error";
    }
}
} // namespace

void spawn(QCoro::Task<void> task, const char *what)
{
    runGuarded(std::move(task), what);
}

} // namespace kestrum::core
