/*
 * Shows an error modally and reports whether the program should go on. create() runs one dialog at
 * a time; build() lays out the message row, the buttons and a details area that starts hidden, and
 * the Details button toggles it. The texts are composed from the error chain held in error_, which
 * also serves later clipboard requests. Sizing depends on order: button widths are equalised
 * before the width is measured, and the height follows from that width, because the message wraps.
 */
#include "fox_supp/dialogs/FXKErrorDialog.h"

#include <cstdio>
#include <memory>

#include "browser_views/widgets/FXKExplorerButton.h"
#include "browser_views/widgets/FXKExplorerToolbar.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"
#include "core/common/message_catalogue.h"
#include "fox_supp/app/formatMessageText.h"
#include "fox_supp/dialogs/FXKBuiltinFrame.h"
#include "processor/utils/error_value.h"
#include "processor/utils/variant.h"

// Ignore sends ID_ACCEPT, which has no entry here and so falls to the base dialog's map. The
// clipboard and configure messages concern the window itself and carry id 0.
FXDEFMAP(FXKErrorDialog) FXKErrorDialogMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FXKErrorDialog::ID_DETAILS, FXKErrorDialog::onCmdDetails),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKErrorDialog::ID_COPY, FXKErrorDialog::onCmdCopy),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKErrorDialog::ID_QUIT, FXKErrorDialog::onCmdQuit),
    FXMAPFUNC(vfx::SEL_CLIPBOARD_REQUEST, 0, FXKErrorDialog::onClipboardRequest),
    FXMAPFUNC(vfx::SEL_CONFIGURE, 0, FXKErrorDialog::onConfigure),
};
FXIMPLEMENT(FXKErrorDialog, vfx::FXDialogBox, FXKErrorDialogMap, ARRAYNUMBER(FXKErrorDialogMap))

namespace {

constexpr std::uint32_t kTextTitle = 181;         // "Error"
constexpr std::uint32_t kTextPattern = 198;       // the main text's pattern
constexpr std::uint32_t kTextCopyTip = 218;       // "Click this button to copy the details ..."
constexpr std::uint32_t kTextNoAdvice = 427;      // what to do when the error gives no advice
constexpr std::uint32_t kTextIgnore = 80;         // "⎂Ignore"
constexpr std::uint32_t kTextQuit = 89;           // "⎂Quit"
constexpr std::uint32_t kTextDetails = 561;       // "Details"
constexpr std::uint32_t kTextDetailsShown = 969;  // "Details"

const char16_t kMore[] = u" >>";
const char16_t kLess[] = u" <<";

// The main text: on the dialog's colour, filling the row beside the icon,
// without a vertical scroll bar. The details scroll in their area.
constexpr vfx::FXuint kMessageViewOptions =
    TEXTVIEW_PARENT_BACKGROUND | FX::VSCROLLER_NEVER | FX::LAYOUT_FILL_X | FX::LAYOUT_CENTER_Y;
constexpr vfx::FXuint kDetailsViewOptions = TEXTVIEW_PARENT_BACKGROUND | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y;

// One error dialog at a time.
int openDialogs = 0;

vfx::FXWString text(std::uint32_t id) { return vfx::FXWString(Common::translateMessage(id)); }

vfx::FXWString withSuffix(std::uint32_t id, const char16_t* suffix) {
  vfx::FXWString caption = text(id);
  caption.append(suffix);
  return caption;
}

}  // namespace

// Answers false only when the user chose Quit. Any other way of closing the dialog means carry on,
// as does an error that was merely written out.
bool FXKErrorDialog::create(const Common::Error& error, FX::FXApp* app) {
  if (openDialogs > 0 || !app) {
    // An error recurring inside the dialog's own loop would open a dialog
    // over the dialog for every repaint: it is written out instead.
    std::fprintf(stderr, "Error: %s\n", vfx::FXWString(error.GetMessage()).toFXString().text());
    return true;
  }
  FX::FXWindow* owner = nullptr;
  // The owner stays null when the application is not a vfx::FXApp; the constructor then uses the
  // root window.
  if (auto* layer = vfx::FXApp::of(app)) owner = layer->getMainWindow(true);
  // Counts the dialog as open for the whole scope, so the count also drops back if building or
  // running the dialog throws.
  struct Open {
    Open() { ++openDialogs; }
    ~Open() { --openDialogs; }
  } open;
  std::unique_ptr<FXKErrorDialog> dialog(new FXKErrorDialog(app, owner, error, vfx::DIALOG_STANDARD));
  return dialog->execute(FX::PLACEMENT_SCREEN) != QUIT_ANSWER;
}

