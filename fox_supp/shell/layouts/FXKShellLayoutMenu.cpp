/*
 * Dresses a shell window as a menu screen in the banner's colours. apply saves the window's back
 * colour and decorations before replacing them, and restore writes them back, so the two must be
 * called in turn: a second apply in a row would save the layout's own values. In between, the
 * create methods build the parts and colour them through the small paint helpers. The option bits
 * decide on the version label, the bottom button and maximising.
 */
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"

#include "core/common/message_catalogue.h"
#include "core/common/safe_assert.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/layouts/FXKBannerButton.h"
#include "fox_supp/shell/layouts/FXKBuildVersion.h"
#include "fox_supp/shell/layouts/FXKHintLabel.h"
#include "fox_supp/shell/layouts/FXKTopMenuFrame.h"

namespace {

// Catalogue texts of the layout's parts.
enum : std::uint32_t {
  kTurnOffCaption = 101,  // "Turn Off Machine\tCtrl+F4\tSwitch off your Machine"
  kExitCaption = 77,      // "⎂Exit"
  kStatusText = 146,      // "To start, click a task"
  kHintText = 1000        // the MouseKeys hint
};

// The source the assertions of this layout name.
constexpr const char kSourceName[] = "fox_supp/shell/FXKShellLayoutMenu";

constexpr vfx::FXColor kBlackIsClear = FXRGBA(0, 0, 0, 255);

vfx::FXStockColor stock(FX::FXWindow* window, vfx::FXuint index) {
  return vfx::FXStockColor::stock(vfx::FXApp::of(window->getApp()), index);
}

// A window in the banner's first colour (the window's own while the layout
// is in force), and one in its second colour.
void paintBanner(FX::FXWindow* window) { vfx::setStockBackColor(window, stock(window, FXVelmoraApp::COLOR_BANNERGRADIENT2)); }
// The numbers run against the wording above: the banner's first colour is COLOR_BANNERGRADIENT2,
// and its second is COLOR_BANNERGRADIENT1.
void paintPanel(FX::FXWindow* window) { vfx::setStockBackColor(window, stock(window, FXVelmoraApp::COLOR_BANNERGRADIENT1)); }
void paintText(FX::FXWindow* window) { vfx::setStockTextColor(window, stock(window, FXVelmoraApp::COLOR_BANNERTEXT)); }

// May answer null, which the logo and separator labels take as having no picture; they are still
// made and coloured.
FX::FXIcon* iconByName(FX::FXWindow* window, const char* name) {
  vfx::FXApp* app = vfx::FXApp::of(window->getApp());
  return app ? app->loadIcon(name, 0, kBlackIsClear) : nullptr;
}

}  // namespace

// Centred instead of filling the height, unlike the base's constant of the same name. makeMainView
// sees this value through the getOptions override, not through the name.
const vfx::FXuint FXKShellLayoutMenu::VIEW_OPTIONS = vfx::LAYOUT_FILL_X | vfx::LAYOUT_CENTER_Y;

FXKShellLayoutMenu::FXKShellLayoutMenu(FXKShellWindow* w, vfx::FXuint d, vfx::FXuint o)
    : FXKShellLayoutBase(w, d), options(o) {}

FXKShellLayoutMenu::~FXKShellLayoutMenu() = default;

void FXKShellLayoutMenu::apply() {
  if (!window) return;
  // Has to be read before paintBanner overwrites it; the decorations below follow the same order.
  savedBackColor = vfx::getStockBackColor(window);
  paintBanner(window);
  savedDecorations = window->getDecorations();
  window->setDecorations(decorations);
  // restore tests the same bit, so a window that was not maximised here is not resized there.
  if (options & MENULAYOUT_MAXIMIZED) window->maximize();
}

// Relies on an earlier apply: before it, savedDecorations is 0 and savedBackColor holds no colour
// of the window.
void FXKShellLayoutMenu::restore() {
  if (!window) return;
  vfx::setStockBackColor(window, savedBackColor);
  window->setDecorations(savedDecorations);
  // This is the window's own restore, which undoes maximize, not a call back into this method.
  if (options & MENULAYOUT_MAXIMIZED) window->restore();
}

