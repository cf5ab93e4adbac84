#pragma once

// One parser per configuration format. Each takes the whole file text and
// gives the key tree with keys as written (the reader lower-cases them), or an
// Error whose message says what is wrong and where ("line 3: expected '='");
// the reader puts "While parsing config: " before it. No parser may crash,
// hang or use unbounded memory on any input: nesting, interpolation and
// substitution have hard limits.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "reader/value.hpp"

namespace reader {

// The value of a variable, or nothing when it is not set. Properties and
// dotenv files refer to variables; the reader passes the process
// environment, tests a table of their own.
using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

base::Result<Table> ParseJson(std::string_view text);
base::Result<Table> ParseYaml(std::string_view text);
// The text of every scalar of a YAML text as ParseYaml reads it, keys
// included, through every document in the order written; where ParseYaml
// fails, those before the failure and its error. For comparing the reading
// of scalars with other readers'.
struct YamlScalars {
  std::vector<std::string> texts;
  std::optional<base::Error> error;
};
YamlScalars ReadYamlScalars(std::string_view text);
base::Result<Table> ParseToml(std::string_view text);
base::Result<Table> ParseHcl(std::string_view text);  // hcl, tfvars
base::Result<Table> ParseIni(std::string_view text);
base::Result<Table> ParseProperties(
    std::string_view text, const EnvLookup& env);  // properties, props, prop
base::Result<Table> ParseDotenv(std::string_view text,
                                const EnvLookup& env);  // dotenv, env

// A supported extension and the parser it selects.
struct Format {
  std::string_view extension;
  base::Result<Table> (*parse)(std::string_view text, const EnvLookup& env);
};

// The twelve supported formats, in the order their extensions are tried when
// locating a file; the one list of what the reader accepts.
extern const std::array<Format, 12> kFormats;

// The entry of kFormats for a format name, or nullptr.
const Format* FindFormat(std::string_view format);

// Dispatches on a format name (one of the twelve supported extensions).
base::Result<Table> Parse(std::string_view format, std::string_view text,
                          const EnvLookup& env);

}  // namespace reader
