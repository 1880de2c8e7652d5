// FXKErrorDialog: the dialog that reports an error which escaped an event
// handler: the stop icon beside the composed text (kind letter and code,
// the message in bold, the advice), Quit, Details and Ignore, and a details
// area with the chain's whole description and a button that copies it.
//
//   if (!FXKErrorDialog::create(error, app)) app->exit(0);   // Quit
//
// One dialog shows at a time: an error escaping while one is open (a paint
// handler failing on every paint) goes to standard error instead.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKERRORDIALOG_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKERRORDIALOG_H

#include "core/common/error.h"
#include "platform/fox/vfx.h"
#include "text_format/view/FXKTextView.h"

class FXKErrorDialog : public vfx::FXDialogBox {
  FXDECLARE(FXKErrorDialog)
public:
  long onCmdDetails(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCopy(FX::FXObject*, FX::FXSelector, void*);
  long onCmdQuit(FX::FXObject*, FX::FXSelector, void*);
  long onClipboardRequest(FX::FXObject*, FX::FXSelector, void*);
  long onConfigure(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_DETAILS = vfx::FXDialogBox::ID_LAST,  /// shows or hides the details area
    ID_COPY,                                 /// copies the details to the clipboard
    ID_QUIT,                                 /// ends the dialog with QUIT_ANSWER
    ID_LAST
  };

  /// The modal loop's code when the user chose Quit (Ignore gives 1,
  /// Escape and the close box 0).
  static constexpr vfx::FXuint QUIT_ANSWER = 73;

  static constexpr vfx::FXint WRAP_WIDTH = 420;
  static constexpr vfx::FXint MINIMAL_WIDTH = 360;
  static constexpr vfx::FXint MINIMAL_HEIGHT = 130;
  static constexpr vfx::FXint MINIMAL_BUTTON_WIDTH = 80;
  static constexpr vfx::FXint DETAILS_HEIGHT = 200;

public:
  /// Shows the error over the application's shown main window (the
  /// application's own dialog when none shows), centred on the screen;
  /// false when the user chose Quit. While another error dialog is open
  /// the error is written to standard error and true answered.
  static bool create(const Common::Error& error, FX::FXApp* app);
  /// FOX's create of the window.
  using vfx::FXDialogBox::create;

  /// A dialog over `owner` (null: owned by the application).
  FXKErrorDialog(FX::FXApp* app, FX::FXWindow* owner, const Common::Error& error, vfx::FXuint options);
  ~FXKErrorDialog() override;

  void destroy() override;
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  vfx::FXint getHeightForWidth(vfx::FXint width) override;
  vfx::FXint getMinimalWidth() override { return MINIMAL_WIDTH; }
  vfx::FXint getMinimalHeight() override { return MINIMAL_HEIGHT; }

  /// Gives every child of the button row the widest default width among
  /// them, at least 80.
  virtual void equalizeButtons();

  /// The main text and the details, as the views show them.
  vfx::FXWString getErrorText() const;
  vfx::FXWString getDetailsText() const;

  /// The main text's markup: catalogue text 198 over the kind letter
  /// (1 E, 2 I, 3 C, 4 W), the code when its low 16 bits are not 0, the
  /// message (bold when there is advice) and the advice.
  static vfx::FXWString composeMessageText(vfx::FXuint kind, vfx::FXuint facility, vfx::FXuint code,
                                           const vfx::FXWString& message, const vfx::FXWString& advice);

  /// Whether an error dialog is open now.
  static bool isShowing();

  vfx::FXuint getOptions() const { return options_; }
  FX::FXButton* getDetailsButton() const { return detailsButton_; }
  FX::FXButton* getQuitButton() const { return quitButton_; }
  FX::FXButton* getIgnoreButton() const { return ignoreButton_; }
  FX::FXButton* getCopyButton() const { return copyButton_; }
  FX::FXHorizontalFrame* getButtonRow() const { return buttonRow_; }
  FX::FXVerticalFrame* getDetailsArea() const { return detailsArea_; }
  FXKTextView* getTextView() const { return textView_; }
  FXKTextView* getDetailsView() const { return detailsView_; }

protected:
  FXKErrorDialog() = default;

private:
  void build();
  void buildDetails();

  Common::ErrorRecordRef error_;
  FX::FXVerticalFrame* detailsArea_ = nullptr;
  FX::FXHorizontalFrame* buttonRow_ = nullptr;
  FX::FXButton* detailsButton_ = nullptr;
  bool layingOut_ = false;
  bool needsEqualizing_ = true;
  vfx::FXuint options_ = 0;
  FX::FXHorizontalFrame* messageRow_ = nullptr;
  FX::FXLabel* iconLabel_ = nullptr;
  FXKTextView* textView_ = nullptr;
  FXKTextView* detailsView_ = nullptr;
  FX::FXButton* quitButton_ = nullptr;
  FX::FXButton* ignoreButton_ = nullptr;
  FX::FXButton* copyButton_ = nullptr;
  FX::FXIcon* copyPicture_ = nullptr;  /// the copy strip's first frame, owned
};

#endif
