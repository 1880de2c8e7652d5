// FXKMessageBoxImpl: the message box proper, built from a MessageBoxParams
// record: the kind's icon beside the message (rich text), an optional
// countdown line, an optional "do not show again" check box and a row of
// buttons of one width. FXKMessageBox::show makes, runs and deletes it.
//
//   std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(params));
//   vfx::FXuint answer = box->execute(FX::PLACEMENT_SCREEN);
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKMESSAGEBOXIMPL_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKMESSAGEBOXIMPL_H

#include <vector>

#include "fox_supp/dialogs/FXKMessageBox.h"
#include "text_format/view/FXKTextView.h"

class FXKMessageBoxImpl : public FXKMessageBox {
  FXDECLARE(FXKMessageBoxImpl)
public:
  long onCmdDontShow(FX::FXObject*, FX::FXSelector, void*);
  long onCmdButton(FX::FXObject*, FX::FXSelector, void*);
  long onCountdown(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_DONTSHOW = FXKMessageBox::ID_LAST,  /// the check box
    ID_BUTTON,                             /// base of the buttons' ids: ID_BUTTON + the button's flag
    ID_COUNTDOWN = ID_BUTTON + 1,          /// the countdown's once-a-second timeout
    ID_LAST_BUTTON = ID_BUTTON + 0x8000,   /// the last id of the buttons' range
    ID_LAST
  };

  /// The narrowest width of the buttons, and the width past which the text
  /// wraps unless the buttons need more.
  static constexpr vfx::FXint MINIMAL_BUTTON_WIDTH = 80;
  static constexpr vfx::FXint WRAP_WIDTH = 470;
  /// The countdown of STYLE_COUNTDOWN when the record gives none.
  static constexpr vfx::FXuint DEFAULT_COUNTDOWN = 15;

public:
  /// A new box for a copy of `params` with the kind's defaults applied; the
  /// caller owns it.
  static FXKMessageBoxImpl* create(const MessageBoxParams& params);
  /// FOX's create of the window.
  using FXKMessageBox::create;

  /// Builds the box; expects the defaults applied (create does that).
  explicit FXKMessageBoxImpl(const MessageBoxParams& params);
  ~FXKMessageBoxImpl() override;

  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  /// The modal run's code, with BUTTON_DONTSHOW added when ticked.
  vfx::FXuint execute(vfx::FXuint placement = FX::PLACEMENT_CURSOR) override;

  /// Gives every button the widest button's default width, at least 80.
  virtual void equalizeButtons();
  /// Sets the countdown line from the pattern and the seconds left.
  void updateCountdown();

  FX::FXHorizontalFrame* getButtonRow() const { return buttonRow_; }
  const std::vector<FX::FXButton*>& getButtons() const { return buttons_; }
  FX::FXButton* getDefaultButton() const { return defaultButton_; }
  FX::FXLabel* getIconLabel() const { return iconLabel_; }
  FXKTextView* getTextView() const { return textView_; }
  FX::FXLabel* getCountdownLabel() const { return countdownLabel_; }
  FX::FXCheckButton* getCheckButton() const { return checkButton_; }
  vfx::FXTimer* getCountdownTimer() const { return countdownTimer_; }
  vfx::FXuint getSecondsLeft() const { return secondsLeft_; }
  bool isTicked() const { return ticked_; }
  bool isCountdownOnly() const { return countdownOnly_; }

protected:
  FXKMessageBoxImpl() = default;

private:
  void buildButtons(const MessageBoxParams& params);
  void armCountdown();

  FX::FXHorizontalFrame* buttonRow_ = nullptr;
  bool ticked_ = false;
  FX::FXLabel* countdownLabel_ = nullptr;
  vfx::FXTimer* countdownTimer_ = nullptr;
  vfx::FXuint secondsLeft_ = 0;
  bool countdownOnly_ = false;
  vfx::FXWString countdownPattern_;
  bool needsEqualizing_ = false;
  FX::FXHorizontalFrame* messageRow_ = nullptr;
  FX::FXLabel* iconLabel_ = nullptr;
  FXKTextView* textView_ = nullptr;
  FX::FXCheckButton* checkButton_ = nullptr;
  FX::FXButton* defaultButton_ = nullptr;
  std::vector<FX::FXButton*> buttons_;
};

#endif
