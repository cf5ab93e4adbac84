#pragma once

// Running a test's operation without root's rights. Checks of "permission
// denied" mean nothing as root, which reads and writes everything; CI runs as
// root. Namespace `testsupport`, as `testing` is GoogleTest's.

#include <grp.h>       // setgroups
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // fork, pipe, setgid, setuid, chown, chdir, _exit

#include <cerrno>
#include <cstring>  // strerror
#include <exception>
#include <functional>
#include <string>

namespace testsupport {

// The user and group the operation runs as under root ("nobody" on Debian).
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs `op` as a user whose rights the file modes limit and gives its text.
// As any user but root that is the user itself, in this process. As root,
// `scratch` (a folder of the test's own, whose parents anyone may pass) is
// given to uid and gid 65534, and `op` runs in a child process that drops to
// them (no supplementary groups) inside `scratch`; its text comes back
// through a pipe. A child that cannot drop its rights, throws or dies gives
// a text saying so, which no test expects.
inline std::string RunUnprivileged(const std::string& scratch,
                                   const std::function<std::string()>& op) {
  if (::geteuid() != 0) {
    return op();
  }
  const auto failure = [](const std::string& what) {
    return "<" + what + ": " + std::strerror(errno) + ">";
  };
  if (::chown(scratch.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
    return failure("chown " + scratch);
  }
  int fds[2];
  if (::pipe(fds) != 0) {
    return failure("pipe");
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    return failure("fork");
  }
  if (pid == 0) {
    ::close(fds[0]);
    std::string text;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
        ::setuid(kUnprivilegedId) != 0) {
      text = failure("drop to uid 65534");
    } else if (::chdir(scratch.c_str()) != 0) {
      text = failure("chdir " + scratch);
    } else {
      try {
        text = op();
      } catch (const std::exception& e) {
        text = std::string("<exception: ") + e.what() + ">";
      }
    }
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
      if (n <= 0) {
        ::_exit(1);
      }
      at += static_cast<std::size_t>(n);
    }
    // No exit handlers: they belong to the test process.
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno != EINTR) {
      break;
    }
    if (n > 0) {
      text.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "<unprivileged child failed: " + text + ">";
  }
  return text;
}

}  // namespace testsupport
