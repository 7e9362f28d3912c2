#include "os/core_turns.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#endif

namespace kestrum::platform {

namespace {

#ifdef Q_OS_LINUX
long cpuUs(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return -1;
    return long(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

std::atomic<bool> interfaceMarked{false};
clockid_t interfaceClock{};
pid_t interfaceTid = 0;

CoreTurn turn;

// Whether the interface thread is ready to run (waiting for the core, or
// on another one) rather than asleep; when that cannot be read, as if it were.
bool interfaceReady()
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", int(interfaceTid));
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return true;
    char stat[512];
    const ssize_t read = ::read(file, stat, sizeof stat - 1);
    ::close(file);
    if (read <= 0)
        return true;
    stat[read] = '\0';
    // "tid (name) state ...": the name may hold anything, the state follows
    // its last ')'.
    const char *nameEnd = std::strrchr(stat, ')');
    if (!nameEnd || nameEnd[1] != ' ')
        return true;
    return nameEnd[2] == 'R';
}
#endif

} // namespace

void markInterfaceThread()
{
#ifdef Q_OS_LINUX
    if (interfaceMarked)
        return;
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0 || cpuUs(clock) < 0)
        return;
    interfaceClock = clock;
    interfaceTid = ::gettid();
    interfaceMarked = true;
#endif
}

void giveWayAfterLongTurn()
{
#ifdef Q_OS_LINUX
    if (!interfaceMarked)
        return;
    thread_local long lastLook = -1;
    const long now = cpuUs(CLOCK_THREAD_CPUTIME_ID);
    const long interface = cpuUs(interfaceClock);
    if (now < 0 || interface < 0)
        return;
    const long ran = lastLook < 0 ? 0 : now - lastLook;
    lastLook = now;
    if (!turn.look(ran, interface, interfaceReady))
        return;
    // The shortest sleep: the scheduler takes the core back now and gives
    // it to the interface thread that waits for it.
    const timespec moment{0, 1000};
    nanosleep(&moment, nullptr);
    lastLook = cpuUs(CLOCK_THREAD_CPUTIME_ID);
#endif
}

} // namespace kestrum::platform
