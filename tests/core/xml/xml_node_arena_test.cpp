// Nodes of a parsed or cloned tree share their tree's blocks; the blocks
// stay while any node of the tree lives, whichever goes last, on whichever
// thread. (Run under the address and thread passes, a node used after its
// blocks went, or freed racing another, is reported.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/include/file/buf_ifile.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_node_arena.h"

namespace {

std::unique_ptr<XmlNode> Parse(const std::string& text) {
  auto file = buf_ifile<char>::Copy(text.data(), uint32_t(text.size()));
  std::unique_ptr<XmlNode> root;
  EXPECT_TRUE(XmlNode::Parse(root, *file));
  return root;
}

// Many children, so that the nodes fill more than one block.
std::string Document() {
  std::string text = "<menu>";
  for (int i = 0; i < 500; ++i) text += "<item n=\"" + std::to_string(i) + "\">entry " + std::to_string(i) + "</item>";
  return text + "</menu>";
}

TEST(XmlNodeArena, ANodeTakenOutOutlivesItsTree) {
  std::unique_ptr<XmlNode> root = Parse(Document());
  ASSERT_EQ(root->Children.size(), 500u);
  std::unique_ptr<XmlNode> copy = XmlNode::Clone(root.get());
  std::unique_ptr<XmlNode> kept = std::move(root->Children[250]);
  root.reset();
  EXPECT_EQ(kept->GetAttribute("n"), "250");
  EXPECT_EQ(kept->Text[0], u"entry 250");
  EXPECT_EQ(copy->Children.size(), 500u);
  copy.reset();
  EXPECT_EQ(kept->GetAttributeUInt("n", 0), 250u);
}

TEST(XmlNodeArena, NodesGoInAnyOrderAndOnAnyThread) {
  std::unique_ptr<XmlNode> root = Parse(Document());
  std::vector<std::unique_ptr<XmlNode>> taken;
  for (int i = 499; i >= 0; i -= 3) taken.push_back(std::move(root->Children[std::size_t(i)]));
  std::thread other([&taken] { taken.clear(); });
  root.reset();
  other.join();
}

TEST(XmlNodeArena, NodesMadeOutsideAScopeOrAfterItComeFromTheHeap) {
  std::unique_ptr<XmlNode> before = std::make_unique<XmlNode>("before");
  std::unique_ptr<XmlNode> inside;
  {
    XmlNodeArena::Scope scope;
    inside = std::make_unique<XmlNode>("inside");
    {
      XmlNodeArena::Scope nested;  // a tree read while another is being built
      std::unique_ptr<XmlNode> other = std::make_unique<XmlNode>("nested");
    }
    inside->AddChild(std::make_unique<XmlNode>("child"));
  }
  std::unique_ptr<XmlNode> after = std::make_unique<XmlNode>("after");
  after->AddChild(std::move(inside));
  before.reset();
  EXPECT_EQ(after->Children[0]->Children[0]->Name, "child");
}

TEST(XmlNodeArena, AScopeWithoutNodesLeavesNothing) {
  XmlNodeArena::Scope scope;
}

}  // namespace