bool FXKErrorDialog::isShowing() { return openDialogs > 0; }

FXKErrorDialog::FXKErrorDialog(FX::FXApp* app, FX::FXWindow* owner, const Common::Error& error, vfx::FXuint options)
    : vfx::FXDialogBox(owner ? owner : app->getRootWindow(), text(kTextTitle), vfx::fxdialogoptions(options), 0, 0,
                       0, 0, 4, 4, 10, 4, 0, 0),
      error_(error.GetChain()),
      options_(options) {
  // The base was already built over the root window in this case; the flag records that in the
  // dialog's own options.
  if (!owner) options_ |= vfx::DIALOG_ROOTOWNED;
  build();
}

FXKErrorDialog::~FXKErrorDialog() {
  if (hasClipboard()) releaseClipboard();
  // FOX buttons do not delete their icons, so the dialog that made this one frees it.
  delete copyPicture_;
}

// The widgets belong to their parents and are deleted with them. Creation order matters, since the
// packers place children in that order.
void FXKErrorDialog::build() {
  auto* column = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  messageRow_ = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  iconLabel_ = new FX::FXLabel(messageRow_, FX::FXString::null,
                               vfx::fxloadbuiltinicon(getApp(), vfx::FXBuiltinPictureId::Stop), FX::LAYOUT_CENTER_Y,
                               0, 0, 0, 0, 2, 2, 15, 15);
  textView_ = new FXKTextView(messageRow_, nullptr, 0, kMessageViewOptions);
  textView_->setText(getErrorText());

  buttonRow_ = new FX::FXHorizontalFrame(
      column, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::PACK_UNIFORM_WIDTH | FX::PACK_UNIFORM_HEIGHT, 0, 0, 0, 0, 15,
      15, 4, 4, 15, 0);
  const vfx::FXuint fixed = FX::BUTTON_NORMAL | FX::LAYOUT_FIX_WIDTH;
  quitButton_ = new FX::FXButton(buttonRow_, vfx::fxhotkeylabel(text(kTextQuit)), nullptr, this, ID_QUIT, fixed, 0, 0,
                                 MINIMAL_BUTTON_WIDTH, 0, 5, 5, 2, 2);
  detailsButton_ = new FX::FXButton(buttonRow_, vfx::fxhotkeylabel(withSuffix(kTextDetails, kMore)), nullptr, this,
                                    ID_DETAILS, fixed, 0, 0, MINIMAL_BUTTON_WIDTH, 0, 5, 5, 2, 2);
  // A gap as wide as a button.
  new FX::FXHorizontalSeparator(buttonRow_, FX::SEPARATOR_NONE | FX::LAYOUT_FIX_WIDTH, 0, 0, MINIMAL_BUTTON_WIDTH, 0);
  ignoreButton_ = new FX::FXButton(buttonRow_, vfx::fxhotkeylabel(text(kTextIgnore)), nullptr, this, ID_ACCEPT,
                                   fixed | FX::LAYOUT_RIGHT | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL, 0, 0,
                                   MINIMAL_BUTTON_WIDTH, 0, 5, 5, 2, 2);
  // Return and the initial focus both land on Ignore, so a hasty key press does not quit the
  // program.
  ignoreButton_->setFocus();

  detailsArea_ = new FX::FXVerticalFrame(
      column, FX::FRAME_LINE | FX::LAYOUT_FILL_X | FX::LAYOUT_BOTTOM | FX::LAYOUT_FIX_HEIGHT, 0, 0, 0, DETAILS_HEIGHT,
      0, 0, 0, 0, 0, 0);
  // The details are filled in while the area is still to be hidden, so toggling it later needs no
  // new text.
  buildDetails();
  detailsArea_->hide();
}

void FXKErrorDialog::buildDetails() {
  auto* panel = new FXKExplorerToolbarPanel(detailsArea_, EXPLORERTOOLBARPANEL_NOMENU | FX::LAYOUT_FILL_X);
  panel->setViewMode(VIEWMODE_SMALL);
  auto* bar = new FXKExplorerToolbar(panel, nullptr, FX::LAYOUT_RIGHT);
  // The same icon is handed over three times below, so it must be freed once, through
  // copyPicture_. It is null if the strip does not decode.
  copyPicture_ = fxbuiltinframe(getApp(), vfx::FXBuiltinPictureId::Copy, 0);
  copyButton_ = new FXKExplorerButton(bar, text(kTextCopyTip), copyPicture_, copyPicture_, copyPicture_, this, ID_COPY,
                                      FX::BUTTON_TOOLBAR | FX::FRAME_RAISED, 0, 0, 0, 0, 6, 6, 6, 6);
  detailsView_ = new FXKTextView(detailsArea_, nullptr, 0, kDetailsViewOptions);
  detailsView_->setText(getDetailsText());
}

