/*
 * Builds a dialog in one of several header styles and lets its closing be refused or put off. The
 * constructor settles the style first, because buildHeader and createButtons branch on it;
 * buildHeader sets body_ for the content and outer_ for the button bar, so createButtons has to
 * come after it. OK and Cancel first ask onAccept or onCancel, then canCloseNow; when the close
 * has to wait, a chore polls canCloseNow and finishes with the remembered answer. pending_ pairs
 * the wait cursor's begin with its end, whether the close completes or the window goes first.
 */
#include "fox_supp/dialogs/FXKOperationDialog.h"

#include "browser_views/widgets/FXKGradientFrame.h"
#include "core/common/message_catalogue.h"
#include "core/common/safe_assert.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/dialogs/FXKBuiltinFrame.h"
#include "fox_supp/dialogs/FXKStyleButton.h"

FXDEFMAP(FXKOperationDialog) FXKOperationDialogMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_ACCEPT, FXKOperationDialog::onCmdAccept),
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_CANCEL, FXKOperationDialog::onCmdCancel),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKOperationDialog::ID_APPLY, FXKOperationDialog::onCmdApply),
    FXMAPFUNC(vfx::SEL_CHORE, FXKOperationDialog::ID_CHORE_COMPLETE, FXKOperationDialog::onChoreComplete),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKOperationDialog::ID_QUERY_FLAGS, FXKOperationDialog::onQueryFlags),
};
FXIMPLEMENT(FXKOperationDialog, vfx::FXDialogBox, FXKOperationDialogMap, ARRAYNUMBER(FXKOperationDialogMap))

namespace {

constexpr std::uint32_t kTextOk = 86;      // "O⎂K"
constexpr std::uint32_t kTextCancel = 62;  // "⎂Cancel"
constexpr std::uint32_t kTextApply = 58;   // "⎂Apply"
constexpr std::uint32_t kTextHelp = 78;    // "Help"

const vfx::FXColor kWhite = FXRGB(255, 255, 255);
const vfx::FXColor kButtonBarColor = FXRGBA(0xf0, 0xf0, 0xf0, 0xff);

FX::FXWindow* ownerOrRoot(FX::FXApp* app, FX::FXWindow* owner) { return owner ? owner : app->getRootWindow(); }

vfx::FXWString text(std::uint32_t id) { return vfx::FXWString(Common::translateMessage(id)); }

// Null for an application of FOX itself; the header then keeps FOX's colours and fonts, and no
// help button is made.
vfx::FXApp* layerApp(FX::FXWindow* window) { return vfx::FXApp::of(window->getApp()); }

// A FOX frame paints its own back colour rather than its parent's, so each nested column has to be
// made white itself.
FX::FXVerticalFrame* whiteColumn(FX::FXComposite* parent, vfx::FXuint options, vfx::FXint pl, vfx::FXint pr,
                                 vfx::FXint pt, vfx::FXint pb, vfx::FXint spacing) {
  auto* frame = new FX::FXVerticalFrame(parent, options, 0, 0, 0, 0, pl, pr, pt, pb, 0, spacing);
  frame->setBackColor(kWhite);
  return frame;
}

}  // namespace

