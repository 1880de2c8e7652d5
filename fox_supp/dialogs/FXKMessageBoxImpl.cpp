/*
 * Builds and runs the message box proper. create fills the gaps of a copied record (owner, icon,
 * title, buttons, countdown) and hands it to the constructor, which stacks the message row,
 * countdown line, check box and button row in one column; the parts after the message row can be
 * absent, and their pointers then stay null. Each button carries its flag in its message id, and
 * onCmdButton turns the id back into the code that ends the modal loop. The countdown arms a new
 * one-second timeout on each tick and at zero presses the default button through that same
 * handler.
 */
#include "fox_supp/dialogs/FXKMessageBoxImpl.h"

#include "core/common/message_catalogue.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/app/formatMessageText.h"
#include "processor/ref/null_reference.h"
#include "processor/utils/variant.h"

// ID_COUNTDOWN has the same number as the first id of the button range; the two stay apart because
// the map also matches the message type, timeout against command.
FXDEFMAP(FXKMessageBoxImpl) FXKMessageBoxImplMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FXKMessageBoxImpl::ID_DONTSHOW, FXKMessageBoxImpl::onCmdDontShow),
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_CANCEL, FXKMessageBoxImpl::onCmdButton),
    FXMAPFUNC(vfx::SEL_CLOSE, 0, FXKMessageBoxImpl::onCmdButton),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKMessageBoxImpl::ID_BUTTON + 1, FXKMessageBoxImpl::ID_LAST_BUTTON,
               FXKMessageBoxImpl::onCmdButton),
    FXMAPFUNC(vfx::SEL_TIMEOUT, FXKMessageBoxImpl::ID_COUNTDOWN, FXKMessageBoxImpl::onCountdown),
};
FXIMPLEMENT(FXKMessageBoxImpl, FXKMessageBox, FXKMessageBoxImplMap, ARRAYNUMBER(FXKMessageBoxImplMap))

namespace {

using P = MessageBoxParams;

constexpr std::uint32_t kTextCheckCaption = 981;  // "Do not show this message again"
constexpr std::uint32_t kTextCountdown = 1275;    // "Reverting in '{0}' seconds"
constexpr std::uint32_t kTextRemaining = 1134;    // "Remaining: {0, choice, ...}"

// What a kind supplies where the record leaves the icon, title or buttons unset. Kind k is entry k
// - 1, so kind 3 gives the help icon with Yes and No.
struct Kind {
  vfx::FXBuiltinPictureId icon;
  std::uint32_t title;
  vfx::FXuint buttons;
};

// Kinds 1 to 4; the others have no defaults.
const Kind kKinds[] = {
    {vfx::FXBuiltinPictureId::Stop, 976, P::BUTTON_OK},                  // "Error"
    {vfx::FXBuiltinPictureId::Info, 977, P::BUTTON_OK},                  // "Information"
    {vfx::FXBuiltinPictureId::Help, 975, P::BUTTON_YES | P::BUTTON_NO},  // "Confirmation"
    {vfx::FXBuiltinPictureId::Attention, 978, P::BUTTON_OK},             // "Warning"
};

// One row of the button table. The table's order is both the order on screen and the order in
// which the default index counts, so moving a row can change which button an index picks.
struct ButtonEntry {
  vfx::FXuint flag;
  std::uint32_t caption;  // catalogue text; 0 for a custom button
  int part;               // the custom button's part of the captions
};

// The buttons in the order the row shows them.
const ButtonEntry kButtonTable[] = {
    {P::BUTTON_OK, 86, -1},         // "O⎂K"
    {P::BUTTON_YES, 104, -1},       // "⎂Yes"
    {P::BUTTON_QUIT, 89, -1},       // "⎂Quit"
    {P::BUTTON_REBOOT, 90, -1},     // "Re⎂boot"
    {P::BUTTON_SHUTDOWN, 97, -1},   // "Sh⎂utdown"
    {P::BUTTON_RETRY, 94, -1},      // "⎂Retry"
    {P::BUTTON_IGNORE, 80, -1},     // "⎂Ignore"
    {P::BUTTON_IGNORE_ALL, 81, -1}, // "Ignore ⎂All"
    {P::BUTTON_NO, 84, -1},         // "⎂No"
    {P::BUTTON_CANCEL, 62, -1},     // "⎂Cancel"
    {P::BUTTON_CUSTOM1, 0, 0},
    {P::BUTTON_CUSTOM2, 0, 1},
    {P::BUTTON_CUSTOM3, 0, 2},
    {P::BUTTON_CUSTOM4, 0, 3},
};

vfx::FXWString text(std::uint32_t id) { return vfx::FXWString(Common::translateMessage(id)); }

// Part `index` of a tab-separated text; empty past the last part.
vfx::FXWString tabPart(const vfx::FXWString& captions, int index) {
  // With the captions Save, a tab and Discard, index 1 finds the tab at 4 and moves start to 5; no
  // further tab follows, so end becomes the length 12 and the 7 characters of Discard are taken.
  int32_t start = 0;
  for (int i = 0; i < index; ++i) {
    const int32_t tab = captions.indexOf(u'\t', start);
    if (tab < 0) return vfx::FXWString();
    start = tab + 1;
  }
  int32_t end = captions.indexOf(u'\t', start);
  if (end < 0) end = captions.length();
  return vfx::FXWString(captions.tempSubString(start, end - start));
}

// The message's view: filling the row's width, centred beside the icon, on
// the dialog's colour, without a vertical scroll bar.
constexpr vfx::FXuint kMessageViewOptions =
    TEXTVIEW_PARENT_BACKGROUND | FX::VSCROLLER_NEVER | FX::LAYOUT_FILL_X | FX::LAYOUT_CENTER_Y;

}  // namespace

