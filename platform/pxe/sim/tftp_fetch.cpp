#include "platform/pxe/sim/tftp_fetch.h"

#include <curl/curl.h>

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

}  // namespace

TftpResult tftpFetch(const std::string& address, uint16_t port, const std::string& file,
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
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "tftp");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // No option negotiation: the transfer library takes a size option of 0
  // in the server's answer for an error, which would make an empty file look
  // like a failed transfer. Plain 512-byte blocks tell them apart by what
  // arrives: one empty block is an empty file, an error packet a missing one.
  curl_easy_setopt(curl, CURLOPT_TFTP_NO_OPTIONS, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  CURLcode code = curl_easy_perform(curl);
  result.outcome = outcomeFor(code, receiver.overflow);
  result.detail = std::string(curl_easy_strerror(code)) + (error[0] ? std::string(": ") + error : "");
  if (result.outcome != TftpOutcome::Received) result.bytes.clear();
  return result;
}

}  // namespace pxe_sim
