#include "reader/reader.hpp"

namespace reader {

// TODO(issue 2): locating, reading, environment overrides and decoding.

const std::vector<std::string_view> kExtensions = {
    "json", "toml", "yaml", "yml", "properties", "props",
    "prop", "hcl",  "tfvars", "dotenv", "env", "ini"};

Reader::Reader() = default;

void Reader::SetFormat(std::string_view format) {
  if (!format.empty()) {
    format_ = format;
  }
}

void Reader::EnableEnvOverrides() { env_overrides_ = true; }

void Reader::SetBaseName(std::string_view name) {
  if (!name.empty()) {
    base_name_ = name;
  }
}

void Reader::AddSearchDir(std::string_view) {}

base::Result<void> Reader::ReadFile() {
  return base::Error::Msg("reading is not built yet");
}

base::Result<void> DecodeTree(const Table&, bool, const std::vector<Field>&) {
  return base::Error::Msg("decoding is not built yet");
}

base::Result<void> Reader::Decode(const std::vector<Field>& record) const {
  return DecodeTree(tree_, env_overrides_, record);
}

Reader& Instance() {
  static Reader reader;
  return reader;
}

}  // namespace reader
