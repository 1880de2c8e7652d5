// Where the nodes of a parsed document live: a tree is built once and freed
// whole, so its nodes are cut from a few large blocks instead of being
// allocated one by one, and the blocks go back when the last node of the
// tree has gone (in whatever order the nodes are deleted, and also when a
// subtree was taken out and outlives the rest).
//
//   {
//     XmlNodeArena::Scope scope;        // nodes made on this thread now...
//     auto root = std::make_unique<XmlNode>("menu");  // ...come from it
//   }
//
// Outside a scope nodes come from the heap as before.
#ifndef VELMORA_CORE_XML_XML_NODE_ARENA_H
#define VELMORA_CORE_XML_XML_NODE_ARENA_H

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class XmlNodeArena {
 public:
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    XmlNodeArena* arena_;
    XmlNodeArena* outer_;
  };

  // Memory for one node: from the thread's current arena, or the heap.
  static void* Allocate(std::size_t size);
  static void Free(void* memory) noexcept;

 private:
  XmlNodeArena() = default;
  void* Take(std::size_t size);
  void Release(std::size_t count) noexcept;

  std::vector<std::unique_ptr<unsigned char[]>> blocks_;
  std::size_t used_ = 0;
  std::size_t blockSize_ = 0;
  // The nodes not yet freed. While the scope lasts, nodes are counted in
  // `made_` by its thread alone, and `holders_` stands kOpen higher, so that
  // frees (from any thread) never bring it to 0; the scope's end adds the
  // nodes made and takes kOpen off.
  static constexpr std::size_t kOpen = std::size_t(1) << (sizeof(std::size_t) * 8 - 2);
  std::size_t made_ = 0;
  std::atomic<std::size_t> holders_{kOpen};
};

#endif  // VELMORA_CORE_XML_XML_NODE_ARENA_H
