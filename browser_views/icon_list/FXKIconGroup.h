// FXKIconGroup: the group element of the icon list.
//
// A windowless container that draws a header (caption, an optional second
// line, check box and expand/collapse button), lays its item elements out
// in the list's view style, and slides open and shut. Sub-groups follow
// their parent, indented under it. The header is drawn plain, or as a
// banner when the theme's style asks for banners.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONGROUP_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONGROUP_H

#include <map>
#include <memory>
#include <vector>

#include "browser_views/view/FXKBrowserViewItem.h"

class FXKIconList;

class FXKIconGroup : public FXKBrowserViewGroup {
  FXDECLARE(FXKIconGroup)
public:
  /// State flags.
  enum : vfx::FXuint {
    STATE_CHECKED = 0x02,
    STATE_UNCHECKED = 0x04,
    STATE_MIXED = 0x08,
    STATE_COLLAPSED = 0x10,
    STATE_EXPANDED = 0x20,
    STATE_HOT = 0x40,          /// the pointer is over a header without toggle
    STATE_HOT_TOGGLE = 0x80,   /// the pointer is over the toggle area
    STATE_CHECKBOX = STATE_CHECKED | STATE_UNCHECKED | STATE_MIXED,
    STATE_COLLAPSIBLE = STATE_COLLAPSED | STATE_EXPANDED
  };

  /// Bits of the hit test.
  enum : vfx::FXuint { HIT_HEADER = 1, HIT_CHECKBOX = 2, HIT_TOGGLE = 4, HIT_BUTTON = 8 };

  /// Modes of header painting.
  enum : vfx::FXint { HEADER_DIRECT = 0, HEADER_OFFSCREEN = 1, HEADER_OFFSCREEN_SELECTED = 3 };

  /// Bits of the shared header painter's mode.
  enum : vfx::FXuint { CAPTION_OFFSCREEN = 1, CAPTION_UNDERLINE = 2, CAPTION_FOCUSED = 4, CAPTION_SELECTED = 8 };

  /// A top-level group of `view`, taking over `groupItem` (may be null).
  FXKIconGroup(FXKBrowserView* view, vfx::FXint key, FXKBrowserItem* groupItem);
  /// A sub-group of `parent`, placed after its last sub-group.
  FXKIconGroup(FXKBrowserView* view, FXKIconGroup* parent, vfx::FXint key, FXKBrowserItem* groupItem);
  ~FXKIconGroup() override;

  /// 1 checked, 0 unchecked, 2 otherwise.
  vfx::FXint getCheckState() const;
  void setCheckState(vfx::FXint state);
  /// 1 collapsed, 0 expanded, 2 not collapsible.
  vfx::FXint getExpandState() const;
  void setExpandState(vfx::FXint state, bool animate);
  void setText(const vfx::FXWString& caption);
  const vfx::FXWString& getText() const { return caption_; }
  void setDescription(const vfx::FXWString& description);
  const vfx::FXWString& getDescription() const { return description_; }
  void setIcon(FX::FXIcon* icon);
  FX::FXIcon* getIcon() const { return icon_; }
  void setFont(FX::FXFont* font);
  /// The font of the list's current style, else the default, else the
  /// list's bold font.
  FX::FXFont* getGroupFont() const;
  /// Adds a font for one view style.
  void setStyleFont(vfx::FXuint style, FX::FXFont* font) { styleFonts_[style] = font; }

