// The text view driven by real input (the X server's test extension): link
// clicks, the hand cursor, drag selection and the primary selection, the
// clipboard, the context menu, Tab and arrows among links, Page Down,
// embedded buttons, anchors and tooltips. Pictures to look at:
// build/text-view-focus.png, build/text-view-menu.png, build/text-view-button.png.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <X11/Xatom.h>

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/view/FXKTextView.h"

namespace {

// What xclip reads of a selection ("primary" or "clipboard") from outside.
std::string readSelection(const char* which) {
  // A separate process reads the selection, so the text has to travel through the X server. The
  // timeout bounds the wait when the owner does not answer; the result is then whatever was read,
  // possibly empty.
  const std::string command = std::string("timeout 5 xclip -o -selection ") + which + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Reads a selection while the loop keeps serving it.
std::string serveAndRead(FX::FXApp& app, const char* which) {
  // The owner hands out a selection from its event loop, and the read blocks until it is answered.
  // Read on this thread, the loop would stand still and xclip would wait until its timeout; so the
  // read goes to a second thread while this one runs the loop.
  std::string result;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    result = readSelection(which);
    // Set after the result is complete. The caller's thread touches the result only after the
    // join, so the two threads never use the string at once.
    done = true;
  });
  while (!done) vfx_test::settle(app, 20);
  reader.join();
  return result;
}

