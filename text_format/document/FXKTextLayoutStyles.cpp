// Style classes, contexts, tooltip records, make-visible boxes and the water
// image of FXKTextLayout.
#include <set>

#include "text_format/document/FXKTextLayout.h"

namespace {

// What applying a class reaches: the box being opened with the current
// formatting, or a link's text state alone.
struct ClassTarget {
  TextBox* box = nullptr;
  TextState* state = nullptr;
  bool link = false;
};

// Base-class chains longer than this are cut: a catalogue has no use for
// them, and each level costs an application.
constexpr int kMaxClassDepth = 32;

vfx::FXWString classKey(const vfx::FXWString& element, const vfx::FXWString& className) {
  vfx::FXWString key(element);
  key.append(u'.');
  key.append(className);
  return key;
}

void applyOwnProperties(const StyleClass& cls, ClassTarget& target) {
  TextState& state = *target.state;
  const FXuint mask = cls.mask;
  const TextState& from = cls.state;
  using C = TextState;
  if (mask & (CLASS_DECORATION | CLASS_WEIGHT)) state.flags &= ~TEXT_FONT_STYLE;
  if (mask & CLASS_WEIGHT) state.flags |= from.flags & (TEXT_BOLD | TEXT_LIGHT);
  if (mask & CLASS_DECORATION) state.flags |= from.flags & TEXT_UNDERLINE;
  TextBox* box = target.link ? nullptr : target.box;
  if (mask & CLASS_TEXT_COLOUR) {
    state.colour(C::TEXT_COLOUR) = from.colour(C::TEXT_COLOUR);
    state.colour(C::HOVER_TEXT_COLOUR) = from.colour(C::TEXT_COLOUR);
    if (box) {
      box->colour(TextBox::TEXT_COLOUR) = from.colour(C::TEXT_COLOUR);
      box->colour(TextBox::HOVER_TEXT_COLOUR) = from.colour(C::TEXT_COLOUR);
    }
  }
  if (mask & CLASS_HOVER_TEXT_COLOUR) {
    state.colour(C::HOVER_TEXT_COLOUR) = from.colour(C::HOVER_TEXT_COLOUR);
    if (box) box->colour(TextBox::HOVER_TEXT_COLOUR) = from.colour(C::HOVER_TEXT_COLOUR);
  }
  // Background colours go to the box of a block, to the state of a link.
  auto back = [&](TextBox::Colour boxSlot, C::Colour stateSlot, C::Colour fromSlot) {
    if (target.link)
      state.colour(stateSlot) = from.colour(fromSlot);
    else if (box)
      box->colour(boxSlot) = from.colour(fromSlot);
  };
  if (mask & CLASS_BACK) {
    back(TextBox::BACK_COLOUR, C::BACK_COLOUR, C::BACK_COLOUR);
    back(TextBox::HOVER_BACK_COLOUR, C::HOVER_BACK_COLOUR, C::HOVER_BACK_COLOUR);
  }
  if (mask & CLASS_HOVER_BACK) back(TextBox::HOVER_BACK_COLOUR, C::HOVER_BACK_COLOUR, C::HOVER_BACK_COLOUR);
  if (mask & CLASS_GRADIENT) {
    back(TextBox::GRADIENT_COLOUR, C::GRADIENT_COLOUR, C::GRADIENT_COLOUR);
    back(TextBox::HOVER_GRADIENT_COLOUR, C::HOVER_GRADIENT_COLOUR, C::HOVER_GRADIENT_COLOUR);
  }
  if (target.link || !box) return;
  if (mask & (CLASS_IMAGE | CLASS_HOVER_IMAGE | CLASS_IMAGE_PLACEMENT)) {
    if (!box->backgroundImage) box->backgroundImage = std::make_unique<BackgroundImage>();
    if (mask & CLASS_IMAGE) box->backgroundImage->picture = cls.image.picture;
    if (mask & CLASS_HOVER_IMAGE) box->backgroundImage->hoverPicture = cls.image.hoverPicture;
    if (mask & CLASS_IMAGE_PLACEMENT) box->backgroundImage->placement = cls.image.placement;
  }
  if (mask & CLASS_HALIGN) state.flags = (state.flags & ~TEXT_ALIGN_MASK) | (from.flags & TEXT_ALIGN_MASK);
  if (mask & CLASS_VALIGN) state.flags = (state.flags & ~TEXT_VALIGN_MASK) | (from.flags & TEXT_VALIGN_MASK);
  if (mask & CLASS_OPACITY) box->flags = (from.flags & TEXT_OPAQUE) ? (box->flags | BOX_OPAQUE) : (box->flags & ~BOX_OPAQUE);
}

// Applies one class and, first, its base classes. A key already being
// applied is not applied again (a chain that comes back to itself ends), a
// base's second application is skipped when it would repeat the first, and
// chains end at kMaxClassDepth.
class ClassApplier {
public:
  ClassApplier(const std::map<vfx::FXWString, StyleClass>& classes, ClassTarget target, int& count)
      : classes_(classes), target_(target), count_(count) {}

