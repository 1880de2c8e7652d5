/*
 * Loads a named picture whole from the boot medium into memory, after exchanging one resource name
 * for the medium's own; each failure gives an empty result.
 */
#include "bootmenu/medium_pictures.h"

#include <memory>

#include "core/include/file/os_file_wrapper.h"

namespace {

constexpr char kLogoResource[] = "bootmenu_logo.png";
constexpr char kMediumLogo[] = "menulogo.png";

}  // namespace

std::vector<unsigned char> readMediumPicture(const std::string& name) {
  const std::string file = name == kLogoResource ? std::string(kMediumLogo) : name;
  // Widened byte by byte, as the menu's 8-bit names are.
  std::u16string path;
  for (unsigned char c : file) path += static_cast<char16_t>(c);
  if (path.empty()) return {};
  std::unique_ptr<si_file> opened = OpenOSFile(path.c_str());
  if (!opened) return {};
  const uint64_t size = opened->Size();
  // Checked before the buffer is allocated; the bound also keeps the size within the 32 bits that
  // the read call takes.
  if (opened->HasError() || size == 0 || size > kMaxMediumPictureBytes) return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  uint32_t count = 0;
  opened->Read(bytes.data(), static_cast<uint32_t>(size), &count);
  if (count != size || opened->HasError()) return {};
  return bytes;
}
