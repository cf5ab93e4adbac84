#pragma once

// The body shared by the per-format targets: parse one input in `format`,
// lower-case its keys and decode it into a record shaped like tavrin's Config,
// with environment overrides off so that runs do not depend on the machine.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/parsers.hpp"
#include "reader/reader.hpp"
#include "reader/value.hpp"

inline int FuzzFormat(std::string_view format, const uint8_t* data,
                      size_t size) {
  // The reader never hands a parser more than this.
  if (size > reader::kMaxFileBytes) {
    return 0;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // No variables, so that runs do not depend on the machine either.
  auto tree = reader::Parse(format, text, [](const std::string&) {
    return std::optional<std::string>();
  });
  if (!tree) {
    return 0;
  }
  reader::Table lower = std::move(*tree);
  reader::LowerCaseKeys(lower);
  std::string src;
  std::string dst;
  const std::vector<reader::Field> record = {
      {"I18n", nullptr, {{"Src", &src, {}}, {"Dst", &dst, {}}}},
  };
  (void)reader::DecodeTree(lower, reader::EnvOverrides::kOff, record);
  return 0;
}
