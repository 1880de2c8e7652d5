// The markup parser of FXKTextLayout: setText scans the markup, hands each
// tag to the registry and records the formatting as style runs.
#include <algorithm>

#include "core/common/number_text.h"
#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"
#include "text_format/document/text_marks.h"
#include "text_format/elements/FXKTextFormat.h"
#include "text_format/markup/TagRegistry.h"

namespace {

using namespace TextMarks;

// What the scanner knows between two characters of one setText.
struct ScanState {
  bool inTag = false;
  bool inReference = false;
  bool inTooltip = false;
  bool literal = false;
  int tagStart = 0;
  vfx::FXWString reference;
  vfx::FXWString tooltipName;
  vfx::FXWString tooltipText;
  /// 1 at the start and after a line feed, 0 after text, 4 after a block end.
  int lineState = 1;
};

constexpr char16_t kReplacement = 0xFFFD;
constexpr int kLineStart = 1;
constexpr int kAfterText = 0;
constexpr int kAfterBlockEnd = 4;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool startsWith(const char16_t* text, int count, const char16_t* prefix) {
  for (int i = 0; prefix[i]; ++i)
    if (i >= count || text[i] != prefix[i]) return false;
  return true;
}

// The tooltip's name in an opening tooltip tag: from "name" on, between the
// first apostrophe (else double quote) and the next one of the same kind.
bool tooltipName(const char16_t* tag, int count, vfx::FXWString& name) {
  const vfx::FXWString text(tag, count);
  const int from = text.indexOf(u"name");
  if (from < 0) return false;
  char16_t quote = u'\'';
  int open = text.indexOf(quote, from);
  if (open < 0) {
    quote = u'"';
    open = text.indexOf(quote, from);
  }
  if (open < 0) return false;
  const int close = text.indexOf(quote, open + 1);
  if (close < 0) return false;
  name = text.tempSubStringBetween(open + 1, close);
  return true;
}

}  // namespace

