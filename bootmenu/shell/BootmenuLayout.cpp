/*
 * Builds the footer of the menu window: the base class makes it, and createFooter adds a label and
 * a language list when there are at least two languages. Picks go to the window under ID_LANGUAGE,
 * where bootmenu_shell::onLanguageChanged takes them. The layout only remembers the list; it keeps
 * no choice itself.
 */
#include "bootmenu/shell/BootmenuLayout.h"

#include "bootmenu/language_choice.h"
#include "bootmenu/shell/bootmenu_shell.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/shell/FXKShellWindow.h"

const vfx::FXuint BootmenuLayout::VIEW_OPTIONS = vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y;

BootmenuLayout::BootmenuLayout(FXKShellWindow* window, vfx::FXuint decorations, vfx::FXuint options)
    : FXKShellLayoutMenu(window, decorations, options) {}

BootmenuLayout::~BootmenuLayout() = default;

FX::FXWindow* BootmenuLayout::createFooter(FX::FXComposite* parent) {
  FX::FXWindow* footer = FXKShellLayoutMenu::createFooter(parent);
  // Cleared before the early return below, so that getLanguageList does not answer the list of an
  // earlier footer.
  languages_ = nullptr;
  auto* frame = dynamic_cast<FX::FXComposite*>(footer);
  const std::vector<LanguageChoice> names = languageDisplayNames();
  if (!frame || names.size() < 2) return footer;

  // The hint line stands in the footer's inner frame; the list goes beside
  // it, on the right.
  FX::FXComposite* row = frame;
  // The cast gives null for a missing or childless first window; the box then goes into the footer
  // itself.
  if (auto* inner = dynamic_cast<FX::FXComposite*>(frame->getFirst())) row = inner;
  auto* box = new FX::FXHorizontalFrame(row, vfx::LAYOUT_RIGHT, 0, 0, 0, 0, 0, 17, 17, 17, 4, 4);
  vfx::FXApp* app = vfx::FXApp::of(window->getApp());
  vfx::setStockBackColor(box, vfx::FXStockColor::stock(app, FXVelmoraApp::COLOR_BANNERGRADIENT1));
  auto* label = new FX::FXLabel(box, vfx::FXWString(Common::translateMessage(Common::Msg::LanguageLabel)).toFXString(),
                                nullptr, vfx::JUSTIFY_LEFT | vfx::LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  vfx::setStockBackColor(label, vfx::FXStockColor::stock(app, FXVelmoraApp::COLOR_BANNERGRADIENT1));
  vfx::setStockTextColor(label, vfx::FXStockColor::stock(app, FXVelmoraApp::COLOR_VELMLIGHTBLUE));
  FX::FXObject* target = window;
  languages_ = new vfx::FXComboBox(box, 8, target, bootmenu_shell::ID_LANGUAGE,
                                   vfx::COMBOBOX_STATIC | vfx::FRAME_SUNKEN | vfx::FRAME_THICK | vfx::LAYOUT_CENTER_Y, 0,
                                   0, 0, 0, 2, 2, 2, 2);
  languages_->setNumVisible(10);
  // The items must stay in the order of languageDisplayNames, without sorting or gaps, because
  // onLanguageChanged uses the list position as an index into it.
  for (const LanguageChoice& choice : names) languages_->appendItem(vfx::FXWString(choice.name).toFXString());
  vfx::fxsetstringvalue(languages_, target, vfx::FXWString(shownLanguageName()));
  return footer;
}

vfx::FXuint BootmenuLayout::getOptions() { return VIEW_OPTIONS; }
