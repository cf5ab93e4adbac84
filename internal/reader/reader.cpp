#include "reader/reader.hpp"

#include <utility>

#include "base/text.hpp"
#include "fs/fs.hpp"
#include "proc/proc.hpp"
#include "reader/parsers.hpp"

namespace reader {

namespace {

// --- Text for messages ---

// `s` fit for a log line: each byte that does not begin a well-formed UTF-8
// sequence becomes U+FFFD and each control character but tab and line feed
// an \xNN escape. Parsers quote bytes of the input in their messages.
std::string printable(std::string_view s) {
  std::string out;
  while (!s.empty()) {
    auto [r, width] = base::DecodeRune(s);
    if (r < 0) {
      out += "\xEF\xBF\xBD";
    } else if ((r < 0x20 && r != '\t' && r != '\n') || r == 0x7F) {
      out += "\\x";
      base::AppendHex(out, static_cast<uint32_t>(r), 2);
    } else {
      out.append(s.substr(0, width));
    }
    s.remove_prefix(width);
  }
  return out;
}

}  // namespace

// --- Reader settings ---

Reader::Reader() = default;

void Reader::SetFormat(std::string_view format) {
  if (!format.empty()) {
    format_ = format;
  }
}

void Reader::EnableEnvOverrides() {
  env_ = EnvOverrides::kOn;
}

void Reader::SetBaseName(std::string_view name) {
  if (!name.empty()) {
    base_name_ = name;
  }
}

base::Result<void> Reader::ReadFile() {
  TAVRIN_TRY_ASSIGN(const std::string path, Locate());
  // Without a format of its own the file's extension names it.
  std::string format = format_;
  if (format.empty()) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos &&
        (slash == std::string::npos || dot > slash)) {
      format = path.substr(dot + 1);
    }
  }
  const Format* parser = FindFormat(format);
  if (parser == nullptr) {
    return base::Error::Msg("Unsupported Config Type " + base::Quote(format));
  }
  TAVRIN_TRY_ASSIGN(const std::string text,
                    fs::ReadFile(path, kMaxFileBytes + 1));
  if (text.size() > kMaxFileBytes) {
    base::Error e;
    e.op = "read";
    e.path = path;
    e.message = "more than " + std::to_string(kMaxFileBytes >> 20) +
                " MiB, the limit for a configuration file";
    return e;
  }
  auto tree = parser->parse(text, proc::Getenv);
  if (!tree) {
    return base::Error::Msg("While parsing config: " +
                            printable(tree.error().Text()));
  }
  tree_ = std::move(*tree);
  LowerCaseKeys(tree_);
  return {};
}

base::Result<void> Reader::Decode(const std::vector<Field>& record) const {
  return DecodeTree(tree_, env_, record);
}

Reader& Instance() {
  static Reader reader;
  return reader;
}

}  // namespace reader
