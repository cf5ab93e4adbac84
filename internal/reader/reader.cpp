#include "reader/reader.hpp"

#include <algorithm>
#include <charconv>  // std::to_chars
#include <cmath>     // std::isnan, std::isinf
#include <ctime>     // std::time
#include <optional>
#include <utility>

#include "base/text.hpp"
#include "fs/fs.hpp"
#include "proc/proc.hpp"
#include "reader/parsers.hpp"

namespace reader {

const std::vector<std::string_view> kExtensions = {
    "json", "toml", "yaml",   "yml",    "properties", "props",
    "prop", "hcl",  "tfvars", "dotenv", "env",        "ini"};

namespace {

bool isAlphaNum(char c) {
  return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
         (c >= 'A' && c <= 'Z');
}

bool isShellSpecial(char c) {
  return c == '*' || c == '#' || c == '$' || c == '@' || c == '!' || c == '?' ||
         c == '-' || (c >= '0' && c <= '9');
}

// The variable name after a '$' at the start of `s`, and how many bytes the
// reference takes. An empty name with a width means bad syntax ("${}", an
// unclosed "${"), which is dropped; an empty name with width 0 means the '$'
// stands for itself.
std::pair<std::string_view, size_t> shellName(std::string_view s) {
  if (s[0] == '{') {
    if (s.size() > 2 && isShellSpecial(s[1]) && s[2] == '}') {
      return {s.substr(1, 1), 3};
    }
    for (size_t i = 1; i < s.size(); ++i) {
      if (s[i] == '}') {
        if (i == 1) {
          return {{}, 2};
        }
        return {s.substr(1, i - 1), i + 1};
      }
    }
    return {{}, 1};
  }
  if (isShellSpecial(s[0])) {
    return {s.substr(0, 1), 1};
  }
  size_t i = 0;
  while (i < s.size() && isAlphaNum(s[i])) {
    ++i;
  }
  return {s.substr(0, i), i};
}

// Replaces $NAME and ${NAME} by the variable's value, empty when unset.
std::string expandEnv(std::string_view s) {
  std::string out;
  size_t i = 0;
  for (size_t j = 0; j < s.size(); ++j) {
    if (s[j] != '$' || j + 1 >= s.size()) {
      continue;
    }
    out.append(s.substr(i, j - i));
    auto [name, width] = shellName(s.substr(j + 1));
    if (name.empty() && width == 0) {
      out.push_back('$');
    } else if (!name.empty()) {
      out.append(proc::Getenv(std::string(name)).value_or(""));
    }
    j += width;
    i = j + 1;
  }
  out.append(s.substr(std::min(i, s.size())));
  return out;
}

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

// --- Numbers as text, the same in every locale ---

struct Decimal {
  bool negative = false;
  std::string digits;  // shortest digits that read back as the number
  int exp10 = 0;       // the value is 0.d1d2... * 10^(exp10 + 1)
};

Decimal shortestDecimal(double d) {
  char buf[64];
  auto res =
      std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  Decimal dec;
  if (!s.empty() && s[0] == '-') {
    dec.negative = true;
    s.remove_prefix(1);
  }
  const size_t e = s.find('e');
  for (char c : s.substr(0, e)) {
    if (c != '.') {
      dec.digits.push_back(c);
    }
  }
  std::string_view exp = s.substr(e + 1);
  if (!exp.empty() && exp[0] == '+') {
    exp.remove_prefix(1);
  }
  std::from_chars(exp.data(), exp.data() + exp.size(), dec.exp10);
  return dec;
}

std::string nonFinite(double d) {
  if (std::isnan(d)) {
    return "NaN";
  }
  return d > 0 ? "+Inf" : "-Inf";
}

// Digits of `dec` with the decimal point placed, never an exponent.
std::string fixedForm(const Decimal& dec) {
  std::string out = dec.negative ? "-" : "";
  const int n = static_cast<int>(dec.digits.size());
  const int point = dec.exp10 + 1;
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-point), '0');
    out += dec.digits;
  } else if (point >= n) {
    out += dec.digits;
    out.append(static_cast<size_t>(point - n), '0');
  } else {
    out += dec.digits.substr(0, static_cast<size_t>(point));
    out += '.';
    out += dec.digits.substr(static_cast<size_t>(point));
  }
  return out;
}

}  // namespace

