/*
 * Measures, places and hit-tests a group of list items under its header. The text, font and icon
 * setters store their value and ask for a layout, a repaint or both. getDefaultHeight() computes
 * the height for a given width; layout() works out the header's rectangles from top to bottom,
 * then places the children; hitTest() answers from the rectangles the last layout left. Measuring
 * and placing are separate calculations over the same list metrics, so a change of spacing in one
 * has to be matched in the other.
 */
#include "browser_views/icon_list/FXKIconGroup.h"

#include <algorithm>

#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"
#include "browser_views/images/FXKBuiltinImages.h"

FXIMPLEMENT(FXKIconGroup, FXKBrowserViewGroup, nullptr, 0)

using vfx::FXint;
using vfx::FXRect32;
using vfx::FXuint;

namespace {

// Frames are stacked in one column: a check strip 156 high holds 12 boxes of 13, a button strip 27
// high holds 3 of 9.
constexpr FXint kCheckFrames = 12;
constexpr FXint kExpandFrames = 3;

// One set serves all groups. `loaded` records that loading was tried, not that it worked: a
// picture that fails to decode stays null and is not tried again.
struct SharedImages {
  FX::FXImage* face = nullptr;
  FX::FXImage* up = nullptr;
  FX::FXImage* down = nullptr;
  bool loaded = false;
};

SharedImages& shared() {
  static SharedImages images;
  return images;
}

FX::FXImage* loadShared(FX::FXApp* app, const FXKBuiltinImage& picture) {
  FX::FXImage* image = vfx::FXPNGImage::decode(app, picture.data, picture.size, FX::IMAGE_KEEP);
  if (image) image->create();
  return image;
}

FXint fontHeight(const FX::FXFont* font) { return font ? font->getFontHeight() : 0; }

}  // namespace

FX::FXImage* FXKIconGroup::getFaceImage() { return shared().face; }
FX::FXImage* FXKIconGroup::getUpImage() { return shared().up; }
FX::FXImage* FXKIconGroup::getDownImage() { return shared().down; }

// The theme is read here alone: the sub-group constructor leaves banner_ at 0, the plain header.
FXKIconGroup::FXKIconGroup(FXKBrowserView* view, FXint key, FXKBrowserItem* groupItem)
    : FXKBrowserViewGroup(view, key, groupItem) {
  if (auto* app = view ? dynamic_cast<vfx::FXApp*>(view->getApp()) : nullptr)
    banner_ = app->getTheme().getStyle() == 1 ? 1 : 0;
}

namespace {

// Gives the element a new sub-group is placed after. It runs before the newcomer joins subGroups_,
// so back() is still the previous sub-group.
FXKTerminal* subGroupAnchor(FXKIconGroup* parent) {
  if (!parent) return nullptr;
  return parent->getSubGroups().empty() ? static_cast<FXKTerminal*>(parent) : parent->getSubGroups().back();
}

}  // namespace

FXKIconGroup::FXKIconGroup(FXKBrowserView* view, FXKIconGroup* parent, FXint key, FXKBrowserItem* groupItem)
    : FXKBrowserViewGroup(subGroupAnchor(parent), view, key, groupItem) {
  if (parent) {
    parent->subGroups_.push_back(this);
    parentGroup_ = parent;
    indent_ = parent->indent_ + 5;
  }
}

// Clears the pointers held to this group by the list, the parent and the sub-groups. The
// sub-groups are not deleted here; with parentGroup_ null they measure as top-level groups, but
// keep their indent.
FXKIconGroup::~FXKIconGroup() {
  *alive_ = false;
  if (FXKIconList* list = getList()) list->clearHotGroup(this);
  if (parentGroup_) {
    auto& subs = parentGroup_->subGroups_;
    subs.erase(std::remove(subs.begin(), subs.end(), this), subs.end());
  }
  for (FXKIconGroup* sub : subGroups_) sub->parentGroup_ = nullptr;
}

FXKIconList* FXKIconGroup::getList() const { return fxkcast<FXKIconList>(getWindow()); }

// --- States ----------------------------------------------------------------------------------