FXKOperationDialog::FXKOperationDialog(FX::FXApp* app, FX::FXWindow* owner, const vfx::FXWString& title,
                                       const vfx::FXWString& caption, FX::FXIcon* icon, vfx::FXuint options,
                                       vfx::FXint headerStyle, vfx::FXuint flags)
    : vfx::FXDialogBox(ownerOrRoot(app, owner), title, vfx::fxdialogoptions(options), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      flags_(flags),
      options_(options) {
  // The order matters: resolveStyle can add OPERATIONDIALOG_NOBODYBORDER to options_, which
  // buildHeader reads. It gets the owner as given, not the root window put in for null, so a
  // dialog without an owner finds no enclosing one.
  headerStyle_ = resolveStyle(owner, headerStyle);
  buildHeader(caption, icon);
}

FXKOperationDialog::~FXKOperationDialog() {
  // Without this the chore could still fire on the deleted dialog, and the wait cursor would stay
  // on.
  endPendingClose();
  delete helpPicture_;
}

// Turns STYLE_AUTO into a real style; another style within the range passes unchanged. A theme of
// kind 1 gives the white style, and so does an owner that sits inside a white operation dialog.
// With a button of such a dialog as owner, the loop climbs from the button to the dialog, drops
// the body's border and answers STYLE_WHITE. It follows parents, not owners, so a dialog that
// merely owns the enclosing window does not count.
vfx::FXint FXKOperationDialog::resolveStyle(FX::FXWindow* owner, vfx::FXint style) {
  if (style < STYLE_AUTO || style > STYLE_PLAIN) {
    // Such a style has no body frame for the derived dialog to fill.
    VELMORA_ASSERT(style >= STYLE_AUTO && style <= STYLE_PLAIN);
    return STYLE_BANNER;
  }
  if (style != STYLE_AUTO) return style;
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  if (app && app->getTheme().getKind() == 1) return STYLE_WHITE;
  for (FX::FXWindow* w = owner; w; w = w->getParent()) {
    auto* enclosing = dynamic_cast<FXKOperationDialog*>(w);
    if (enclosing && enclosing->getHeaderStyle() == STYLE_WHITE) {
      options_ |= OPERATIONDIALOG_NOBODYBORDER;
      return STYLE_WHITE;
    }
  }
  return STYLE_BANNER;
}

// Lays out the header and sets outer_ and body_. The banner and picture styles break out of the
// switch and share the column built at its end, while the others return with frames of their own.
// Not every style sets all the members: the picture style makes no description view, and the plain
// one makes neither header, caption nor description.
void FXKOperationDialog::buildHeader(const vfx::FXWString& caption, FX::FXIcon* icon) {
  vfx::FXApp* app = layerApp(this);
  const vfx::FXWString none;
  const vfx::FXuint bodyBorder = (options_ & OPERATIONDIALOG_NOBODYBORDER) ? 0u : FX::FRAME_LINE;
  switch (headerStyle_) {
    case STYLE_BANNER: {
      auto* banner = new FXKGradientFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_TOP, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
      header_ = banner;
      auto* row = new FX::FXHorizontalFrame(banner, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 5, 5, 5, 5, 0, 0);
      auto* column = new FX::FXVerticalFrame(row, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4);
      caption_ = new FX::FXLabel(column, caption.toFXString(), nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X, 0, 0,
                                 0, 0, 2, 2, 2, 2);
      auto* picture = new FX::FXLabel(row, FX::FXString::null, icon, FX::LAYOUT_RIGHT | FX::LAYOUT_CENTER_Y, 0, 0,
                                      0, 0, 2, 2, 2, 2);
      if (app) {
        banner->setColor(app->getStockColor(FXVelmoraApp::COLOR_BANNERGRADIENT1));
        for (FX::FXWindow* w : {static_cast<FX::FXWindow*>(banner), static_cast<FX::FXWindow*>(row),
                                static_cast<FX::FXWindow*>(column), static_cast<FX::FXWindow*>(caption_),
                                static_cast<FX::FXWindow*>(picture)})
          vfx::setStockBackColor(w, app->getStockColor(FXVelmoraApp::COLOR_BANNERGRADIENT2));
        caption_->setFont(app->getStockFont(vfx::FXApp::FONT_BOLD));
        vfx::setStockTextColor(caption_, app->getStockColor(vfx::FXApp::COLOR_TIPFORE));
      }
      description_ = createDescriptionView(column, none);
      // The banner's view is made without TEXTVIEW_PARENT_BACKGROUND, so it needs the banner's
      // colour set by hand.
      if (app && description_) vfx::setStockBackColor(description_, app->getStockColor(FXVelmoraApp::COLOR_BANNERGRADIENT2));
      break;
    }
    case STYLE_PICTURE: {
      auto* top = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_TOP, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      header_ = top;
      new FX::FXLabel(top, FX::FXString::null, icon, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
      caption_ = new FX::FXLabel(top, caption.toFXString(), nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X, 0, 0, 0, 0,
                                 10, 10, 20, 10);
      break;
    }
    case STYLE_WHITE:
    case STYLE_INDENTED: {
      auto* top = whiteColumn(this, FX::LAYOUT_FILL_X | FX::LAYOUT_TOP, 10, 10, 10, 0, 4);
      header_ = top;
      const vfx::FXuint rowOptions = headerStyle_ == STYLE_WHITE ? FX::LAYOUT_CENTER_Y : FX::LAYOUT_FILL_X | FX::LAYOUT_TOP;
      auto* row = new FX::FXHorizontalFrame(top, rowOptions, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0);
      row->setBackColor(kWhite);
      auto* picture = new FX::FXLabel(row, FX::FXString::null, icon, FX::LAYOUT_TOP, 0, 0, 0, 0, 2, 2, 2, 2);
      picture->setBackColor(kWhite);
      auto* column = whiteColumn(row, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 4);
      caption_ = new FX::FXLabel(column, caption.toFXString(), nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X, 0, 0,
                                 0, 0, 2, 2, 2, 2);
      caption_->setBackColor(kWhite);
      if (app) {
        const FXint font = app->registerStockFont("headerfont", false);
        if (font >= 0) caption_->setFont(app->getStockFont(static_cast<vfx::FXuint>(font)));
        const FXint colour = app->registerStockColor("velmblue", false);
        if (colour >= 0) vfx::setStockTextColor(caption_, app->getStockColor(static_cast<vfx::FXuint>(colour)));
      }
      description_ = createDescriptionView(column, none);
      // In the white style the body lies below the header in a padded frame, and outer_ surrounds
      // it and takes the button bar. In the indented style the body sits in the caption's column
      // beside the picture, and outer_ is a separate strip at the bottom for the bar.
      if (headerStyle_ == STYLE_WHITE) {
        outer_ = whiteColumn(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0);
        auto* padded = whiteColumn(outer_, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 10, 10, 10, 10, 0);
        body_ = whiteColumn(padded, bodyBorder | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 4);
      } else {
        body_ = whiteColumn(column, bodyBorder | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 4);
        outer_ = whiteColumn(this, FX::LAYOUT_FILL_X | FX::LAYOUT_BOTTOM, 0, 0, 0, 0, 0);
      }
      return;
    }
    default: {
      // With no header one frame serves as both, so the bar that createWhiteButtons adds to outer_
      // becomes a child of the body itself.
      auto* both = whiteColumn(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 4);
      outer_ = both;
      body_ = both;
      return;
    }
  }
  // Styles 1 and 2: a column filling the dialog holds the body frame.
  auto* column = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 10, 10, 10, 10, 0, 4);
  outer_ = column;
  body_ = new FX::FXVerticalFrame(column, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4);
}

FXKTextView* FXKOperationDialog::createDescriptionView(FX::FXComposite* parent, const vfx::FXWString& text) {
  const vfx::FXuint noScrolling = FX::HSCROLLER_NEVER | FX::VSCROLLER_NEVER | FX::LAYOUT_FILL_X;
  FXKTextView* view = nullptr;
  if (headerStyle_ == STYLE_BANNER) {
    view = new FXKTextView(parent, nullptr, 0, TEXTVIEW_JUSTIFY | noScrolling);
    if (vfx::FXApp* app = layerApp(this)) view->setTextColor(app->getStockColor(FXVelmoraApp::COLOR_BANNERTEXT));
  } else {
    view = new FXKTextView(parent, nullptr, 0, TEXTVIEW_PARENT_BACKGROUND | noScrolling);
  }
  view->setText(text);
  return view;
}

FX::FXIcon* FXKOperationDialog::helpPicture() {
  if (helpPicture_) return helpPicture_;
  // The strip's first frame (normal look), as an icon of its own.
  helpPicture_ = fxbuiltinframe(getApp(), vfx::FXBuiltinPictureId::HelpButton, 0);
  // A nonzero id means that the dialog's window already exists, so its create pass is over and the
  // new icon has to be created here.
  if (helpPicture_ && id()) helpPicture_->create();
  return helpPicture_;
}

void FXKOperationDialog::createButtons(vfx::FXuint buttons, vfx::FXuint defaults) {
  if (!outer_) return;
  if (headerStyle_ == STYLE_BANNER || headerStyle_ == STYLE_PICTURE) {
    createBannerButtons(buttons, defaults);
  } else {
    createWhiteButtons(buttons, defaults);
  }
}

void FXKOperationDialog::createBannerButtons(vfx::FXuint buttons, vfx::FXuint defaults) {
  // The bar brings 10 of padding above and below its buttons; the column's own bottom 10 would add
  // to that gap and lift the separator off the bar.
  outer_->setPadBottom(0);
  if (buttons & BUTTON_SEPARATOR) new FX::FXHorizontalSeparator(outer_, FX::SEPARATOR_LINE | FX::LAYOUT_FILL_X);
  auto* row = new FX::FXHorizontalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_RIGHT, 0, 0, 0,
                                        0, 0, 0, 0, 0, 4, 0);
  // The packer places its children in order: the bar goes before the
  // column that fills the rest, so that it keeps its place at the bottom.
  row->reparent(this, outer_);
  const bool resizable = (options_ & FX::DECOR_SHRINKABLE) != 0;
  // Made before the frame of buttons so that it gets the outer right edge; it then stands in for
  // the 10 of right padding that the inner frame has otherwise.
  if (resizable) new FX::FXDragCorner(row);
  vfx::FXApp* app = layerApp(this);
  auto options = [&](vfx::FXuint which) -> vfx::FXuint {
    // OK is always a default button here, and the one that starts as such.
    if (which == BUTTON_OK) return FX::BUTTON_NORMAL | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL;
    return FX::BUTTON_NORMAL | ((defaults & which) ? FX::BUTTON_DEFAULT : 0u);
  };
  if ((buttons & BUTTON_HELP) && app && app->hasHelp()) {
    help_ = new FX::FXButton(row, vfx::fxhotkeylabel(text(kTextHelp)), helpPicture(), this, ID_HELP,
                             FX::BUTTON_NORMAL | FX::LAYOUT_LEFT | ((defaults & BUTTON_HELP) ? FX::BUTTON_DEFAULT : 0u),
                             0, 0, 0, 0, 10, 20, 2, 2);
  }
  auto* right = new FX::FXHorizontalFrame(row, FX::LAYOUT_RIGHT, 0, 0, 0, 0, 0, 0, 0, 10, 4, 0);
  auto* inner = new FX::FXHorizontalFrame(right, 0, 0, 0, 0, 0, 0, resizable ? 0 : 10, 10, 0, 4, 0);
  if (buttons & BUTTON_OK)
    ok_ = new FX::FXButton(inner, vfx::fxhotkeylabel(text(kTextOk)), nullptr, this, ID_ACCEPT, options(BUTTON_OK), 0,
                           0, 0, 0, 20, 20, 2, 2);
  if (buttons & BUTTON_CANCEL)
    cancel_ = new FX::FXButton(inner, vfx::fxhotkeylabel(text(kTextCancel)), nullptr, this, ID_CANCEL,
                               options(BUTTON_CANCEL), 0, 0, 0, 0, 20, 20, 2, 2);
  if (buttons & BUTTON_APPLY) {
    apply_ = new FX::FXButton(inner, vfx::fxhotkeylabel(text(kTextApply)), nullptr, this, ID_APPLY,
                              options(BUTTON_APPLY), 0, 0, 0, 0, 20, 20, 2, 2);
    // Apply starts disabled, the state onCmdApply returns it to after a successful onApply.
    apply_->disable();
  }
}

