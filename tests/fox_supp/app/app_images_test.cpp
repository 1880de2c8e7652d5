// Images and icons of the application base: by resource name (read from the
// archive appended to this program) and by data address, each cached for the
// application's life; damaged PNG data gives no image.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

#include "core/common/module_resources.h"
#include "fox_supp/app/FXKResourceManagerImpl.h"
#include "tests/fox_supp/app/velmora_test_app.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using velmora_test::app;

// Buffers the tests hand out by address stay alive until exit, as data built
// into the program does.
const std::vector<unsigned char>& keep(std::vector<unsigned char> bytes) {
  static std::list<std::vector<unsigned char>> kept;
  kept.push_back(std::move(bytes));
  return kept.back();
}

const std::vector<unsigned char>& resourceBytes(const char* name) {
  std::uint32_t size = 0;
  auto bytes = Common::LoadResourceFile(name, &size);
  if (!bytes) return keep({});
  return keep(std::vector<unsigned char>(bytes.get(), bytes.get() + size));
}

const char* const kDamaged[] = {"broken.png", "truncated.png", "notapng.png", "shared.txt"};

TEST(AppImages, ByNameAreReadOnceAndShared) {
  FX::FXImage* first = app().loadImage("picture.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getWidth(), 8);
  EXPECT_EQ(first->getHeight(), 4);
  EXPECT_EQ(first->getPixel(0, 0) & 0x00FFFFFFu, FXRGB(255, 0, 0) & 0x00FFFFFFu);
  EXPECT_EQ(first->getPixel(7, 0) & 0x00FFFFFFu, FXRGB(0, 255, 0) & 0x00FFFFFFu);
  EXPECT_EQ(app().loadImage("picture.png"), first);
  // Another name is another image, even for the same picture's twin.
  FX::FXImage* other = app().loadImage("twin.png");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  // Freeing through the application does nothing: the cache keeps it.
  app().freeImageStub(first);
  EXPECT_EQ(app().loadImage("picture.png"), first);
  EXPECT_EQ(first->getWidth(), 8);
}

TEST(AppImages, MissingOrDamagedResourcesGiveNoImage) {
  EXPECT_EQ(app().loadImage("nothere.png"), nullptr);
  EXPECT_EQ(app().loadImage("nothere.png"), nullptr);
  for (const char* name : kDamaged) {
    SCOPED_TRACE(name);
    EXPECT_EQ(app().loadImage(name), nullptr);
    EXPECT_EQ(app().loadIcon(name), nullptr);
  }
}

TEST(AppImages, ByDataAreCachedByAddress) {
  const std::vector<unsigned char>& bytes = resourceBytes("picture.png");
  ASSERT_FALSE(bytes.empty());
  FX::FXImage* image = app().loadImage(bytes.data(), bytes.size());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 8);
  EXPECT_EQ(app().loadImage(bytes.data(), bytes.size()), image);
  // The same bytes at another address make a second image.
  const std::vector<unsigned char>& copy = keep(bytes);
  FX::FXImage* second = app().loadImage(copy.data(), copy.size());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, image);
  // The name cache is separate from the address cache.
  EXPECT_NE(app().loadImage("picture.png"), image);

  FX::FXIcon* icon = app().loadIcon(bytes.data(), bytes.size());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(app().loadIcon(bytes.data(), bytes.size()), icon);
  EXPECT_NE(static_cast<FX::FXImage*>(icon), image);
}

