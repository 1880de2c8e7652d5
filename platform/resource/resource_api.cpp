// The facade: ResourceApi's calls over the archive reader, the language state
// and the key table.
#include "platform/resource/resource_api.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/common/error_blob_writer.h"
#include "platform/resource/host_path.h"
#include "platform/resource/injected_failures.h"
#include "platform/resource/language_state.h"
#include "platform/resource/resource_strings.h"
#include "platform/resource/zip_archive.h"

using ResourceStandIn::ZipArchive;
using ResourceStandIn::ZipEntry;
using ResourceStandIn::ZipEntryReader;

namespace ResourceApi {

struct Module {
  std::unique_ptr<ZipArchive> archive;
};

struct File {
  std::unique_ptr<ZipEntryReader> reader;
  std::string name;  // the archive entry, for error texts
  bool hasError = false;
  std::vector<unsigned char> errorBlob;
};

struct Xml {
  std::unique_ptr<ResourceStandIn::ResourceStrings> strings;
};

}  // namespace ResourceApi

namespace {

using ResourceTestHooks::Operation;

// The loader's program module, and the variable by which the host names the
// file that plays it.
constexpr char kProgramModuleName[] = "PROGRAM.EXE";
constexpr char kProgramModuleVariable[] = "VELMORA_PROGRAM_MODULE";

constexpr uint32_t kReadFailed = 0x40001;
constexpr uint32_t kSeekFailed = 0x40005;
// Location ids of this file: a fixed value plus the line.
constexpr uint64_t kLocationBase = 0x5245534F55524300ull;

// The entry for `name`: "<language>/<name>" first, then "<name>". A language
// given by the caller passes the same check as one set with SetLanguage.
const ZipEntry* Lookup(ResourceApi::Module* module, const char16_t* name, const char* language,
                       std::string* found) {
  if (!module || !name || !*name) return nullptr;
  std::string code = language ? language : ResourceStandIn::LanguageState::Instance().Get();
  if (!ResourceStandIn::IsValidLanguageCode(code.c_str())) return nullptr;
  std::string plain = ResourceStandIn::NarrowText(name);
  std::string localised = code + "/" + plain;
  if (const ZipEntry* entry = module->archive->Find(localised)) {
    if (found) *found = localised;
    return entry;
  }
  const ZipEntry* entry = module->archive->Find(plain);
  if (entry && found) *found = plain;
  return entry;
}

// Records a failure of `operation` on `file`: an error chain describing it,
// or, for an injected failure without one, none.
void RecordFailure(ResourceApi::File* file, Operation operation, const std::string& why,
                   bool withBlob, const char* function, uint32_t line) {
  file->hasError = withBlob;
  file->errorBlob.clear();
  if (!withBlob) return;
  const char* verb = operation == Operation::Rewind ? "Rewinding" :
                     operation == Operation::Size   ? "Sizing" : "Reading";
  uint32_t code = operation == Operation::Rewind ? kSeekFailed : kReadFailed;
  // The blob format is the core services' own; the writer is header-only,
  // so the layer does not link the module's code.
  file->errorBlob =
      Common::ErrorBlobWriter()
          .Record(code, kLocationBase + line,
                  std::string(verb) + " the resource \"" + file->name + "\" failed: " + why + ".")
          .File(__FILE__)
          .Function(function)
          .Line(int32_t(line))
          .Text("resource", file->name)
          .Finish();
}

bool Injected(ResourceApi::File* file, Operation operation, const char* function, uint32_t line) {
  bool withBlob = false;
  if (!ResourceStandIn::TakeInjectedFailure(operation, withBlob)) return false;
  RecordFailure(file, operation, "the failure was injected", withBlob, function, line);
  return true;
}

}  // namespace

