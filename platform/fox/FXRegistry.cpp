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
        // An entry before any section has nowhere to go. One whose bytes
        // would grow too long for a line when written escaped is not taken
        // either: it could not be kept.
        if (group && line.name.size() + 1 + fxenquotesetting(line.value).size() < room)
          group->replace(line.name.c_str(), line.value.c_str(), mark);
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
  // A line the parser would drop is not written: an entry whose quoted value
  // grew too long would vanish, and the entries under a dropped header would
  // be read into the section before it.
  const auto readable = [](const std::string& line) { return line.size() < MAXLINE - 1; };
  bool ok = true;
  for (FXint s = first(); ok && s < size(); s = next(s)) {
    FX::FXStringDict* section = data(s);
    const std::string name = key(s) ? key(s) : "";
    const std::string header = "[" + name + "]";
    if (!section || !fxwritablesectionname(name) || !readable(header)) continue;
    ok = writeToFile(header.c_str(), slot) && writeEmptyLine(slot);
    for (FXint e = section->first(); ok && e < section->size(); e = section->next(e)) {
      const std::string entryKey = section->key(e) ? section->key(e) : "";
      if (!fxwritablesettingkey(entryKey)) continue;
      const char* value = section->data(e);
      const std::string line = entryKey + "=" + fxenquotesetting(value ? value : "");
      if (readable(line)) ok = writeToFile(line.c_str(), slot) && writeEmptyLine(slot);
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
