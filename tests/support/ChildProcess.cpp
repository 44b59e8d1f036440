// Forked children for tests.
#include "support/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel::testing {

namespace {

// Runs `body` in a forked child once `prepare` has set the child up (false: the child gives up).
std::optional<QByteArray> RunInChild(const std::function<bool()>& prepare,
                                     const std::function<QByteArray()>& body) {
    // The pipe carries what body returns from the child to the parent; when the pipe or the fork
    // fails there is nothing to return.
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    // In the child: exit code 2 means prepare failed and 3 a failed write; _exit leaves the
    // parent's exit handlers and static destructors unrun in the child.
    if (child == 0) {
        ::close(fds[0]);
        if (!prepare())
            ::_exit(2);
        const QByteArray out = body();
        qsizetype at = 0;
        // Writes can be partial, so the loop goes on from offset at until all of the result is
        // out, retrying after a signal interruption.
        while (at < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + at, static_cast<size_t>(out.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(3);
            at += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray out;
    char buffer[4096];
    // A single deadline covers the whole read; each poll waits only the milliseconds left, never
    // fewer than zero.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool hung = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{fds[0], POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll timeout or a failed poll ends the read and marks the child hung.
        if (ready <= 0) {
            hung = true;
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // A read of zero bytes is end-of-file: the child has closed its end.
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    ::close(fds[0]);
    // A hung child is killed first, so the wait below does not block on it.
    if (hung)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A hung child, a signal, or any nonzero exit code, including 2 and 3 above, gives nothing.
    if (hung || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<QByteArray> RunWithFileSizeLimit(qint64 limitBytes, const std::function<QByteArray()>& body) {
    return RunInChild(
        [limitBytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both set, so body cannot raise the limit again.
            const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
}

TestUser UnprivilegedUser() {
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? TestUser{nobody->pw_uid, nobody->pw_gid} : TestUser{65534, 65534};
}

std::optional<QByteArray> RunUnprivileged(const std::function<QByteArray()>& body) {
    const TestUser user = UnprivilegedUser();
    return RunInChild(
        [user] {
            // Without superuser rights there is nothing to give up, and the child runs as the test
            // user.
            if (::geteuid() != 0)
                return true;
            // The groups first: once the user is no longer the superuser it cannot change them.
            return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0 &&
                   ::geteuid() == user.uid && ::getegid() == user.gid;
        },
        body);
}

// Returns the fork result as it is, so a failed fork gives a negative value, which KillChild
// ignores.
pid_t StartChild(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    return child;
}

void KillChild(pid_t child) {
    // Without this guard, 0 or -1 would make kill signal the caller's process group or every
    // process it may signal.
    if (child <= 0)
        return;
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace vantrel::testing
