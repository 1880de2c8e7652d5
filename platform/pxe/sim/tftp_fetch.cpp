// tftpFetch opens the library that holds the transfer code on its first call:
// libcurl and its TLS libraries are mapped only once a run reads by TFTP.
#include "platform/pxe/sim/tftp_fetch.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/pxe/tftp/curl_tftp_entry.h"

namespace pxe_sim {

namespace {

using FetchEntry = decltype(&pxe_tftp_fetch);

struct Loaded {
  FetchEntry fetch = nullptr;
  std::string error;
};

// The folder this library was loaded from, with its final '/'.
std::string ownFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&tftpFetch), &info) || !info.dli_fname) return {};
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Loaded load() {
  Loaded loaded;
  std::string folder = ownFolder();
  if (folder.empty()) {
    loaded.error = "the TFTP library could not be found: this library's own folder is unknown";
    return loaded;
  }
  std::string path = folder + kPxeTftpLibrary;
  // Never closed: the transfer library keeps global state once started.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.error = "the TFTP library could not be loaded: " + std::string(why ? why : path);
    return loaded;
  }
  loaded.fetch = reinterpret_cast<FetchEntry>(dlsym(handle, kPxeTftpEntry));
  if (!loaded.fetch) loaded.error = "the TFTP library " + path + " has no " + kPxeTftpEntry;
  return loaded;
}

const Loaded& loadOnce() {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = load(); });
  return loaded;
}

}  // namespace

TftpResult tftpFetch(const std::string& address, uint16_t port, const std::string& file,
                     size_t limit, long timeoutMs) {
  TftpResult result;
  const Loaded& loaded = loadOnce();
  if (!loaded.fetch) {
    result.outcome = TftpOutcome::Failed;
    result.detail = loaded.error;
    return result;
  }
  loaded.fetch(address, port, file, limit, timeoutMs, result);
  return result;
}

}  // namespace pxe_sim