// Each test calls addView, then showWindow, which relies on the view being there; pointer and keys
// come after that. Positions are given in document coordinates through pointAt, so they stay right
// when the text is scrolled. The window owns the frame, the view and the button.
class TextViewInput : public testing::Test {
protected:
  TextViewInput() {
    app = &text_test::onDisplay();
    // The app is not the fixture's own, so requests recorded earlier would upset the exact counts
    // checked in the tests.
    app->helpRequests.clear();
    window = new FX::FXMainWindow(app, "text view", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 240);
    frame = new FX::FXVerticalFrame(window, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  }
  // Takes the child widgets along. A test that deletes the window itself has to set the pointer to
  // null, which makes this a no-op.
  ~TextViewInput() override { delete window; }

  FXKTextView* addView(FXuint options, const char16_t* markup) {
    view = new FXKTextView(frame, nullptr, 0, options | vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    view->setText(markup);
    return view;
  }

  void showWindow() {
    // Added after the view, so it is the next widget in the Tab order, and before create(), which
    // makes the X windows of the children that exist by then.
    after = new FX::FXButton(frame, "After");
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(*app, 150);
    // Keys go to the widget with the focus, so this comes once the window is up, and the loop runs
    // again for the change to arrive.
    view->setFocus();
    vfx_test::settle(*app, 30);
  }

  // A point of the document in the view's window.
  void pointAt(int docX, int docY) {
    // documentToView changes its arguments in place, hence the copies.
    int x = docX, y = docY;
    view->documentToView(x, y);
    vfx_test::pointerTo(view, x, y);
  }

  text_test::TextTestApp* app;
  FX::FXMainWindow* window;
  FX::FXVerticalFrame* frame;
  FXKTextView* view = nullptr;
  FX::FXButton* after = nullptr;
};

// The window's middle x of a link text at `position`.
int linkX(FXKTextView* view, int position) {
  int x = 0, y = 0;
  // The position counts characters of the plain text, without markup. The point found is the left
  // edge of that character, and 3 more pixels put the pointer inside it. The result is a document
  // x, as pointAt takes it.
  view->getLayout()->positionPoint(position, x, y, 0);
  return x + 3;
}

TEST_F(TextViewInput, AClickOnAHelpLinkAndTheHandCursor) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  addView(0, u"Read the <a href=help:12>help page</a> or <a href=x format=flatex>this</a>.");
  showWindow();
  // "Read the " has 9 characters, so position 9 is the "h" of the link.
  const int help = linkX(view, 9);
  pointAt(help, 5);
  // Checked before the button goes down: moving over the link is enough to change the cursor.
  EXPECT_EQ(view->getDefaultCursor(), app->getDefaultCursor(FX::DEF_HAND_CURSOR));
  vfx_test::buttonDown(*app);
  vfx_test::buttonUp(*app);
  ASSERT_EQ(app->helpRequests.size(), 1u);
  EXPECT_EQ(vfx::WideToChar(app->helpRequests[0].topic), "12");

  pointAt(2, 5);
  EXPECT_EQ(view->getDefaultCursor(), app->getDefaultCursor(FX::DEF_ARROW_CURSOR));
  // The first link ends at 17 and " or " takes 18 to 21, so the second one starts at 22.
  pointAt(linkX(view, 22), 5);
  EXPECT_NE(view->getLayout()->getHoveredId(), -1) << "the flatex link is hovered";
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(view);
  ASSERT_TRUE(picture.grabbed);
  ASSERT_TRUE(vfx::fxsavewindowpng(view, std::string(VELMORA_BINARY_DIR) + "/text-view-hover.png"));
}

TEST_F(TextViewInput, DragSelectsAndCopies) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  // A non-zero status means the shell found no xclip, without which the selections cannot be read
  // from outside.
  if (std::system("command -v xclip >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xclip";
  addView(TEXTVIEW_SELECTABLE, u"Hello world, and more text.");
  showWindow();
  pointAt(1, 5);
  vfx_test::buttonDown(*app);
  // "Hello world" is 11 characters, so the measured width is the comma's left edge. One pixel
  // further is still in the comma's left part, which keeps the comma out of the selection.
  pointAt(view->getLayout()->measureText(0, 11) + 1, 5);  // over the comma
  vfx_test::buttonUp(*app);
  EXPECT_EQ(vfx::WideToChar(view->getLayout()->getSelectedText()), "Hello world");
  EXPECT_TRUE(view->hasSelection()) << "the view owns the primary selection";
  EXPECT_EQ(serveAndRead(*app, "primary"), "Hello world");

  // Control has to be held down while "c" is pressed, and let go afterwards so that it does not
  // stay down in the X server for later tests.
  EXPECT_TRUE(vfx_test::pressKeySym(*app, "Control_L", true));
  vfx_test::pressKey(*app, "c");
  vfx_test::pressKeySym(*app, "Control_L", false);
  vfx_test::settle(*app);
  // First the view's own copy, then what another process gets: the second also needs the view to
  // own the clipboard and answer requests for it.
  EXPECT_EQ(vfx::WideToChar(view->getClipboardText()), "Hello world");
  EXPECT_EQ(serveAndRead(*app, "clipboard"), "Hello world");
}

TEST_F(TextViewInput, TheContextMenuCopiesAll) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  addView(TEXTVIEW_SELECTABLE, u"<p>First paragraph.</p><p>Second one.</p>");
  showWindow();
  // A selection exists before the menu opens.
  view->getLayout()->selectAll();
  pointAt(20, 5);
  vfx_test::buttonDown(*app, 3);
  vfx_test::buttonUp(*app, 3);
  FX::FXMenuPane* menu = view->getContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->shown());
  std::vector<std::string> labels;
  FX::FXMenuCommand* copyAll = nullptr;
  // The menu may hold children that are not commands; the cast passes over them, so just the
  // commands are compared, in their order.
  for (FX::FXWindow* child = menu->getFirst(); child; child = child->getNext())
    if (auto* command = dynamic_cast<FX::FXMenuCommand*>(child)) {
      labels.push_back(command->getText().text());
      // Found by its id, so the click below does not depend on the label.
      if (command->getSelector() == FXKTextView::ID_COPY_ALL) copyAll = command;
    }
  EXPECT_EQ(labels, (std::vector<std::string>{"Copy", "Copy All", "Select All"}));
  // The menu is a popup window of its own and would be absent from a picture of the view's window,
  // so the whole screen is saved.
  ASSERT_TRUE(vfx_test::saveScreen(std::string(VELMORA_BINARY_DIR) + "/text-view-menu.png"));
  ASSERT_NE(copyAll, nullptr);
  vfx_test::clickAt(copyAll, copyAll->getWidth() / 2, copyAll->getHeight() / 2);
  EXPECT_FALSE(menu->shown());
  // The paragraphs are joined by one newline, with none after the last.
  EXPECT_EQ(vfx::WideToChar(view->getClipboardText()), "First paragraph.\nSecond one.");
  // The window goes with the menu up (the fixture deletes it).
  pointAt(20, 5);
  vfx_test::buttonDown(*app, 3);
  vfx_test::buttonUp(*app, 3);
  ASSERT_NE(view->getContextMenu(), nullptr);
  EXPECT_TRUE(view->getContextMenu()->shown());
}

