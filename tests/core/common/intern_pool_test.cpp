#include "core/common/intern_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(InternPoolTest, EqualTextsShareOneCopy) {
  std::string first = "core/common/error.cpp";
  std::string second = first;
  const char* a = Common::InternString(first.c_str());
  const char* b = Common::InternString(second.c_str());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, first.c_str());
  EXPECT_STREQ(a, "core/common/error.cpp");
  first.assign("changed");  // the pooled copy does not follow its source
  EXPECT_STREQ(a, "core/common/error.cpp");
}

TEST(InternPoolTest, DifferentTextsDiffer) {
  const char* a = Common::InternString("Open");
  const char* b = Common::InternString("open");
  const char* c = Common::InternString("");
  EXPECT_NE(a, b);
  EXPECT_STREQ(a, "Open");
  EXPECT_STREQ(b, "open");
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c, "");
  EXPECT_EQ(Common::InternString(nullptr), nullptr);
}

TEST(InternPoolTest, ConcurrentInterningGivesOnePointerPerText) {
  constexpr int kThreads = 4;
  constexpr int kTexts = 200;
  std::vector<std::vector<const char*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen] {
      for (int i = 0; i < kTexts; ++i)
        seen[t].push_back(Common::InternString(("pooled-" + std::to_string(i)).c_str()));
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]);
}

}  // namespace
