// The embedded objects other than pictures: separator lines, vertical pads
// and FOX controls.
#ifndef VELMORA_TEXT_FORMAT_TEXTOBJECTS_H
#define VELMORA_TEXT_FORMAT_TEXTOBJECTS_H

#include "text_format/document/objects/FXKTextLayoutPrimitive.h"

/// A horizontal separator.
class Line : public FXKTextLayout::simpleprimitive {
public:
  enum Type { PLAIN = 0, GRADIENT = 1, CYCLE_GRADIENT = 2, SUNKEN = 3 };
  /// Bit of lineFlags: the width is a percentage of the owner box's.
  enum : FXuint { WIDTH_PERCENT = 0x200 };

  int getWidth() const override;
  int getHeight() const override { return thickness; }
  int getNaturalWidth() override { return getWidth(); }
  int getHeightForWidth(int) override { return getHeight(); }
  bool isTransparent() const override { return false; }
  void paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint boxFlags) override;

  /// 0: the owner box's full width.
  int lineWidth = 0;
  int thickness = 0;
  FXuint lineFlags = 0;
  /// 0: the DC's foreground.
  FXColor colour = 0;
  /// The upper line of a sunken separator.
  FXColor secondColour = 0;
  FXuint type = PLAIN;
};

/// Empty vertical space, `pad` vertical units of its owner box high.
class VerticalPad : public FXKTextLayout::simpleprimitive {
public:
  int getWidth() const override;
  int getHeight() const override;
  int getNaturalWidth() override { return getWidth(); }
  int getHeightForWidth(int) override { return getHeight(); }
  bool isTransparent() const override { return false; }
  void paint(FX::FXDC&, const TextRect&, bool, FXuint) override {}

  int pad = 0;
};

/// A FOX child window of the layout's owner (a button or a check box),
/// standing in the text. It is a real window: its face is drawn by FOX, not
/// by the layout's paint pass, so it takes no part in printing.
class Control : public FXKTextLayout::primitive {
public:
  /// Bits of the flag word.
  enum : FXuint {
    FILL_WIDTH = 0x1,  /// take the box's width
    FILL_HEIGHT = 0x2  /// take the box's height
  };

  explicit Control(FX::FXWindow* window) : window(window) {}
  ~Control() override;

  int getNaturalWidth() override;
  int getHeightForWidth(int width) override;
  int getLayoutWidth() override;
  int getLayoutHeight() override;
  /// Creates the window, when its parent exists on the display.
  void createResources() override;
  /// Destroys and deletes the window.
  void destroyResources() override;
  void setRect(int x, int y, int w, int h) override;
  bool isTransparent() const override { return false; }
  void paint(FX::FXDC&, const TextRect&, bool, FXuint) override {}

  FX::FXWindow* window;
};

#endif