// A view that goes in the middle of something (its context menu up, a drag
// auto-scrolling with the selection owned, a tooltip due) leaves no timer,
// popup or selection behind; `destroy` alone stops the auto-scroll too.
TEST_F(TextViewInput, AViewThatGoesMidWorkLeavesNothingBehind) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  enum class Going { Deleted, Destroyed };
  // One round: what is under way when the view goes, and whether the window is deleted with the
  // view or the view is just destroyed and lives on as an object.
  struct Case {
    const char* name;
    bool menu, drag, tip;
    Going going;
  };
  const Case cases[] = {
      {"dragging", false, true, false, Going::Deleted},
      {"dragging, destroyed", false, true, false, Going::Destroyed},
      {"tooltip due", false, false, true, Going::Deleted},
      {"menu up", true, false, false, Going::Deleted},
  };
  // Forty paragraphs overflow the 240 pixel window, so there is text below to scroll to when the
  // drag leaves the view.
  std::u16string lines;
  for (int i = 0; i < 40; ++i) lines += u"<p>Line of text with a <a href=x tooltip=\"Tip\">link</a>.</p>";
  Display* display = static_cast<Display*>(app->getDisplay());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round ends with the window gone, so later rounds build their own; the first uses the
    // fixture's.
    if (!window) {
      window = new FX::FXMainWindow(app, "text view", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 240);
      frame = new FX::FXVerticalFrame(window, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    addView(TEXTVIEW_SELECTABLE, lines.c_str());
    showWindow();
    const FXSelector autoScroll = FX::FXWindow::ID_AUTOSCROLL;  // timers are keyed by the id
    // Kept as a key for looking up timers. In the Deleted rounds it dangles after the delete and
    // may be compared but not followed.
    FXKTextView* const gone = view;
    if (c.menu) {
      pointAt(20, 5);
      vfx_test::buttonDown(*app, 3);
      vfx_test::buttonUp(*app, 3);
      ASSERT_NE(app->getPopupWindow(), nullptr);
    }
    if (c.drag) {
      pointAt(2, 5);
      vfx_test::buttonDown(*app);
      pointAt(60, 5);
      // The first move selects something, this one goes 30 pixels below the view's bottom edge
      // with the button still down, which is what arms auto-scroll. It is given in view
      // coordinates, as the place is outside the visible text.
      vfx_test::pointerTo(view, 40, view->getHeight() + 30);
      ASSERT_TRUE(app->hasTimeout(view, autoScroll)) << "auto-scroll armed";
      ASSERT_TRUE(view->hasSelection());
      // Copying makes the view own the clipboard too, so both selections have an owner to lose.
      view->handle(view, FXSEL(vfx::SEL_COMMAND, FXKTextView::ID_COPY), nullptr);
      ASSERT_TRUE(view->hasClipboard());
    }
    if (c.tip) {
      // The position comes from the buffer's text; one more than the start puts the pointer on the
      // "i" of the first "link".
      const size_t link = view->getLayout()->getBuffer().toU16String().find(u"link");
      ASSERT_NE(link, std::u16string::npos);
      pointAt(linkX(view, static_cast<int>(link) + 1), 5);
    }
    // Read while the view still has its X window; after the delete the view cannot be asked, and
    // the X server knows the owner of a selection by this id.
    const FX::FXID xid = view->id();
    if (c.going == Going::Destroyed) {
      view->destroy();
      EXPECT_FALSE(app->hasTimeout(gone, autoScroll));
      EXPECT_FALSE(view->hasSelection());
      EXPECT_FALSE(view->hasClipboard());
      // The object is still valid here although its X window is gone, so a request to repaint has
      // to be harmless.
      view->update();
    } else {
      // The view goes with its window. Both pointers are cleared, or the code below and the
      // fixture's destructor would use them again.
      delete window;
      window = nullptr;
      view = nullptr;
      EXPECT_FALSE(app->hasTimeout(gone, autoScroll));
    }
    // The X server still holds the button down from the drag; left so, the next round would start
    // in the middle of one.
    if (c.drag) vfx_test::buttonUp(*app);
    // The tooltip round waits longer, so that a timer left behind gets the time to fire and bring
    // up a popup.
    vfx_test::settle(*app, c.tip ? 1200 : 200);
    EXPECT_EQ(app->getPopupWindow(), nullptr);
    // Asked of the X server itself, since after a delete there is no view to ask.
    EXPECT_NE(XGetSelectionOwner(display, XA_PRIMARY), static_cast<Window>(xid));
    EXPECT_NE(XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)), static_cast<Window>(xid));
    // Still set after a Destroyed round; deleting it here also checks that a destroyed view can be
    // deleted.
    if (window) {
      delete window;
      window = nullptr;
      view = nullptr;
    }
  }
}

