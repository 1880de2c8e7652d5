// Every registered name has its own element class; none is a stand-in.
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/elements/FXKTextFormatBlocks.h"
#include "text_format/elements/FXKTextFormatControl.h"
#include "text_format/elements/FXKTextFormatGraphic.h"
#include "text_format/elements/FXKTextFormatInline.h"
#include "text_format/elements/FXKTextFormatLink.h"
#include "text_format/markup/TagRegistry.h"

namespace {

// Holds a type_index because a type_info can be neither copied nor assigned.
struct NameClass {
  const char16_t* name;
  std::type_index type;
};

// Works on the class name alone, so no element has to be created to fill the table.
#define CLASS(c) std::type_index(typeid(c))

TEST(RegistryClasses, EveryNameHasItsElementClass) {
  // The layout is set up ahead of the first registry lookup and is not read afterwards.
  FXKTextLayout layout(text_test::ownerWindow(), 0);
  layout.setText(u"");
  // Names that mean the same share a class, such as row and tr, or column, col and td. The entry
  // written with two backslashes is a name of two characters, a backslash and an n, not a line
  // end. Since lookup goes by name, the order of the rows has no effect on the result.
  const NameClass table[] = {
      {u"text", CLASS(FXKTextFormatSimple)},           {u"dmx:text", CLASS(FXKTextFormatSimple)},
      {u"left", CLASS(FXKTextFormatSimple)},           {u"center", CLASS(FXKTextFormatSimple)},
      {u"center_y", CLASS(FXKTextFormatSimple)},       {u"width", CLASS(FXKTextFormatSimple)},
      {u"justify", CLASS(FXKTextFormatSimple)},        {u"right", CLASS(FXKTextFormatSimple)},
      {u"bold", CLASS(FXKTextFormatSimpleOutline)},    {u"b", CLASS(FXKTextFormatSimpleOutline)},
      {u"light", CLASS(FXKTextFormatSimpleOutline)},   {u"italic", CLASS(FXKTextFormatSimpleOutline)},
      {u"i", CLASS(FXKTextFormatSimpleOutline)},       {u"shadow", CLASS(FXKTextFormatSimpleOutline)},
      {u"underline", CLASS(FXKTextFormatSimpleOutline)}, {u"u", CLASS(FXKTextFormatSimpleOutline)},
      {u"indent", CLASS(FXKTextFormatIndent)},         {u"background", CLASS(FXKTextFormatBackground)},
      {u"foreground", CLASS(FXKTextFormatForeground)}, {u"backcolor", CLASS(FXKTextFormatBackColor)},
      {u"backimage", CLASS(FXKTextFormatBackImage)},   {u"bgimage", CLASS(FXKTextFormatBackImage)},
      {u"textcolor", CLASS(FXKTextFormatTextColor)},   {u"link", CLASS(FXKTextFormatLink)},
      {u"a", CLASS(FXKTextFormatLink)},                {u"nowrap", CLASS(FXKTextFormatSimple)},
      {u"nobr", CLASS(FXKTextFormatSimple)},           {u"hotkey", CLASS(FXKTextFormatHotkey)},
      {u"tabpoint", CLASS(FXKTextFormatTabpoint)},     {u"tab", CLASS(FXKTextFormatTab)},
      {u"row", CLASS(FXKTextFormatRow)},               {u"tr", CLASS(FXKTextFormatRow)},
      {u"column", CLASS(FXKTextFormatColumn)},         {u"col", CLASS(FXKTextFormatColumn)},
      {u"td", CLASS(FXKTextFormatColumn)},             {u"table", CLASS(FXKTextFormatTable)},
      {u"layer", CLASS(FXKTextFormatLayer)},           {u"div", CLASS(FXKTextFormatDiv)},
      {u"font", CLASS(FXKTextFormatFont)},             {u"image", CLASS(FXKTextFormatImage)},
      {u"img", CLASS(FXKTextFormatImage)},             {u"animation", CLASS(FXKTextFormatAnimation)},
      {u"icon", CLASS(FXKTextFormatIcon)},             {u"icon-src", CLASS(FXKTextFormatBinaryIconSource)},
      {u"icon-overlay", CLASS(FXKTextFormatBinaryIconOverlay)}, {u"waterimage", CLASS(FXKTextFormatWaterImage)},
      {u"separator", CLASS(FXKTextFormatSeparator)},   {u"hr", CLASS(FXKTextFormatSeparator)},
      {u"vpad", CLASS(FXKTextFormatVPad)},             {u"anchor", CLASS(FXKTextFormatAnchor)},
      {u"\\n", CLASS(FXKTextFormatSimple)},            {u"endl", CLASS(FXKTextFormatSimple)},
      {u"br", CLASS(FXKTextFormatSimple)},             {u"p", CLASS(FXKTextFormatParagraph)},
      {u"control", CLASS(FXKTextFormatControl)},       {u"html", CLASS(FXKTextFormatHTML)},
      {u"style", CLASS(FXKTextFormatStyle)},           {u"context", CLASS(FXKTextFormatContext)},
  };
  // The loop below only proves that the names listed here are registered. Equal counts add the
  // other direction: a newly registered name without a row in this table fails here.
  ASSERT_EQ(std::size(table), TagRegistry::names().size());
  for (const NameClass& entry : table) {
    FXKTextFormat* element = TagRegistry::find(entry.name);
    // Stops the test before the next line dereferences a null pointer.
    ASSERT_NE(element, nullptr) << vfx::WideToChar(entry.name);
    // Applied to the object and not to the pointer, typeid gives the class the element really has.
    // The match is exact, so an element of a base or derived class fails, which a dynamic_cast
    // would not show for a derived one.
    EXPECT_EQ(std::type_index(typeid(*element)), entry.type) << vfx::WideToChar(entry.name);
  }
  // Both names have the class FXKTextFormatSimpleOutline, so the class check cannot tell them
  // apart; only comparing the pointers shows two objects.
  EXPECT_NE(TagRegistry::find(u"b"), TagRegistry::find(u"bold")) << "each name has an instance of its own";
  // Here a dynamic_cast is right, since the question is descent: td is registered as
  // FXKTextFormatColumn and must also be usable as a FXKTextFormatStyle.
  EXPECT_NE(dynamic_cast<FXKTextFormatStyle*>(TagRegistry::find(u"td")), nullptr) << "tables are styles";
}

}  // namespace