// A buffer used again at the same address for other bytes is another image,
// and so is the same buffer read with another size.
TEST(AppImages, ReusedAddressesAreNotAnsweredTheOldImage) {
  const std::vector<unsigned char>& picture = resourceBytes("picture.png");
  const std::vector<unsigned char>& twin = resourceBytes("twin.png");
  ASSERT_FALSE(picture.empty());
  ASSERT_FALSE(twin.empty());
  std::vector<unsigned char>& buffer = const_cast<std::vector<unsigned char>&>(keep(picture));
  buffer.reserve(picture.size() + twin.size());
  const unsigned char* address = buffer.data();

  FX::FXImage* first = app().loadImage(buffer.data(), buffer.size());
  FX::FXIcon* firstIcon = app().loadIcon(buffer.data(), buffer.size());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(firstIcon, nullptr);
  EXPECT_EQ(first->getWidth(), 8);

  buffer.assign(twin.begin(), twin.end());
  ASSERT_EQ(buffer.data(), address);
  FX::FXImage* second = app().loadImage(buffer.data(), buffer.size());
  FX::FXIcon* secondIcon = app().loadIcon(buffer.data(), buffer.size());
  ASSERT_NE(second, nullptr);
  ASSERT_NE(secondIcon, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(secondIcon, firstIcon);
  EXPECT_EQ(second->getWidth(), 3);
  EXPECT_EQ(secondIcon->getWidth(), 3);

  // The same bytes again: the same image.
  EXPECT_EQ(app().loadImage(buffer.data(), buffer.size()), second);
  // Same address and bytes, a size cut short: not the whole image's entry.
  EXPECT_EQ(app().loadImage(buffer.data(), buffer.size() - 12), nullptr);
}

TEST(AppImages, DamagedDataByAddressIsRefused) {
  for (const char* name : kDamaged) {
    SCOPED_TRACE(name);
    const std::vector<unsigned char>& bytes = resourceBytes(name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(app().loadImage(bytes.data(), bytes.size()), nullptr);
    EXPECT_EQ(app().loadIcon(bytes.data(), bytes.size()), nullptr);
  }
  // A size cut short of a sound PNG is refused too: decoding stops at it.
  const std::vector<unsigned char>& good = resourceBytes("twin.png");
  EXPECT_EQ(app().loadImage(good.data(), good.size() - 12), nullptr);
}

TEST(AppImages, IconsByNameComeFromTheResourceManager) {
  FX::FXIcon* icon = app().loadIcon("picture.png");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(app().loadIcon("picture.png"), icon);
  EXPECT_EQ(app().getResourceManager()->getIcon("picture.png", 0, 0), icon);
  // Made with the manager's default options when none are given.
  EXPECT_EQ(icon->getOptions() & FXKResourceManagerImpl::DEFAULT_ICON_OPTIONS,
            FXKResourceManagerImpl::DEFAULT_ICON_OPTIONS);
  // They can go onto the display.
  icon->create();
  EXPECT_NE(icon->id(), FX::FXID(0));
}

// The main icon goes to every top-level window that has none of its own,
// and reaches the window manager's hints of the window on the display.
TEST(AppImages, TopLevelWindowsGetTheMainIcon) {
  FX::FXIcon* mainIcon = app().getMainIcon();
  ASSERT_NE(mainIcon, nullptr);
  EXPECT_EQ(mainIcon->getWidth(), 16);

  auto* window = new FX::FXMainWindow(&app(), "main", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 200, 100);
  FX::FXIcon* own = app().loadIcon(resourceBytes("twin.png").data(), resourceBytes("twin.png").size());
  ASSERT_NE(own, nullptr);
  auto* dialog = new FX::FXDialogBox(window, "own", FX::DECOR_ALL, 0, 0, 100, 50);
  dialog->setIcon(own);
  window->create();
  dialog->create();
  ASSERT_TRUE(velmora_test::runUntil([&] { return window->getIcon() != nullptr; }, 50));
  EXPECT_EQ(window->getIcon(), mainIcon);
  EXPECT_EQ(window->getMiniIcon(), mainIcon);
  EXPECT_EQ(dialog->getIcon(), own);           // its own stays
  EXPECT_EQ(dialog->getMiniIcon(), mainIcon);  // the one it lacked

  XWMHints* hints = XGetWMHints(static_cast<Display*>(app().getDisplay()), window->id());
  ASSERT_NE(hints, nullptr);
  EXPECT_TRUE(hints->flags & IconPixmapHint);
  EXPECT_EQ(hints->icon_pixmap, mainIcon->id());
  XFree(hints);
  delete dialog;
  delete window;
}

TEST(AppImages, TheMainIconIsReadAtStartUp) {
  std::uint32_t size = 0;
  const unsigned char* bytes = FXVelmoraApp::getMainIconData(&size);
  ASSERT_NE(bytes, nullptr);
  const std::vector<unsigned char> expected = resourceBytes("console_logo_16.png");
  ASSERT_EQ(size, expected.size());
  EXPECT_EQ(std::memcmp(bytes, expected.data(), size), 0);
}

}  // namespace