namespace ResourceApi {

ModuleHandle OpenModule(const char16_t* path) {
  ++ResourceStandIn::ModuleOpensSoFar();
  if (!path || !*path) return nullptr;
  std::string hostPath = ResourceStandIn::HostPathOf(path);
  // The loader's own program is the file the host names, never whatever a
  // file of that name in the current folder holds; without one there is none.
  if (strcasecmp(hostPath.c_str(), kProgramModuleName) == 0) {
    const char* program = std::getenv(kProgramModuleVariable);
    if (!program || !*program) return nullptr;
    hostPath = program;
  }
  auto archive = ZipArchive::Open(hostPath);
  if (!archive) return nullptr;
  auto* module = new (std::nothrow) Module;
  if (module) module->archive = std::move(archive);
  return module;
}

void CloseModule(ModuleHandle module) {
  if (module) ++ResourceStandIn::ModuleClosesSoFar();
  delete module;
}

unsigned char* LoadFile(ModuleHandle module, const char16_t* name, const char* language,
                        uint32_t* size) {
  if (size) *size = 0;
  const ZipEntry* entry = Lookup(module, name, language, nullptr);
  if (!entry) return nullptr;
  std::vector<unsigned char> bytes;
  std::string why;
  if (!module->archive->ReadWhole(*entry, bytes, why)) return nullptr;
  // An empty entry still gives an array, so that "present but empty" differs
  // from "missing".
  auto* out = new (std::nothrow) unsigned char[bytes.empty() ? 1 : bytes.size()];
  if (!out) return nullptr;
  if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
  if (size) *size = uint32_t(bytes.size());
  return out;
}

FileHandle OpenFile(ModuleHandle module, const char16_t* name, const char* language) {
  std::string found;
  const ZipEntry* entry = Lookup(module, name, language, &found);
  if (!entry) return nullptr;
  auto reader = ZipEntryReader::Open(*module->archive, *entry);
  if (!reader) return nullptr;
  auto* file = new (std::nothrow) File;
  if (!file) return nullptr;
  file->reader = std::move(reader);
  file->name = std::move(found);
  return file;
}

bool ReadFile(FileHandle file, void* buffer, uint32_t length, uint32_t* count) {
  if (count) *count = 0;
  if (!file || !count || (!buffer && length)) return false;
  if (Injected(file, Operation::Read, "ReadFile", __LINE__)) return false;
  std::string why;
  if (file->reader->Read(buffer, length, *count, why)) return true;
  RecordFailure(file, Operation::Read, why, true, "ReadFile", __LINE__);
  return false;
}

bool GetFileSize(FileHandle file, uint64_t* size) {
  if (size) *size = 0;
  if (!file || !size) return false;
  if (Injected(file, Operation::Size, "GetFileSize", __LINE__)) return false;
  *size = file->reader->Size();
  return true;
}

bool RewindFile(FileHandle file) {
  if (!file) return false;
  if (Injected(file, Operation::Rewind, "RewindFile", __LINE__)) return false;
  std::string why;
  if (file->reader->Rewind(why)) return true;
  RecordFailure(file, Operation::Rewind, why, true, "RewindFile", __LINE__);
  return false;
}

bool GetFileError(FileHandle file, unsigned char** blob, uint32_t* length) {
  if (blob) *blob = nullptr;
  if (length) *length = 0;
  if (!file || !blob || !length || !file->hasError || file->errorBlob.empty()) return false;
  auto* out = new (std::nothrow) unsigned char[file->errorBlob.size()];
  if (!out) return false;
  std::memcpy(out, file->errorBlob.data(), file->errorBlob.size());
  *blob = out;
  *length = uint32_t(file->errorBlob.size());
  return true;
}

void CloseFile(FileHandle file) { delete file; }

XmlHandle OpenXml(ModuleHandle module, const char16_t* name) {
  uint32_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(LoadFile(module, name, nullptr, &size));
  if (!bytes) return nullptr;
  auto strings = ResourceStandIn::ResourceStrings::Parse(bytes.get(), size);
  if (!strings) return nullptr;
  auto* xml = new (std::nothrow) Xml;
  if (xml) xml->strings = std::move(strings);
  return xml;
}

const char16_t* GetXmlString(XmlHandle xml, const char* key) {
  return xml ? xml->strings->Find(key) : nullptr;
}

void CloseXml(XmlHandle xml) { delete xml; }

bool SetLanguage(const char* code) { return ResourceStandIn::LanguageState::Instance().Set(code); }

const char* GetLanguage() { return ResourceStandIn::LanguageState::Instance().Get(); }

void SubscribeLanguageEvents(LanguageHandler handler) {
  ResourceStandIn::LanguageState::Instance().Subscribe(handler);
}

void UnsubscribeLanguageEvents(LanguageHandler handler) {
  ResourceStandIn::LanguageState::Instance().Unsubscribe(handler);
}

}  // namespace ResourceApi
