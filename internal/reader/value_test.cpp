/*
 * Checks the key tree's walks through its public calls: lower-casing keys, copying, comparing,
 * assigning and freeing. The small cases build trees by hand and compare their whole text, so a
 * lost or extra member shows up as well as a wrong value. The last case checks a tree a million
 * keys deep with a loop, since recursion at that depth could exhaust the stack.
 */
#include "reader/value.hpp"

#include <gtest/gtest.h>

#include <cmath>  // std::nan
#include <string>
#include <utility>
#include <vector>

#include "testing/tree_text.hpp"

namespace reader {
namespace {

using testsupport::TreeText;

TEST(ValueTest, LowerCaseKeysAtEveryDepthTheLastOfAClashWinning) {
  struct Row {
    const char* name;
    Table table;
    std::string want;
  };
  std::vector<Row> rows;
  rows.push_back({"nothing to do", {{"a", Value::Int(1)}}, R"({"a":1})"});
  rows.push_back({"in tables and in lists",
                  {{"A", Value::MakeList({Value::MakeTable(
                             {{"B", Value::MakeTable({{"cD", Value()}})}})})}},
                  R"({"a":[{"b":{"cd":null}}]})"});
  // "A" sorts before "a", "Ab" before "aB": the later one's value stays.
  rows.push_back({"keys that differ only in case",
                  {{"A", Value::Int(1)},
                   {"a", Value::Int(2)},
                   {"Ab", Value::Int(3)},
                   {"aB", Value::Int(4)},
                   {"b", Value::Int(5)}},
                  R"({"a":2,"ab":4,"b":5})"});
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    LowerCaseKeys(row.table);
    EXPECT_EQ(TreeText(row.table), row.want);
  }
}

TEST(ValueTest, CopiesAreDeepAndCompareEqual) {
  const Value original = Value::MakeTable(
      {{"l", Value::MakeList({Value::String("x"), Value::Float(0.5)})},
       {"t", Value::MakeTable({{"k", Value::Bool(true)}})}});
  Value copy = original;
  EXPECT_TRUE(copy == original);
  // Writes through the copy only; the text of `original` below shows that the two share no
  // storage.
  copy.as_table()["l"].as_list()[0] = Value::String("y");
  EXPECT_FALSE(copy == original);
  EXPECT_EQ(TreeText(original), R"({"l":["x",0.5],"t":{"k":true}})");

  // Kinds are compared before contents, so int 1 and float 1 differ.
  EXPECT_FALSE(Value::Int(1) == Value::Float(1));
  EXPECT_FALSE(Value::Float(std::nan("")) == Value::Float(std::nan("")));
  EXPECT_TRUE(Value() == Value());
}

TEST(ValueTest, AssigningAValueFromInsideItsOwnTree) {
  Value v = Value::MakeTable(
      {{"inner", Value::MakeList({Value::String("kept"), Value()})}});
  // The source belongs to the table being replaced, so the assignment must take it out before that
  // table is freed.
  v = std::move(v.as_table()["inner"]);
  EXPECT_EQ(TreeText(v), R"(["kept",null])");
  const Value list = v;
  v = list.as_list()[0];
  EXPECT_EQ(TreeText(v), R"("kept")");
}

// A key path of many parts splits into as many nested tables; every walk
// over such a tree keeps to a stack of its own.
TEST(ValueTest, AVeryDeepTreeIsCopiedComparedLowerCasedAndFreed) {
  constexpr int kDepth = 1'000'000;
  Value root = Value::MakeTable();
  Value* at = &root;
  for (int i = 0; i < kDepth; ++i) {
    Value& next = at->as_table()[i % 2 == 0 ? "K" : "k"];
    // Every third level puts its table in a one-item list: i = 0 and 3 do, 1 and 2 do not. Both
    // kinds of container are thus walked at depth.
    next =
        i % 3 == 0 ? Value::MakeList({Value::MakeTable()}) : Value::MakeTable();
    at = next.is_list() ? &next.as_list()[0] : &next;
  }
  at->as_table()["leaf"] = Value::Int(1);

  Value copy = root;
  EXPECT_TRUE(copy == root);
  LowerCaseKeys(copy.as_table());
  // The outermost key is "K" in `root` and now "k" in the copy.
  EXPECT_FALSE(copy == root);

  const Value* walk = &copy;
  int depth = 0;
  while (walk->is_table() && walk->as_table().count("leaf") == 0) {
    ASSERT_EQ(walk->as_table().size(), 1u);
    ASSERT_EQ(walk->as_table().begin()->first, "k");
    walk = &walk->as_table().begin()->second;
    if (walk->is_list()) {
      walk = &walk->as_list()[0];
    }
    // Counts keys, not the lists between them, to match the building loop.
    ++depth;
  }
  EXPECT_EQ(depth, kDepth);
}

}  // namespace
}  // namespace reader