TEST_F(TextViewInput, TabAmongLinksThenOnToTheNextWidget) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  addView(0, u"Go <a href=one>one</a> or <a href=two>two</a>.");
  showWindow();
  ASSERT_TRUE(view->hasFocus());
  vfx_test::pressKey(*app, "Tab");
  // The first link of the text is entry 1, not 0, and the second is entry 2.
  EXPECT_EQ(view->getLayout()->getFocusEntry(), &view->getLayout()->getLinks()[1]);
  ASSERT_TRUE(vfx::fxsavewindowpng(view, std::string(VELMORA_BINARY_DIR) + "/text-view-focus.png"));
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(view);
  ASSERT_TRUE(picture.grabbed);
  // Counts pixels of pure red, compared without alpha as the picture holds them. The text has no
  // other red, so more than a few of them mean that the focus is drawn.
  int reds = 0;
  for (int y = 0; y < view->getHeight(); ++y)
    for (int x = 0; x < view->getWidth(); ++x)
      if (picture.at(x, y) == (FXRGB(255, 0, 0) & 0x00ffffffu)) ++reds;
  EXPECT_GT(reds, 10) << "the focused link is red with its dotted mark";
  vfx_test::pressKey(*app, "Tab");
  EXPECT_EQ(view->getLayout()->getFocusEntry(), &view->getLayout()->getLinks()[2]);
  // There is no third link: the layout drops its focus entry, and the key moves the focus to the
  // button added after the view.
  vfx_test::pressKey(*app, "Tab");
  EXPECT_EQ(view->getLayout()->getFocusEntry(), nullptr);
  EXPECT_TRUE(after->hasFocus()) << "past the last link the next widget takes the focus";
}

