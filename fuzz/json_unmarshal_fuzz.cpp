// Unmarshal and the Decoder on arbitrary bytes: never a crash, and whatever
// decodes into a generic value encodes and decodes back to the same value.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace {

struct Section {
  std::string Src;
  std::string Dst;
};

struct Record {
  Section I18n;
  int Count = 0;
  unsigned char Small = 0;
  std::vector<std::optional<double>> Values;
  std::map<std::string, bool> Flags;
  std::map<int, json::RawMessage> Raw;
  json::Value Any;
};

}  // namespace

template <>
struct json::Fields<Section> {
  static constexpr std::tuple list{
      json::Field("Src", &Section::Src),
      json::Field("Dst", &Section::Dst, "dst,omitempty"),
  };
};
template <>
struct json::Fields<Record> {
  static constexpr std::tuple list{
      json::Field("I18n", &Record::I18n),
      json::Field("Count", &Record::Count),
      json::Field("Small", &Record::Small),
      json::Field("Values", &Record::Values),
      json::Field("Flags", &Record::Flags),
      json::Field("Raw", &Record::Raw),
      json::Field("Any", &Record::Any),
  };
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Record record;
  (void)json::Unmarshal(text, &record);
  if (!json::Marshal(record)) {
    // Decoded numbers are finite, so a decoded record always encodes.
    __builtin_trap();
  }

  json::Value value;
  if (json::Unmarshal(text, &value)) {
    for (const std::string_view indent : {"", "  "}) {
      json::Result<std::string> encoded =
          json::MarshalIndent(value, "", indent);
      if (!encoded) {
        __builtin_trap();
      }
      json::Value again;
      if (!json::Unmarshal(encoded.value(), &again) || !(again == value)) {
        __builtin_trap();
      }
    }
  }

  // The same bytes as a stream of values, delivered in small reads.
  std::size_t at = 0;
  json::Decoder decoder = json::NewDecoder(
      json::Source([&](std::span<char> buf) -> json::Result<std::size_t> {
        const std::size_t n =
            std::min({buf.size(), text.size() - at, std::size_t{7}});
        std::copy_n(text.data() + at, n, buf.data());
        at += n;
        return n;
      }));
  for (json::Value v; decoder.Decode(&v);) {
  }
  return 0;
}
