// The YAML scalar reader alone, on any text in any style: the first bytes
// choose the style, the block header, the indentation of the collection and
// whether the text ends there; the rest is the written scalar. Besides
// crashes, it fails when a text grows beyond what its escapes and line
// breaks can make of it, or when UTF-8 in gives anything but UTF-8 out.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "reader/yaml_scalar.hpp"

namespace {

bool utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto [c, len] = base::DecodeRune(s.substr(i));
    if (c < 0) {
      return false;
    }
    i += len;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) {
    return 0;
  }
  const uint8_t style_byte = data[0];
  const uint8_t header_byte = data[1];
  const int parent_indent = data[2] % 10 - 1;
  const std::string_view written(reinterpret_cast<const char*>(data + 3),
                                 size - 3);
  std::string text;
  size_t most = 0;
  switch (style_byte % 5) {
    case 0:
    case 1:
    case 2: {
      const auto style = style_byte % 5 == 0 ? reader::YamlScalarStyle::kPlain
                         : style_byte % 5 == 1
                             ? reader::YamlScalarStyle::kSingleQuoted
                             : reader::YamlScalarStyle::kDoubleQuoted;
      reader::YamlScalarText read = reader::ReadFlowScalar(style, written);
      if (!read.error.empty()) {
        if (!read.text.empty() || read.error_at >= written.size()) {
          std::abort();
        }
        return 0;
      }
      text = std::move(read.text);
      // Two bytes of escape give at most three (\L, \P).
      most = written.size() + written.size() / 2;
      break;
    }
    default: {
      reader::YamlBlockHeader header;
      header.indent = header_byte % 10;
      header.chomping = "\0-+"[header_byte / 10 % 3];
      text = reader::ReadBlockScalar(
          style_byte % 5 == 3 ? reader::YamlScalarStyle::kLiteral
                              : reader::YamlScalarStyle::kFolded,
          header, parent_indent, written, (style_byte & 0x80) != 0);
      // A line break for each, one for a last line the text's end ends.
      most = written.size() + 1;
      break;
    }
  }
  if (text.size() > most || (utf8(written) && !utf8(text))) {
    std::abort();
  }
  return 0;
}
