// A real TFTP server (Debian's tftpd-hpa) on the loopback address, serving
// one folder from a free UDP port, for the simulated firmware to read from.
// The host starts one for a scenario's [tftp] folder, the tests one each.
// The server is stopped by its process id when the object goes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace pxe_sim {

class LoopbackTftpd {
public:
  // Starts the server for `folder` (absolute); started() tells whether it
  // answers. The folder's files must be world-readable.
  explicit LoopbackTftpd(const std::string& folder);
  ~LoopbackTftpd();

  LoopbackTftpd(const LoopbackTftpd&) = delete;
  LoopbackTftpd& operator=(const LoopbackTftpd&) = delete;

  bool started() const { return pid_ > 0; }
  uint16_t port() const { return port_; }

  // Stops the server now; later calls do nothing. Safe to call on the way
  // out of a process that is about to _exit.
  void stop();

private:
  void start(const std::string& folder);

  uint16_t port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace pxe_sim
