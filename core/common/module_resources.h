// The module's own resources: the archive appended to the module file, read
// through the host's resource layer, and the module's own path.
//
// The resource module is opened once per process, on first use, and closed
// at exit. Resources are looked up in the resource layer's current language
// first, then outside all language folders:
//
//   uint32_t size = 0;
//   auto bytes = Common::LoadResourceFile(u"gen_bootmenu_dynamic.msg", &size);
//   std::unique_ptr<si_file> file = Common::OpenResourceFile("splash.png");
#ifndef VELMORA_CORE_COMMON_MODULE_RESOURCES_H
#define VELMORA_CORE_COMMON_MODULE_RESOURCES_H

#include <cstdint>
#include <memory>
#include <string>

#include "core/include/file/si_file.h"
#include "platform/resource/resource_api.h"

namespace Common {

// The module's own file name as 8-bit text, the DOS way: the runtime's name
// of the module, put behind the program's folder when it is relative, with
// every slash turned into a backslash. Empty when the runtime does not know
// the module.
std::string GetModuleFileName();
// The same name in 16 bits: bytes below 0x80 stay, a byte b from 0x80 up
// becomes U+F800 + b, so that the 8-bit name survives unchanged.
std::u16string GetModuleFileNameW();

// The steps of GetModuleFileName on given inputs. A name that starts with a
// drive ("C:"), a slash or a backslash is absolute and kept; any other name
// gets the folder of `programPath` (up to its last slash, backslash or
// colon) in front. Null inputs count as empty.
std::string ComposeModuleFileName(const char* runtimeName, const char* programPath);
std::u16string WidenModuleFileName(const std::string& name);

// The resource layer's handle of the module's own file, opened on first use
// (a failed open is tried again on the next call); null when the module has
// no readable archive. Closed at exit.
ResourceApi::ModuleHandle GetResourceModule();

// A whole resource in the current language (or outside all language
// folders), with its size; null when it is missing.
std::unique_ptr<unsigned char[]> LoadResourceFile(const char16_t* name, uint32_t* size);
// The same for an 8-bit name, widened byte by byte.
std::unique_ptr<unsigned char[]> LoadResourceFile(const char* name, uint32_t* size);

// A resource opened for reading (an SIFileWrapper); null when the resource
// layer cannot open it.
std::unique_ptr<si_file> OpenResourceFile(const char16_t* name);
std::unique_ptr<si_file> OpenResourceFile(const char* name);

}  // namespace Common

// GetModuleFileNameW, computed once and kept until exit.
const std::u16string& GetModulePath();

// Keys of the module's XML document "resource.xml", opened on first use. A
// module without the document is reported once through the safe assertion
// ("ResourceLoader"); every lookup then gives null.
class ResourceLoader {
 public:
  // The text stored under `key`, valid until exit; null when missing.
  static const char16_t* GetXmlString(const char* key);
};

// A resource of the module as an si_file. Failures are stored in the file:
// the resource layer's own error chain when it has one, else a record of
// this file's own. Once an error is stored, every operation does nothing.
class SIFileWrapper : public si_file {
 public:
  // Takes over `file`, which the destructor closes.
  explicit SIFileWrapper(ResourceApi::FileHandle file) : file_(file) {}
  ~SIFileWrapper() override;

  bool Read(void* buffer, uint32_t length, uint32_t* count) override;
  bool Rewind() override;
  uint64_t Size() override;

 private:
  // Stores the layer's chain for the failure, or a record of `code` and the
  // catalogue message `messageIndex` raised at `where` when it has none.
  void StoreFailure(const Common::SourceLocation& where, uint32_t code, uint32_t messageIndex);

  ResourceApi::FileHandle file_;
};

#endif  // VELMORA_CORE_COMMON_MODULE_RESOURCES_H
