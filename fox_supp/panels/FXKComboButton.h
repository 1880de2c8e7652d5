// FXKComboButton: a split button on the library's menu button.
//
// The body (icon and caption) works as a push button: a click on it sends
// the target (SEL_COMMAND, the button's message id) with data 1. The narrow
// arrow part at the right end, held by the right padding, opens the menu
// pane. Return, space and their keypad twins open the pane and close it
// again.
//
// On displays of 24 bits or more the button is drawn from two picture
// strips kept in the program (shared by all created buttons, made by the
// first and freed by the last); elsewhere with raised and sunken frames.
//
//   auto* button = new FXKComboButton(bar, "Open", icon, pane, target, ID_OPEN);
//   button->setInsets(2, 2, 2, 2);   // paddings 3, 17, 3, 3: the arrow part
#ifndef VELMORA_FOX_SUPP_PANELS_FXKCOMBOBUTTON_H
#define VELMORA_FOX_SUPP_PANELS_FXKCOMBOBUTTON_H

#include "platform/fox/vfx.h"

class FXKComboButton : public vfx::FXMenuButton {
  FXDECLARE(FXKComboButton)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onEnter(FX::FXObject*, FX::FXSelector, void*);
  long onLeave(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onKeyPress(FX::FXObject*, FX::FXSelector, void*);
  long onKeyRelease(FX::FXObject*, FX::FXSelector, void*);
  long onCmdPost(FX::FXObject*, FX::FXSelector, void*);
  long onCmdUnpost(FX::FXObject*, FX::FXSelector, void*);
  long onCmdForward(FX::FXObject*, FX::FXSelector, void*);

  /// What the button is doing.
  enum State {
    STATE_NORMAL = 0,   /// nothing
    STATE_PRESSED = 1,  /// the body is held down
    STATE_HELD = 2,     /// set by a derived class: pressing the body leaves it so
    STATE_POSTED = 3    /// the pane is open, from the arrow part or the keys
  };

  /// Frames of the picture strips.
  enum : vfx::FXint {
    FRAME_HEIGHT = 23,     /// height of one frame
    FRAME_HOT = 1,         /// highlighted: the pointer is over the button
    FRAME_DOWN = 2         /// pressed
  };

  /// The right padding setInsets adds for the arrow part.
  static constexpr vfx::FXint ARROW_INSET = 15;

public:
  FXKComboButton(vfx::FXComposite* parent, const vfx::FXString& text, vfx::FXIcon* icon = nullptr,
                 vfx::FXPopup* pane = nullptr, FX::FXObject* target = nullptr, FX::FXSelector selector = 0,
                 vfx::FXuint options = vfx::JUSTIFY_NORMAL | vfx::ICON_BEFORE_TEXT | vfx::MENUBUTTON_DOWN,
                 vfx::FXint x = 0, vfx::FXint y = 0, vfx::FXint width = 0, vfx::FXint height = 0,
                 vfx::FXint padLeft = vfx::DEFAULT_PAD, vfx::FXint padRight = vfx::DEFAULT_PAD,
                 vfx::FXint padTop = vfx::DEFAULT_PAD, vfx::FXint padBottom = vfx::DEFAULT_PAD);
  ~FXKComboButton() override;

  void create() override;
  void destroy() override;

  /// Draws the button in the 24-bit look, from the picture strips.
  virtual void paint24(FX::FXDCWindow& dc);

  /// Draws the button with the library's raised and sunken frames.
  virtual void paint(FX::FXDCWindow& dc);

  /// Sets the paddings to left + 1, right + 15, top + 1 and bottom + 1: the
  /// 15 extra pixels on the right make the arrow part.
  void setInsets(vfx::FXint left, vfx::FXint right, vfx::FXint top, vfx::FXint bottom);

  State getState() const { return state_; }

  /// Whether the button fills its area with its back colour before drawing
  /// (on by default; off lets a parent's background show through).
  void setBackgroundFill(bool fill);
  bool getBackgroundFill() const { return fillBackground_; }

  /// The arrow part: its left edge and width (never below 0).
  vfx::FXint getArrowX() const;
  vfx::FXint getArrowWidth() const;

  /// The strips shared by the created buttons; null while no button is
  /// created, or when they could not be decoded (the button then draws flat).
  static vfx::FXImage* getBodyStrip();
  static vfx::FXImage* getArrowStrip();

  /// Test hook: draw the framed look whatever the display's depth.
  static void setFramedLookForced(bool forced);

  /// Test hook: the PNG data the next strips are made from; null puts the
  /// program's own pictures back.
  static void setStripData(const unsigned char* body, vfx::FXuval bodySize, const unsigned char* arrow,
                           vfx::FXuval arrowSize);

protected:
  FXKComboButton() = default;

  /// Sets the state; a derived class may use STATE_HELD.
  void setState(State state) { state_ = state; }

  bool usesPaint24() const;

private:
  FXKComboButton(const FXKComboButton&) = delete;
  FXKComboButton& operator=(const FXKComboButton&) = delete;

  void drawContents(FX::FXDCWindow& dc);
  /// Lets go of this button's hold on the shared strips.
  void releaseStrips();
  bool isPostKey(vfx::FXuint code) const;

  State state_ = STATE_NORMAL;
  bool fillBackground_ = true;
  bool counted_ = false;  /// this button holds a reference to the strips
};

#endif
