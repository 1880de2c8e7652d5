/*
 * Reads and writes typed values under one section of a settings store. When isStored() is false or
 * the key is null, reads return the caller's default and writes do nothing, so callers need no
 * check of their own. A removed key reads as the default again.
 */
#include "platform/fox/FXWindowSettings.h"

namespace vfx {

FXWindowSettings::FXWindowSettings(FX::FXSettings& store, const std::string& section)
    : store_(store), section_(section) {}

FXint FXWindowSettings::readInt(const char* key, FXint def) const {
  if (!isStored() || !key) return def;
  return store_.readIntEntry(section_.c_str(), key, def);
}

FXuint FXWindowSettings::readUnsigned(const char* key, FXuint def) const {
  if (!isStored() || !key) return def;
  return store_.readUnsignedEntry(section_.c_str(), key, def);
}

bool FXWindowSettings::readBool(const char* key, bool def) const {
  if (!isStored() || !key) return def;
  return store_.readBoolEntry(section_.c_str(), key, def) != 0;
}

FXWString FXWindowSettings::readText(const char* key, const FXWString& def) const {
  // Checking for the entry first tells a stored empty text from a missing one, and hands the
  // default back without a trip through UTF-8, so a null default stays null.
  if (!isStored() || !key || !store_.existingEntry(section_.c_str(), key)) return def;
  return FXWString(store_.readStringEntry(section_.c_str(), key, ""));
}

void FXWindowSettings::writeInt(const char* key, FXint value) {
  if (isStored() && key) store_.writeIntEntry(section_.c_str(), key, value);
}

void FXWindowSettings::writeUnsigned(const char* key, FXuint value) {
  if (isStored() && key) store_.writeUnsignedEntry(section_.c_str(), key, value);
}

void FXWindowSettings::writeBool(const char* key, bool value) {
  if (isStored() && key) store_.writeBoolEntry(section_.c_str(), key, value);
}

void FXWindowSettings::writeText(const char* key, const FXWString& value) {
  // The temporary FXString lives until the call ends, which keeps the pointer from text() valid
  // for it.
  if (isStored() && key) store_.writeStringEntry(section_.c_str(), key, value.toFXString().text());
}

void FXWindowSettings::remove(const char* key) {
  if (isStored() && key) store_.deleteEntry(section_.c_str(), key);
}

void FXWindowSettings::clear() {
  // Drops the whole section, including keys that were not written through this object.
  if (isStored()) store_.deleteSection(section_.c_str());
}

}  // namespace vfx
