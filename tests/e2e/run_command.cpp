/*
 * Forks a child with one output on a pipe, reads the pipe until every writer has closed it, then
 * collects the wait status.
 */
#include "e2e/run_command.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillora::e2e {

CommandResult run_command(const std::vector<std::string>& argv, int fd) {
  CommandResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, fd == 1 ? 2 : 1);
    dup2(out[1], fd);
    // Nothing else of ours stays open: a server it starts would hold the pipe.
    for (int extra : {null, out[0], out[1]}) close(extra);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  // While the parent held this end, the loop below would never see end of file.
  close(out[1]);
  char bytes[4096];
  for (ssize_t n; (n = read(out[0], bytes, sizeof bytes)) > 0;) {
    result.text.append(bytes, static_cast<std::size_t>(n));
  }
  close(out[0]);
  // Only after the reading: a child blocked on a full pipe would never end.
  waitpid(pid, &result.status, 0);
  return result;
}

}  // namespace quillora::e2e