FXKMessageBoxImpl* FXKMessageBoxImpl::create(const MessageBoxParams& params) {
  MessageBoxParams copy = params;
  if (!copy.owner) {
    // FOX needs an owner: the current application's root window.
    FXVelmoraApp* current = FXVelmoraApp::getCurrentApp();
    if (!current) Processor::ThrowNullReference();
    copy.owner = current->getRootWindow();
  }
  const vfx::FXuint kind = copy.style & P::KIND_MASK;
  if (kind >= P::KIND_ERROR && kind <= P::KIND_WARNING) {
    const Kind& k = kKinds[kind - 1];
    if (!copy.icon && !(copy.style & P::STYLE_NOICON)) copy.icon = vfx::fxloadbuiltinicon(copy.owner->getApp(), k.icon);
    if (copy.title.isEmpty()) copy.title = text(k.title);
    if (copy.buttons == 0) copy.buttons = k.buttons;
  }
  // A count given without STYLE_COUNTDOWN runs as well, because the constructor looks at the
  // seconds alone.
  if ((copy.style & P::STYLE_COUNTDOWN) && copy.countdown == 0) copy.countdown = DEFAULT_COUNTDOWN;
  if (copy.buttons & P::BUTTON_DONTSHOW) copy.style |= P::STYLE_DONTSHOW;
  return new FXKMessageBoxImpl(copy);
}

FXKMessageBoxImpl::FXKMessageBoxImpl(const MessageBoxParams& params)
    : FXKMessageBox(params.owner, params.title, vfx::DIALOG_STANDARD),
      secondsLeft_(params.countdown),
      countdownOnly_((params.style & P::STYLE_COUNTDOWN_ONLY) != 0),
      needsEqualizing_(true) {
  if (!params.countdownFormat.isEmpty()) {
    countdownPattern_ = params.countdownFormat;
  } else {
    countdownPattern_ = text(countdownOnly_ ? kTextRemaining : kTextCountdown);
  }
  if (params.owner && params.owner == getApp()->getRootWindow()) addOptions(vfx::DIALOG_ROOTOWNED);

  auto* column =
      new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  messageRow_ = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  iconLabel_ = new FX::FXLabel(messageRow_, FX::FXString::null, params.icon, FX::LAYOUT_CENTER_Y, 0, 0, 0, 0, 2, 2,
                               2, 2);
  textView_ = new FXKTextView(messageRow_, nullptr, 0, kMessageViewOptions);
  textView_->setText(params.text);

  if (secondsLeft_ != 0) {
    auto* line = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
    countdownLabel_ = new FX::FXLabel(line, FX::FXString::null, nullptr, FX::LAYOUT_FILL_X | FX::JUSTIFY_CENTER_X, 0,
                                      0, 0, 0, 2, 2, 2, 2);
    updateCountdown();
    armCountdown();
  }
  // A box that only counts gets no check box and no buttons, so buttonRow_ stays null; the sizing
  // code and onCountdown test for that.
  if (countdownOnly_) return;

  if (params.style & P::STYLE_DONTSHOW) {
    auto* line = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
    const vfx::FXWString caption = params.checkCaption.isEmpty() ? text(kTextCheckCaption) : params.checkCaption;
    checkButton_ = new FX::FXCheckButton(line, vfx::fxhotkeylabel(caption), this, ID_DONTSHOW, FX::CHECKBUTTON_NORMAL,
                                         0, 0, 0, 0, 2, 2, 2, 2);
  }
  buttonRow_ = new FX::FXHorizontalFrame(
      column, FX::LAYOUT_BOTTOM | FX::LAYOUT_CENTER_X | FX::PACK_UNIFORM_WIDTH | FX::PACK_UNIFORM_HEIGHT, 0, 0, 0, 0,
      20, 20, 0, 0, 20, 0);
  buildButtons(params);
}