bool FXKTextLayout::setText(const vfx::FXWString& markup) {
  visibleRect_ = TextRect();
  clear();
  limitsHit_ = 0;
  int length = markup.length();
  if (length > kMaxMarkupUnits) {
    length = kMaxMarkupUnits;
    noteLimit(TEXT_LIMIT_SIZE);
  }
  const char16_t* m = markup.getBuffer();
  ScanState s;
  auto plainBlank = [this] {
    if (plainText_.isEmpty() || plainText_.charAt(plainText_.length() - 1) != u' ') plainText_.append(u' ');
  };
  // Characters that go to the text as they stand are written a stretch at
  // a time: everything else that writes to the text or reads its length
  // flushes the stretch first.
  int stretchStart = 0, stretchEnd = 0;
  auto flushText = [&] {
    if (stretchEnd == stretchStart) return;
    text_.append(m + stretchStart, stretchEnd - stretchStart);
    plainText_.append(m + stretchStart, stretchEnd - stretchStart);
    stretchStart = stretchEnd;
  };
  auto writeText = [&](int at) {
    if (stretchEnd != at) {
      flushText();
      stretchStart = at;
    }
    stretchEnd = at + 1;
  };
  // A reference that does not complete is written as it stood, except in a
  // tooltip, whose text goes nowhere but the tooltip.
  auto flushReference = [&] {
    if (!s.inTooltip) {
      text_.append(u'&');
      text_.append(s.reference);
    }
    s.inReference = false;
    s.reference.remove();
  };
  // The tag that opened at s.tagStart ends before `at`.
  auto endTag = [&](int at) {
    const char16_t* tag = m + s.tagStart;
    const int count = at - s.tagStart;
    s.inTag = false;
    s.literal = false;
    plainBlank();
    if (count > kMaxTagUnits) {
      noteLimit(TEXT_LIMIT_TAG);
    } else if (startsWith(tag, count, u"tooltip")) {
      s.inTooltip = true;
      tooltipName(tag, count, s.tooltipName);
    } else if (startsWith(tag, count, u"/tooltip")) {
      setVariable(s.tooltipName, s.tooltipText);
      s.tooltipName.remove();
      s.tooltipText.remove();
      s.inTooltip = false;
    } else if (!s.inTooltip) {
      if (processTagText(tag, count)) s.lineState = kAfterBlockEnd;
    }
  };
  for (int i = 0; i < length; ++i) {
    const char16_t c = m[i];
    if (s.inTooltip) s.tooltipText.append(c);
    if (s.inReference) {
      flushText();
      const int n = s.reference.length();
      if (n == 0) {
        if (c == u'#') {
          s.reference.append(c);
          continue;
        }
        flushReference();
      } else if (n <= 5 && isDigit(c)) {
        s.reference.append(c);
        continue;
      } else if (n >= 3 && c == u';') {
        std::uint64_t value = 0;
        const vfx::FXWString digits(s.reference.tempSubString(1));
        Common::ParseNumberText(value, std::u16string_view(digits.getBuffer(), digits.length()), 10);
        const char16_t unit = static_cast<char16_t>(value & 0xFFFF);
        // The engine's own marks cannot be written: such a reference stays
        // as the text it was.
        if (isEngineMark(unit)) {
          s.reference.append(c);
          flushReference();
        } else {
          text_.append(unit);
          s.inReference = false;
          s.reference.remove();
        }
        continue;
      } else {
        flushReference();
      }
    }
    if ((c == u'<' || c == u'>' || c == u'&' || c == LineFeed || c == LiteralQuote) && !s.inTag) flushText();
    if (c == u'<' && !s.literal) {
      // A second "<" ends the open tag and is consumed.
      if (s.inTag)
        endTag(i);
      else {
        s.inTag = true;
        s.tagStart = i + 1;
      }
      continue;
    }
    if (c == u'>' && !s.literal && s.inTag) {
      endTag(i);
      continue;
    }
    if (c == LiteralQuote) {
      s.literal = !s.literal;
      plainBlank();
      continue;
    }
    if (c == u'&' && !s.inTag && !s.inTooltip) {
      s.inReference = true;
      s.reference.remove();
      plainBlank();
      continue;
    }
    if (c == LineFeed) {
      plainBlank();
      if (currentBox_ && (currentBox_->flags & BOX_HTML)) {
        // A line feed of html text is a blank between words.
        if (!s.inTag && !s.inTooltip) text_.append(u' ');
        continue;
      }
      if (s.lineState != kAfterBlockEnd) appendLineBreak(-1);
      s.lineState = kLineStart;
      continue;
    }
    s.lineState = kAfterText;
    if (s.inTag || s.inTooltip) continue;
    if ((c == u'<' || c == u'>') && s.literal) {
      flushText();
      text_.append(c);
      plainBlank();
      continue;
    }
    if (isEngineMark(c)) {
      // The engine's own marks written into markup would stand for objects
      // and runs that do not exist: they show as replacement characters.
      flushText();
      text_.append(kReplacement);
      plainText_.append(kReplacement);
      continue;
    }
    writeText(i);
  }
  flushText();
  finishText();
  return limitsHit_ == 0;
}

bool FXKTextLayout::processTagText(const char16_t* tag, int count) {
  // One tag at a time is cut into tokens, on the GUI thread only: the
  // token strings keep their buffers from tag to tag.
  static vfx::FXWString tokens[kMaxTagTokens];
  FormatContext context = formatContext(tokens);
  const int command = TagRegistry::processTag(tag, count, context, tokens);
  return handleCommand(command, context);
}

bool FXKTextLayout::handleCommand(int command, FormatContext& context) {
  bool blockEnd = false;
  switch (command) {
  case FORMAT_LINE_BREAK: appendLineBreak(-1); break;
  case FORMAT_ROW_CLOSE:
  case FORMAT_CELL_CLOSE:
  case FORMAT_TABLE_CLOSE:
  case FORMAT_BLOCK_END: blockEnd = true; break;
  default: break;
  }
  setRunState(-1, *context.state);
  return blockEnd;
}

FormatContext FXKTextLayout::formatContext(vfx::FXWString* tokens, int last) {
  FormatContext context;
  context.layout = this;
  context.state = &currentState_;
  context.tokens = tokens;
  context.last = last;
  context.currentBox = &currentBox_;
  context.position = text_.length();
  context.currentAnchor = &currentAnchor_;
  context.currentLink = &currentLink_;
  return context;
}

