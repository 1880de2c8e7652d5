// FXKOperationDialog: the toolkit's base for task dialogs: a header in one
// of five styles (icon, caption, description), a body frame that the derived
// dialog fills, and a button bar made on request by createButtons.
//
//   class LineDialog : public FXKOperationDialog {
//     ...  // fill getBodyFrame(), then createButtons(BUTTON_OK | BUTTON_CANCEL, BUTTON_OK)
//     bool onAccept() override;   // store the data; false keeps the dialog open
//   };
//
// OK and Cancel ask the hooks; while canCloseNow answers false the dialog
// greys its buttons, shows the wait cursor and asks again on every idle
// turn (deferred completion), then closes as it was told.
//
// The header's description is a rich-text view (styles 1, 3 and 4), empty
// until the derived dialog gives it a text:
//
//   getDescriptionView()->setText(u"Enter the <b>kernel</b> command line.");
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKOPERATIONDIALOG_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKOPERATIONDIALOG_H

#include "platform/fox/vfx.h"
#include "text_format/view/FXKTextView.h"

enum : vfx::FXuint {
  /// Option word: no line border around the body (styles 3 and 4).
  OPERATIONDIALOG_NOBODYBORDER = 0x10000000
};

class FXKOperationDialog : public vfx::FXDialogBox {
  FXDECLARE(FXKOperationDialog)
public:
  long onCmdAccept(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCancel(FX::FXObject*, FX::FXSelector, void*);
  long onCmdApply(FX::FXObject*, FX::FXSelector, void*);
  long onChoreComplete(FX::FXObject*, FX::FXSelector, void*);
  long onQueryFlags(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_APPLY = vfx::FXDialogBox::ID_LAST,  /// the Apply button
    ID_HELP,                               /// the Help button; for a derived dialog to handle
    ID_CHORE_COMPLETE,                     /// the idle chore of deferred completion
    ID_QUERY_FLAGS,                        /// answered with the flags word (handled when non-zero)
    ID_LAST
  };

  /// Header styles; AUTO resolves in the constructor.
  enum : vfx::FXint { STYLE_AUTO = 0, STYLE_BANNER = 1, STYLE_PICTURE = 2, STYLE_WHITE = 3, STYLE_INDENTED = 4,
                      STYLE_PLAIN = 5 };

  /// createButtons' words: which buttons, and which are default buttons.
  enum : vfx::FXuint { BUTTON_OK = 0x1, BUTTON_CANCEL = 0x2, BUTTON_APPLY = 0x4, BUTTON_HELP = 0x8,
                       BUTTON_SEPARATOR = 0x10 };

  static constexpr vfx::FXint MINIMAL_WIDTH = 350;

public:
  /// A dialog over `owner` (null: owned by the application's root window).
  /// A header style outside 0 to 5 is reported and taken as 1.
  FXKOperationDialog(FX::FXApp* app, FX::FXWindow* owner, const vfx::FXWString& title, const vfx::FXWString& caption,
                     FX::FXIcon* icon, vfx::FXuint options, vfx::FXint headerStyle, vfx::FXuint flags = 0);
  ~FXKOperationDialog() override;

  /// Builds the button bar, after the derived dialog has filled the body.
  void createButtons(vfx::FXuint buttons, vfx::FXuint defaults);

  virtual vfx::FXint getHeaderStyle() { return headerStyle_; }
  virtual vfx::FXuint getDialogOptions() { return options_; }
  virtual bool onAccept() { return true; }
  virtual bool onCancel() { return true; }
  /// True disables the Apply button.
  virtual bool onApply() { return true; }
  virtual bool canCloseNow() { return true; }

  void destroy() override;
  vfx::FXint getMinimalWidth() override { return MINIMAL_WIDTH; }

  FX::FXVerticalFrame* getBodyFrame() const { return body_; }
  FX::FXPacker* getHeaderFrame() const { return header_; }
  FX::FXPacker* getOuterFrame() const { return outer_; }
  FX::FXButton* getOkButton() const { return ok_; }
  FX::FXButton* getCancelButton() const { return cancel_; }
  FX::FXButton* getApplyButton() const { return apply_; }
  FX::FXButton* getHelpButton() const { return help_; }
  FX::FXLabel* getCaptionLabel() const { return caption_; }
  FXKTextView* getDescriptionView() const { return description_; }
  FX::FXHorizontalFrame* getButtonBar() const { return bar_; }
  vfx::FXuint getFlags() const { return flags_; }
  bool isClosePending() const { return pending_; }

protected:
  FXKOperationDialog() = default;

  /// The header's description view in `parent` (styles 1, 3 and 4): on
  /// the banner justified in the banner's text colour, on white in the
  /// white of its parent.
  virtual FXKTextView* createDescriptionView(FX::FXComposite* parent, const vfx::FXWString& text);

  /// Greys the buttons, shows the wait cursor and polls canCloseNow.
  void beginDeferredClose(bool accept);

private:
  vfx::FXint resolveStyle(FX::FXWindow* owner, vfx::FXint style);
  void buildHeader(const vfx::FXWString& caption, FX::FXIcon* icon);
  void createBannerButtons(vfx::FXuint buttons, vfx::FXuint defaults);
  void createWhiteButtons(vfx::FXuint buttons, vfx::FXuint defaults);
  FX::FXIcon* helpPicture();
  void endPendingClose();

  FX::FXPacker* outer_ = nullptr;
  FX::FXVerticalFrame* body_ = nullptr;
  FX::FXPacker* header_ = nullptr;
  FX::FXButton* apply_ = nullptr;
  FX::FXButton* ok_ = nullptr;
  FX::FXButton* cancel_ = nullptr;
  FX::FXButton* help_ = nullptr;
  bool pending_ = false;
  bool deferredAccept_ = false;
  FXKTextView* description_ = nullptr;
  FX::FXHorizontalFrame* bar_ = nullptr;
  vfx::FXint headerStyle_ = STYLE_BANNER;
  vfx::FXuint flags_ = 0;
  FX::FXLabel* caption_ = nullptr;
  vfx::FXuint options_ = 0;
  FX::FXIcon* helpPicture_ = nullptr;  /// the help strip's first frame, owned
};

#endif