FX::FXWindow* FXKShellLayoutMenu::createTopPart(FX::FXComposite* parent) {
  // The frame type sets a least height, so the bar keeps its 40 pixels even when no version label
  // is put into it.
  auto* frame = new FXKTopMenuFrame(parent, vfx::LAYOUT_RIGHT);
  paintBanner(frame);
  if (options & MENULAYOUT_VERSION) {
    auto* label = new vfx::FXLabel(frame, FXString(buildVersionText().c_str()), nullptr,
                                   vfx::JUSTIFY_LEFT | vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    paintBanner(label);
    paintText(label);
    if (vfx::FXApp* app = vfx::FXApp::of(parent->getApp())) label->setFont(app->getStockFont(vfx::FXApp::FONT_NORMAL));
  }
  return frame;
}

FX::FXWindow* FXKShellLayoutMenu::createBottomPart(FX::FXComposite* parent) {
  auto* frame = new vfx::FXHorizontalFrame(parent, vfx::LAYOUT_FILL_X | vfx::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 4, 4, 4,
                                           4, 4, 4);
  paintBanner(frame);
  // Worked through: options 4 (version alone) & 3 gives 0, so the bar stays empty; 2 leads on to
  // the Exit button; 1 and 3 both lead to Turn Off, since that bit is tested first.
  if (!(options & (MENULAYOUT_TURNOFF | MENULAYOUT_MAXIMIZED))) return frame;

  auto* inner =
      new vfx::FXHorizontalFrame(frame, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  paintBanner(inner);
  const vfx::FXuint look = vfx::BUTTON_TOOLBAR | vfx::ICON_BEFORE_TEXT | vfx::LAYOUT_RIGHT | vfx::LAYOUT_CENTER_Y;
  // Has no initial value, so each branch below must set it before the shared colouring.
  FXKBannerButton* button;
  if (options & MENULAYOUT_TURNOFF) {
    button = new FXKBannerButton(inner, vfx::FXWString(Common::translateMessage(kTurnOffCaption)), turnoffbutton_res,
                                 window, FXKShellWindow::ID_POWER_OFF, look, 2, 2, 2, 2);
    // The key named in the caption is just text; this call binds it. A change of key has to be
    // made in both places.
    button->addHotKey(vfx::fxmakehotkey(vfx::CONTROLMASK, vfx::KEY_F4));
  } else {
    button = new FXKBannerButton(inner, vfx::FXWString(Common::translateMessage(kExitCaption)), exitbutton_res,
                                 window, FXKShellWindow::ID_EXIT, look, 2, 2, 2, 2);
  }
  paintBanner(button);
  paintText(button);
  return frame;
}

FX::FXWindow* FXKShellLayoutMenu::createLeftPart(FX::FXComposite* parent) {
  auto* frame =
      new vfx::FXHorizontalFrame(parent, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  paintPanel(frame);
  // The logo stretches over the free width while the separator keeps to the right edge, at its own
  // width.
  auto* logo = new vfx::FXLabel(frame, FXString::null, iconByName(frame, LOGO_IMAGE),
                                vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
  paintPanel(logo);
  paintText(logo);
  auto* separator = new vfx::FXLabel(frame, FXString::null, iconByName(frame, SEPARATOR_IMAGE),
                                     vfx::ICON_BEFORE_TEXT | vfx::LAYOUT_FILL_Y | vfx::LAYOUT_RIGHT);
  paintPanel(separator);
  return frame;
}

FX::FXWindow* FXKShellLayoutMenu::createFooter(FX::FXComposite* parent) {
  // The paddings are left 0, right 4, top 50, bottom 0, which keeps the frame's contents 50 pixels
  // below its upper edge.
  auto* frame =
      new vfx::FXVerticalFrame(parent, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 4, 50, 0, 0, 0);
  paintPanel(frame);
  // Made first but anchored to the bottom, so a view added to the outer frame later lies above it.
  // Its own top padding of 50 keeps the hint away from that view.
  auto* foot = new vfx::FXVerticalFrame(frame, vfx::LAYOUT_FILL_X | vfx::LAYOUT_BOTTOM, 0, 0, 0, 0, 0, 0, 50, 0, 4, 4);
  paintPanel(foot);
  auto* hint = new FXKHintLabel(foot, vfx::FXWString(Common::translateMessage(kHintText)),
                                vfx::JUSTIFY_LEFT | vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 2, 2, 2, 2);
  paintPanel(hint);
  paintText(hint);
  vfx::FXApp* app = vfx::FXApp::of(parent->getApp());
  const vfx::FXint index = app ? app->registerStockFont(HINT_FONT, false) : -1;
  // A missing application also yields -1, so past this test app is not null. On -1 the assertion
  // reports and the hint keeps the font it has.
  if (index == -1)
    SafeAssert("index != -1", kSourceName, __LINE__);
  else if (FX::FXFont* font = app->getStockFont(static_cast<vfx::FXuint>(index)))
    hint->setFont(font);
  return frame;
}

FX::FXWindow* FXKShellLayoutMenu::createToolbar(FX::FXComposite* parent, FX::FXObject* context) {
  FX::FXWindow* bar = FXKShellLayoutBase::createToolbar(parent, context);
  // The base may answer either of two bar types. The frame style is a packer's property, hence the
  // cast; a bar that is no packer would be returned unchanged.
  if (auto* packer = dynamic_cast<vfx::FXPacker*>(bar)) {
    paintBanner(packer);
    packer->setFrameStyle(vfx::FRAME_NONE);
  }
  return bar;
}

FX::FXWindow* FXKShellLayoutMenu::createStatusBar(FX::FXComposite* parent) {
  auto* line = new vfx::FXStatusline(parent, nullptr, 0);
  paintBanner(line);
  paintText(line);
  // FOX shows a status line's normal text whenever there is no help text to display.
  line->setNormalText(vfx::FXWString(Common::translateMessage(kStatusText)).toFXString());
  return parent;
}

vfx::FXuint FXKShellLayoutMenu::getOptions() { return VIEW_OPTIONS; }
