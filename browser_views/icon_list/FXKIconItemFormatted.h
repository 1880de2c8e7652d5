// Rich text in an icon-list cell: the markup laid out and painted by a
// text layout of the cell's own. The layout is made, and the markup parsed,
// only when the cell is first measured, laid out, painted or created: a
// list filled with many cells pays nothing for those never shown.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONITEMFORMATTED_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONITEMFORMATTED_H

#include <memory>

#include "browser_views/icon_list/FXKIconItemText.h"

class FXKTextLayout;

class FXKIconItemFormatted : public FXKIconItemText {
public:
  /// A layout for `owner`, the list window, without options.
  explicit FXKIconItemFormatted(FX::FXWindow* owner);
  ~FXKIconItemFormatted() override;

  /// The markup is kept: getText answers it, and setting it again changes
  /// nothing.
  void setText(const vfx::FXWString& markup) override;
  vfx::FXWString getText() const override { return markup_; }
  vfx::FXint getHeightForWidth(FX::FXFont* font, vfx::FXint width) override;
  vfx::FXint getHeight(FX::FXFont* font) override;
  vfx::FXint getWidth(FX::FXFont* font) override;
  void draw(vfx::FXDrawContext& dc, FX::FXFont* font, const vfx::FXRect32& rect, bool expanded, bool plain,
            bool underline, vfx::FXint style) override;
  vfx::FXint layout(FX::FXFont* font, vfx::FXint width, vfx::FXint maxLines, bool single) override;
  bool isEmpty() const override;
  vfx::FXint getLineCount() const override;
  void create() override;
  bool isRichText() const override { return true; }
  bool hasText(const vfx::FXWString& text) const override { return markup_ == text; }

  FXKTextLayout& getLayout() { return layoutNow(); }
  /// Whether the text layout exists yet (made on first use).
  bool hasLayout() const { return layout_ != nullptr; }

private:
  FXKTextLayout& layoutNow() const;

  FX::FXWindow* owner_;
  mutable std::unique_ptr<FXKTextLayout> layout_;
  bool textSet_ = false;
  vfx::FXWString markup_;
  vfx::FXint laidOutWidth_ = -1;
};

#endif