std::string FormatFloat(double d) {
  if (!std::isfinite(d)) {
    return nonFinite(d);
  }
  return fixedForm(shortestDecimal(d));
}

namespace {

// A float in its plain form for messages: the shortest digits, in exponent
// form when the exponent is below -4 or at least 6 ("1e+06", "1e-05").
std::string plainFloat(double d) {
  if (!std::isfinite(d)) {
    return nonFinite(d);
  }
  const Decimal dec = shortestDecimal(d);
  if (dec.exp10 >= -4 && dec.exp10 < 6) {
    return fixedForm(dec);
  }
  std::string out = dec.negative ? "-" : "";
  out += dec.digits[0];
  if (dec.digits.size() > 1) {
    out += '.';
    out += dec.digits.substr(1);
  }
  out += dec.exp10 < 0 ? "e-" : "e+";
  const int e = dec.exp10 < 0 ? -dec.exp10 : dec.exp10;
  if (e < 10) {
    out += '0';
  }
  out += std::to_string(e);
  return out;
}

}  // namespace

std::string PlainText(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::kNull:
      return "<nil>";
    case Value::Kind::kBool:
      return v.as_bool() ? "true" : "false";
    case Value::Kind::kInt:
      return std::to_string(v.as_int());
    case Value::Kind::kFloat:
      return plainFloat(v.as_float());
    case Value::Kind::kString:
      return v.as_string();
    case Value::Kind::kList: {
      std::string out = "[";
      for (size_t i = 0; i < v.as_list().size(); ++i) {
        if (i > 0) {
          out += ' ';
        }
        out += PlainText(v.as_list()[i]);
      }
      return out + "]";
    }
    case Value::Kind::kTable: {
      std::string out = "map[";
      bool first = true;
      for (const auto& [key, member] : v.as_table()) {
        if (!first) {
          out += ' ';
        }
        first = false;
        out += key;
        out += ':';
        out += PlainText(member);
      }
      return out + "]";
    }
  }
  return "";
}

// --- Reader settings ---

Reader::Reader() = default;

void Reader::SetFormat(std::string_view format) {
  if (!format.empty()) {
    format_ = format;
  }
}

void Reader::EnableEnvOverrides() {
  env_overrides_ = true;
}

void Reader::SetBaseName(std::string_view name) {
  if (!name.empty()) {
    base_name_ = name;
  }
}

namespace {

// `dir` with $HOME and other references expanded, made absolute and cleaned.
// When no absolute form can be had, says so on standard output and gives the
// empty path, which leaves the candidates relative to the working directory.
std::string resolveDir(std::string_view dir) {
  std::string expanded(dir);
  // Only the system's own separator ends the name: on Windows "$HOME/x" is
  // an ordinary reference to a variable HOME.
  constexpr std::string_view kHome = "$HOME";
  if (dir == kHome ||
      (dir.size() > kHome.size() && dir.substr(0, kHome.size()) == kHome &&
       dir[kHome.size()] == fs::kSeparator)) {
    expanded = proc::HomeDir() + std::string(dir.substr(kHome.size()));
  }
  expanded = expandEnv(expanded);
  auto abs = fs::Abs(expanded);
  if (!abs) {
    proc::WriteStdout("ERROR " +
                      proc::FormatLogLine("could not discover absolute path: " +
                                              abs.error().Text(),
                                          std::time(nullptr)));
    return "";
  }
  return *abs;
}

}  // namespace

void Reader::AddSearchDir(std::string_view dir) {
  if (dir.empty()) {
    return;
  }
  std::string resolved = resolveDir(dir);
  if (std::find(search_dirs_.begin(), search_dirs_.end(), resolved) ==
      search_dirs_.end()) {
    search_dirs_.push_back(std::move(resolved));
  }
}

// --- Reading ---

namespace {

// A candidate counts when it exists and is not a directory; one that cannot be
// examined counts as absent.
bool isFile(const std::string& path) {
  auto st = fs::Stat(path);
  return st && !st->is_dir;
}

}  // namespace

