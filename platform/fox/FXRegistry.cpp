#include "platform/fox/FXRegistry.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/fox/fxmetaclass.h"
#include "platform/fox/fxsettingstext.h"

namespace vfx {

VFXIMPLEMENT(FXRegistry, FX::FXRegistry, nullptr, 0)

FXRegistry::FXRegistry(const FXWString& appKey, const FXWString& vendorKey)
    : FX::FXRegistry(appKey.toFXString(), vendorKey.toFXString()) {}

bool FXRegistry::read() { return false; }

bool FXRegistry::write() { return false; }

bool FXRegistry::parseFile(const FXWString& path, bool mark) {
  uni_file slot;
  openFileForRead(slot, path);
  if (!slot.file) return false;
  std::unique_ptr<char[]> buffer(new char[MAXLINE]);
  char* text = buffer.get();
  const FXuint room = MAXLINE - 1;
  FX::FXStringDict* group = nullptr;
  bool inTail = false;  // reading the rest of a line that filled the buffer
  for (;;) {
    // readLine puts its NUL at the last byte only when the line filled the
    // buffer; a hook that writes none at all counts as filling it.
    text[room] = '\x01';
    if (!readLine(text, MAXLINE, slot)) break;
    const std::size_t length = strnlen(text, MAXLINE);
    if (length >= room || text[room] == '\0') {
      inTail = true;
      continue;
    }
    if (inTail) {
      inTail = false;
      continue;
    }
    const FXSettingsLine line = fxparsesettingsline(text, length);
    switch (line.kind) {
      case FXSettingsLine::SECTION:
        group = insert(line.name.c_str());
        break;
      case FXSettingsLine::ENTRY:
        // An entry before any section has nowhere to go.
        if (group) group->replace(line.name.c_str(), line.value.c_str(), mark);
        break;
      case FXSettingsLine::DAMAGED:
      case FXSettingsLine::NOTHING:
        break;
    }
  }
  closeFile(slot, false);
  return true;
}

bool FXRegistry::unparseFile(const FXWString& path) {
  uni_file slot;
  openFileForWrite(slot, path);
  if (!slot.file) return false;
  bool ok = true;
  for (FXint s = first(); ok && s < size(); s = next(s)) {
    FX::FXStringDict* section = data(s);
    const std::string name = key(s) ? key(s) : "";
    if (!section || !fxwritablesectionname(name)) continue;
    ok = writeToFile(("[" + name + "]").c_str(), slot) && writeEmptyLine(slot);
    for (FXint e = section->first(); ok && e < section->size(); e = section->next(e)) {
      const std::string entryKey = section->key(e) ? section->key(e) : "";
      if (!fxwritablesettingkey(entryKey)) continue;
      const char* value = section->data(e);
      ok = writeToFile((entryKey + "=" + fxenquotesetting(value ? value : "")).c_str(), slot) &&
           writeEmptyLine(slot);
    }
    if (ok) ok = writeEmptyLine(slot);
  }
  closeFile(slot, true);
  return ok;
}

void FXRegistry::openFileForRead(uni_file& slot, const FXWString&) { slot.file = nullptr; }

void FXRegistry::openFileForWrite(uni_file& slot, const FXWString&) { slot.file = nullptr; }

bool FXRegistry::readLine(char* buffer, FXuint size, uni_file&) {
  if (size > 0) buffer[0] = '\0';
  return false;
}

void FXRegistry::closeFile(uni_file& slot, bool) { slot.file = nullptr; }

bool FXRegistry::writeToFile(const char*, uni_file&) { return false; }

bool FXRegistry::writeEmptyLine(uni_file&) { return false; }

}  // namespace vfx
