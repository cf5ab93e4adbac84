#include "reader/parsers.hpp"

namespace reader {

base::Result<Table> Parse(std::string_view format, std::string_view text) {
  if (format == "json") {
    return ParseJson(text);
  }
  if (format == "yaml" || format == "yml") {
    return ParseYaml(text);
  }
  if (format == "toml") {
    return ParseToml(text);
  }
  if (format == "hcl" || format == "tfvars") {
    return ParseHcl(text);
  }
  if (format == "ini") {
    return ParseIni(text);
  }
  if (format == "properties" || format == "props" || format == "prop") {
    return ParseProperties(text);
  }
  if (format == "dotenv" || format == "env") {
    return ParseDotenv(text);
  }
  return base::Error::Msg("unknown format " + std::string(format));
}

}  // namespace reader