base::Result<std::string> Reader::Locate() const {
  for (const std::string& dir : search_dirs_) {
    for (std::string_view ext : kExtensions) {
      std::string candidate =
          fs::Join(dir, base_name_ + "." + std::string(ext));
      if (isFile(candidate)) {
        return candidate;
      }
    }
    if (!format_.empty()) {
      std::string candidate = fs::Join(dir, base_name_);
      if (isFile(candidate)) {
        return candidate;
      }
    }
  }
  std::string dirs = "[";
  for (size_t i = 0; i < search_dirs_.size(); ++i) {
    if (i > 0) {
      dirs += ' ';
    }
    dirs += search_dirs_[i];
  }
  dirs += ']';
  return base::Error::Msg("Config File " + base::Quote(base_name_) +
                          " Not Found in " + base::Quote(dirs));
}

base::Result<void> Reader::ReadFile() {
  auto path = Locate();
  if (!path) {
    return path.error();
  }
  // Without a format of its own the file's extension names it.
  std::string format = format_;
  if (format.empty()) {
    const size_t slash = path->rfind('/');
    const size_t dot = path->rfind('.');
    if (dot != std::string::npos &&
        (slash == std::string::npos || dot > slash)) {
      format = path->substr(dot + 1);
    }
  }
  if (std::find(kExtensions.begin(), kExtensions.end(), format) ==
      kExtensions.end()) {
    return base::Error::Msg("Unsupported Config Type " + base::Quote(format));
  }
  auto text = fs::ReadFile(*path, kMaxFileBytes + 1);
  if (!text) {
    return text.error();
  }
  if (text->size() > kMaxFileBytes) {
    base::Error e;
    e.op = "read";
    e.path = *path;
    e.message = "more than " + std::to_string(kMaxFileBytes >> 20) +
                " MiB, the limit for a configuration file";
    return e;
  }
  auto tree = Parse(format, *text);
  if (!tree) {
    return base::Error::Msg("While parsing config: " +
                            printable(tree.error().Text()));
  }
  tree_ = LowerCaseKeys(*tree);
  return {};
}

// --- Key resolution and decoding ---

namespace {

std::string upperAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return s;
}

bool equalFoldAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') {
      x = static_cast<char>(x - 'A' + 'a');
    }
    if (y >= 'A' && y <= 'Z') {
      y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) {
      return false;
    }
  }
  return true;
}

// Key paths of the leaves of `table` (an empty table is no leaf).
void collectLeaves(const Table& table, const std::string& prefix,
                   std::vector<std::string>& out) {
  for (const auto& [key, value] : table) {
    std::string path = prefix.empty() ? key : prefix + "." + key;
    if (value.is_table()) {
      collectLeaves(value.as_table(), path, out);
    } else {
      out.push_back(std::move(path));
    }
  }
}

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = path.find('.', start);
    parts.push_back(path.substr(start, dot - start));
    if (dot == std::string::npos) {
      return parts;
    }
    start = dot + 1;
  }
}

// The value at `path[from..]` in `table`: the longest leading part that is one
// literal key first, then the rest inside its value. Nothing when absent.
// Only prefixes that begin some key are tried, so a deep path costs no more
// than its length.
const Value* lookup(const Table& table, const std::vector<std::string>& path,
                    size_t from) {
  std::vector<std::pair<size_t, const Value*>>
      found;  // (end, value), shortest first
  std::string key = path[from];
  for (size_t end = from + 1;; ++end) {
    if (auto it = table.find(key); it != table.end()) {
      found.emplace_back(end, &it->second);
    }
    if (end == path.size()) {
      break;
    }
    key += '.';
    auto next = table.lower_bound(key);
    if (next == table.end() || next->first.compare(0, key.size(), key) != 0) {
      break;
    }
    key += path[end];
  }
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    const auto [end, value] = *it;
    if (end == path.size()) {
      return value;
    }
    if (value->is_table()) {
      return lookup(value->as_table(), path, end);
    }
  }
  return nullptr;
}