void FXKErrorDialog::destroy() {
  // The clipboard is given up while the window still exists on the display; afterwards it could no
  // longer own it.
  if (hasClipboard()) releaseClipboard();
  vfx::FXDialogBox::destroy();
}

// Resizing children can bring configure events back to this dialog. While layingOut_ is set,
// onConfigure swallows them, so that they do not start another round of layout.
void FXKErrorDialog::layout() {
  layingOut_ = true;
  equalizeButtons();
  vfx::FXDialogBox::layout();
  layingOut_ = false;
}

// Gives all children of the button row, the gap included, the width of the widest one. With a
// minimum of 80 and default widths of 60, 95 and 70, each becomes 95. The first pass must finish
// before the second, or early children would get too small a width.
void FXKErrorDialog::equalizeButtons() {
  vfx::FXint width = MINIMAL_BUTTON_WIDTH;
  for (FX::FXWindow* w = buttonRow_->getFirst(); w; w = w->getNext()) width = FXMAX(width, w->getDefaultWidth());
  for (FX::FXWindow* w = buttonRow_->getFirst(); w; w = w->getNext()) w->setWidth(width);
  needsEqualizing_ = false;
}

vfx::FXint FXKErrorDialog::getDefaultWidth() {
  // The row's default width counts the fixed widths of its children, so measuring before they are
  // equalised would come out too narrow.
  if (needsEqualizing_) equalizeButtons();
  const vfx::FXint w = vfx::FXDialogBox::getDefaultWidth();
  if (w <= WRAP_WIDTH) return w;
  // A long message is wrapped at WRAP_WIDTH instead of stretching the dialog, but the buttons and
  // padding still have to fit.
  return FXMAX(WRAP_WIDTH, buttonRow_->getDefaultWidth() + getPadLeft() + getPadRight());
}

vfx::FXint FXKErrorDialog::getDefaultHeight() { return getHeightForWidth(getDefaultWidth()); }

// Replaces the message row's share of the default height by its height at the given width. For
// example, a whole of 200 with a row of 50 that needs 90 after wrapping gives 200 - 50 + 90 = 240,
// subject to the minimal height.
vfx::FXint FXKErrorDialog::getHeightForWidth(vfx::FXint width) {
  // FOX's packers ask their children for heights without a width: the
  // message row is measured again at the width the text gets there.
  const vfx::FXint whole = vfx::FXDialogBox::getDefaultHeight();
  // What the text gets is the width without padding, icon and the spacing between them; a very
  // narrow dialog gives 0, not a negative width.
  const vfx::FXint textWidth = FXMAX(0, width - getPadLeft() - getPadRight() - iconLabel_->getDefaultWidth() -
                                            messageRow_->getHSpacing());
  const vfx::FXint rowHeight = FXMAX(iconLabel_->getDefaultHeight(), textView_->getHeightForWidth(textWidth));
  return FXMAX(getMinimalHeight(), whole - messageRow_->getDefaultHeight() + rowHeight);
}

vfx::FXWString FXKErrorDialog::getErrorText() const {
  Processor::String message, advice;
  const std::uint32_t value = Processor::FormatErrorValue(error_.get(), message, advice);
  vfx::FXWString adviceText(advice);
  if (adviceText.isEmpty()) adviceText = text(kTextNoAdvice);
  // The upper and lower 16 bits travel separately: 0x80070005 becomes facility 0x8007 and code 5.
  // Kind 1 selects the letter E.
  return composeMessageText(1, value >> 16, value & 0xffff, vfx::FXWString(message), adviceText);
}

vfx::FXWString FXKErrorDialog::getDetailsText() const {
  // The variant is built from the head of the chain, and the formatter turns it into text through
  // the bare "{0}" pattern.
  const Processor::Variant chain = Processor::Variant::FromError(error_.get());
  return formatMessageText(vfx::FXWString(u"{0}"), &chain, 1);
}

