// Starts a GUI program and times it to its first painted frame: the program
// gets the write end of a pipe (its number replaces "{fd}" in the arguments
// and in the added environment entries) and writes one byte there once its
// first frame is on the screen. Every wait is bounded: a program that ends,
// or stays silent, without a frame is reported with the reason, and one
// that outlives its bound is killed by its process id.
#ifndef VELMORA_BENCH_COMMON_FIRST_FRAME_CHILD_H
#define VELMORA_BENCH_COMMON_FIRST_FRAME_CHILD_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmora_bench {

struct FirstFrameLaunch {
  std::vector<std::string> arguments;    // the program first; "{fd}" is replaced
  std::vector<std::string> environment;  // NAME=value entries added or replaced
  char frameByte = 'P';                  // what the program writes
  std::chrono::milliseconds frameBound{20000};  // from the start to the byte
  std::chrono::milliseconds endBound{20000};    // from the byte to the end
};

struct FirstFrameRun {
  bool painted = false;
  double firstFrameMs = 0;  // from just before the start to the byte
  long peakKbAtFrame = 0;   // the largest resident set when the byte came
  long peakKb = 0;          // the largest resident set of its whole life
  bool ended = false;       // reaped (after a kill too)
  bool killed = false;      // killed past a bound
  int status = 0;           // the wait status, when ended
  std::string error;        // why there is no frame or no clean end

  bool exitedWith(int code) const { return ended && !killed && WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

namespace first_frame_detail {

inline std::string replaceDescriptor(std::string text, int fd) {
  const std::string mark = "{fd}";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
    text.replace(at, mark.size(), std::to_string(fd));
  return text;
}

// The parent's environment with the launch's entries in place of any of
// the same name.
inline std::vector<std::string> environmentFor(const FirstFrameLaunch& launch, int fd) {
  std::vector<std::string> added;
  for (const std::string& entry : launch.environment) added.push_back(replaceDescriptor(entry, fd));
  std::vector<std::string> result;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    for (const std::string& add : added) {
      const std::size_t name = add.find('=');
      replaced = replaced || (name != std::string::npos && text.compare(0, name + 1, add, 0, name + 1) == 0);
    }
    if (!replaced) result.push_back(text);
  }
  result.insert(result.end(), added.begin(), added.end());
  return result;
}

inline std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// VmHWM of a live process, in KiB; 0 once it is gone (a zombie has none).
inline long residentPeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmHWM:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reaps the child within `bound`, else kills it and reaps it.
inline void reap(pid_t pid, std::chrono::milliseconds bound, FirstFrameRun& run) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  struct rusage usage {};
  for (;;) {
    const pid_t done = ::wait4(pid, &run.status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      run.error = std::string("cannot wait for the program: ") + std::strerror(errno);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline && !run.killed) {
      ::kill(pid, SIGKILL);
      run.killed = true;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  run.ended = true;
  run.peakKb = usage.ru_maxrss;
}

}  // namespace first_frame_detail

inline std::string describeStatus(const FirstFrameRun& run) {
  if (!run.ended) return "not ended";
  if (run.killed) return "killed past its bound";
  if (WIFEXITED(run.status)) return "exit status " + std::to_string(WEXITSTATUS(run.status));
  if (WIFSIGNALED(run.status)) return std::string("signal ") + strsignal(WTERMSIG(run.status));
  return "wait status " + std::to_string(run.status);
}

// Why a run does not count, or empty: it counts when it painted and then
// exited with one of `codes`.
inline std::string runFault(const FirstFrameRun& run, std::initializer_list<int> codes = {0}) {
  bool endedWell = false;
  for (int code : codes) endedWell = endedWell || run.exitedWith(code);
  if (run.painted && run.error.empty() && endedWell) return "";
  std::string what = run.painted ? (run.error.empty() ? "ended badly after its first frame" : run.error)
                                 : "no first frame (" + run.error + ")";
  return what + ", " + describeStatus(run);
}

inline FirstFrameRun runToFirstFrame(const FirstFrameLaunch& launch) {
  using namespace first_frame_detail;
  FirstFrameRun run;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    run.error = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  // Only the write end goes to the program.
  ::fcntl(fds[1], F_SETFD, 0);
  std::vector<std::string> arguments;
  for (const std::string& argument : launch.arguments) arguments.push_back(replaceDescriptor(argument, fds[1]));
  std::vector<std::string> environment = environmentFor(launch, fds[1]);
  std::vector<char*> argv = pointers(arguments), envp = pointers(environment);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data());
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    run.error = arguments[0] + " did not start: " + std::strerror(spawned);
    return run;
  }

  const auto frameDeadline = start + launch.frameBound;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(frameDeadline - std::chrono::steady_clock::now());
    pollfd readable{fds[0], POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      run.error = "no first frame within " + std::to_string(launch.frameBound.count()) + " ms";
      ::kill(pid, SIGKILL);
      run.killed = true;
      break;
    }
    char byte = 0;
    const ssize_t got = ::read(fds[0], &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    run.firstFrameMs = millisecondsSince(start);
    if (got == 1 && byte == launch.frameByte) {
      run.painted = true;
      run.peakKbAtFrame = residentPeakKb(pid);
    } else {
      run.error = got == 1 ? "an unexpected byte in place of the first-frame notice"
                           : "the program closed its notice without a first frame";
    }
    break;
  }
  ::close(fds[0]);

  reap(pid, run.painted ? launch.endBound : std::chrono::milliseconds(5000), run);
  if (run.peakKbAtFrame == 0) run.peakKbAtFrame = run.peakKb;  // it had ended already
  if (run.painted && run.killed && run.error.empty())
    run.error = "it did not end within " + std::to_string(launch.endBound.count()) + " ms of its first frame";
  return run;
}

}  // namespace velmora_bench

#endif  // VELMORA_BENCH_COMMON_FIRST_FRAME_CHILD_H
