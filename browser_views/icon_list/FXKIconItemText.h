// The text of one icon-list cell, laid out and drawn by a provider.
//
// A cell's provider is chosen from its column: plain text with line
// breaking and "..." (FXKIconItemTextSimple), the same with room for a
// progress mark (FXKIconItemProgress), or rich text (FXKIconItemFormatted).
// Providers measure through FXKCellMetrics, so the line breaking can be
// checked against a font of known widths.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONITEMTEXT_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONITEMTEXT_H

#include <boost/container/small_vector.hpp>

#include "platform/fox/vfx.h"

/// How cell text is measured.
class FXKCellMetrics {
public:
  virtual ~FXKCellMetrics() = default;
  /// The width of `count` units of `units`.
  virtual vfx::FXint textWidth(const char16_t* units, vfx::FXint count) const = 0;
  /// The height of a line and the ascent of its baseline.
  virtual vfx::FXint lineHeight() const = 0;
  virtual vfx::FXint ascent() const = 0;
};

/// The metrics of a FOX font (0 for everything without a font).
class FXKFontMetrics : public FXKCellMetrics {
public:
  explicit FXKFontMetrics(FX::FXFont* font) : font_(font) {}
  vfx::FXint textWidth(const char16_t* units, vfx::FXint count) const override;
  vfx::FXint lineHeight() const override;
  vfx::FXint ascent() const override;

private:
  FX::FXFont* font_;
};

/// The break opportunities of one text: the application's line-break
/// iterator, set to the text once.
class FXKLineBreaks {
public:
  explicit FXKLineBreaks(const vfx::FXWString& text);
  bool hasBreaker() const { return it_ != nullptr; }
  /// The first opportunity after `pos`; the length at most.
  vfx::FXint following(vfx::FXint pos) const;

private:
  icu::BreakIterator* it_ = nullptr;
  vfx::FXint length_;
};

/// A cell's text provider.
class FXKIconItemText {
public:
  virtual ~FXKIconItemText();
  virtual void setText(const vfx::FXWString& text) = 0;
  virtual vfx::FXWString getText() const = 0;
  /// The height for a width; by default the height.
  virtual vfx::FXint getHeightForWidth(FX::FXFont* font, vfx::FXint width);
  virtual vfx::FXint getHeight(FX::FXFont* font) = 0;
  /// The natural width.
  virtual vfx::FXint getWidth(FX::FXFont* font) = 0;
  /// Draws the laid-out text in `rect` with the DC's colours: `expanded`
  /// shows every line, `plain` draws no background, `underline` a line under
  /// the text.
  virtual void draw(vfx::FXDrawContext& dc, FX::FXFont* font, const vfx::FXRect32& rect, bool expanded, bool plain,
                    bool underline, vfx::FXint style) = 0;
  /// Lays the text out for `width`, at most `maxLines` shown lines, or a
  /// single line cut with "..."; answers the widest line.
  virtual vfx::FXint layout(FX::FXFont* font, vfx::FXint width, vfx::FXint maxLines, bool single) = 0;
  virtual bool isEmpty() const = 0;
  virtual vfx::FXint getLineCount() const = 0;
  /// Creates what the provider draws with, once its window exists.
  virtual void create() = 0;
  virtual bool isRichText() const = 0;
  /// Whether the text is `text`; by default getText compared, which copies.
  virtual bool hasText(const vfx::FXWString& text) const;

  /// How many times the text was laid out anew (not answered from the last
  /// layout): what a refresh of one item costs.
  unsigned long getLayoutCount() const { return layouts_; }

protected:
  void countLayout() { ++layouts_; }

private:
  unsigned long layouts_ = 0;
};

/// Plain text: lines broken at the line breaker's positions, cut between
/// characters, the last shown line ending in "..." when text is left.
class FXKIconItemTextSimple : public FXKIconItemText {
public:
  struct Line {
    vfx::FXint start;
    vfx::FXint end;
    vfx::FXint width;
  };
  /// A cell shows one line or two: those need no allocation.
  using Lines = boost::container::small_vector<Line, 2>;

  enum : vfx::FXuint {
    TRUNCATED = 0x1,  /// a shown line ends in "..."
    LAID_OUT = 0x2
  };

  FXKIconItemTextSimple() = default;
  void setText(const vfx::FXWString& text) override;
  vfx::FXWString getText() const override { return text_; }
  vfx::FXint getHeight(FX::FXFont* font) override;
  vfx::FXint getWidth(FX::FXFont* font) override;
  void draw(vfx::FXDrawContext& dc, FX::FXFont* font, const vfx::FXRect32& rect, bool expanded, bool plain,
            bool underline, vfx::FXint style) override;
  vfx::FXint layout(FX::FXFont* font, vfx::FXint width, vfx::FXint maxLines, bool single) override;
  bool isEmpty() const override { return text_.isEmpty(); }
  vfx::FXint getLineCount() const override { return static_cast<vfx::FXint>(lines_.size()); }
  void create() override {}
  bool isRichText() const override { return false; }
  bool hasText(const vfx::FXWString& text) const override { return text_ == text; }

  /// The same through any metrics.
  vfx::FXint layout(const FXKCellMetrics& metrics, vfx::FXint width, vfx::FXint maxLines, bool single);
  vfx::FXint getHeight(const FXKCellMetrics& metrics) const;
  vfx::FXint getWidth(const FXKCellMetrics& metrics) const;
  void draw(vfx::FXDrawContext& dc, const FXKCellMetrics& metrics, const vfx::FXRect32& rect, bool expanded,
            bool plain, bool underline, vfx::FXint style);

  const Lines& getLines() const { return lines_; }
  vfx::FXuint getFlags() const { return flags_; }
  /// The index of the line that ends in "...", or -1.
  vfx::FXint getTruncatedLine() const { return truncatedLine_; }

  /// Where a line that starts at `start` ends for `width`: after the last
  /// break opportunity that keeps it within the width (never at `start`),
  /// after a line feed, or at the end of the text.
  static vfx::FXint breakLine(const vfx::FXWString& text, vfx::FXint start, vfx::FXint width,
                              const FXKCellMetrics& metrics);
  static vfx::FXint breakLine(const vfx::FXWString& text, const FXKLineBreaks& breaks, vfx::FXint start,
                              vfx::FXint width, const FXKCellMetrics& metrics);

private:
  struct LayoutKey {
    const void* font = nullptr;
    vfx::FXint width = -1, maxLines = -1;
    bool single = false;
    bool operator==(const LayoutKey& o) const {
      return font == o.font && width == o.width && maxLines == o.maxLines && single == o.single;
    }
  };

  vfx::FXWString text_;
  Lines lines_;
  vfx::FXuint flags_ = 0;
  vfx::FXint truncatedLine_ = -1;
  vfx::FXint widest_ = 0;
  LayoutKey key_;
};

/// Plain text with a progress mark beside it.
class FXKIconItemProgress : public FXKIconItemTextSimple {
public:
  static constexpr vfx::FXint MARK_WIDTH = 20;

  vfx::FXint getWidth(FX::FXFont* font) override;
  vfx::FXint layout(FX::FXFont* font, vfx::FXint width, vfx::FXint maxLines, bool single) override;
  void draw(vfx::FXDrawContext& dc, FX::FXFont* font, const vfx::FXRect32& rect, bool expanded, bool plain,
            bool underline, vfx::FXint style) override;
};

#endif
