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

namespace {

using velmora_test::app;

// The cache by data is keyed by address, as for data built into the program:
// every buffer stays alive until exit so that no address is used twice.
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

TEST(AppImages, TheMainIconIsReadAtStartUp) {
  std::uint32_t size = 0;
  const unsigned char* bytes = FXVelmoraApp::getMainIconData(&size);
  ASSERT_NE(bytes, nullptr);
  const std::vector<unsigned char> expected = resourceBytes("console_logo_16.png");
  ASSERT_EQ(size, expected.size());
  EXPECT_EQ(std::memcmp(bytes, expected.data(), size), 0);
}

}  // namespace
