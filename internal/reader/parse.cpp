/*
 * Maps a format name to its parser and runs it. Lookup and parsing both go through one table,
 * whose entries share a signature because parsers that take no variables are wrapped to ignore
 * them.
 */
#include "reader/parsers.hpp"

namespace reader {

namespace {

// A parser of a format without variables, in the table's shape.
template <base::Result<Table> (*kParse)(std::string_view)>
base::Result<Table> withoutEnv(std::string_view text, const EnvLookup&) {
  return kParse(text);
}

}  // namespace

// Reader::Locate tries these in order within each directory, so a json file wins over a yaml one
// beside it.
const std::array<Format, 12> kFormats = {{
    {"json", withoutEnv<ParseJson>},
    {"toml", withoutEnv<ParseToml>},
    {"yaml", withoutEnv<ParseYaml>},
    {"yml", withoutEnv<ParseYaml>},
    {"properties", ParseProperties},
    {"props", ParseProperties},
    {"prop", ParseProperties},
    {"hcl", withoutEnv<ParseHcl>},
    {"tfvars", withoutEnv<ParseHcl>},
    {"dotenv", ParseDotenv},
    {"env", ParseDotenv},
    {"ini", withoutEnv<ParseIni>},
}};

// The match is exact, case included; null when no entry has the name.
const Format* FindFormat(std::string_view format) {
  for (const Format& f : kFormats) {
    if (f.extension == format) {
      return &f;
    }
  }
  return nullptr;
}

base::Result<Table> Parse(std::string_view format, std::string_view text,
                          const EnvLookup& env) {
  if (const Format* f = FindFormat(format)) {
    return f->parse(text, env);
  }
  return base::Error::Msg("unknown format " + std::string(format));
}

}  // namespace reader
