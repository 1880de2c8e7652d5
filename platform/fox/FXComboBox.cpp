/*
 * Puts a relay object between FOX's combo box and the real target, so that text is converted and
 * list picks are told apart from typed commands in one place. The mapped handlers raise picking_
 * around FOX's own handling; messages FOX sends meanwhile arrive in the relay, which reads the
 * flag, settles the message type and forwards to the real target under the real id.
 */
#include "platform/fox/FXComboBox.h"

#include <string>

#include "platform/fox/fxmetaclass.h"

namespace vfx {

namespace {

// Which of FOX's messages carry the box's UTF-8 text.
bool carriesText(FXSelector type) { return type == FX::SEL_COMMAND || type == FX::SEL_CHANGED; }

}  // namespace

long detail::FXComboRelay::handle(FX::FXObject*, FXSelector sel, void* ptr) {
  if (!box || !box->realTarget_) return 0;
  FXSelector type = FXSELTYPE(sel);
  if (!carriesText(type)) return box->realTarget_->tryHandle(box, FXSEL(type, box->realMessage_), ptr);
  // A SEL_COMMAND sent while picking_ is set leaves here as SEL_CHANGED; one sent by Return in the
  // field stays SEL_COMMAND.
  if (type == FX::SEL_COMMAND && box->picking_) type = FX::SEL_CHANGED;
  // The target gets a pointer into this local string, so it must copy the text to keep it after
  // returning.
  std::u16string text = FXWString(static_cast<const char*>(ptr)).toU16String();
  return box->realTarget_->tryHandle(box, FXSEL(type, box->realMessage_), const_cast<char16_t*>(text.c_str()));
}

FXDEFMAP(FXComboBox) FXComboBoxMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXComboBox::ID_LIST, FXComboBox::onListPick),
    FXMAPFUNC(FX::SEL_CLICKED, FX::FXComboBox::ID_LIST, FXComboBox::onListPick),
    FXMAPTYPE(FX::SEL_MOUSEWHEEL, FXComboBox::onWheel),
    FXMAPFUNC(FX::SEL_FOCUS_UP, 0, FXComboBox::onStep),
    FXMAPFUNC(FX::SEL_FOCUS_DOWN, 0, FXComboBox::onStep),
};

VFXIMPLEMENT(FXComboBox, FX::FXComboBox, FXComboBoxMap, ARRAYNUMBER(FXComboBoxMap))

FXComboBox::FXComboBox(FX::FXComposite* parent, FXint columns, FX::FXObject* target, FXSelector sel, FXuint opts,
                       FXint x, FXint y, FXint w, FXint h, FXint pl, FXint pr, FXint pt, FXint pb)
    : FX::FXComboBox(parent, columns, nullptr, 0, opts, x, y, w, h, pl, pr, pt, pb),
      realTarget_(target),
      realMessage_(sel) {
  relay_.box = this;
  // The qualified calls reach FOX's own fields; the unqualified setters would change realTarget_
  // and realMessage_ instead.
  FX::FXComboBox::setTarget(&relay_);
  FX::FXComboBox::setSelector(0);
}

FXWString FXComboBox::getWideText() const { return FXWString(getText()); }

long FXComboBox::onListPick(FX::FXObject* sender, FXSelector sel, void* ptr) {
  picking_ = true;
  const long handled = FX::FXComboBox::onListClicked(sender, sel, ptr);
  picking_ = false;
  return handled;
}

long FXComboBox::onWheel(FX::FXObject* sender, FXSelector sel, void* ptr) {
  picking_ = true;
  const long handled = FX::FXComboBox::onMouseWheel(sender, sel, ptr);
  picking_ = false;
  return handled;
}

long FXComboBox::onStep(FX::FXObject* sender, FXSelector sel, void* ptr) {
  picking_ = true;
  const long handled = FXSELTYPE(sel) == FX::SEL_FOCUS_UP ? FX::FXComboBox::onFocusUp(sender, sel, ptr)
                                                          : FX::FXComboBox::onFocusDown(sender, sel, ptr);
  picking_ = false;
  return handled;
}

}  // namespace vfx
