// FXWindowSettings: one window's section of the settings store.
//
// A window (or a part of one) keeps its state under its own section name.
// With an empty section name nothing is stored and every read answers its
// default, so a window without a name simply forgets.
#ifndef VFX_FXWINDOWSETTINGS_H
#define VFX_FXWINDOWSETTINGS_H

#include <string>

#include "platform/fox/FXWString.h"

namespace vfx {

class FXWindowSettings {
public:
  /// The section `section` of `store`.
  FXWindowSettings(FX::FXSettings& store, const std::string& section);

  const std::string& section() const { return section_; }
  bool isStored() const { return !section_.empty(); }

  FXint readInt(const char* key, FXint def) const;
  FXuint readUnsigned(const char* key, FXuint def) const;
  bool readBool(const char* key, bool def) const;
  FXWString readText(const char* key, const FXWString& def) const;

  void writeInt(const char* key, FXint value);
  void writeUnsigned(const char* key, FXuint value);
  void writeBool(const char* key, bool value);
  void writeText(const char* key, const FXWString& value);

  /// Removes a key, or the whole section.
  void remove(const char* key);
  void clear();

private:
  FX::FXSettings& store_;
  std::string section_;
};

}  // namespace vfx

#endif
