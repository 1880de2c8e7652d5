// FXComboBox: FOX's combo box, telling its target in the toolkit's wide text.
//
// FOX's combo box hands its target UTF-8 (FOX's FXchar text) and tells of a
// pick from its list as a command. This one translates once, here: a pick
// (a click in the list, Up or Down in the box, or the mouse wheel over it)
// reaches the target
// as (SEL_CHANGED, its id) with the picked text as a NUL-terminated UTF-16
// string; typing into an editable box is SEL_CHANGED and Return in it
// SEL_COMMAND, with the same wide data. Every other message the box sends
// its target (updates above all) passes unchanged, from the box.
#ifndef VFX_FXCOMBOBOX_H
#define VFX_FXCOMBOBOX_H

#include "platform/fox/FXWString.h"

namespace vfx {

class FXComboBox;

namespace detail {
// Stands between FOX's box and the real target: FOX sends here.
class FXComboRelay : public FX::FXObject {
public:
  long handle(FX::FXObject* sender, FXSelector sel, void* ptr) override;
  FXComboBox* box = nullptr;
};
}  // namespace detail

class FXComboBox : public FX::FXComboBox {
  FXDECLARE(FXComboBox)
  friend class detail::FXComboRelay;

public:
  long onListPick(FX::FXObject*, FXSelector, void*);
  long onWheel(FX::FXObject*, FXSelector, void*);
  long onStep(FX::FXObject*, FXSelector, void*);

  FXComboBox(FX::FXComposite* parent, FXint columns, FX::FXObject* target = nullptr, FXSelector sel = 0,
             FXuint opts = FX::COMBOBOX_NORMAL, FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0,
             FXint pl = FX::DEFAULT_PAD, FXint pr = FX::DEFAULT_PAD, FXint pt = FX::DEFAULT_PAD,
             FXint pb = FX::DEFAULT_PAD);

  /// The real target and id; FOX's own point at the relay.
  FX::FXObject* getTarget() const { return realTarget_; }
  void setTarget(FX::FXObject* target) { realTarget_ = target; }
  FXSelector getSelector() const { return realMessage_; }
  void setSelector(FXSelector sel) { realMessage_ = sel; }

  /// The box's text as wide text.
  FXWString getWideText() const;

protected:
  FXComboBox() = default;

private:
  detail::FXComboRelay relay_;
  FX::FXObject* realTarget_ = nullptr;
  FXSelector realMessage_ = 0;
  bool picking_ = false;
};

}  // namespace vfx

#endif
