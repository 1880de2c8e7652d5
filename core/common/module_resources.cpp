/*
 * Finds the module's own file, opens the archive in it through the resource layer and hands out
 * its contents as byte blocks, readable files or XML texts. The path is composed in 8 bits, then
 * widened for GetResourceModule, whose one shared handle serves the loaders, the file opener and
 * the XML lookup. Threads may race to open that handle; the first to publish it wins. An
 * SIFileWrapper turns the layer's failures into errors stored in the file.
 */
#include "core/common/module_resources.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "core/common/error_blob.h"
#include "core/include/file/host_file_error.h"
#include "core/common/safe_assert.h"
#include "platform/dos/runtime.h"

namespace Common {

namespace {

bool IsAbsoluteModuleName(const char* name) {
  if (name[0] == '/' || name[0] == '\\') return true;
  return name[0] != '\0' && name[1] == ':';
}

// Gives each byte the code unit of the same value, so 0xE9 becomes U+00E9, unlike in
// WidenModuleFileName; a null name gives an empty text.
std::u16string WidenByteByByte(const char* name) {
  std::u16string out;
  for (const char* p = name; p && *p; ++p) out += char16_t(static_cast<unsigned char>(*p));
  return out;
}

std::atomic<ResourceApi::Module*> gModule{nullptr};

void CloseResourceModuleAtExit() { ResourceApi::CloseModule(gModule.exchange(nullptr)); }

}  // namespace

std::string ComposeModuleFileName(const char* runtimeName, const char* programPath) {
  if (!runtimeName) return std::string();
  std::string name;
  if (!IsAbsoluteModuleName(runtimeName) && programPath) {
    std::string program = programPath;
    std::size_t cut = program.find_last_of("/\\:");
    // Keeping the separator covers a bare drive too: "C:START.EXE" with "core.dll" gives
    // "C:core.dll". A program path without a separator adds nothing.
    if (cut != std::string::npos) name = program.substr(0, cut + 1);
  }
  name += runtimeName;
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}

std::u16string WidenModuleFileName(const std::string& name) {
  std::u16string out;
  out.reserve(name.size());
  // Read as unsigned char, 0x84 is 132 and gives U+F884; a negative signed char would pass the
  // test for values below 0x80.
  for (unsigned char c : name) out += char16_t(c < 0x80 ? c : 0xF800 + c);
  return out;
}

std::string GetModuleFileName() {
  const char* program = __crt0_argc > 0 && __crt0_argv ? __crt0_argv[0] : nullptr;
  // The address of a function inside this module tells the runtime which module is asked for.
  return ComposeModuleFileName(dlname(reinterpret_cast<const void*>(&ComposeModuleFileName)),
                               program);
}

std::u16string GetModuleFileNameW() { return WidenModuleFileName(GetModuleFileName()); }

ResourceApi::ModuleHandle GetResourceModule() {
  ResourceApi::Module* module = gModule.load(std::memory_order_acquire);
  if (module) return module;
  ResourceApi::Module* opened = ResourceApi::OpenModule(GetModuleFileNameW().c_str());
  if (!opened) return nullptr;
  ResourceApi::Module* expected = nullptr;
  // A failed exchange writes the winner's handle into expected, so the loser can close its own and
  // return the shared one.
  if (!gModule.compare_exchange_strong(expected, opened, std::memory_order_acq_rel)) {
    // Another thread published its handle first: use that one.
    ResourceApi::CloseModule(opened);
    return expected;
  }
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(&CloseResourceModuleAtExit); });
  return opened;
}

std::unique_ptr<unsigned char[]> LoadResourceFile(const char16_t* name, uint32_t* size) {
  uint32_t loaded = 0;
  std::unique_ptr<unsigned char[]> bytes;
  if (ResourceApi::ModuleHandle module = GetResourceModule())
    bytes.reset(ResourceApi::LoadFile(module, name, nullptr, &loaded));
  if (size) *size = bytes ? loaded : 0;
  return bytes;
}

std::unique_ptr<unsigned char[]> LoadResourceFile(const char* name, uint32_t* size) {
  return LoadResourceFile(WidenByteByByte(name).c_str(), size);
}

std::unique_ptr<si_file> OpenResourceFile(const char16_t* name) {
  ResourceApi::ModuleHandle module = GetResourceModule();
  if (!module) return nullptr;
  ResourceApi::FileHandle file = ResourceApi::OpenFile(module, name, nullptr);
  if (!file) return nullptr;
  return std::make_unique<SIFileWrapper>(file);
}

std::unique_ptr<si_file> OpenResourceFile(const char* name) {
  return OpenResourceFile(WidenByteByByte(name).c_str());
}

}  // namespace Common

const std::u16string& GetModulePath() {
  static const std::u16string path = Common::GetModuleFileNameW();
  return path;
}

namespace {

ResourceApi::Xml* gResourceXml = nullptr;

void CloseResourceXmlAtExit() {
  ResourceApi::CloseXml(gResourceXml);
  gResourceXml = nullptr;
}

}  // namespace

const char16_t* ResourceLoader::GetXmlString(const char* key) {
  static std::once_flag opened;
  // Unlike in GetResourceModule, a failed open is not tried again, because the lambda returns
  // normally and completes the once flag.
  std::call_once(opened, [] {
    gResourceXml = ResourceApi::OpenXml(Common::GetResourceModule(), u"resource.xml");
    if (!gResourceXml) {
      SafeAssert("ResourceLoader", __FILE__, __LINE__);
      return;
    }
    // Exit handlers run in reverse order of registration, and GetResourceModule has normally
    // registered its own by now, so the document closes before its module.
    std::atexit(&CloseResourceXmlAtExit);
  });
  return gResourceXml ? ResourceApi::GetXmlString(gResourceXml, key) : nullptr;
}

SIFileWrapper::~SIFileWrapper() { ResourceApi::CloseFile(file_); }

void SIFileWrapper::StoreFailure(const Common::SourceLocation& where, uint32_t code,
                                 uint32_t messageIndex) {
  unsigned char* blob = nullptr;
  uint32_t length = 0;
  if (!ResourceApi::GetFileError(file_, &blob, &length)) blob = nullptr;
  StoreHostFileFailure(*this, blob, length, where, code, messageIndex);
}

bool SIFileWrapper::Read(void* buffer, uint32_t length, uint32_t* count) {
  if (count) *count = 0;
  if (HasError()) return false;
  uint32_t got = 0;
  bool ok = ResourceApi::ReadFile(file_, buffer, length, &got);
  // The count is passed on before the result is checked, so a failed read still reports what the
  // layer counted.
  if (count) *count = got;
  if (!ok) {
    StoreFailure(VELMORA_SOURCE_LOCATION(), Common::kErrorReadFailed, Common::Msg::FileReadError);
  }
  return ok;
}

// A result of 0 can mean an empty file or a failure; HasError tells them apart.
uint64_t SIFileWrapper::Size() {
  if (HasError()) return 0;
  uint64_t size = 0;
  if (!ResourceApi::GetFileSize(file_, &size)) {
    StoreFailure(VELMORA_SOURCE_LOCATION(), Common::kErrorReadFailed, Common::Msg::FileReadError);
    return 0;
  }
  return size;
}

bool SIFileWrapper::Rewind() {
  if (HasError()) return false;
  if (ResourceApi::RewindFile(file_)) return true;
  StoreFailure(VELMORA_SOURCE_LOCATION(), Common::kErrorSeekFailed, Common::Msg::FileSeekError);
  return false;
}
