// FXKHelpPopup: a popup that shows one rich text (a help text) and closes
// on a click: a release after a press inside it, or a press outside.
//
//   FXKHelpPopup* popup = new FXKHelpPopup(window);
//   popup->setText(text);
//   popup->create();
//   popup->popupAt(x, y);   // bottom-left corner 10 pixels left of and above the point
//   app->runModalWhileShown(popup);
//   popup->destroy();
//   delete popup;
//
// Texts wider than 300 pixels wrap at 300. Near an edge of the screen the
// popup is moved onto it; a popup taller than the screen is as tall as the
// screen and its text scrolls.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKHELPPOPUP_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKHELPPOPUP_H

#include "platform/fox/vfx.h"
#include "text_format/view/FXKTextView.h"

class FXKHelpPopup : public FX::FXPopup {
  FXDECLARE(FXKHelpPopup)
public:
  long onButtonPress(FX::FXObject*, FX::FXSelector, void*);
  long onButtonRelease(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_TEXT = FX::FXPopup::ID_LAST,  /// the text view's messages
    ID_LAST
  };

  /// The widest the text gets before it wraps.
  static constexpr vfx::FXint WRAP_WIDTH = 300;
  /// How far the popup's bottom-left corner lies left of and above the point.
  static constexpr vfx::FXint OFFSET = 10;

public:
  explicit FXKHelpPopup(FX::FXWindow* owner);

  /// Sets the popup's text (markup); the view's parse result.
  bool setText(const vfx::FXWString& markup);

  /// Shows the popup with its default size so that its bottom-left corner
  /// lies OFFSET pixels left of and above (x, y) on the screen, or as near
  /// as the screen allows. It takes no focus.
  virtual void popupAt(vfx::FXint x, vfx::FXint y);

  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  /// The height the popup takes at width `w`.
  vfx::FXint getHeightForWidth(vfx::FXint w) override;

  FXKTextView* getTextView() const { return view_; }

protected:
  FXKHelpPopup() = default;

private:
  bool contains(vfx::FXint rootX, vfx::FXint rootY) const;

  FXKTextView* view_ = nullptr;
};

#endif