FXint FXKIconGroup::getCheckState() const {
  if (state_ & STATE_CHECKED) return 1;
  if (state_ & STATE_UNCHECKED) return 0;
  return 2;
}

void FXKIconGroup::setCheckState(FXint state) {
  // Values other than 0 and 2 count as checked. Setting a bit also gives a bare group its box:
  // getCheckState() returns 2 for a group without one, yet setCheckState(2) adds a mixed box.
  const FXuint bit = state == 0 ? STATE_UNCHECKED : state == 2 ? STATE_MIXED : STATE_CHECKED;
  const FXuint word = (state_ & ~STATE_CHECKBOX) | bit;
  if (word == state_) return;
  state_ = word;
  invalidate();
}

FXint FXKIconGroup::getExpandState() const {
  if (state_ & STATE_COLLAPSED) return 1;
  if (state_ & STATE_EXPANDED) return 0;
  return 2;
}

void FXKIconGroup::setExpandState(FXint state, bool animated) {
  // State 2 clears both bits, which makes the group not collapsible. Without `animated` only the
  // flags change here; no layout or repaint is requested.
  const FXuint bit = state == 0 ? STATE_EXPANDED : state == 2 ? 0 : STATE_COLLAPSED;
  const FXuint word = (state_ & ~STATE_COLLAPSIBLE) | bit;
  if (word == state_) return;
  state_ = word;
  if (animated) animate();
}

void FXKIconGroup::setText(const vfx::FXWString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  needsLayout();
  invalidate();
}

void FXKIconGroup::setDescription(const vfx::FXWString& description) {
  if (description == description_) return;
  description_ = description;
  needsLayout();
  invalidate();
}

void FXKIconGroup::setIcon(FX::FXIcon* icon) {
  if (icon == icon_) return;
  icon_ = icon;
  // Before create() has run the icon is left alone, as create() makes it then. Layout reserves no
  // width for the icon, so a repaint is enough.
  if (icon_ && isCreated() && !icon_->id()) icon_->create();
  invalidate();
}

void FXKIconGroup::setFont(FX::FXFont* font) {
  FXKIconList* list = getList();
  const FXuint style = list ? static_cast<FXuint>(list->getViewStyle()) : 0;
  auto it = styleFonts_.find(style);
  // The font goes to the current style only if setStyleFont() already made an entry for it;
  // otherwise it becomes the default for the styles without a font.
  if (it != styleFonts_.end())
    it->second = font;
  else
    defaultFont_ = font;
  if (font && isCreated() && !font->id()) font->create();
  needsLayout();
  invalidate();
}

FX::FXFont* FXKIconGroup::getGroupFont() const {
  FXKIconList* list = getList();
  if (list) {
    auto it = styleFonts_.find(static_cast<FXuint>(list->getViewStyle()));
    // A null entry falls through to the default font, but stays in the map, so a later setFont()
    // in this style still lands there.
    if (it != styleFonts_.end() && it->second) return it->second;
  }
  if (defaultFont_) return defaultFont_;
  return list ? list->getCurrentInfo().boldFont : nullptr;
}

// --- Element operations ------------------------------------------------------------------------

FXKTerminal* FXKIconGroup::getNodeAt(FXint x, FXint y) {
  const std::vector<FXKTerminal*> children = getChildren();
  for (FXKTerminal* child : children)
    if (child->getParent() == this && child->contains(x, y)) return child;
  return nullptr;
}

void FXKIconGroup::create() {
  SharedImages& images = shared();
  if (!images.loaded) {
    if (FX::FXApp* app = getWindow() ? getWindow()->getApp() : nullptr) {
      // Set only once an application is at hand, so a group without a window leaves the loading to
      // a later one.
      images.loaded = true;
      images.face = loadShared(app, icongroupface_res);
      images.up = loadShared(app, icongroupup_res);
      images.down = loadShared(app, icongroupdown_res);
    }
  }
  FXKBrowserViewGroup::create();
  if (defaultFont_ && !defaultFont_->id()) defaultFont_->create();
  if (icon_ && !icon_->id()) icon_->create();
}