TEST_F(TextViewInput, ArrowsAmongBoxLinksAndPageDown) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  // Links around whole paragraphs are boxes, so the focus is read with getFocusedBox. The two sit
  // in the left cells of two rows, which makes B the one below A.
  std::u16string markup =
      u"<table><tr><td width=50%><a href=a format=flat><p>A</p></a></td><td width=50%>x</td></tr>"
      u"<tr><td><a href=b format=flat><p>B</p></a></td><td>y</td></tr></table>";
  for (int i = 0; i < 40; ++i) markup += u"<p>filler line</p>";
  addView(0, markup.c_str());
  showWindow();
  EXPECT_TRUE(view->verticalScrollBar()->shown()) << "the text overflows";
  vfx_test::pressKey(*app, "Tab");
  TextBox* a = view->getLayout()->getFocusedBox();
  ASSERT_NE(a, nullptr);
  vfx_test::pressKey(*app, "Down");
  TextBox* b = view->getLayout()->getFocusedBox();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_GT(b->y, a->y);
  vfx_test::pressKey(*app, "Up");
  EXPECT_EQ(view->getLayout()->getFocusedBox(), a);
  // Both links are visible at the top, so moving between them must not scroll; Page Down below
  // then starts from 0.
  EXPECT_EQ(view->getYPosition(), 0);
  vfx_test::pressKey(*app, "Next");  // Page Down
  // The position is zero at the top and goes negative as the text moves up, so a page down is
  // minus the bar's page.
  EXPECT_EQ(view->getYPosition(), -view->verticalScrollBar()->getPage());
}

// The place of `child` among its parent's X windows, bottom first.
int stackIndex(FX::FXWindow* parent, FX::FXWindow* child) {
  auto* display = static_cast<Display*>(parent->getApp()->getDisplay());
  ::Window root = 0, above = 0, *children = nullptr;
  unsigned count = 0;
  // XQueryTree lists the children from the bottom of the stack to the top, so a higher index is
  // drawn over a lower one. The result is -1 if the query fails or the child is not in the list.
  if (!XQueryTree(display, static_cast<::Window>(parent->id()), &root, &above, &children, &count)) return -1;
  int index = -1;
  for (unsigned i = 0; i < count; ++i)
    if (children[i] == static_cast<::Window>(child->id())) index = static_cast<int>(i);
  // Xlib allocates the list and leaves it null when there are no children.
  if (children) XFree(children);
  return index;
}

// The view's scroll bars are children as well; a user data value of 1 tells the embedded controls
// apart. Hidden ones are passed over, so the result is a control now on show, or null.
FX::FXWindow* embeddedControl(FXKTextView* view) {
  for (FX::FXWindow* child = view->getFirst(); child; child = child->getNext())
    if (child->getUserData() == reinterpret_cast<void*>(1) && child->shown()) return child;
  return nullptr;
}

// Replaces the text from inside the click on the button that belongs to it, so the button's own
// window is dropped while it is still handling its event.
class ReplaceText : public Verbs::FXKVerbHandler {
public:
  explicit ReplaceText(FXKTextView* view) : view_(view) {}
  long execute(void*) override {
    ++runs;
    view_->setText(u"<p>replaced by the button</p>");
    return 1;
  }
  long update(Verbs::FXKVerbControl* control) override {
    // The control may be null. Enabling it keeps the button able to take the click.
    if (control) control->enable(true);
    return 1;
  }
  int runs = 0;

private:
  FXKTextView* view_;
};

TEST_F(TextViewInput, AnEmbeddedButtonScrollsAndReplacesTheText) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  std::u16string markup = u"<p>first</p><p><control standard=button title=Replace verb=replace></p>";
  for (int i = 0; i < 30; ++i) markup += u"<p>filler line</p>";
  addView(0, markup.c_str());
  auto* handler = new ReplaceText(view);
  // The name matches verb=replace in the markup; that is how the click finds the handler.
  view->getLayout()->getVerbProcessor()->setHandler("replace", handler);
  showWindow();
  FX::FXWindow* button = nullptr;
  for (FX::FXWindow* child = view->getFirst(); child; child = child->getNext())
    if (child->getUserData() == reinterpret_cast<void*>(1)) button = child;
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->shown());
  // Noted before scrolling: with the document moved by -10, a button at y0 has to be at y0 - 10.
  const int y0 = button->getY();
  view->setPosition(0, -10);
  vfx_test::settle(*app);
  EXPECT_EQ(button->getY(), y0 - 10) << "the button moves with the text";
  // Lower in the stacking order than the scroll bars: the bars are drawn over it.
  EXPECT_LT(stackIndex(view, button), stackIndex(view, view->verticalScrollBar()));
  ASSERT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/text-view-button.png"));
  vfx_test::clickAt(button, button->getWidth() / 2, button->getHeight() / 2);
  EXPECT_EQ(handler->runs, 1);
  EXPECT_EQ(vfx::WideToChar(view->getLayout()->getText()), "replaced by the button");
  vfx_test::settle(*app);
  // The button could not be deleted during its own click, so the layout held it back; once the
  // loop has run, none may be left.
  EXPECT_EQ(view->getLayout()->getRetiredWindowCount(), 0u) << "the old button went after its event";
  // A button of text set while the view is on the screen goes below the bars too.
  view->setText(markup.c_str());
  vfx_test::settle(*app);
  FX::FXWindow* again = embeddedControl(view);
  ASSERT_NE(again, nullptr);
  EXPECT_LT(stackIndex(view, again), stackIndex(view, view->verticalScrollBar()));
}