// Makes the bar for the white, indented and plain styles. The Apply bit gives no button here, so
// apply_ stays null, and the code that uses apply_ tests it.
void FXKOperationDialog::createWhiteButtons(vfx::FXuint buttons, vfx::FXuint defaults) {
  FX::FXWindow* line = nullptr;
  if (buttons & BUTTON_SEPARATOR)
    line = new FX::FXHorizontalSeparator(outer_, FX::SEPARATOR_LINE | FX::LAYOUT_FILL_X | FX::LAYOUT_BOTTOM);
  // The outer frame is a column: the bar and its line keep to its bottom.
  bar_ = new FX::FXHorizontalFrame(outer_, FX::LAYOUT_FILL_X | FX::LAYOUT_BOTTOM, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
  // Children with LAYOUT_BOTTOM take their places from the bottom edge upwards in child order: the
  // bar as first child lies lowest, and the line, moved in behind it, lies just above.
  bar_->reparent(outer_, outer_->getFirst());
  if (line) line->reparent(outer_, bar_->getNext());
  bar_->setBackColor(kButtonBarColor);
  vfx::FXApp* app = layerApp(this);
  auto options = [&](vfx::FXuint which) -> vfx::FXuint {
    return FX::BUTTON_NORMAL | ((defaults & which) ? FX::BUTTON_DEFAULT : 0u);
  };
  if ((buttons & BUTTON_HELP) && app && app->hasHelp()) {
    help_ = new FX::FXButton(bar_, FX::FXString::null, helpPicture(), this, ID_HELP,
                             options(BUTTON_HELP) | FX::LAYOUT_LEFT | FX::LAYOUT_CENTER_Y, 0, 0, 0, 0, 10, 0, 0, 0);
    help_->setBackColor(kButtonBarColor);
  }
  auto* row = new FX::FXHorizontalFrame(bar_, FX::LAYOUT_RIGHT | FX::LAYOUT_CENTER_Y | FX::PACK_UNIFORM_WIDTH, 0, 0,
                                        0, 0, 0, 10, 8, 8, 5, 0);
  row->setBackColor(kButtonBarColor);
  if (buttons & BUTTON_OK)
    ok_ = new FXKStyleButton(row, text(kTextOk), nullptr, this, ID_ACCEPT, options(BUTTON_OK));
  if (buttons & BUTTON_CANCEL)
    cancel_ = new FXKStyleButton(row, text(kTextCancel), nullptr, this, ID_CANCEL, options(BUTTON_CANCEL));
}

// onAccept can refuse, which leaves the dialog open and the modal loop running. When the close may
// happen now, FOX's handler ends the loop with 1 and hides the dialog; onCmdCancel is the mirror
// image with 0.
long FXKOperationDialog::onCmdAccept(FX::FXObject* sender, FX::FXSelector sel, void* data) {
  if (!onAccept()) return 1;
  if (canCloseNow()) return FX::FXDialogBox::onCmdAccept(sender, sel, data);
  beginDeferredClose(true);
  return 1;
}

long FXKOperationDialog::onCmdCancel(FX::FXObject* sender, FX::FXSelector sel, void* data) {
  if (!onCancel()) return 1;
  if (canCloseNow()) return FX::FXDialogBox::onCmdCancel(sender, sel, data);
  beginDeferredClose(false);
  return 1;
}

long FXKOperationDialog::onCmdApply(FX::FXObject*, FX::FXSelector, void*) {
  // A false from onApply leaves the button enabled, so the user can try again.
  if (onApply() && apply_) apply_->disable();
  return 1;
}

// The flags travel as the return value of handle, so a sender cannot tell flags of 0 from a target
// that did not handle the message.
long FXKOperationDialog::onQueryFlags(FX::FXObject*, FX::FXSelector, void*) { return static_cast<long>(flags_); }

// Can run again while a close is pending, for example through Escape after OK: the wait cursor is
// begun only once, and the last request decides the answer.
void FXKOperationDialog::beginDeferredClose(bool accept) {
  if (!pending_) {
    // endPendingClose makes the same cast, so the begin and the end go to the same class's
    // functions.
    if (auto* app = dynamic_cast<FXVelmoraApp*>(getApp())) {
      app->beginWaitCursor();
    } else {
      getApp()->beginWaitCursor();
    }
  }
  for (FX::FXButton* button : {ok_, cancel_, apply_})
    if (button) button->disable();
  getApp()->removeChore(this, ID_CHORE_COMPLETE);
  getApp()->addChore(this, ID_CHORE_COMPLETE);
  pending_ = true;
  deferredAccept_ = accept;
}

// FOX runs a chore once, when no events are waiting, so the dialog keeps painting during the wait
// and the chore is added anew for each further look.
long FXKOperationDialog::onChoreComplete(FX::FXObject*, FX::FXSelector, void*) {
  if (!canCloseNow()) {
    getApp()->addChore(this, ID_CHORE_COMPLETE);
    return 1;
  }
  endPendingClose();
  const FX::FXSelector sel = FXSEL(vfx::SEL_COMMAND, deferredAccept_ ? ID_ACCEPT : ID_CANCEL);
  // FOX's handlers are called directly: going through onCmdAccept or onCmdCancel of this class
  // would ask onAccept or onCancel a second time.
  if (deferredAccept_) return FX::FXDialogBox::onCmdAccept(this, sel, nullptr);
  return FX::FXDialogBox::onCmdCancel(this, sel, nullptr);
}

// Reached from the chore, destroy and the destructor; once pending_ is cleared, later calls do
// nothing, so one begin of the wait cursor gets one end.
void FXKOperationDialog::endPendingClose() {
  if (!pending_) return;
  pending_ = false;
  getApp()->removeChore(this, ID_CHORE_COMPLETE);
  if (auto* app = dynamic_cast<FXVelmoraApp*>(getApp())) {
    app->endWaitCursor();
  } else {
    getApp()->endWaitCursor();
  }
}

void FXKOperationDialog::destroy() {
  // A close still pending goes with the window: its chore, and the wait
  // cursor it began.
  endPendingClose();
  vfx::FXDialogBox::destroy();
}
