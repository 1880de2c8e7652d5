// FXKGroupBox: a collapsible pane of the explorer bar.
//
// A fixed-height header (the caption and a round expand/collapse button)
// sits above the box's children. A click on the header folds the body away
// or opens it again, sliding it with a fade over half a second, during which
// the parent is told to suspend its own layout (SEL_ANIMATIONBEGIN and
// SEL_ANIMATIONEND). The collapsed state is kept as the "GroupState"
// setting.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKGROUPBOX_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKGROUPBOX_H

#include "platform/fox/vfx.h"

/// Options of the group box (besides a packer's).
enum : vfx::FXuint {
  GROUPBOX_AUTOHIDE = 0x00100000  /// shown only while one of its children is
};

class FXKGroupBox : public vfx::FXPacker, public vfx::FXSettingsWindow {
  FXDECLARE(FXKGroupBox)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onMotion(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onLeave(FX::FXObject*, FX::FXSelector, void*);
  long onDisplayChanged(FX::FXObject*, FX::FXSelector, void*);
  long onUpdate(FX::FXObject*, FX::FXSelector, void*);

  /// Bits of the state word.
  enum : vfx::FXuint {
    STATE_HOT = 0x02,       /// the pointer is over the header
    STATE_PRESSED = 0x04,   /// the button went down on the header
    STATE_COLLAPSED = 0x08  /// the body is folded away
  };

  /// The header's height when its picture is missing (the picture's own).
  static constexpr vfx::FXint HEADER_HEIGHT = 21;
  /// The narrowest a box asks to be.
  static constexpr vfx::FXint MIN_WIDTH = 200;
  /// How long folding or opening takes.
  static constexpr vfx::FXint ANIMATION_MS = 500;
  /// Caption colours (plain and 24-bit looks).
  static constexpr FXColor CAPTION_COLOR = FXRGB(0x21, 0x5d, 0xc6);
  static constexpr FXColor CAPTION_HOT_COLOR = FXRGB(0x42, 0x8e, 0xff);

public:
  FXKGroupBox(vfx::FXComposite* parent, vfx::FXuint options = 0, vfx::FXint x = 0, vfx::FXint y = 0,
              vfx::FXint width = 0, vfx::FXint height = 0, vfx::FXint padLeft = vfx::DEFAULT_SPACING,
              vfx::FXint padRight = vfx::DEFAULT_SPACING, vfx::FXint padTop = vfx::DEFAULT_SPACING,
              vfx::FXint padBottom = vfx::DEFAULT_SPACING, vfx::FXint hSpacing = vfx::DEFAULT_SPACING,
              vfx::FXint vSpacing = vfx::DEFAULT_SPACING);
  ~FXKGroupBox() override;

  void create() override;
  void destroy() override;
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  bool isComposite() const override;

  /// Repaints the header strip, its cached picture made anew.
  virtual void repaintHeader();

  /// Changes the state word; a change of the collapsed bit folds or opens
  /// the body (animated when the box is on the display) and tells each
  /// child through SEL_PARENTSHOWN.
  virtual void setState(vfx::FXuint state);
  vfx::FXuint getState() const { return state_; }

  void setCaption(const vfx::FXWString& caption);
  const vfx::FXWString& getCaption() const { return caption_; }

  /// The header's height: that of the header picture.
  static vfx::FXint getHeaderHeight();

  /// The frame of the button strips the header shows: 0 normal, 1 hot, 2
  /// hot and pressed.
  vfx::FXint getButtonFrame() const;

  bool isAnimating() const { return animating_; }

  bool readSettings() override;
  void writeSettings() override;

  /// The pictures the created boxes share; null while none is created.
  static vfx::FXImage* getHeaderPicture();
  static vfx::FXImage* getUpStrip();
  static vfx::FXImage* getDownStrip();

protected:
  FXKGroupBox() = default;

  /// The two looks.
  virtual void paint(FX::FXDCWindow& dc, const FX::FXRectangle& damage);
  virtual void paint24(FX::FXDCWindow& dc, const FX::FXRectangle& damage);

private:
  FXKGroupBox(const FXKGroupBox&) = delete;
  FXKGroupBox& operator=(const FXKGroupBox&) = delete;

  /// Slides the body open or shut; false when the box was deleted meanwhile.
  bool animate(bool expanding);
  void dropCaches();
  /// Lets go of this box's hold on the shared pictures.
  void releasePictures();
  void drawCaption(FX::FXDCWindow& dc, FXColor color);
  bool overHeader(vfx::FXint y) const { return y > 0 && y < getHeaderHeight(); }

  vfx::FXWString caption_;
  FX::FXFont* font_ = nullptr;
  FXColor headerColor_ = FXRGB(0xff, 0xff, 0xff);
  vfx::FXImage* headerCache_ = nullptr;
  vfx::FXImage* bodyCache_ = nullptr;
  vfx::FXuint state_ = 0;
  bool animating_ = false;
  bool counted_ = false;   /// this box holds the shared pictures
  bool* alive_ = nullptr;  /// cleared when the box dies during its animation
};

#endif
