// Running part of a test in a forked child: for what must not touch the test process itself,
// such as a file size limit, or a kill in the middle of a write.
#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <sys/types.h>

namespace vantrel::testing {

// The child has only the thread that forked it: work that waits for other threads (the raster
// painter's image work, for one) hangs there, so a child paints no images on the screen.
//
// Runs `body` in a child process whose files may grow to `limitBytes` at most. SIGXFSZ is
// ignored there, so a write past the limit fails ("File too large") instead of ending the
// child. What `body` returns comes back; nothing when the child did not end normally, or had
// not ended after a minute (it is then killed).
std::optional<QByteArray> RunWithFileSizeLimit(qint64 limitBytes, const std::function<QByteArray()>& body);

// The user whose rights a test checks where the superuser's would allow anything: "nobody"
// when the tests run as the superuser, else the user they run as.
struct TestUser {
    uid_t uid;
    gid_t gid;
};
TestUser UnprivilegedUser();

// Runs `body` in a child process as UnprivilegedUser(): the superuser gives up its rights
// there (its groups, its group, its user), so that file permissions hold for the child as for
// any user. What `body` returns comes back; nothing when the child could not take the user or
// did not end normally.
std::optional<QByteArray> RunUnprivileged(const std::function<QByteArray()>& body);

// Starts `body` in a child process that runs until it is killed; the child's process id.
pid_t StartChild(const std::function<void()>& body);

// Kills the child at once (SIGKILL) and waits for it to end.
void KillChild(pid_t child);

} // namespace vantrel::testing
