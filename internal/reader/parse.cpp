#include "reader/parsers.hpp"

namespace reader {

const std::array<Format, 12> kFormats = {{
    {"json", ParseJson},
    {"toml", ParseToml},
    {"yaml", ParseYaml},
    {"yml", ParseYaml},
    {"properties", ParseProperties},
    {"props", ParseProperties},
    {"prop", ParseProperties},
    {"hcl", ParseHcl},
    {"tfvars", ParseHcl},
    {"dotenv", ParseDotenv},
    {"env", ParseDotenv},
    {"ini", ParseIni},
}};

const Format* FindFormat(std::string_view format) {
  for (const Format& f : kFormats) {
    if (f.extension == format) {
      return &f;
    }
  }
  return nullptr;
}

base::Result<Table> Parse(std::string_view format, std::string_view text) {
  if (const Format* f = FindFormat(format)) {
    return f->parse(text);
  }
  return base::Error::Msg("unknown format " + std::string(format));
}

}  // namespace reader
