#include "config/config.hpp"

#include <mutex>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "proc/proc.hpp"
#include "reader/reader.hpp"

// The JSON mapping of Config: one line per field, no annotations, so the keys
// are the declared names.
template <>
struct json::Fields<config::Config> {
  static constexpr std::tuple list{json::Field("I18n", &config::Config::I18n)};
};
template <>
struct json::Fields<decltype(config::Config::I18n)> {
  using I18n = decltype(config::Config::I18n);
  static constexpr std::tuple list{
      json::Field("Src", &I18n::Src),
      json::Field("Dst", &I18n::Dst),
  };
};

namespace config {
namespace {

Config g_config;

// The decoding table of Config: one line per field.
std::vector<reader::Field> decodeFields(Config& c) {
  return {
      {"I18n",
       nullptr,
       {
           {"Src", &c.I18n.Src, {}},
           {"Dst", &c.I18n.Dst, {}},
       }},
  };
}

std::once_flag once;

}  // namespace

Config* const C = &g_config;

void MustLoad(const std::string& fpath) {
  // call_once: a done flag on the fast path, and a caller that arrives while
  // the body runs waits for it. The body either fills C or ends the process.
  std::call_once(once, [&fpath] {
    reader::Reader& r = reader::Instance();
    r.SetFormat("env");
    r.EnableEnvOverrides();

    // Only '/' separates here, on every platform; the directory part keeps it.
    const size_t slash = fpath.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : fpath.substr(0, slash + 1);
    const std::string file =
        slash == std::string::npos ? fpath : fpath.substr(slash + 1);

    // A file part without any '.' is all base name with no extension, so the
    // format stays "env"; an empty base name leaves the reader's "config".
    const size_t dot = file.rfind('.');
    const std::string base =
        dot == std::string::npos ? file : file.substr(0, dot);
    const std::string ext =
        dot == std::string::npos ? std::string() : file.substr(dot + 1);

    r.SetBaseName(base);
    r.SetFormat(ext);
    r.AddSearchDir(dir);

    // Fatal joins its operands with a blank, so two blanks follow each colon.
    if (auto read = r.ReadFile(); !read) {
      proc::Fatal({"Fatal error config file: ", read.error().Text()});
    }
    if (auto decoded = r.Decode(decodeFields(*C)); !decoded) {
      proc::Fatal({"unable to decode into struct: ", decoded.error().Text()});
    }
  });
}

void PrintWithJSON() {
  // One write per outcome, so the echo is never split; a closed or broken
  // standard output is not our concern here.
  json::Result<std::string> text = json::MarshalIndent(C, "", " ");
  if (!text) {
    proc::WriteStdout("[CONFIG] JSON marshal error: " + text.error().Text());
    return;
  }
  text.value() += '\n';
  proc::WriteStdout(text.value());
}

}  // namespace config
