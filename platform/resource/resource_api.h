// The host's module-resource layer: resources stored in a ZIP archive that is
// appended to a module file, looked up per interface language.
//
// This header is the whole interface the module relies on. Handles are opaque;
// every handle that is opened is closed by the caller.
#pragma once

#include <cstdint>

namespace ResourceApi {

struct Module;
struct File;
struct Xml;
using ModuleHandle = Module*;
using FileHandle = File*;
using XmlHandle = Xml*;

// Opens the archive appended to the module file at `path` (16-bit text; bytes
// of 0x80 and above arrive as U+F880..U+F8FF). Null when the file has no
// readable archive. The bare name "PROGRAM.EXE" (any case) is the loader's
// program: the file that VELMORA_PROGRAM_MODULE names, and no module when the
// variable is unset.
ModuleHandle OpenModule(const char16_t* path);
void CloseModule(ModuleHandle module);

// Reads a whole resource. `language` null means the current language; the
// name is looked up as "<language>/<name>", then "<name>"; a language that
// SetLanguage would refuse finds nothing. Returns a new[]
// byte array that the caller frees with delete[], and its size; null when
// the resource is missing.
unsigned char* LoadFile(ModuleHandle module, const char16_t* name, const char* language,
                        uint32_t* size);

// Opens a resource for sequential reading (same lookup as LoadFile).
FileHandle OpenFile(ModuleHandle module, const char16_t* name, const char* language);
bool ReadFile(FileHandle file, void* buffer, uint32_t length, uint32_t* count);
bool GetFileSize(FileHandle file, uint64_t* size);
bool RewindFile(FileHandle file);
// Hands out the serialised error chain of the last failure on `file` (the
// error-blob format of the core services) as a new[] array that the caller
// frees with delete[]. False, with *blob null, when there is none.
bool GetFileError(FileHandle file, unsigned char** blob, uint32_t* length);
void CloseFile(FileHandle file);

// Key lookup in the module's XML document (for example "resource.xml"); the
// document's format is described in resource_strings.h. Null when the
// document is missing or not well-formed.
XmlHandle OpenXml(ModuleHandle module, const char16_t* name);
// The text stored under `key`, valid until CloseXml; null when missing.
const char16_t* GetXmlString(XmlHandle xml, const char* key);
void CloseXml(XmlHandle xml);

// The interface language. A code is a short run of letters, digits, "_" or
// "-"; anything else is refused (false) and the language stays as it was.
// Subscribers are notified, on the calling thread, after every accepted
// call, also one that sets the code already current.
bool SetLanguage(const char* code);
// The current language code; "en" until one is set. Valid until the next
// SetLanguage.
const char* GetLanguage();

using LanguageHandler = void (*)();
// Subscribing the same handler twice keeps one subscription.
void SubscribeLanguageEvents(LanguageHandler handler);
void UnsubscribeLanguageEvents(LanguageHandler handler);

}  // namespace ResourceApi
