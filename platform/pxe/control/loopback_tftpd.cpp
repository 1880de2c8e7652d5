/*
 * Runs the TFTP server as a child process and ties its life to an object. Each start attempt picks
 * a free port, forks, executes the server and probes it until it replies; the constructor makes up
 * to five attempts. The process id is stored only after a reply, so a positive `pid_` means the
 * server has answered, and stop() acts only then.
 */
#include "platform/pxe/control/loopback_tftpd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pxe_sim {

namespace {

sockaddr_in loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

// Binding to port 0 lets the kernel choose. The port is free again after close, so another process
// may take it before the server binds, which is one reason the constructor retries. Returns 0 on
// failure.
uint16_t freePort() {
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return 0;
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

// Asks for a file that is not there and waits for the server's error
// packet: once it answers, it is listening.
bool answers(uint16_t port) {
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  // The 100 ms wait also paces the loop in start(), which has no sleep of its own: 50 silent
  // probes take about 5 seconds.
  timeval wait{0, 100000};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in address = loopback(port);
  // Opcode 1 (read request), file name and mode. The literal's own terminating zero ends "octet",
  // so the full sizeof is sent.
  static const char request[] = "\0\1velmora-probe\0octet";
  sendto(s, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
  char reply[600];
  ssize_t got = recv(s, reply, sizeof reply, 0);
  close(s);
  // Opcode 5 is a TFTP error; its low byte comes second in network order.
  return got >= 4 && reply[1] == 5;
}

}  // namespace

LoopbackTftpd::LoopbackTftpd(const std::string& folder) {
  for (int attempt = 0; attempt < 5 && pid_ <= 0; ++attempt) start(folder);
}

LoopbackTftpd::~LoopbackTftpd() { stop(); }

void LoopbackTftpd::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaps the child so that no zombie is left.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void LoopbackTftpd::start(const std::string& folder) {
  port_ = freePort();
  if (port_ == 0) return;
  const std::string listen = "127.0.0.1:" + std::to_string(port_);
  pid_t child = fork();
  if (child == 0) {
    // Staying in the foreground keeps the server under the forked process id, the one that is
    // signalled later.
    execl("/usr/sbin/in.tftpd", "in.tftpd", "--foreground", "--listen", "--address", listen.c_str(), "--user",
          "root", "--secure", folder.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the exit handlers and stdio buffers inherited from
    // the parent.
    _exit(127);
  }
  if (child < 0) return;
  for (int tries = 0; tries < 50; ++tries) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;  // it ended: port taken, try another
    if (answers(port_)) {
      pid_ = child;
      return;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace pxe_sim