// A child asked to lay out asks its parent in turn: while the children are
// being marked, that request only reaches the container.
void FXKIconGroup::needsLayout() {
  // The base call comes first, so the container hears of the request even when the walk over the
  // children is skipped.
  FXKBrowserViewGroup::needsLayout();
  if (markingChildren_ || childrenMarked_) return;
  markingChildren_ = true;
  for (FXKTerminal* child : getChildren()) child->needsLayout();
  markingChildren_ = false;
  childrenMarked_ = true;
}

void FXKIconGroup::childJoined(FXKTerminal* element) {
  // A child that joins without a pending request breaks the rule behind childrenMarked_, so the
  // next needsLayout() walks the children again.
  if (!element->isLayoutPending()) childrenMarked_ = false;
}

void FXKIconGroup::tellParentLaidOut() {
  // This group's own request is gone, so a containing group may no longer count all its children
  // as marked.
  if (auto* parent = fxkcast<FXKIconGroup>(getParent())) parent->childLaidOut();
}

FXint FXKIconGroup::getColumnX(FXint column) {
  FXKIconList* list = getList();
  auto it = extraWidths_.find(column);
  // The extra shifts the column's start and leaves its width alone: offset 120 with an extra of 10
  // gives x = 130.
  return (list ? list->getColumnOffset(column) : 0) + (it == extraWidths_.end() ? 0 : it->second);
}

FXint FXKIconGroup::getColumnW(FXint column) {
  FXKIconList* list = getList();
  return list ? list->getColumnWidth(column) : 0;
}

void FXKIconGroup::makeCell(FXint column) {
  for (FXKTerminal* child : getChildren())
    if (auto* item = fxkcast<FXKIconItem>(child)) item->makeCell(column);
}

void FXKIconGroup::repaintCell(FXint column) {
  for (FXKTerminal* child : getChildren())
    if (auto* item = fxkcast<FXKIconItem>(child)) item->repaintCell(column);
}

// --- Geometry -----------------------------------------------------------------------------------

FXint FXKIconGroup::getHeaderHeight() const {
  // With a font height of 16 and a line spacing of 2, a plain caption gives 16 + 8 + 2 = 26. A
  // check box 13 high raises the 16 to 13 + 8 = 21, giving 31. Banners return before the box and
  // the padding are counted.
  FXKIconList* list = getList();
  if (!list) return 0;
  FXint h;
  if (banner_)
    h = fontHeight(list->getFont()) + 4;
  else
    h = caption_.isEmpty() ? 0 : fontHeight(getGroupFont());
  if (!description_.isEmpty()) h += getLineSpacing() + fontHeight(list->getCurrentInfo().font);
  if (banner_) return h;
  if (state_ & STATE_CHECKBOX) {
    FX::FXImage* check = list->getCheckImage();
    h = std::max(h, (check ? check->getHeight() / kCheckFrames : 0) + 8);
  }
  if (h != 0) h += 8 + getLineSpacing();
  return h;
}

// The point comes in the group's coordinates, which already hold the list's
// scroll position (the callers take window points into the content), and
// the header's parts are painted in them: every part is tested there, so a
// list scrolled sideways hits what it shows.
FXuint FXKIconGroup::hitTest(FXint x, FXint y) const {
  // A collapsible banner is tested by y alone, so its whole row reacts at any x. The sum is taken
  // in 64 bits because y plus height may pass the 32-bit range.
  const bool collapsible = (state_ & STATE_COLLAPSIBLE) != 0;
  bool onHeader;
  if (banner_ && collapsible)
    onHeader = y >= header_.y && static_cast<std::int64_t>(y) <= static_cast<std::int64_t>(header_.y) + header_.h;
  else
    onHeader = header_.contains(x, y);
  if (!onHeader) return 0;
  // The box is tested before the toggle area, so a press on it reports no HIT_TOGGLE and can't be
  // taken for an expand or collapse.
  if (check_.contains(x, y)) return HIT_HEADER | HIT_CHECKBOX;
  if (collapsible) {
    if (button_.contains(x, y)) return HIT_HEADER | HIT_TOGGLE | HIT_BUTTON;
    return HIT_HEADER | HIT_TOGGLE;
  }
  return HIT_HEADER;
}