// Set and not empty: an empty variable counts as unset.
std::optional<std::string> envValue(const std::string& name) {
  auto v = proc::Getenv(name);
  if (v && v->empty()) {
    return std::nullopt;
  }
  return v;
}

// The value of one key path, or nothing when it has none.
std::optional<Value> resolve(const Table& tree, const std::string& key_path,
                             bool env_overrides) {
  const std::vector<std::string> path = splitPath(key_path);
  if (env_overrides) {
    if (auto v = envValue(upperAscii(key_path))) {
      return Value::String(std::move(*v));
    }
    // A set parent variable hides every key below it.
    std::string parent;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (i > 0) {
        parent += '.';
      }
      parent += upperAscii(path[i]);
      if (envValue(parent)) {
        return std::nullopt;
      }
    }
  }
  const Value* v = lookup(tree, path, 0);
  if (v == nullptr || v->is_null()) {
    return std::nullopt;
  }
  return *v;
}

// Puts `value` at `path` in `root`, replacing any non-table on the way.
void place(Table& root, const std::vector<std::string>& path, Value value) {
  Table* t = &root;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Value& next = (*t)[path[i]];
    if (!next.is_table()) {
      next = Value::MakeTable();
    }
    t = &next.as_table();
  }
  (*t)[path.back()] = std::move(value);
}

const Value* findField(const Table& table, const std::string& name) {
  if (auto it = table.find(name); it != table.end()) {
    return &it->second;
  }
  for (const auto& [key, value] : table) {
    if (equalFoldAscii(key, name)) {
      return &value;
    }
  }
  return nullptr;
}

// The text a text field takes from `v`, or nothing when `v` has no text form.
std::optional<std::string> asText(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::kString:
      return v.as_string();
    case Value::Kind::kBool:
      return v.as_bool() ? "1" : "0";
    case Value::Kind::kInt:
      return std::to_string(v.as_int());
    case Value::Kind::kFloat:
      return FormatFloat(v.as_float());
    default:
      return std::nullopt;
  }
}

void decodeRecord(const Table& table, const std::vector<Field>& fields,
                  const std::string& prefix,
                  std::vector<std::string>& failures) {
  for (const Field& field : fields) {
    const Value* v = findField(table, field.name);
    if (v == nullptr) {
      continue;
    }
    const std::string path =
        prefix.empty() ? field.name : prefix + "." + field.name;
    if (field.text != nullptr) {
      if (auto text = asText(*v)) {
        *field.text = std::move(*text);
      } else {
        failures.push_back(
            "'" + path + "' expected type 'string', got unconvertible type '" +
            KindName(v->kind()) + "', value: '" + PlainText(*v) + "'");
      }
    } else if (!v->is_table()) {
      failures.push_back("'" + path + "' expected a map, got '" +
                         KindName(v->kind()) + "'");
    } else {
      decodeRecord(v->as_table(), field.fields, path, failures);
    }
  }
}

}  // namespace

Table ResolveTree(const Table& tree, bool env_overrides) {
  std::vector<std::string> keys;
  collectLeaves(tree, "", keys);
  std::sort(keys.begin(), keys.end());
  Table resolved;
  for (const std::string& key : keys) {
    if (auto v = resolve(tree, key, env_overrides)) {
      place(resolved, splitPath(key), std::move(*v));
    }
  }
  return resolved;
}

base::Result<void> DecodeTree(const Table& tree, bool env_overrides,
                              const std::vector<Field>& record) {
  std::vector<std::string> failures;
  decodeRecord(ResolveTree(tree, env_overrides), record, "", failures);
  if (failures.empty()) {
    return {};
  }
  std::string lines;
  std::vector<std::string> points;
  for (const std::string& f : failures) {
    points.push_back("* " + f);
  }
  std::sort(points.begin(), points.end());
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      lines += '\n';
    }
    lines += points[i];
  }
  return base::Error::Msg(std::to_string(failures.size()) +
                          " error(s) decoding:\n\n" + lines);
}

base::Result<void> Reader::Decode(const std::vector<Field>& record) const {
  return DecodeTree(tree_, env_overrides_, record);
}

Reader& Instance() {
  static Reader reader;
  return reader;
}

}  // namespace reader
