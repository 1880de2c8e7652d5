// The default resource manager: one object per name and kind, made from the
// module's PNG resources (the archive appended to this program), defaults of
// the options, nothing kept for what cannot be read or decoded, and the
// application's ownership of its manager.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fox_supp/app/FXKResourceManagerImpl.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;

// Counts how often each resource is read.
class CountingManager : public FXKResourceManagerImpl {
public:
  explicit CountingManager(FX::FXApp* app, bool* deleted = nullptr) : FXKResourceManagerImpl(app), deleted(deleted) {}
  ~CountingManager() override {
    if (deleted) *deleted = true;
  }
  std::map<std::string, int> reads;
  bool* deleted;

protected:
  std::unique_ptr<unsigned char[]> loadResourceData(const char* name, std::uint32_t& size) override {
    ++reads[name];
    return FXKResourceManagerImpl::loadResourceData(name, size);
  }
};

TEST(ResourceManager, OneIconAndOneImagePerName) {
  CountingManager manager(&app());
  FX::FXIcon* icon = manager.getIcon("picture.png", 0, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(manager.getIcon("picture.png", 0, 0), icon);
  EXPECT_EQ(manager.reads["picture.png"], 1);
  // The image of that name is a separate object, read on its own.
  FX::FXImage* image = manager.getImage("picture.png", 0);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image, static_cast<FX::FXImage*>(icon));
  EXPECT_EQ(manager.getImage("picture.png", 0), image);
  EXPECT_EQ(manager.reads["picture.png"], 2);
  EXPECT_EQ(image->getWidth(), 8);
  EXPECT_EQ(image->getHeight(), 4);
}

TEST(ResourceManager, OptionsZeroMeanTheIconDefaultAndNothingForImages) {
  CountingManager manager(&app());
  FX::FXIcon* icon = manager.getIcon("twin.png", 0, 0);
  FX::FXImage* image = manager.getImage("twin.png", 0);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(image, nullptr);
  // Decoded pixels belong to the object (IMAGE_OWNED); the rest is the
  // caller's choice.
  EXPECT_EQ(icon->getOptions() & ~FXuint(FX::IMAGE_OWNED), FXKResourceManagerImpl::DEFAULT_ICON_OPTIONS);
  EXPECT_EQ(image->getOptions() & ~FXuint(FX::IMAGE_OWNED), 0u);
  // Options given are used as they stand.
  CountingManager other(&app());
  FX::FXIcon* opaque = other.getIcon("twin.png", FX::IMAGE_OPAQUE, 0);
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->getOptions() & ~FXuint(FX::IMAGE_OWNED), FXuint(FX::IMAGE_OPAQUE));
}

TEST(ResourceManager, UnreadableOrDamagedResourcesGiveNullAndAreReadAgain) {
  CountingManager manager(&app());
  for (const char* name : {"nothere.png", "broken.png", "truncated.png", "notapng.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(manager.getIcon(name, 0, 0), nullptr);
    EXPECT_EQ(manager.getIcon(name, 0, 0), nullptr);
    EXPECT_EQ(manager.getImage(name, 0), nullptr);
    EXPECT_EQ(manager.reads[name], 3);
  }
  EXPECT_EQ(manager.getIcon(nullptr, 0, 0), nullptr);
  EXPECT_EQ(manager.getImage(nullptr, 0), nullptr);
}

TEST(ResourceManager, ObjectsOnTheDisplayAreGivenUpWithTheManager) {
  auto* manager = new CountingManager(&app());
  FX::FXIcon* icon = manager->getIcon("picture.png", 0, 0);
  ASSERT_NE(icon, nullptr);
  icon->create();
  EXPECT_NE(icon->id(), FX::FXID(0));
  delete manager;  // destroys and deletes the icon; nothing left behind
  app().flush(true);
}

TEST(ResourceManager, TheApplicationOwnsItsManager) {
  bool firstDeleted = false, secondDeleted = false;
  auto* first = new CountingManager(&app(), &firstDeleted);
  app().setResourceManager(first);
  EXPECT_EQ(app().getResourceManager(), first);
  // Installing the same manager again keeps it.
  app().setResourceManager(first);
  EXPECT_FALSE(firstDeleted);
  // The application's icon loader asks the manager for names.
  ASSERT_NE(app().loadIcon("picture.png"), nullptr);
  EXPECT_EQ(first->reads["picture.png"], 1);
  auto* second = new CountingManager(&app(), &secondDeleted);
  app().setResourceManager(second);
  EXPECT_TRUE(firstDeleted);
  EXPECT_FALSE(secondDeleted);
  app().setResourceManager(new FXKResourceManagerImpl(&app()));
  EXPECT_TRUE(secondDeleted);
}

}  // namespace