// Fills the main text's pattern. The argument order is a contract with the message catalogue: {0}
// whether there is a code, {1} its digits, {2} the message, {3} whether there is advice, {4} the
// advice, {5} the kind's letter. A kind of 5 or more gives an empty letter.
vfx::FXWString FXKErrorDialog::composeMessageText(vfx::FXuint kind, vfx::FXuint facility, vfx::FXuint code,
                                                  const vfx::FXWString& message, const vfx::FXWString& advice) {
  static const char16_t* const kLetters[] = {u"", u"E", u"I", u"C", u"W"};
  // Only the low 16 bits decide: a facility with code 0 counts as having no code, and the number
  // stays empty.
  const bool hasCode = (code & 0xffff) != 0;
  char number[16] = "";
  // Facility 0x8007 and code 5 are joined to "80070005"; eight digits and the terminator fit in
  // the buffer.
  if (hasCode) std::snprintf(number, sizeof number, "%08X", ((facility & 0xffff) << 16) | (code & 0xffff));
  vfx::FXWString bold;
  // The bold tag sets the message off from the advice, so it is left out when there is none.
  if (!advice.isEmpty()) bold.append(u"<bold>");
  bold.append(message);
  const Processor::Variant arguments[] = {
      Processor::Variant(hasCode),
      Processor::Variant(vfx::FXWString(icu::UnicodeString(number, -1, icu::UnicodeString::kInvariant))),
      Processor::Variant(bold),
      Processor::Variant(!advice.isEmpty()),
      Processor::Variant(advice),
      Processor::Variant(kind < 5 ? kLetters[kind] : u""),
  };
  // The count must match the array above.
  return formatMessageText(text(kTextPattern), arguments, 6);
}

long FXKErrorDialog::onCmdDetails(FX::FXObject*, FX::FXSelector, void*) {
  if (!detailsArea_->shown()) {
    detailsArea_->show();
    detailsButton_->setText(vfx::fxhotkeylabel(withSuffix(kTextDetailsShown, kLess)));
  } else {
    detailsArea_->hide();
    detailsButton_->setText(vfx::fxhotkeylabel(withSuffix(kTextDetailsShown, kMore)));
  }
  // Comes after the area is shown or hidden, because the packers leave hidden children out of the
  // height. The width the user sees stays the same.
  resize(getWidth(), getHeightForWidth(getWidth()));
  return 1;
}

long FXKErrorDialog::onCmdCopy(FX::FXObject*, FX::FXSelector, void*) {
  // Latin-1 text as the library's string type, and UTF-8 so that text
  // beyond Latin-1 survives a paste.
  const FX::FXDragType types[] = {stringType, utf8Type};
  // This only claims the clipboard and announces the types; the text is made when a paste asks for
  // it, in onClipboardRequest.
  acquireClipboard(types, 2);
  return 1;
}

long FXKErrorDialog::onCmdQuit(FX::FXObject*, FX::FXSelector, void*) {
  // Ends the modal loop with the answer that create() compares against; hiding alone would not
  // deliver it.
  getApp()->stopModal(this, static_cast<FX::FXint>(QUIT_ANSWER));
  hide();
  return 1;
}

// The base class gets the first chance to answer. Otherwise the details are composed afresh from
// error_ and sent in the requested type; 0 tells the sender that the type is not offered here.
long FXKErrorDialog::onClipboardRequest(FX::FXObject* sender, FX::FXSelector sel, void* data) {
  if (vfx::FXDialogBox::onClipboardRequest(sender, sel, data)) return 1;
  const auto* event = static_cast<const FX::FXEvent*>(data);
  if (!event) return 0;
  const vfx::FXWString details = getDetailsText();
  if (event->target == stringType) {
    std::string latin1;
    for (int32_t i = 0; i < details.length(); ++i) {
      const UChar c = details.charAt(i);
      // Units below 0x100 keep their value as one byte, so U+00E9 becomes 0xE9, while U+20AC
      // becomes '?'. A surrogate pair is two units and gives two question marks.
      latin1 += c < 0x100 ? static_cast<char>(c) : '?';
    }
    setDNDData(FX::FROM_CLIPBOARD, stringType, FX::FXString(latin1.data(), static_cast<FX::FXint>(latin1.size())));
    return 1;
  }
  if (event->target == utf8Type) {
    setDNDData(FX::FROM_CLIPBOARD, utf8Type, details.toFXString());
    return 1;
  }
  return 0;
}

long FXKErrorDialog::onConfigure(FX::FXObject* sender, FX::FXSelector sel, void* data) {
  // Answering 1 marks the event as handled, since the layout in progress already takes care of the
  // new size.
  if (layingOut_) return 1;
  return vfx::FXDialogBox::onConfigure(sender, sel, data);
}
