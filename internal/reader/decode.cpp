#include <algorithm>
#include <charconv>  // std::to_chars
#include <cmath>     // std::isnan, std::isinf
#include <optional>
#include <utility>

#include "base/text.hpp"
#include "reader/reader.hpp"

// Decoding a resolved tree into a record, and the text forms of values that
// decoding and its messages use.

namespace reader {

namespace {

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

// Appends the plain form of a scalar `v` to `out`.
void appendScalar(const Value& v, std::string& out) {
  switch (v.kind()) {
    case Value::Kind::kNull:
      out += "<nil>";
      return;
    case Value::Kind::kBool:
      out += v.as_bool() ? "true" : "false";
      return;
    case Value::Kind::kInt:
      out += std::to_string(v.as_int());
      return;
    case Value::Kind::kFloat:
      out += plainFloat(v.as_float());
      return;
    case Value::Kind::kString:
      out += v.as_string();
      return;
    default:
      return;
  }
}

}  // namespace

std::string PlainText(const Value& v) {
  // One buffer for the whole tree, and a stack of open containers rather
  // than recursion: a tree of key paths split at '.' may be very deep.
  struct Open {
    const Value* value;
    size_t index;  // members written so far
    Table::const_iterator next;
  };
  std::string out;
  std::vector<Open> open;
  auto enter = [&out, &open](const Value& member) {
    if (member.is_list()) {
      out += '[';
      open.push_back({&member, 0, {}});
    } else if (member.is_table()) {
      out += "map[";
      open.push_back({&member, 0, member.as_table().begin()});
    } else {
      appendScalar(member, out);
    }
  };
  enter(v);
  while (!open.empty()) {
    Open& top = open.back();
    const Value* member = nullptr;
    if (top.value->is_list()) {
      if (top.index < top.value->as_list().size()) {
        member = &top.value->as_list()[top.index];
      }
    } else if (top.next != top.value->as_table().end()) {
      if (top.index > 0) {
        out += ' ';
      }
      out += top.next->first;
      out += ':';
      member = &top.next->second;
      ++top.next;
    }
    if (member == nullptr) {
      out += ']';
      open.pop_back();
      continue;
    }
    if (top.value->is_list() && top.index > 0) {
      out += ' ';
    }
    ++top.index;
    enter(*member);  // may grow `open`: `top` is not used after this
  }
  return out;
}

namespace {

const Value* findField(const Table& table, const std::string& name) {
  if (auto it = table.find(name); it != table.end()) {
    return &it->second;
  }
  for (const auto& [key, value] : table) {
    if (base::EqualFoldAscii(key, name)) {
      return &value;
    }
  }
  return nullptr;
}

// The text a text field takes from `v`, or nothing when `v` has no text form.
std::optional<std::string> asText(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::kString:
      return std::string(v.as_string());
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

base::Result<void> DecodeTree(const Table& tree, EnvOverrides env,
                              const std::vector<Field>& record) {
  std::vector<std::string> failures;
  decodeRecord(ResolveTree(tree, env, record), record, "", failures);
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

}  // namespace reader
