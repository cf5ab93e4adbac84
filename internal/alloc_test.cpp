// The mirroring's allocations, counted by replacing the global allocation
// functions for this test program.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "mirror.hpp"
#include "testing/temp_dir.hpp"

namespace {

std::atomic<size_t> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using testsupport::TempDir;

size_t allocationsOf(const std::function<void()>& run) {
  const size_t before = g_allocations;
  run();
  return g_allocations - before;
}

// What one folder of `files` files costs, mirrored fresh and then over its
// copy.
struct Cost {
  size_t fresh = 0;
  size_t over = 0;
};

Cost costOf(int files) {
  TempDir t;
  t.Mkdir("src/d");
  for (int i = 0; i < files; ++i) {
    t.Write("src/d/f" + std::to_string(i), "data");
  }
  const std::string src = t / "src";
  const std::string dst = t / "dst";
  Cost cost;
  for (size_t* count : {&cost.fresh, &cost.over}) {
    *count = allocationsOf([&] {
      const auto r = internal::copyDir(src, dst);
      EXPECT_TRUE(r) << r.error().Text();
    });
  }
  return cost;
}

// Nothing is allocated per file: twenty times the files cost no more than
// the name list's growth, fresh and over an existing copy alike.
TEST(CopyDirAllocationTest, NoneGrowsWithTheFiles) {
#ifdef _WIN32
  GTEST_SKIP() << "the Win32 calls take each name in UTF-16, made per call";
#endif
  const Cost few = costOf(20);
  const Cost many = costOf(400);
  EXPECT_LE(many.fresh, few.fresh + 40) << few.fresh;
  EXPECT_LE(many.over, few.over + 40) << few.over;
}

}  // namespace