int FXKTextLayout::appendLineBreak(int position) {
  if (position < 0 || position > text_.length()) position = text_.length();
  if (position > 0 && text_.charAt(position - 1) == BlockBoundary)
    text_.setCharAt(position - 1, LineFeed);
  else
    text_.insert(position, LineFeed);
  return position;
}

int FXKTextLayout::insertPrimitive(int position, primitive* object) {
  if (!object) return position;
  if (position < 0 || position > text_.length()) position = text_.length();
  if (!currentBox_) {
    // After the parse an object replaces the one at the position, when a
    // run holding an object mark starts there.
    auto run = std::find_if(runs_.begin(), runs_.end(), [&](const TextRun& r) { return r.start >= position; });
    auto found = objects_.find(position);
    if (run == runs_.end() || !(run->flags & RUN_OBJECT) || found == objects_.end()) {
      delete object;
      return position;
    }
    object->layout = this;
    primitive* old = found->second;
    found->second = object;
    old->destroyResources();
    delete old;
    return position;
  }
  object->layout = this;
  object->ownerBox = currentBox_;
  if (position >= currentBox_->textStart && position > 0) {
    const char16_t before = text_.charAt(position - 1);
    if (before != LineFeed && before != BlockBoundary) {
      text_.insert(position, BlockBoundary);
      ++position;
    }
  } else if (position >= currentBox_->textStart && position == 0) {
    text_.insert(position, BlockBoundary);
    ++position;
  }
  text_.insert(position, ObjectMark);
  auto found = objects_.find(position);
  if (found != objects_.end()) {
    found->second->destroyResources();
    delete found->second;
    found->second = object;
  } else {
    objects_[position] = object;
  }
  if (stateFlags_ & CREATED) object->createResources();
  text_.insert(position + 1, BlockBoundary);
  return position + 1;
}

void FXKTextLayout::setRunState(int position, const TextState& state) {
  if (position < 0) position = text_.length();
  // A run whose formatting is already in force is not recorded: most tags
  // change nothing, and each record is a whole TextState.
  auto next = styleRuns_.upper_bound(position);
  if (next != styleRuns_.begin()) {
    auto at = std::prev(next);
    if (at->first < position) {
      if (at->second.sameFormatting(state)) return;
    } else if (at != styleRuns_.begin() && std::prev(at)->second.sameFormatting(state)) {
      styleRuns_.erase(at);
      return;
    }
  }
  auto it = styleRuns_.insert_or_assign(next, position, state);
  it->second.hoverId = position;
}

void FXKTextLayout::setVariable(const vfx::FXWString& name, const vfx::FXWString& value) {
  namedValues_[vfx::FXWString(u"#") + name] = ValueRecord::text(value);
}

void FXKTextLayout::finishText() {
  const int end = text_.length();
  while (currentBox_) currentBox_ = closeBox(currentBox_, end);
  // Anchors still open end with the text; a closed one keeps its end.
  for (int i = std::min(currentAnchor_, static_cast<int>(anchors_.size()) - 1); i >= 0; --i)
    if (anchors_[i].end == -1) anchors_[i].end = end;
  currentAnchor_ = -1;
  secondRunCounter_ = 0;
  styleRuns_[end + 1] = currentState_;
  placeholders_ = 0;
  expandSpans(rootBox_);
  runs_.clear();
  runCounter_ = 0;
  buildBoxRuns(rootBox_);
  hoveredId_ = -1;
  hoveredBox_ = nullptr;
  boxIndexValid_ = false;
  stateFlags_ |= CHANGED;
}

FXKTextFormat* FXKTextLayout::findFormat(const char* name) {
  const vfx::FXWString wide(name ? name : "");
  if (FXKTextFormat* element = TagRegistry::find(wide)) return element;
  text_.append(u'<');
  text_.append(wide);
  text_.append(u'>');
  return nullptr;
}

FXKTextFormat* FXKTextLayout::getFormat(const char* name) { return name ? findFormat(name) : nullptr; }
