#include "bootmenu/bootwiz_config.h"

#include <cstring>
#include <memory>
#include <new>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/pxe_client.h"
#include "core/include/file/os_file_wrapper.h"
#include "platform/resource/resource_api.h"

namespace {

constexpr char16_t kMediumName[] = u"bootwiz.cfg";
constexpr char kNetworkName[] = "bootwiz.cfg";
// The network copy is read into 64 KiB of zeros, asking for one byte less,
// so that the text is always terminated.
constexpr uint32_t kNetworkBufferSize = 65536;
constexpr uint32_t kNetworkReadSize = 65535;

std::unique_ptr<char[]> runText;

std::unique_ptr<char[]> readFromMedium(si_file& file) {
  uint64_t size = file.Size();
  // The medium's copy has the network copy's bound: a larger file is no
  // configuration, as one too large for the TFTP read is not.
  if (file.HasError() || size == 0 || size > kNetworkReadSize) return nullptr;
  std::unique_ptr<char[]> text(new (std::nothrow) char[size + 1]());
  if (!text) return nullptr;
  uint32_t count = 0;
  file.Read(text.get(), static_cast<uint32_t>(size), &count);
  if (count != size || file.HasError()) return nullptr;
  return text;
}

std::unique_ptr<char[]> readFromNetwork() {
  std::unique_ptr<char[]> text(new (std::nothrow) char[kNetworkBufferSize]());
  if (!text) return nullptr;
  if (GetPxeClient().readFile(kNetworkName, text.get(), kNetworkReadSize, nullptr) != PxeReadOk)
    return nullptr;
  return text;
}

}  // namespace

const char* readBootwizConfig() {
  if (runText) return runText.get();
  if (std::unique_ptr<si_file> file = OpenOSFile(kMediumName)) {
    runText = readFromMedium(*file);
  } else {
    runText = readFromNetwork();
  }
  return runText.get();
}

bool applyBootwizLanguage(const char* text) {
  std::string code = bootwizLanguageCode(text);
  return !code.empty() && ResourceApi::SetLanguage(code.c_str());
}

void ForgetBootwizConfigForTesting() { runText.reset(); }
