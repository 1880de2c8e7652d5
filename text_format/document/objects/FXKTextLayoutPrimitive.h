// FXKTextLayout::primitive: the base of every object embedded in a rich-text
// document (pictures, separator lines, vertical pads, FOX controls).
//
// An object stands at the position of one object mark in the text buffer and
// is owned by the layout's object map from its insertion on. The layout pass
// reads its size only through cachedWidth and cachedHeightForWidth, which
// spare repeated measuring during line breaking and trial layouts, and places
// it with setRect.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTLAYOUTPRIMITIVE_H
#define VELMORA_TEXT_FORMAT_FXKTEXTLAYOUTPRIMITIVE_H

#include "platform/fox/vfx.h"
#include "text_format/document/FXKTextLayout.h"

class FXKTextLayout::primitive {
public:
  /// Bits of the flag word; kinds add their own above these.
  enum : FXuint {
    NATURAL_WIDTH = 0x1  /// the width is the natural width
  };

  /// Slots of the size cache.
  enum { NATURAL, SET, HEIGHT_NATURAL, HEIGHT_SET, HEIGHT_OTHER, OTHER_WIDTH, CACHE_SIZE };

  primitive() { resetSizeCache(); }
  primitive(const primitive&) = delete;
  primitive& operator=(const primitive&) = delete;
  virtual ~primitive() = default;

  virtual void resetSizeCache();
  virtual int getWidth() const { return width; }
  virtual int getHeight() const { return height; }
  virtual void setWidth(int w) { width = w; }
  virtual void setHeight(int h) { height = h; }
  virtual int getX() const { return x; }
  virtual int getY() const { return y; }
  virtual int getNaturalWidth() = 0;
  virtual int getHeightForWidth(int width) = 0;
  virtual int getLayoutWidth() { return getWidth(); }
  virtual int getLayoutHeight() { return getHeight(); }
  virtual int cachedWidth();
  virtual int cachedHeightForWidth(int width);
  virtual FXuint getFlags() const { return flags; }
  virtual void setFlags(FXuint f) { flags = f; }
  virtual void createResources() {}
  /// Leaves the layout's object map without being deleted.
  virtual void detach();
  virtual void destroyResources() {}
  /// Asks the layout to repaint the object's rectangle.
  virtual void repaint();
  virtual void setRect(int x, int y, int w, int h);
  virtual bool isTransparent() const = 0;
  /// Draws the object at `rect`; `transparent` is what isTransparent
  /// answered, `boxFlags` the flag word of the box being painted.
  virtual void paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint boxFlags) = 0;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  TextBox* ownerBox = nullptr;
  FXKTextLayout* layout = nullptr;
  FXuint flags = 0;
  int sizeCache[CACHE_SIZE];
};

/// The base of the objects whose size is simply their width and height.
class FXKTextLayout::simpleprimitive : public FXKTextLayout::primitive {
public:
  virtual int getSimpleWidth() const { return getWidth(); }
  virtual int getSimpleHeight() const { return getHeight(); }
};

#endif
