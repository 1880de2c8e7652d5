#include "platform/pxe/tftp/curl_tftp_entry.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace pxe_sim {

namespace {

struct Receiver {
  std::vector<uint8_t>* bytes;
  size_t limit;
  bool overflow = false;
};

size_t receive(char* data, size_t size, size_t count, void* context) {
  auto* receiver = static_cast<Receiver*>(context);
  size_t length = size * count;
  if (length > receiver->limit - receiver->bytes->size()) {
    receiver->overflow = true;
    return 0;  // makes the transfer stop with a write error
  }
  receiver->bytes->insert(receiver->bytes->end(), data, data + length);
  return length;
}

void initialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct TextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

TftpOutcome outcomeFor(CURLcode code, bool overflow) {
  if (overflow) return TftpOutcome::TooLarge;
  switch (code) {
    case CURLE_OK: return TftpOutcome::Received;
    case CURLE_TFTP_NOTFOUND:
    case CURLE_REMOTE_FILE_NOT_FOUND: return TftpOutcome::Missing;
    case CURLE_FILESIZE_EXCEEDED: return TftpOutcome::TooLarge;
    case CURLE_OPERATION_TIMEDOUT: return TftpOutcome::TimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return TftpOutcome::Unreachable;
    default: return TftpOutcome::Failed;
  }
}

// The block size a PXE ROM asks for: the largest whose packets fit the
// path's MTU, less the IP, UDP and TFTP headers, within what TFTP allows.
// Ethernet's MTU when the path does not tell.
long blockSizeFor(const std::string& address, uint16_t port) {
  constexpr long kHeaders = 20 + 8 + 4;
  constexpr long kSmallest = 512, kLargest = 65464;
  int mtu = 1500;
  int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe >= 0) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    int pathMtu = 0;
    socklen_t length = sizeof pathMtu;
    // Connecting a datagram socket sends nothing; it only picks the route.
    if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) == 1 &&
        connect(probe, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        getsockopt(probe, IPPROTO_IP, IP_MTU, &pathMtu, &length) == 0 && pathMtu > 0)
      mtu = pathMtu;
    close(probe);
  }
  return std::clamp(mtu - kHeaders, kSmallest, kLargest);
}

// One request; `blockSize` 0 asks with no options, in 512-byte blocks.
CURLcode perform(CURL* curl, const std::string& url, long blockSize, long timeoutMs, Receiver& receiver,
                 char* error) {
  receiver.bytes->clear();
  receiver.overflow = false;
  error[0] = 0;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "tftp");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_TFTP_NO_OPTIONS, blockSize ? 0L : 1L);
  if (blockSize) curl_easy_setopt(curl, CURLOPT_TFTP_BLKSIZE, blockSize);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  return curl_easy_perform(curl);
}

}  // namespace

TftpResult curlTftpFetch(const std::string& address, uint16_t port, const std::string& file,
                         size_t limit, long timeoutMs) {
  initialiseOnce();
  // The transfer library reads 0 as no limit at all, with which a silent
  // server would hold the read for ever: every read has an end.
  if (timeoutMs <= 0) timeoutMs = kDefaultTftpTimeoutMs;
  TftpResult result;
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) {
    result.detail = "the transfer library could not start";
    return result;
  }
  std::unique_ptr<char, TextDeleter> escaped(
      curl_easy_escape(handle.get(), file.data(), static_cast<int>(file.size())));
  if (!escaped) {
    result.detail = "the file name could not be escaped";
    return result;
  }
  std::string url = "tftp://" + address + ":" + std::to_string(port) + "/" + escaped.get();

  Receiver receiver{&result.bytes, limit};
  char error[CURL_ERROR_SIZE] = {};
  // The file is asked for with a block size, as a PXE ROM asks. For an
  // empty file the server's answer to the options names a size of 0, which
  // the transfer library refuses as an illegal answer, as it refuses a
  // server that will not take options. Asked again without options, in the
  // time left, the server tells an empty file (one empty block) from a
  // missing one (an error packet) by what it sends.
  const auto start = std::chrono::steady_clock::now();
  CURLcode code = perform(handle.get(), url, blockSizeFor(address, port), timeoutMs, receiver, error);
  if (code == CURLE_TFTP_ILLEGAL && !receiver.overflow) {
    const long spent = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    code = spent < timeoutMs ? perform(handle.get(), url, 0, timeoutMs - spent, receiver, error)
                             : CURLE_OPERATION_TIMEDOUT;
  }
  result.outcome = outcomeFor(code, receiver.overflow);
  result.detail = std::string(curl_easy_strerror(code)) + (error[0] ? std::string(": ") + error : "");
  if (result.outcome != TftpOutcome::Received) result.bytes.clear();
  return result;
}

}  // namespace pxe_sim

extern "C" void pxe_tftp_fetch(const std::string& address, uint16_t port, const std::string& file,
                               size_t limit, long timeoutMs, pxe_sim::TftpResult& result) {
  result = pxe_sim::curlTftpFetch(address, port, file, limit, timeoutMs);
}
