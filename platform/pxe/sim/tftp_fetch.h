// One whole-file TFTP read over the host's network, as the firmware's
// TFTP_READ_FILE performs it: the file is received into memory, up to a limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pxe_sim {

enum class TftpOutcome {
  Received,     // the whole file, possibly empty
  Missing,      // the server answered that there is no such file
  Unreachable,  // no server answered at that address and port
  TooLarge,     // the file holds more than the limit
  TimedOut,     // the transfer did not finish in time
  Failed,       // any other error the server or the transfer reported
};

struct TftpResult {
  TftpOutcome outcome = TftpOutcome::Failed;
  std::vector<uint8_t> bytes;
  std::string detail;  // the transfer library's own words, for the trace
};

// The time a read may take when it is given none (0 or less).
constexpr long kDefaultTftpTimeoutMs = 3000;

// `address` is dotted IPv4 text. The whole transfer ends after `timeoutMs`. The file name is sent as it stands: it is
// escaped for the URL, so no character of it can change what is requested.
TftpResult tftpFetch(const std::string& address, uint16_t port, const std::string& file,
                     size_t limit, long timeoutMs);

}  // namespace pxe_sim