TEST_F(TextViewInput, AnAnchorLinkScrollsToItsAnchorAlsoAtTheEnd) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  std::u16string markup = u"<a href=middle>to the middle</a> <a href=end>to the end</a>";
  for (int i = 0; i < 20; ++i) markup += u"<p>filler line</p>";
  markup += u"<anchor name=middle>middle</anchor>";
  for (int i = 0; i < 20; ++i) markup += u"<p>filler line</p>";
  markup += u"<anchor name=end></anchor>";
  addView(0, markup.c_str());
  showWindow();
  // Position 0 is the start of the first link.
  pointAt(linkX(view, 0), 5);
  vfx_test::buttonDown(*app);
  vfx_test::buttonUp(*app);
  const int middle = view->getYPosition();
  EXPECT_LT(middle, 0) << "scrolled down to the middle anchor";
  // Back to the top, so that the second link can be clicked again.
  view->setPosition(0, 0);
  vfx_test::settle(*app);
  // The first link takes 0 to 12 and the space 13, so 17 is the "t" of "the" in the second link.
  pointAt(linkX(view, 17), 5);
  vfx_test::buttonDown(*app);
  vfx_test::buttonUp(*app);
  // The anchor's point shows at the viewport's bottom: only the bottom
  // margin stays below it.
  EXPECT_EQ(view->getYPosition(), view->getViewportHeight() - view->getContentHeight() + view->getMarginBottom())
      << "the very end";
}

TEST_F(TextViewInput, ALinksTooltipShowsItsPlainText) {
  if (!vfx_test::hasTestInput(*app)) GTEST_SKIP() << "no test extension";
  addView(0, u"Point at <a href=x tooltip=\"Opens the page\">this link</a>.");
  showWindow();
  pointAt(linkX(view, 9), 5);
  // Plays the tooltip window, which asks with SEL_QUERY_TIP. The view answers by sending the asker
  // a set-string command whose data points to an FXString, and this object keeps a copy of the
  // text.
  struct TipReader : FX::FXObject {
    std::string text;
    long handle(FX::FXObject*, FX::FXSelector sel, void* ptr) override {
      if (FXSELTYPE(sel) == vfx::SEL_COMMAND && FXSELID(sel) == FX::FXWindow::ID_SETSTRINGVALUE)
        text = static_cast<FX::FXString*>(ptr)->text();
      return 1;
    }
  } reader;
  // A result of 1 says that a text was sent back; 0, as off the link below, says that there is
  // none.
  EXPECT_EQ(view->handle(&reader, FXSEL(vfx::SEL_QUERY_TIP, 0), nullptr), 1);
  EXPECT_EQ(reader.text, "Opens the page");
  pointAt(2, 5);
  reader.text.clear();
  EXPECT_EQ(view->handle(&reader, FXSEL(vfx::SEL_QUERY_TIP, 0), nullptr), 0) << "no tooltip there";
}

}  // namespace
