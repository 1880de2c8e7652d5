// FXMenuEntry: a menu command with the marks FOX's has no room for.
//
// A view control is a command that acts on the view it was made for (the
// Properties entry of a view's context menu, say) rather than on the
// application; the view reads the mark when it routes the command. FOX's
// FXWindow has no such flag, so the entry keeps it in a word of its own.
#ifndef VFX_FXMENUENTRY_H
#define VFX_FXMENUENTRY_H

#include "platform/fox/FXWString.h"

namespace vfx {

class FXMenuEntry : public FX::FXMenuCommand {
  FXDECLARE(FXMenuEntry)
public:
  /// Marks of the entry's own word.
  enum : FXuint {
    ENTRY_VIEWCONTROL = 0x1   /// acts on the view that made the menu
  };

  /// An entry of `parent`; `caption` is "text\taccelerator\thelp" with the
  /// hot-key marker before the hot-key letter.
  FXMenuEntry(FX::FXComposite* parent, const FXWString& caption, FX::FXIcon* icon = nullptr,
              FX::FXObject* target = nullptr, FXSelector selector = 0, FXuint options = 0);

  void setViewControl(bool on);
  bool isViewControl() const { return (entryFlags_ & ENTRY_VIEWCONTROL) != 0; }

  FXuint getEntryFlags() const { return entryFlags_; }

protected:
  FXMenuEntry() = default;

private:
  FXuint entryFlags_ = 0;
};

}  // namespace vfx

#endif
