#include "config/config.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>  // mkdtemp, unsetenv

#include <cstdlib>
#include <fstream>
#include <string>

namespace config {
namespace {

// The first load fills C; a later one reads nothing and changes nothing, even
// when it names another file.
TEST(ConfigTest, OnlyTheFirstLoadCounts) {
  for (const char* name : {"I18N", "I18N.SRC", "I18N.DST"}) {
    ::unsetenv(name);
  }
  char templ[] = "/tmp/config_test.XXXXXX";
  const std::string dir = ::mkdtemp(templ);
  std::ofstream(dir + "/config.yaml") << "i18n:\n  src: first\n  dst: d\n";
  std::ofstream(dir + "/other.toml") << "[i18n]\nsrc = \"second\"\n";

  MustLoad(dir + "/config.yaml");
  EXPECT_EQ(C->I18n.Src, "first");
  EXPECT_EQ(C->I18n.Dst, "d");

  MustLoad(dir + "/other.toml");
  MustLoad("missing/nothing.xml");  // would end the process if it ran
  EXPECT_EQ(C->I18n.Src, "first");

  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace config
