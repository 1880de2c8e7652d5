// FXKShellBrowser: the browser model of a shell window.
//
// Its items are FXKShellBrowserItem handles, the pair (verb, number) of one
// of the window's item records; it answers the model's questions about an
// item (title, help, description, icons) from the window's item table. When
// a derived window provides an outer browser, the questions about items with
// a counterpart there are answered by it, and selection and current-item
// changes are mirrored into it.
//
// The window makes its browser in its constructor and holds it counted; the
// browser does not count the window.
#ifndef VELMORA_FOX_SUPP_SHELL_FXKSHELLBROWSER_H
#define VELMORA_FOX_SUPP_SHELL_FXKSHELLBROWSER_H

#include "browser_views/model/FXKBrowser.h"
#include "browser_views/model/FXKShellBrowserItem.h"

class FXKShellWindow;

class FXKShellBrowser : public FXKBrowser {
  FXDECLARE_ABSTRACT(FXKShellBrowser)
public:
  /// A model of the window's application showing the window's items.
  explicit FXKShellBrowser(FXKShellWindow* window);
  ~FXKShellBrowser() override;

  /// With REFRESH_OUTER the outer browser is refreshed too.
  void refresh(vfx::FXuint flags) override;
  /// The window's item icons; the model's sizes (0 small, 1 large, 2 extra
  /// large) become the window's (small, large, extra).
  FX::FXIcon* getIcon(FXKBrowserItem* item, vfx::FXint size) override;
  FX::FXIcon* getOpenIcon(FXKBrowserItem* item, vfx::FXint size) override;
  /// One overlay per item: its "overlay_*" property.
  vfx::FXuint getOverlayCount(FXKBrowserItem* item) override;
  FX::FXIcon* getOverlayIcon(FXKBrowserItem* item, vfx::FXint index, vfx::FXint size) override;
  vfx::FXWString getTitle(FXKBrowserItem* item) override;
  vfx::FXWString getHelp(FXKBrowserItem* item) override;
  vfx::FXWString getDescription(FXKBrowserItem* item) override;
  /// The item's help as well.
  vfx::FXWString getSecondHelp(FXKBrowserItem* item) override;
  FXKBrowserItem* setCurrentItem(FXKBrowserItem* item, bool notify, vfx::FXuint flags) override;
  void setItemInList(vfx::FXint n, FXKBrowserItem* item, bool add, bool notify) override;

  /// The counterpart of a shell item in the outer browser, or null.
  FXKBrowserItem* getOuterCounterpart(const FXKBrowserItem* item) const;
  bool hasOuterCounterpart(const FXKBrowserItem* item) const;

  /// The window's item size of a model size: 1 -> large, 2 -> extra, else small.
  static vfx::FXint windowIconSize(vfx::FXint size);

  FXKShellWindow* getWindow() const { return window; }
  /// Forgets the window (it is going away).
  void detachWindow() { window = nullptr; }

protected:
  FXKShellBrowser() = default;

private:
  /// The outer browser when the item has a counterpart there, else null;
  /// `counterpart` receives it.
  FXKBrowser* outerFor(const FXKBrowserItem* item, FXKBrowserItem*& counterpart) const;
  template <class Answer, class AskOuter, class AskWindow>
  Answer ask(FXKBrowserItem* item, Answer none, AskOuter askOuter, AskWindow askWindow);

  FXKShellWindow* window = nullptr;  /// not counted: the window owns the browser
};

#endif