void FXKIconGroup::layout() {
  FXKIconList* list = getList();
  if (!list) {
    clearFlags(FLAG_LAYOUT);
    tellParentLaidOut();
    return;
  }
  const FXint lineSpacing = getLineSpacing();
  // During an animation the items and the plain header's rectangles stay as they are, and the
  // layout request stays pending; only the banner part below runs.
  if (!(getFlags() & FLAG_ANIMATING)) {
    // 1. The caption.
    check_ = FXRect32();
    // An empty button_ later tells the check box step that no button was placed.
    button_ = FXRect32();
    header_ = FXRect32(0, 4, 0, 0);
    FX::FXFont* font = getGroupFont();
    const bool hasCaption = !caption_.isEmpty();
    caption_rect_ = FXRect32(20, 4, hasCaption ? vfx::fxtextwidth(font, caption_) : 0, fontHeight(font));
    FXint textH = hasCaption ? fontHeight(font) + 4 : 0;
    FXint itemsX = 0, itemsY = 0;
    // 2. The button.
    FX::FXImage* expand = list->getExpandImage();
    if (hasCaption && (state_ & STATE_COLLAPSIBLE)) {
      const FXint b = expand ? expand->getHeight() / kExpandFrames : 0;
      const FXint iw = expand ? expand->getWidth() : 0;
      // A button taller than the text row grows the row and centres the caption in it. Font height
      // 16 gives textH = 20; with b = 20 the row becomes 24, and caption and button both land at y
      // = 6.
      if (textH < b + 4) {
        caption_rect_.y = (b + 4 - textH) / 2 + 4;
        textH = b + 4;
      }
      button_ = FXRect32(4, (textH - b) / 2 + 4, iw, b);
      caption_rect_.x = button_.x + iw + 4;
    }
    // 3. The check box.
    FX::FXImage* checkImage = list->getCheckImage();
    if (hasCaption && (state_ & STATE_CHECKBOX)) {
      const FXint c = checkImage ? checkImage->getHeight() / kCheckFrames : 0;
      const FXint iw = checkImage ? checkImage->getWidth() : 0;
      if (textH < c + 4) {
        caption_rect_.y = (c + 4 - textH) / 2 + 4;
        textH = c + 4;
      }
      // Beside a button the box follows it instead of covering it.
      const FXint x = button_.empty() ? 4 : button_.x + button_.w + 4;
      check_ = FXRect32(x, (textH - c - 4) / 2 + 4, iw, c);
      // With a box 13 wide and no button, x = 4 and the caption starts at 25; after a button 9
      // wide, x = 17 and it starts at 38.
      caption_rect_.x = x + 8 + iw;
      itemsX = list->getViewStyle() == VIEW_DETAILS ? 20 : 0;
    }
    // 4. The description.
    description_rect_ = FXRect32();
    if (!description_.isEmpty()) {
      FX::FXFont* normal = list->getCurrentInfo().font;
      description_rect_ = FXRect32(itemsX, textH + lineSpacing, vfx::fxtextwidth(normal, description_),
                                   fontHeight(normal));
      // From here textH is the bottom edge of the description, not a row height: 20 with spacing 2
      // and a font height of 14 gives y = 22 and textH = 36.
      textH = description_rect_.y + description_rect_.h;
    }
    // 5. The header.
    if (hasCaption || !description_.isEmpty()) {
      // The sum is checked in 64 bits first; the 32-bit one is evaluated only when it fits, so a
      // very long caption can't overflow it.
      header_.w = std::max<std::int64_t>(300, static_cast<std::int64_t>(caption_rect_.x) + caption_rect_.w) > INT32_MAX
                      ? INT32_MAX
                      : std::max(300, caption_rect_.x + caption_rect_.w);
      header_.h = lineSpacing + textH;
      // header_ starts at y = 4, so this leaves a gap of 4: height 22 ends at 26 and the items
      // start at 30.
      itemsY = header_.h + 8;
    }
    // 6. The items.
    client_ = FXRect32(itemsX, itemsY, getWidth(), getHeight() - itemsY);
    placeItems(itemsX, itemsY);
    // 7.
    clearFlags(FLAG_LAYOUT);
    tellParentLaidOut();
    // The indent moves the button, caption and box, not the items. These additions must stay in
    // this block, where the rectangles were just rebuilt; repeated on old ones they would add up.
    button_.x += indent_;
    caption_rect_.x += indent_;
    check_.x += indent_;
  }
  // 8. Banners span the list.
  if (banner_) {
    const FXint h = getHeaderHeight();
    header_ = FXRect32(0, 0, list->getCellWidth(), h);
    // The button moves to the right end: the box takes the left.
    if (!check_.empty()) check_.x = 4 + indent_;
    const FXint c = (state_ & STATE_CHECKBOX) ? check_.w + 6 : 0;
    caption_rect_ = FXRect32(c, 0, list->getCellWidth() + c, h);
    // In a list 400 wide with a scroll bar of 15, the button starts at 364 and ends 6 before the
    // bar. It is set for every banner, but hitTest() heeds it only when the group is collapsible.
    button_ = FXRect32(list->getWidth() - 21 - fxkshownscrollbarwidth(list), 2, 15, 15);
  }
}