void FXKMessageBoxImpl::buildButtons(const MessageBoxParams& params) {
  for (const ButtonEntry& entry : kButtonTable) {
    if (!(params.buttons & entry.flag)) continue;
    const vfx::FXWString caption = entry.caption ? text(entry.caption) : tabPart(params.captions, entry.part);
    // The fixed width starts at 0 and is set by equalizeButtons. The id carries the flag, so a
    // flag has to lie between 1 and 0x8000 to fall in the mapped range.
    buttons_.push_back(new FX::FXButton(buttonRow_, vfx::fxhotkeylabel(caption), nullptr, this,
                                        ID_BUTTON + entry.flag, FX::BUTTON_NORMAL | FX::LAYOUT_FIX_WIDTH, 0, 0, 0, 0,
                                        5, 5, 2, 2));
  }
  // The bits from BUTTON_DEFAULT_SHIFT up hold an index among the buttons just built, not a flag:
  // Yes and No with index 1 make No the default. An index past the last button leaves the box
  // without a default one.
  const vfx::FXuint index = params.buttons >> P::BUTTON_DEFAULT_SHIFT;
  if (index < buttons_.size()) {
    defaultButton_ = buttons_[index];
    defaultButton_->setButtonStyle(defaultButton_->getButtonStyle() | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL);
    defaultButton_->setDefault(true);
    defaultButton_->setInitial(true);
    defaultButton_->setFocus();
  }
}

FXKMessageBoxImpl::~FXKMessageBoxImpl() {
  // A pending tick must not reach the deleted box.
  auto* app = vfx::FXApp::of(getApp());
  if (app && countdownTimer_) {
    app->removeTimeout(countdownTimer_);
  } else if (!app) {
    getApp()->removeTimeout(this, ID_COUNTDOWN);
  }
  countdownTimer_ = nullptr;
}

// A timeout fires once, so onCountdown calls this again for each further second.
void FXKMessageBoxImpl::armCountdown() {
  if (auto* app = vfx::FXApp::of(getApp())) {
    countdownTimer_ = app->addTimeout(1000, this, ID_COUNTDOWN);
  } else {
    getApp()->addTimeout(this, ID_COUNTDOWN, 1000);
  }
}

// Measures all the buttons before setting a width: default widths of 50, 95 and 70 give all three
// 95, while 50 and 70 give both the minimum of 80.
void FXKMessageBoxImpl::equalizeButtons() {
  if (!buttonRow_) return;
  vfx::FXint width = MINIMAL_BUTTON_WIDTH;
  for (FX::FXButton* button : buttons_) width = FXMAX(width, button->getDefaultWidth());
  for (FX::FXButton* button : buttons_) button->setWidth(width);
  needsEqualizing_ = false;
}

void FXKMessageBoxImpl::layout() {
  equalizeButtons();
  FXKMessageBox::layout();
}

vfx::FXint FXKMessageBoxImpl::getDefaultWidth() {
  // The buttons have fixed widths, so the row would measure them at their initial 0 if they were
  // not equalized first.
  if (needsEqualizing_) equalizeButtons();
  const vfx::FXint w = FXKMessageBox::getDefaultWidth();
  if (w <= WRAP_WIDTH) return w;
  if (!buttonRow_) return WRAP_WIDTH;
  // Past 470 the text wraps, so the box takes 470 unless the buttons need more: a row of 500 with
  // paddings of 10 and 10 gives 520.
  return FXMAX(WRAP_WIDTH, buttonRow_->getDefaultWidth() + getPadLeft() + getPadRight());
}