  FXKTerminal* getNodeAt(vfx::FXint x, vfx::FXint y) override;
  void create() override;
  vfx::FXint getDefaultWidth() override { return 1; }
  vfx::FXint getDefaultHeight(vfx::FXint width) override;
  void needsLayout() override;
  /// Told by a child that has just laid out (its layout request is gone).
  void childLaidOut() { childrenMarked_ = false; }
  void layout() override;
  void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect, vfx::FXRegion32& region) override;
  void paintBackground(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) override;

  // --- New operations ---------------------------------------------------------

  virtual vfx::FXint getLineSpacing() const { return banner_ ? 0 : 2; }
  /// Milliseconds an expand or collapse takes.
  virtual vfx::FXint getAnimationDuration() const { return 400; }
  virtual vfx::FXint getColumnX(vfx::FXint column);
  virtual vfx::FXint getColumnW(vfx::FXint column);
  virtual void makeCell(vfx::FXint column);
  virtual void repaintCell(vfx::FXint column);

  /// What lies at (x, y), group coordinates: HIT_* bits.
  vfx::FXuint hitTest(vfx::FXint x, vfx::FXint y) const;
  vfx::FXint getHeaderHeight() const;

  /// Paints the header in one of the HEADER_* modes.
  void paintHeader(vfx::FXDrawContext& dc, const vfx::FXRect32& clip, vfx::FXint mode);
  /// Draws a group caption with its highlight and underline.
  static void paintCaption(vfx::FXDrawContext& dc, const vfx::FXWString& caption, FX::FXIcon* icon,
                           FX::FXFont* font, FXKIconList* list, vfx::FXint width, vfx::FXint underline,
                           const vfx::FXRect32& clip, const vfx::FXRect32& captionRect, vfx::FXuint mode,
                           vfx::FXuint state);

  vfx::FXuint getState() const { return state_; }
  void setStateBits(vfx::FXuint bits, bool on) { state_ = on ? (state_ | bits) : (state_ & ~bits); }
  bool isBanner() const { return banner_ != 0; }
  vfx::FXint getIndent() const { return indent_; }
  FXKIconGroup* getParentGroup() const { return parentGroup_; }
  const std::vector<FXKIconGroup*>& getSubGroups() const { return subGroups_; }
  const vfx::FXRect32& getHeaderRect() const { return header_; }
  const vfx::FXRect32& getButtonRect() const { return button_; }
  const vfx::FXRect32& getCheckRect() const { return check_; }
  const vfx::FXRect32& getCaptionRect() const { return caption_rect_; }
  const vfx::FXRect32& getClientRect() const { return client_; }
  void setExtraWidth(vfx::FXint column, vfx::FXint width) { extraWidths_[column] = width; }
  FXKIconList* getList() const;

  /// The shared pictures, loaded with the first group created.
  static FX::FXImage* getFaceImage();
  static FX::FXImage* getUpImage();
  static FX::FXImage* getDownImage();

protected:
  void childJoined(FXKTerminal* element) override;
  FXKIconGroup() = default;

private:
  void tellParentLaidOut();
  void animate();
  void paintPlainHeader(vfx::FXDrawContext& dc, const vfx::FXRect32& clip, vfx::FXint mode);
  void paintBannerHeader(vfx::FXDrawContext& dc, const vfx::FXRect32& clip);
  void paintCheckBox(vfx::FXDrawContext& dc);
  void placeItems(vfx::FXint itemsX, vfx::FXint itemsY);
  vfx::FXint itemsHeightForWidth(vfx::FXint width);

  vfx::FXWString caption_;
  vfx::FXWString description_;
  FX::FXIcon* icon_ = nullptr;
  vfx::FXint banner_ = 0;
  std::map<vfx::FXuint, FX::FXFont*> styleFonts_;
  FX::FXFont* defaultFont_ = nullptr;
  vfx::FXRect32 header_, button_, check_;
  vfx::FXRect32 caption_rect_, description_rect_;
  vfx::FXRect32 client_;
  vfx::FXuint state_ = 0;
  vfx::FXint indent_ = 0;
  FXKIconGroup* parentGroup_ = nullptr;
  std::vector<FXKIconGroup*> subGroups_;
  std::map<vfx::FXint, vfx::FXint> extraWidths_;
  bool markingChildren_ = false;
  /// Every child has a layout request pending: marking them again changes
  /// nothing, so a group filled item by item is not walked once per item.
  bool childrenMarked_ = false;
  /// Set while the group lives; an animation checks it after each repaint.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

#endif
