// FXKShellBrowserItem: the handle of one entry of the shell window, as its
// browser model and its views see it.
//
// An entry is named by its verb (the key of its record, 8-bit text) and its
// number; two handles are the same entry when both are equal, the key byte
// for byte.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKSHELLBROWSERITEM_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKSHELLBROWSERITEM_H

#include <string>

#include "browser_views/model/FXKBrowserItem.h"

class FXKShellBrowserItem : public FXKBrowserItem {
  FXDECLARE_ABSTRACT(FXKShellBrowserItem)
public:
  FXKShellBrowserItem(std::string key, vfx::FXuint number) : key_(std::move(key)), number_(number) {}
  FXKShellBrowserItem(const FXKShellBrowserItem&) = default;
  ~FXKShellBrowserItem() override = default;

  /// SAME for a shell item of the same key and number; an item of another
  /// class is never the same.
  vfx::FXint compare(const FXKBrowserItem* other) const override;
  FXKBrowserItem* clone() const override;

  const std::string& getKey() const { return key_; }
  vfx::FXuint getNumber() const { return number_; }
  /// Whether the handle names the entry (key, number).
  bool names(const std::string& key, vfx::FXuint number) const { return number_ == number && key_ == key; }

private:
  std::string key_;
  vfx::FXuint number_ = 0;
};

#endif