vfx::FXint FXKMessageBoxImpl::getDefaultHeight() {
  // FOX's packers ask their children for heights without a width: the
  // message row is measured again at the width the text gets.
  const vfx::FXint whole = FXKMessageBox::getDefaultHeight();
  if (!messageRow_ || !textView_) return whole;
  const vfx::FXint width = getDefaultWidth();
  const vfx::FXint spacing = iconLabel_->shown() ? messageRow_->getHSpacing() : 0;
  // At a width of 470 the dialog's paddings leave 450; an icon label of 36 and the spacing of 4
  // then leave 410 for the text.
  const vfx::FXint textWidth = FXMAX(0, width - getPadLeft() - getPadRight() - messageRow_->getPadLeft() -
                                            messageRow_->getPadRight() - iconLabel_->getDefaultWidth() - spacing);
  const vfx::FXint rowHeight = FXMAX(iconLabel_->getDefaultHeight(), textView_->getHeightForWidth(textWidth)) +
                               messageRow_->getPadTop() + messageRow_->getPadBottom();
  // Swaps the row's default height for the one just measured: 120 in all with a row of 40 that
  // wraps to 90 gives 170.
  return FXMAX(getMinimalHeight(), whole - messageRow_->getDefaultHeight() + rowHeight);
}

vfx::FXuint FXKMessageBoxImpl::execute(vfx::FXuint placement) {
  const vfx::FXuint code = FXKMessageBox::execute(placement);
  return ticked_ ? (code | P::BUTTON_DONTSHOW) : code;
}

long FXKMessageBoxImpl::onCmdDontShow(FX::FXObject*, FX::FXSelector, void* data) {
  ticked_ = data != nullptr;
  return 0;
}

long FXKMessageBoxImpl::onCmdButton(FX::FXObject*, FX::FXSelector sel, void*) {
  // A box that only counts cannot be closed while it counts.
  if (countdownOnly_ && secondsLeft_ != 0) return 1;
  const FX::FXSelector id = FXSELID(sel);
  const bool cancel = FXSELTYPE(sel) == vfx::SEL_CLOSE || id == vfx::FXDialogBox::ID_CANCEL;
  // Undoes the ID_BUTTON + flag of buildButtons. Escape and the close box carry no flag and give
  // BUTTON_CANCEL, whether or not the row has a Cancel button.
  const vfx::FXuint code = cancel ? P::BUTTON_CANCEL : static_cast<vfx::FXuint>(id - ID_BUTTON);
  getApp()->stopModal(this, static_cast<FX::FXint>(code));
  hide();
  return 1;
}

long FXKMessageBoxImpl::onCountdown(FX::FXObject*, FX::FXSelector, void*) {
  // The timer has fired and its handle is spent; keeping it would make the destructor remove a
  // timer that is already gone.
  countdownTimer_ = nullptr;
  if (secondsLeft_ > 0) --secondsLeft_;
  updateCountdown();
  // A start of 15 takes fifteen ticks: the last one brings the count from 1 to 0 and goes on to
  // the press below.
  if (secondsLeft_ != 0) {
    armCountdown();
    return 1;
  }
  // Pressed as if by hand: the buttons that are default now.
  if (buttonRow_) {
    // The button's selector is its ID_BUTTON + flag id, so the message lands in onCmdButton and
    // the box closes with that flag, as after a click.
    for (FX::FXButton* button : buttons_)
      if (button->isDefault()) handle(button, FXSEL(vfx::SEL_COMMAND, button->getSelector()), nullptr);
  }
  return 1;
}

void FXKMessageBoxImpl::updateCountdown() {
  if (!countdownLabel_) return;
  const Processor::Variant seconds(static_cast<std::uint32_t>(secondsLeft_));
  vfx::FXWString line;
  try {
    formatMessageText(line, countdownPattern_, &seconds, 1);
  } catch (...) {
    // A pattern whose subformat fails leaves the line empty; the count goes on.
    line.remove();
  }
  countdownLabel_->setText(line.toFXString());
}