void FXKIconGroup::placeItems(FXint itemsX, FXint itemsY) {
  FXKIconList* list = getList();
  const FXint style = list->getViewStyle();
  const FXint cellW = list->getCellWidth(), cellH = list->getCellHeight();
  const FXint width = getWidth(), height = getHeight();
  FXKBrowser* browser = list->getBrowserRef().get();
  std::int64_t x = itemsX, y = itemsY;
  const FXint n = std::max(0, list->getCurrentInfo().cellsPerRow);
  FXint cw = cellW;
  // Shares the width among n cells with gaps of 16 and a margin of 5 on both sides: width 400 and
  // n = 3 give (400 - 32 - 10) / 3 = 119, and the third cell ends at 394.
  if ((style == VIEW_ICONS || style == VIEW_TILES || style == VIEW_CATEGORY) && n > 0 && width >= 2)
    cw = std::max(0, static_cast<FXint>(((1 - static_cast<std::int64_t>(n)) * 16 - 10 + width) / n));
  // This height never shrinks from row to row: with a cellH of 30, default heights of 40, 60 and
  // 40 are placed as 40, 60 and 60.
  FXint rowH = cellH;
  if (style == VIEW_ICONS || style == VIEW_TILES || style == VIEW_CATEGORY) x = 5;
  const std::vector<FXKTerminal*> children = getChildren();
  for (FXKTerminal* child : children) {
    if (child->getParent() != this) continue;
    // Only the styles that skip hidden items ask the model (it locks a list).
    const auto visible = [&] {
      auto* element = fxkcast<FXKBrowserViewItem>(child);
      return !browser || !element || !element->getItem() || browser->isItemVisible(element->getItem());
    };
    switch (style) {
      case VIEW_LIST: {
        // The second test keeps the first cell in the first column when the group is shorter than
        // its header.
        if (y > height && y > itemsY) {
          x += static_cast<std::int64_t>(cellW) + 16;
          y = itemsY;
        }
        child->setGeometry(vfx::fxclamp32(x), vfx::fxclamp32(y), std::min(child->getDefaultWidth(), width), cellH);
        y += cellH;
        break;
      }
      case VIEW_DETAILS:
        // The right edge stays at cellW whatever the indent.
        child->setGeometry(itemsX, vfx::fxclamp32(y), cellW - itemsX, cellH);
        y += cellH;
        break;
      case VIEW_ICONS:
      case VIEW_TILES:
      case VIEW_CATEGORY: {
        // A hidden item gets no size and leaves x alone, so the next visible one takes its place.
        if (!visible()) {
          child->setGeometry(vfx::fxclamp32(x), vfx::fxclamp32(y), 0, 0);
          child->hide();
          continue;
        }
        // The first cell of a row is placed even when it is wider than the group; without x > 5 a
        // blank row would come before it.
        if (x > 5 && x + cw > width) {
          x = 5;
          y += rowH + (style == VIEW_CATEGORY ? 0 : 16);
        }
        rowH = std::max(rowH, child->getDefaultHeight(cw));
        child->setGeometry(vfx::fxclamp32(x), vfx::fxclamp32(y), cw, rowH);
        if (!child->isShown()) child->show();
        x += static_cast<std::int64_t>(cw) + 16;
        break;
      }
      default:
        break;
    }
  }
}

