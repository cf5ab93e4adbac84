#include "config/config.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testing/scoped_env.hpp"
#include "testing/temp_dir.hpp"

namespace config {
namespace {

// The first load fills C; a later one reads nothing and changes nothing, even
// when it names another file.
TEST(ConfigTest, OnlyTheFirstLoadCounts) {
  const testsupport::ScopedEnv env({{"I18N", std::nullopt},
                                    {"I18N.SRC", std::nullopt},
                                    {"I18N.DST", std::nullopt}});
  const testsupport::TempDir dir;
  dir.Write("config.yaml", "i18n:\n  src: first\n  dst: d\n");
  dir.Write("other.toml", "[i18n]\nsrc = \"second\"\n");

  MustLoad(dir.path() + "/config.yaml");
  EXPECT_EQ(C->I18n.Src, "first");
  EXPECT_EQ(C->I18n.Dst, "d");

  MustLoad(dir.path() + "/other.toml");
  MustLoad("missing/nothing.xml");  // would end the process if it ran
  EXPECT_EQ(C->I18n.Src, "first");
}

}  // namespace
}  // namespace config