  void apply(const vfx::FXWString& element, const vfx::FXWString& className, int depth = 0) {
    if (depth > kMaxClassDepth) return;
    const vfx::FXWString key = classKey(element, className);
    auto it = classes_.find(key);
    if (it == classes_.end() || inProgress_.count(key)) return;
    inProgress_.insert(key);
    const StyleClass& cls = it->second;
    if (!cls.baseClass.isEmpty()) {
      apply(vfx::FXWString(), cls.baseClass, depth + 1);
      if (!element.isEmpty()) apply(element, cls.baseClass, depth + 1);
    }
    ++count_;
    applyOwnProperties(cls, target_);
    if (target_.box && !target_.link) target_.box->alignment |= target_.state->flags & (TEXT_ALIGN_MASK | TEXT_VALIGN_MASK);
    inProgress_.erase(key);
  }

private:
  const std::map<vfx::FXWString, StyleClass>& classes_;
  ClassTarget target_;
  int& count_;
  std::set<vfx::FXWString> inProgress_;
};

}  // namespace

void FXKTextLayout::defineStyleClass(const vfx::FXWString& elementPart, const vfx::FXWString& classPart,
                                     const StyleClass& style) {
  styleClasses_[classKey(elementPart, classPart)] = style;
}

void FXKTextLayout::applyClassStyle(TextBox* box, const vfx::FXWString& element, const vfx::FXWString& className) {
  ClassTarget target;
  target.box = box;
  target.state = &currentState_;
  ClassApplier(styleClasses_, target, classApplications_).apply(element, className);
}

void FXKTextLayout::applyClassStyle(TextState& state, const vfx::FXWString& element,
                                    const vfx::FXWString& className) {
  ClassTarget target;
  target.state = &state;
  target.link = true;
  ClassApplier(styleClasses_, target, classApplications_).apply(element, className);
}

bool FXKTextLayout::openContext(const vfx::FXWString& id) {
  if (openContexts_ >= kMaxOpenContexts) {
    noteLimit(TEXT_LIMIT_NESTING);
    // The close that belongs to this open goes with it.
    ++refusedOpens_[vfx::FXWString(u"context")];
    return false;
  }
  text_.append(u'\u2028');
  ContextRecord* parent = currentContext_ ? currentContext_ : &rootContext_;
  parent->children.emplace_back();
  ContextRecord& context = parent->children.back();
  context.layout = this;
  context.box = currentBox_;
  context.parent = parent;
  context.start = text_.length();
  context.boxCounterAtOpen = boxCounter_;
  context.state = currentState_;
  currentContext_ = &context;
  contextIds_[id] = &context;
  ++openContexts_;
  return true;
}

void FXKTextLayout::closeContext(int position) {
  // With only the root open there is nothing to close.
  if (!hasOpenContext()) return;
  ContextRecord& context = *currentContext_;
  currentState_ = context.state;
  context.end = position;
  context.boxCounterAtClose = boxCounter_;
  currentContext_ = context.parent;
  --openContexts_;
  text_.append(u'\u2028');
}

ValueRecord* FXKTextLayout::findNamedValue(const vfx::FXWString& key) const {
  auto it = namedValues_.find(key);
  return it == namedValues_.end() ? nullptr : it->second.get();
}

ValueRecord* FXKTextLayout::addTooltipRecord(const vfx::FXWString& text) {
  tooltipRecords_.push_back(ValueRecord::text(text));
  return tooltipRecords_.back().get();
}

void FXKTextLayout::markVisible(TextBox* box) {
  if (!makeVisibleFirst_) makeVisibleFirst_ = box;
  makeVisibleLast_ = box;
}

void FXKTextLayout::setWaterImage(FX::FXImage* picture) {
  waterImage_ = picture;
  if (picture && isCreated()) picture->create();
}