FXint FXKIconGroup::itemsHeightForWidth(FXint width) {
  FXKIconList* list = getList();
  const FXint style = list->getViewStyle();
  std::int64_t count = 0, visibleCount = 0;
  FXKBrowser* browser = list->getBrowserRef().get();
  std::int64_t tallest = 0;
  const FXint n = std::max(0, list->getCurrentInfo().cellsPerRow);
  FXint cw = list->getCellWidth();
  // The 20 makes perRow() below find n again: width 400 and n = 3 give 116, and 396 / (116 + 16) =
  // 3.
  if (style == VIEW_CATEGORY && n > 0 && width >= 2)
    cw = std::max(0, static_cast<FXint>(((1 - static_cast<std::int64_t>(n)) * 16 - 20 + width) / n));
  // Rows of one cell height need no look at the items: a long list's
  // layout after a change of one item stays cheap.
  const bool perItem = style == VIEW_CATEGORY || style == VIEW_ICONS || style == VIEW_TILES;
  if (!perItem) count = static_cast<std::int64_t>(getChildren().size());
  static const std::vector<FXKTerminal*> none;
  for (FXKTerminal* child : perItem ? getChildren() : none) {
    ++count;
    auto* element = fxkcast<FXKBrowserViewItem>(child);
    if (!browser || !element || !element->getItem() || browser->isItemVisible(element->getItem())) ++visibleCount;
    if (style == VIEW_CATEGORY || style == VIEW_ICONS || style == VIEW_TILES)
      tallest = std::max<std::int64_t>(tallest, child->getDefaultHeight(cw));
  }
  const std::int64_t cellH = list->getCellHeight();
  // At least 1, so the divisions below never divide by zero: a cell of 84 fits 3 times in 400, and
  // counts once in 90.
  const auto perRow = [&](std::int64_t cell) -> std::int64_t {
    return cell + 16 < static_cast<std::int64_t>(width) - 4 ? (static_cast<std::int64_t>(width) - 4) / (cell + 16) : 1;
  };
  std::int64_t h = 0;
  switch (style) {
    case VIEW_LIST:
    case VIEW_DETAILS:
      h = count * cellH;
      break;
    case VIEW_ICONS:
    case VIEW_TILES: {
      // Rows grow to their tallest cell; counting each at the tallest one
      // keeps the last row inside the group.
      const std::int64_t per = perRow(list->getCellWidth());
      // Rounds the rows up: 7 items at 3 per row take 3 rows, each with its gap of 16.
      h = (count + per - 1) / per * (std::max<std::int64_t>(cellH, tallest) + 16);
      break;
    }
    case VIEW_CATEGORY: {
      // Rows start at the list's cell height, as the layout places them.
      const std::int64_t per = perRow(cw);
      h = (visibleCount + per - 1) / per * std::max(tallest, cellH);
      break;
    }
    default:
      break;
  }
  return vfx::fxclamp32(h);
}

FXint FXKIconGroup::getDefaultHeight(FXint width) {
  FXKIconList* list = getList();
  if (!list) return 0;
  // A sub-group of a collapsed parent takes no room at all, header included.
  if (parentGroup_ && parentGroup_->getExpandState() == 1) return 0;
  // The height in progress counts, not the final one, so the groups below move along with the
  // animation.
  if (getFlags() & FLAG_ANIMATING) return getHeight() + (caption_.isEmpty() ? 0 : 4);
  std::int64_t h = getHeaderHeight();
  // A group that isn't collapsible counts as open. For a top-level caption of font height 16 the
  // total is 26 + 4 + 4 = 34 plus the items, which layout() starts at 30.
  if (getExpandState() != 1) h += static_cast<std::int64_t>(itemsHeightForWidth(width)) + (parentGroup_ ? 0 : 4);
  if (!caption_.isEmpty()) h += 4;
  return vfx::fxclamp32(h);
}
