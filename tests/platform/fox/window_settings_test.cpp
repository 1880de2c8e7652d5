/*
 * Writes typed values into named sections of one FOX settings store and reads them back with a
 * default for the missing ones. Each section object works on the store it is given, so two of them
 * on one store share it but see only their own keys. A section without a name takes writes
 * silently and answers reads with the default.
 */
#include <gtest/gtest.h>

#include "platform/fox/FXWindowSettings.h"

namespace {

using vfx::FXWindowSettings;
using vfx::FXWString;

TEST(WindowSettings, ASectionKeepsItsValues) {
  FX::FXSettings store;
  FXWindowSettings main(store, "MAIN");
  // The last character lies above U+FFFF and takes two UTF-16 units, so the pair has to survive
  // the store too.
  main.writeText("LAYOUTMODE", FXWString(u"menu \u00e9\U0001F600"));
  main.writeInt("ViewStyle", -6);
  // Too large for a signed 32-bit number.
  main.writeUnsigned("ColVis", 0xF0000001u);
  main.writeBool("GroupState", true);
  EXPECT_EQ(main.readText("LAYOUTMODE", FXWString()).toU16String(), u"menu \u00e9\U0001F600");
  EXPECT_EQ(main.readInt("ViewStyle", 0), -6);
  EXPECT_EQ(main.readUnsigned("ColVis", 0), 0xF0000001u);
  EXPECT_TRUE(main.readBool("GroupState", false));
  // Another section does not see them.
  FXWindowSettings other(store, "BootmenuLayoutStatusBar");
  EXPECT_EQ(other.readInt("ViewStyle", 3), 3);
  // Missing keys read as their defaults; a removed one too.
  EXPECT_EQ(main.readText("nothing", FXWString(u"def")).toU16String(), u"def");
  main.remove("ViewStyle");
  EXPECT_EQ(main.readInt("ViewStyle", 7), 7);
  main.clear();
  EXPECT_EQ(main.readUnsigned("ColVis", 5), 5u);
}

TEST(WindowSettings, AnEmptySectionNameStoresNothing) {
  FX::FXSettings store;
  FXWindowSettings unnamed(store, "");
  EXPECT_FALSE(unnamed.isStored());
  unnamed.writeInt("ViewStyle", 4);
  unnamed.writeText("LAYOUTMODE", FXWString(u"x"));
  EXPECT_EQ(store.no(), 0);
  EXPECT_EQ(unnamed.readInt("ViewStyle", 9), 9);
  EXPECT_EQ(unnamed.readText("LAYOUTMODE", FXWString(u"d")).toU16String(), u"d");
}

}  // namespace
