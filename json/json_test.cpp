/*
 * Checks the codec through its public entry points: the exact text written, the values read and
 * the wording, kind and place of errors. Small record types come first, each with a Fields
 * specialisation that lists its members for the codec. Helpers then wrap the calls so that tests
 * can compare plain strings. Most tests walk a table of named cases, and SCOPED_TRACE adds the
 * name to a failure. The stream tests feed the decoder and encoder from string streams or from
 * lambdas that control each read and write.
 */
#include "json/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>        // std::map
#include <sstream>    // std::istringstream, std::ostringstream
#include <stdexcept>  // std::logic_error
#include <unordered_map>

namespace {

// The shape of tavrin's configuration record, with its anonymous section.
struct Config {
  // The section's type has no name, so the alias after the record obtains one with decltype; the
  // Fields specialisation and its member pointers need it.
  struct {
    std::string Src;
    std::string Dst;
  } I18n;
};
using I18nSection = decltype(Config::I18n);

// A record that exercises the field-name rules.
struct Tagged {
  std::string Plain;
  std::string Renamed;
  std::string Dropped;
  // This name and the next begin with a lowercase letter and an underscore, which keeps both
  // members out of the output, the second one even though it is given another name.
  std::string lower;
  std::string _under;
  std::string Empty;
  int Zero = 0;
  std::optional<int> None;
  std::string Html;
  std::string KeptEmpty;
};

struct Inner {
  int N = 0;
};

// Combines a nested record, a list, a map and a pointer, so that one value covers the layout of
// each. Ptr is null unless a test sets it and is then written as null.
struct Outer {
  std::string Name;
  Inner In;
  std::vector<int> List;
  std::map<std::string, int> Map;
  std::shared_ptr<Inner> Ptr;
};

// A record without members, written as {} in the compact and the indented form alike.
struct Empty {};

// Decoding: two fields whose names differ only in case.
struct Cased {
  // The order counts: a member name that fits both only when case is ignored goes to the field
  // listed first.
  std::string Lower;
  std::string Upper;
  int Count = 0;
  std::vector<std::string> Items;
};

// Contains itself through a pointer, so that a test can build nesting of any depth.
struct Node {
  std::unique_ptr<Node> Next;
  int V = 0;
};

// The three values differ so that the output shows which name belongs to which member.
struct Keyed {
  int A = 1;
  int B = 2;
  int C = 3;
};

}  // namespace

// The specialisations stand outside the unnamed namespace because a template has to be specialised
// in a namespace that encloses it. Each must also be declared before the first call that needs it.
template <>
struct json::Fields<Config> {
  static constexpr std::tuple list{json::Field("I18n", &Config::I18n)};
};
// Members are written in the order of the tuple, so Src comes before Dst.
template <>
struct json::Fields<I18nSection> {
  static constexpr std::tuple list{
      json::Field("Src", &I18nSection::Src),
      json::Field("Dst", &I18nSection::Dst),
  };
};
// The third argument is a name, then options after a comma. Without a name, as in ",omitempty",
// the member keeps its own; "-" alone leaves it out. The table has one entry for each form.
template <>
struct json::Fields<Tagged> {
  static constexpr std::tuple list{
      json::Field("Plain", &Tagged::Plain),
      json::Field("Renamed", &Tagged::Renamed, "re_named"),
      json::Field("Dropped", &Tagged::Dropped, "-"),
      json::Field("lower", &Tagged::lower),
      json::Field("_under", &Tagged::_under, "under"),
      json::Field("Empty", &Tagged::Empty, "empty,omitempty"),
      json::Field("Zero", &Tagged::Zero, ",omitempty"),
      json::Field("None", &Tagged::None, ",omitempty"),
      json::Field("Html", &Tagged::Html, "<a&b>"),
      json::Field("KeptEmpty", &Tagged::KeptEmpty, ",string"),
  };
};
template <>
struct json::Fields<Inner> {
  static constexpr std::tuple list{json::Field("N", &Inner::N)};
};
template <>
struct json::Fields<Outer> {
  static constexpr std::tuple list{
      json::Field("Name", &Outer::Name), json::Field("In", &Outer::In),
      json::Field("List", &Outer::List), json::Field("Map", &Outer::Map),
      json::Field("Ptr", &Outer::Ptr),
  };
};
template <>
struct json::Fields<Empty> {
  static constexpr std::tuple<> list{};
};
// Two names that differ only in case, to tell an exact match from one that ignores case. Count and
// Items have no third argument and keep their names.
template <>
struct json::Fields<Cased> {
  static constexpr std::tuple list{
      json::Field("Lower", &Cased::Lower, "key"),
      json::Field("Upper", &Cased::Upper, "KEY"),
      json::Field("Count", &Cased::Count),
      json::Field("Items", &Cased::Items),
  };
};
// The names cover what the plain table treats differently: a three-byte character with < & >
// passes through, while the quote, the backslash and the control bytes are escaped.
template <>
struct json::Fields<Keyed> {
  static constexpr std::tuple list{
      json::Field("A", &Keyed::A, "\xE5\x90\x8D<&>"),
      json::Field("B", &Keyed::B, "q\"b\\s"),
      json::Field("C", &Keyed::C, "t\tn\n\x01"),
  };
};
// Without omitempty the last node would end in "Next":null; with it a null pointer is left out and
// the last node is just {"V":0}.
template <>
struct json::Fields<Node> {
  static constexpr std::tuple list{
      json::Field("Next", &Node::Next, ",omitempty"),
      json::Field("V", &Node::V),
  };
};

namespace {

// Reports an error without ending the test and then returns an empty string, since a failed result
// has no text to read. The comparison in the caller fails as well and shows what was wanted.
std::string marshal(json::ValueRef v) {
  json::Result<std::string> r = json::Marshal(v);
  EXPECT_TRUE(r.ok()) << r.error().Text();
  return r ? r.value() : std::string();
}

// The prefix is always empty here because any other one throws; programmingError covers that case.
std::string indent(json::ValueRef v, std::string_view step) {
  json::Result<std::string> r = json::MarshalIndent(v, "", step);
  EXPECT_TRUE(r.ok()) << r.error().Text();
  return r ? r.value() : std::string();
}

// The message of MarshalIndent's programming error, or "" if none.
std::string programmingError(std::string_view prefix, std::string_view step) {
  // The record itself can be encoded, so an exception can come only from the check of prefix and
  // step.
  try {
    (void)json::MarshalIndent(Inner{}, prefix, step);
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

Outer sampleOuter() {
  Outer o;
  o.Name = "n";
  o.In.N = 1;
  o.List = {1, 2};
  // The keys are given out of order although std::map sorts them anyway; the test of key order
  // uses an unordered map for that reason.
  o.Map = {{"b", 2}, {"a", 1}};
  return o;
}

TEST(Marshal, ConfigRecordIsOneCompactLine) {
  Config c;
  c.I18n.Src = "a";
  c.I18n.Dst = "b";
  EXPECT_EQ(marshal(c), R"({"I18n":{"Src":"a","Dst":"b"}})");
  // A pointer to a record is written as the record.
  const Config* p = &c;
  // The pointer adds no level and no brackets of its own to the text.
  EXPECT_EQ(marshal(p), R"({"I18n":{"Src":"a","Dst":"b"}})");
}

TEST(MarshalIndent, OneBlankGivesTheEchoLayout) {
  Config c;
  c.I18n.Src = "a";
  c.I18n.Dst = "b";
  // With a step of one blank, each line starts with as many blanks as it has brackets open around
  // it: one before "I18n", two before "Src", and one before the inner closing brace.
  const std::string want =
      "{\n \"I18n\": {\n  \"Src\": \"a\",\n  \"Dst\": \"b\"\n }\n}";
  EXPECT_EQ(indent(c, " "), want);
  // The echo marshals the record through a pointer to it.
  const Config* p = &c;
  EXPECT_EQ(indent(p, " "), want);
}

TEST(MarshalIndent, FourBlanksIndentEachLevel) {
  const Outer o = sampleOuter();
  // Elements of a list get a line each, like members, and stand 8 blanks in at the second level. A
  // colon is followed by one blank whatever the step is.
  EXPECT_EQ(indent(o, "    "),
            "{\n"
            "    \"Name\": \"n\",\n"
            "    \"In\": {\n"
            "        \"N\": 1\n"
            "    },\n"
            "    \"List\": [\n"
            "        1,\n"
            "        2\n"
            "    ],\n"
            "    \"Map\": {\n"
            "        \"a\": 1,\n"
            "        \"b\": 2\n"
            "    },\n"
            "    \"Ptr\": null\n"
            "}");
}

TEST(MarshalIndent, EmptyIndentIsMarshal) {
  const Outer o = sampleOuter();
  // A step of zero also removes the blank after each colon, so the two texts are equal byte for
  // byte. The second check pins down what that text is.
  EXPECT_EQ(indent(o, ""), marshal(o));
  EXPECT_EQ(
      marshal(o),
      R"({"Name":"n","In":{"N":1},"List":[1,2],"Map":{"a":1,"b":2},"Ptr":null})");
}

// A container breaks the line before its closing bracket only if it has a member. The list holding
// one empty record shows both: the list is broken up while the {} inside it is not.
TEST(MarshalIndent, EmptyContainersStayOnOneLine) {
  Outer o;
  EXPECT_EQ(
      indent(o, "  "),
      "{\n  \"Name\": \"\",\n  \"In\": {\n    \"N\": 0\n  },\n  \"List\": [],\n"
      "  \"Map\": {},\n  \"Ptr\": null\n}");
  EXPECT_EQ(indent(Empty{}, "  "), "{}");
  EXPECT_EQ(indent(std::vector<Empty>{Empty{}}, " "), "[\n {}\n]");
}

TEST(MarshalIndent, ProgrammingErrors) {
  // An empty string in the last column means that no exception is expected. The no-break space is
  // two bytes, C2 A0, neither of which is a blank, so it is refused. The row with both arguments
  // bad shows which check comes first.
  struct Case {
    const char* name;
    std::string_view prefix;
    std::string_view indent;
    std::string want;
  } cases[] = {
      {"tab", "", "\t", "indent can only be space"},
      {"blank then tab", "", " \t", "indent can only be space"},
      {"no-break space", "", "\xC2\xA0", "indent can only be space"},
      {"prefix with good indent", " ", " ", "prefix is not supported"},
      {"prefix is checked first", " ", "\t", "prefix is not supported"},
      {"blanks only", "", "   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(programmingError(c.prefix, c.indent), c.want);
  }
}

TEST(Marshal, TextValuesUseTheHtmlSafeTable) {
  struct Case {
    const char* name;
    std::string in;
    std::string want;
  } cases[] = {
      {"html", "a<b&c>d", R"("a\u003cb\u0026c\u003ed")"},
      {"backslashes", R"(C:\i18n\src)", R"("C:\\i18n\\src")"},
      {"quote", "say \"hi\"", R"("say \"hi\"")"},
      {"slash unchanged", "./configs/i18n", R"("./configs/i18n")"},
      {"tab lf cr", "x\ty\nz\r", R"("x\ty\nz\r")"},
      {"control byte", std::string("x\x01y", 3), R"("x\u0001y")"},
      {"nul", std::string("x\0y", 3), R"("x\u0000y")"},
      {"backspace and form feed", "\b\f\x1f", R"("\u0008\u000c\u001f")"},
      {"DEL unchanged", "x\x7fy", "\"x\x7fy\""},
      {"chinese unchanged", "源目录/国际化", "\"源目录/国际化\""},
      {"four-byte unchanged", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"line separators", "a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
      {"lone 0xFF", "x\xFFy", R"("x\ufffdy")"},
      {"stray continuation", "\x80", R"("\ufffd")"},
      {"cut-short sequence",
       "\xE6\xBA"
       "x",
       R"("\ufffd\ufffdx")"},
      {"overlong slash", "\xC0\xAF", R"("\ufffd\ufffd")"},
      {"encoded surrogate", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
      {"empty", "", R"("")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(marshal(c.in), c.want);
  }
}

TEST(Marshal, FieldNameRules) {
  // Empty, Zero and None are left unset here, so the first comparison shows what omitempty
  // removes. KeptEmpty is just as empty but lacks that option and is written as "".
  Tagged t;
  t.Plain = "p";
  t.Renamed = "r";
  t.Dropped = "d";
  t.lower = "l";
  t._under = "u";
  t.Html = "<";
  // Dropped ("-"), lower and _under (not exported) never appear; Empty, Zero
  // and None are empty and omitempty; an option the codec does not know
  // changes nothing; the annotated name <a&b> is not escaped.
  EXPECT_EQ(marshal(t),
            R"({"Plain":"p","re_named":"r","<a&b>":"\u003c","KeptEmpty":""})");
  t.Empty = "e";
  t.Zero = 7;
  // The optional now holds a zero. omitempty looks at whether it holds a value, not at the value,
  // so "None":0 is written, while a plain int of 0 is left out.
  t.None = 0;
  EXPECT_EQ(
      marshal(t),
      R"({"Plain":"p","re_named":"r","empty":"e","Zero":7,"None":0,"<a&b>":"\u003c","KeptEmpty":""})");
}

TEST(Marshal, KeysUseThePlainTable) {
  // Only " \ and control bytes are escaped in a field name; < & > and
  // bytes of 0x80 and above stand as they are.
  EXPECT_EQ(marshal(Keyed{}),
            "{\"\xE5\x90\x8D<&>\":1,\"q\\\"b\\\\s\":2,\"t\\tn\\n\\u0001\":3}");
}

TEST(Marshal, MapsAreSortedByKeyBytes) {
  // An unordered map has no order of its own, so the order below must come from the codec. Bytes
  // are compared as text: the empty key is first, "10" precedes "9" because '1' is below '9',
  // capitals precede small letters, and the byte C3 comes last.
  const std::unordered_map<std::string, int> m{
      {"b", 1},  {"a", 2}, {"B", 3}, {"\xC3\xA9", 4},
      {"10", 5}, {"9", 6}, {"", 7}};
  EXPECT_EQ(marshal(m), R"({"":7,"10":5,"9":6,"B":3,"a":2,"b":1,"é":4})");
  // Integer keys are turned into text before they are sorted. The map itself would give -1, 9, 10,
  // but as text "10" comes before "9".
  const std::map<int, bool> numbered{{10, true}, {9, false}, {-1, true}};
  EXPECT_EQ(marshal(numbered), R"({"-1":true,"10":true,"9":false})");
  // Map keys are data, not names from the code: they take the text table.
  const std::map<std::string, int> html{{"<k>", 1}};
  EXPECT_EQ(marshal(html), R"({"\u003ck\u003e":1})");
}

TEST(Marshal, RawJsonIsValidatedThenCopiedAsWritten) {
  // Rows that parse come back unchanged, including blanks around and inside them. Every row that
  // is not exactly one JSON value becomes null, and none of them is an error.
  struct Case {
    const char* name;
    std::string raw;
    std::string want;
  } cases[] = {
      {"object kept as written", R"({"b": 1,  "a": [true]})",
       R"({"b": 1,  "a": [true]})"},
      {"surrounding blanks kept", " 1 ", " 1 "},
      {"unterminated", R"({"a":)", "null"},
      {"trailing comma", "[1,]", "null"},
      {"two values", "1 2", "null"},
      {"empty", "", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(marshal(json::RawMessage{c.raw}), c.want);
  }
  // Raw text is not laid out again: "[1, 2]" stays on one line inside an indented list. The
  // misspelt "nul" is written as null.
  const std::vector<json::RawMessage> in_list{{"[1, 2]"}, {"nul"}};
  EXPECT_EQ(indent(in_list, " "), "[\n [1, 2],\n null\n]");
}

TEST(Marshal, NumbersBoolsAndMissingValues) {
  // The two extremes of the 64-bit types show that integers do not pass through a double, which
  // could not hold either maximum exactly.
  EXPECT_EQ(marshal(std::numeric_limits<long long>::min()),
            "-9223372036854775808");
  EXPECT_EQ(marshal(std::numeric_limits<unsigned long long>::max()),
            "18446744073709551615");
  // The values lie on both sides of the switch to exponents: 1e20 and 1e-6 are written out in
  // full, 1e21 and 1e-7 are not. Negative zero keeps its sign.
  EXPECT_EQ(
      marshal(std::vector<double>{0.1, -0.0, 1e20, 1e21, 1e-6, 1e-7, 123456.5,
                                  2.5e-300}),
      "[0.1,-0,100000000000000000000,1e+21,0.000001,1e-7,123456.5,2.5e-300]");
  // Formatting as a float gives the shortest text for that type. The same 0.1f widened to a double
  // would need many more digits.
  EXPECT_EQ(marshal(std::vector<float>{0.1f, 3.4e38f}), "[0.1,3.4e+38]");
  // std::vector<bool> hands out proxy objects instead of references to bool, so the codec has to
  // handle its elements too.
  EXPECT_EQ(marshal(std::vector<bool>{true, false}), "[true,false]");
  EXPECT_EQ(marshal(std::optional<int>()), "null");
  // The cast gives the null pointer a record type; the codec writes null without looking at any
  // member.
  EXPECT_EQ(marshal(static_cast<const Config*>(nullptr)), "null");
  EXPECT_EQ(marshal("literal"), R"("literal")");
  EXPECT_EQ(marshal(json::Value()), "null");
}

TEST(Marshal, UnsupportedValuesAreErrorsWithNoText) {
  struct Case {
    const char* name;
    double value;
    std::string want;
  } cases[] = {
      {"nan", std::nan(""), "json: unsupported value: NaN"},
      {"+inf", std::numeric_limits<double>::infinity(),
       "json: unsupported value: +Inf"},
      {"-inf", -std::numeric_limits<double>::infinity(),
       "json: unsupported value: -Inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The valid 1 in front shows that text already written is not returned once a later element
    // fails.
    json::Result<std::string> r =
        json::Marshal(std::vector<double>{1, c.value});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().Text(), c.want);
    EXPECT_EQ(r.error().kind(), json::ErrorKind::kUnsupported);
  }
}

TEST(Marshal, NestingIsLimited) {
  // A single link first, to show that members of an inner node are written before those that
  // follow it in the outer one.
  Node a;
  a.V = 1;
  a.Next = std::make_unique<Node>();
  EXPECT_EQ(marshal(a), R"({"Next":{"V":0},"V":1})");

  // 1000 levels is the limit.
  Node deep;
  Node* at = &deep;
  // The loop adds 1000 nodes to the first one, which makes 1001 nested objects, one more than may
  // be open at the same time.
  for (int i = 0; i < 1000; ++i) {
    at->Next = std::make_unique<Node>();
    at = at->Next.get();
  }
  json::Result<std::string> r = json::Marshal(deep);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(),
            "json: unsupported value: nesting deeper than 1000 levels");
  // Unlink iteratively: the recursive destructor of a long chain is the
  // test's own risk, not the codec's.
  while (deep.Next) {
    // Next is taken out of the node before that node is destroyed, so its destructor finds a null
    // pointer and does not recurse.
    deep.Next = std::move(deep.Next->Next);
  }
}

TEST(Unmarshal, MatchesExactlyThenIgnoringCase) {
  // In the second row "Key" matches no name exactly and goes to the first field by folding, while
  // "KEY" matches the second one exactly. Where a name occurs twice the later value overwrites the
  // earlier one. An unknown member is passed over together with everything nested in it.
  struct Case {
    const char* name;
    std::string in;
    std::string lower;
    std::string upper;
  } cases[] = {
      {"exact names", R"({"key":"l","KEY":"u"})", "l", "u"},
      {"exact wins over earlier fold", R"({"Key":"f","KEY":"u"})", "f", "u"},
      {"fold picks the first field", R"({"kEy":"f"})", "f", ""},
      {"last member wins", R"({"key":"1","key":"2"})", "2", ""},
      {"unknown members skipped",
       R"({"other":{"deep":[1,{"x":null}]},"key":"l"})", "l", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record for each row, so that a field no member matched is seen as empty and not as
    // left over from the row before.
    Cased out;
    json::Result<void> r = json::Unmarshal(c.in, &out);
    ASSERT_TRUE(r.ok()) << r.error().Text();
    EXPECT_EQ(out.Lower, c.lower);
    EXPECT_EQ(out.Upper, c.upper);
  }
}

TEST(Unmarshal, NestedRecordsAndContainers) {
  Config c;
  ASSERT_TRUE(json::Unmarshal(
      R"( {"i18n": {"src": "./a", "DST": "b\u00e9\ud83d\ude00"}} )", &c));
  EXPECT_EQ(c.I18n.Src, "./a");
  EXPECT_EQ(c.I18n.Dst, "b\xC3\xA9\xF0\x9F\x98\x80");

  // Starts from a filled record because the point is what happens to old contents: a list is
  // replaced, a map is added to, and null changes neither a record nor a string.
  Outer o = sampleOuter();
  ASSERT_TRUE(json::Unmarshal(
      R"({"List":[3],"Map":{"z":26},"In":null,"Name":null})", &o));
  EXPECT_EQ(o.List, std::vector<int>{3});
  EXPECT_EQ(o.Map, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"z", 26}}));
  EXPECT_EQ(o.In.N, 1);    // null leaves a record alone
  EXPECT_EQ(o.Name, "n");  // and a text

  // An optional is filled when a value arrives, and a null inside the list becomes an empty
  // optional that still takes up its place.
  std::optional<std::vector<std::optional<int>>> opt;
  ASSERT_TRUE(json::Unmarshal("[1,null]", &opt));
  ASSERT_TRUE(opt.has_value());
  EXPECT_EQ(*opt, (std::vector<std::optional<int>>{1, std::nullopt}));

  // Next starts out null, so the decoder has to create the inner node before it can fill it.
  Node n;
  ASSERT_TRUE(json::Unmarshal(R"({"Next":{"V":2},"V":1})", &n));
  ASSERT_NE(n.Next, nullptr);
  EXPECT_EQ(n.Next->V, 2);
}

TEST(Unmarshal, StringsAreDecoded) {
  struct Case {
    const char* name;
    std::string in;
    std::string want;
  } cases[] = {
      {"escapes", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {"bmp escape", R"("\u6e90")", "源"},
      {"surrogate pair", R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
      {"lone high surrogate", R"("\ud83dx")", "\xEF\xBF\xBDx"},
      {"high then non-low", R"("\ud83d\u0041")",
       "\xEF\xBF\xBD"
       "A"},
      {"lone low surrogate", R"("\ude00")", "\xEF\xBF\xBD"},
      {"bad utf-8 byte", "\"a\xFF\"", "a\xEF\xBF\xBD"},
      {"raw utf-8", "\"国际化\"", "国际化"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    json::Result<void> r = json::Unmarshal(c.in, &out);
    ASSERT_TRUE(r.ok()) << r.error().Text();
    EXPECT_EQ(out, c.want);
  }
}

// Unmarshal into a fresh value of type T: the rows below name their
// destination by it.
template <typename T>
json::Result<void> into(std::string_view in) {
  // The decoded value is thrown away; callers look only at the error. The braces start numbers at
  // zero.
  T out{};
  return json::Unmarshal(in, &out);
}

// A bare nullptr has no record type, so it cannot be expressed through the template above.
json::Result<void> intoNothing(std::string_view in) {
  return json::Unmarshal(in, nullptr);
}

// nested(3) is "[[[]]]", an empty list three levels deep.
std::string nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Unmarshal, FailuresSayWhatWentWrongAndWhere) {
  using json::ErrorKind;
  // 401 digits, far beyond the largest double, which has 309 digits before the point.
  const std::string huge = "1" + std::string(400, '0');
  // The destination is a function pointer, so rows with different target types fit in one table; a
  // lambda without captures converts to it as well. Columns count bytes from 1, and text that ends
  // too early is reported one past its last byte: "tru" at column 4. In "01" the 0 is already a
  // complete number, which makes the 1 a stray byte after the value.
  struct Case {
    const char* name;
    std::string in;
    json::Result<void> (*unmarshal)(std::string_view);
    ErrorKind kind;
    std::string want;
  } cases[] = {
      // Malformed text, with the place of the first byte that makes it so.
      {"empty", "", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1: unexpected end of JSON input"},
      {"blank", " \n ", into<json::Value>, ErrorKind::kSyntax,
       "json: line 2, column 2: unexpected end of JSON input"},
      {"trailing garbage", "{} x", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 4: invalid character 'x' after top-level value"},
      {"second value", "1 2", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 3: invalid character '2' after top-level value"},
      {"leading zero", "01", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 2: invalid character '1' after top-level value"},
      {"trailing comma", "[1,]", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 4: invalid character ']' looking for beginning of "
       "value"},
      {"object trailing comma", "{\"a\":1,}", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 8: invalid character '}' looking for beginning of "
       "object key string"},
      {"missing colon", "{\"a\" 1}", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 6: invalid character '1' after object key"},
      {"missing comma", "{\"a\":1 \"b\":2}", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 8: invalid character '\"' after object key:value "
       "pair"},
      {"array missing comma", "[1 2]", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 4: invalid character '2' after array element"},
      {"single quotes", "{'a':1}", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 2: invalid character '\\'' looking for beginning "
       "of object key string"},
      {"unterminated string", "\"abc", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 5: unexpected end of JSON input"},
      {"control byte in string", "\"a\tb\"", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 3: invalid character '\\x09' in string literal"},
      {"bad escape", "\"\\x\"", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 3: invalid character 'x' in string escape code"},
      {"bad unicode escape", "\"\\u12g4\"", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 6: invalid character 'g' in \\u hexadecimal "
       "character escape"},
      {"bad literal", "tru", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 4: unexpected end of JSON input"},
      {"misspelt literal", "nul1", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 4: invalid character '1' in literal null "
       "(expecting 'l')"},
      {"capital literal", "True", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1: invalid character 'T' looking for beginning of "
       "value"},
      {"bare minus", "-", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 2: unexpected end of JSON input"},
      {"minus letter", "-a", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 2: invalid character 'a' in numeric literal"},
      {"dot without digits", "1.", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 3: unexpected end of JSON input"},
      {"dot then letter", "1.e5", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 3: invalid character 'e' after decimal point in "
       "numeric literal"},
      {"empty exponent", "1e+", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 4: unexpected end of JSON input"},
      {"plus sign", "+1", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1: invalid character '+' looking for beginning of "
       "value"},
      {"NaN", "NaN", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1: invalid character 'N' looking for beginning of "
       "value"},
      {"comment", "// c\n1", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1: invalid character '/' looking for beginning of "
       "value"},
      {"line count", "{\n  \"a\": [1,\n  2,,]}", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 3, column 5: invalid character ',' looking for beginning of "
       "value"},
      {"nul byte", std::string("[\0]", 3), into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 2: invalid character '\\x00' looking for "
       "beginning of value"},

      // Inputs on which a parser that reads whole tokens, stops at NUL, skips
      // a byte-order mark or limits numbers to doubles would judge
      // differently.
      {"misspelt key literal", "{nul", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 2: invalid character 'n' looking for beginning "
       "of object key string"},
      {"literal after element", "[1 tru]", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 4: invalid character 't' after array element"},
      {"bare minus after value", "1 -x", into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 3: invalid character '-' after top-level value"},
      {"bad string after key", "{\"a\" \"b\x01\"}", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 6: invalid character '\"' after object key"},
      {"literal after comma", "{\"a\":1,nul}", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 8: invalid character 'n' looking for beginning "
       "of object key string"},
      {"nul after value", std::string("1\0", 2), into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 2: invalid character '\\x00' after top-level "
       "value"},
      {"byte-order mark", "\xEF\xBB\xBF{}", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 1: invalid character '\\xef' looking for "
       "beginning of value"},
      {"bad escape after a high surrogate", "[\"\\ud83d\\u12g4\"]",
       into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 13: invalid character 'g' in \\u hexadecimal "
       "character escape"},
      {"huge number then garbage", "-1e400-\"a\"", into<json::Value>,
       ErrorKind::kSyntax,
       "json: line 1, column 7: invalid character '-' after top-level value"},

      // Nesting stops at 1000 levels; far deeper input must not reach the
      // stack either.
      {"1001 levels", nested(1001), into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1001: exceeded max depth"},
      {"a million open brackets", std::string(1'000'000, '['),
       into<json::Value>, ErrorKind::kSyntax,
       "json: line 1, column 1001: exceeded max depth"},
      {"open brackets then braces",
       std::string(500'000, '[') + std::string(500'000, '{'), into<json::Value>,
       ErrorKind::kSyntax, "json: line 1, column 1001: exceeded max depth"},

      // Values that do not fit their destination: the first one is reported.
      {"number into text", R"({"key":1,"Count":2})", into<Cased>,
       ErrorKind::kType,
       "json: cannot unmarshal number into field key of type string"},
      {"fraction into int", R"({"Count":1.5,"key":"x"})", into<Cased>,
       ErrorKind::kType,
       "json: cannot unmarshal number 1.5 into field Count of type int32"},
      {"exponent into int", R"({"Count":1e2,"key":"x"})", into<Cased>,
       ErrorKind::kType,
       "json: cannot unmarshal number 1e2 into field Count of type int32"},
      {"int overflow", R"({"Count":2147483648,"key":"x"})", into<Cased>,
       ErrorKind::kType,
       "json: cannot unmarshal number 2147483648 into field Count of type "
       "int32"},
      {"object into list", R"({"Items":{},"key":"x"})", into<Cased>,
       ErrorKind::kType,
       "json: cannot unmarshal object into field Items of type array"},
      {"array into record", R"([])", into<Cased>, ErrorKind::kType,
       "json: cannot unmarshal array into value of type record"},
      {"bool in list", R"({"Items":["a",true],"key":"x"})", into<Cased>,
       ErrorKind::kType,
       "json: cannot unmarshal bool into field Items of type string"},
      {"number beyond double into int",
       R"({"In":{"N":)" + huge + R"(},"Name":"kept","List":[1e400,2]})",
       into<Outer>, ErrorKind::kType,
       "json: cannot unmarshal number " + huge +
           " into field In.N of type int32"},
      {"negative into unsigned", "-1", into<unsigned>, ErrorKind::kType,
       "json: cannot unmarshal number -1 into value of type uint32"},
      {"beyond double", "1e400", into<double>, ErrorKind::kType,
       "json: cannot unmarshal number 1e400 into value of type float64"},
      {"far beyond double", "-1234.5e306", into<double>, ErrorKind::kType,
       "json: cannot unmarshal number -1234.5e306 into value of type "
       "float64"},
      {"beyond float", "1e39", into<float>, ErrorKind::kType,
       "json: cannot unmarshal number 1e39 into value of type float32"},

      // No destination at all.
      {"null record", "1",
       [](std::string_view in) {
         // The cast keeps the record type, so this reaches the null check by another route than
         // the bare nullptr in the next row.
         return json::Unmarshal(in, static_cast<Cased*>(nullptr));
       },
       ErrorKind::kType, "json: cannot decode into a null pointer"},
      {"null target", "1", intoNothing, ErrorKind::kType,
       "json: cannot decode into a null pointer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json::Result<void> r = c.unmarshal(c.in);
    // Fatal, because reading the error of a successful result in the next lines would make no
    // sense.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().Text(), c.want);
    EXPECT_EQ(r.error().kind(), c.kind);
  }
}

// The counterpart of the row with 1001 levels above: exactly 1000 is still accepted.
TEST(Unmarshal, AThousandLevelsOfNestingRead) {
  json::Value v;
  EXPECT_TRUE(json::Unmarshal(nested(1000), &v));
}

TEST(Unmarshal, ATypeErrorLeavesItsValueOutAndDecodesTheRest) {
  // In each input the value that does not fit stands before "key", so finding "x" there proves
  // that decoding went on after the mismatch.
  for (const char* in : {
           R"({"Count":1.5,"key":"x"})",
           R"({"Count":1e2,"key":"x"})",
           R"({"Count":2147483648,"key":"x"})",
           R"({"Items":{},"key":"x"})",
           R"({"Items":["a",true],"key":"x"})",
       }) {
    SCOPED_TRACE(in);
    Cased out;
    EXPECT_FALSE(json::Unmarshal(in, &out));
    EXPECT_EQ(out.Lower, "x");
    // The field still has its initial value: a number that does not fit is not truncated or
    // clamped into it.
    EXPECT_EQ(out.Count, 0);
  }
  // Numbers beyond a double, as a field and as a list element.
  Outer o;
  // The mismatch lies one level down, and both fields after it must still be decoded.
  EXPECT_FALSE(json::Unmarshal(R"({"In":{"N":)" + std::string(400, '9') +
                                   R"(},"Name":"kept","List":[1e400,2]})",
                               &o));
  EXPECT_EQ(o.Name, "kept");
  // The element that failed keeps its place as 0, so the 2 after it stays at index 1.
  EXPECT_EQ(o.List, (std::vector<int>{0, 2}));
  // A scalar destination keeps its value.
  unsigned u = 7;
  EXPECT_FALSE(json::Unmarshal("-1", &u));
  EXPECT_EQ(u, 7u);
  // The last exponent is the largest long long, so adding the one place for the second digit of 11
  // would overflow. The number must still be seen as too large and not as tiny.
  for (const char* beyond :
       {"1e400", "-1234.5e306", "11e9223372036854775807"}) {
    double d = 1;
    EXPECT_FALSE(json::Unmarshal(beyond, &d)) << beyond;
    EXPECT_EQ(d, 1) << beyond;
  }
}

TEST(Unmarshal, NumbersTooSmallForTheirTypeReadAsZero) {
  // The nearest value.
  for (const char* tiny :
       {"1e-400", "0.0000000000000000000000000000000000000000000001e-300",
        "-123e-999999999999999999999", "0.1e-9223372036854775808"}) {
    // Starts at 1 so that a zero afterwards was certainly written by the decoder.
    double d = 1;
    EXPECT_TRUE(json::Unmarshal(tiny, &d)) << tiny;
    EXPECT_EQ(d, 0) << tiny;
  }
  // 1e-50 is an ordinary number for a double but lies below the smallest float, so the limit is
  // that of the destination type.
  float f = 1;
  EXPECT_TRUE(json::Unmarshal("1e-50", &f));
  EXPECT_EQ(f, 0);
}

TEST(Unmarshal, RawMembersKeepNumbersBeyondDouble) {
  // A raw member is stored as its text and not converted, so neither the range nor the precision
  // of a double applies to it.
  std::map<std::string, json::RawMessage> raw;
  ASSERT_TRUE(json::Unmarshal(R"({"a":-12345678901234567890e-99999})", &raw));
  EXPECT_EQ(raw["a"].text, "-12345678901234567890e-99999");
}

TEST(Unmarshal, SyntaxErrorLeavesTheTargetAlone) {
  Config c;
  c.I18n.Src = "kept";
  // The object is complete and would fit; only the comma after it is wrong. The record stays as it
  // was because the whole text is parsed before decoding starts.
  ASSERT_FALSE(json::Unmarshal(R"({"I18n":{"Src":"new"}} ,)", &c));
  EXPECT_EQ(c.I18n.Src, "kept");
}

TEST(Unmarshal, GenericValues) {
  json::Value v;
  ASSERT_TRUE(json::Unmarshal(
      R"({"b":[1,2.5,"x",null,true],"a":{},"b":{"c":-0.0}})", &v));
  ASSERT_EQ(v.kind(), json::Value::Kind::kObject);
  ASSERT_EQ(v.AsObject().size(), 2u);  // the later "b" wins
  // Members of a generic object are kept in key order, so "a" is first although it came second in
  // the input.
  EXPECT_EQ(v.AsObject()[0].first, "a");
  const json::Value* b = v.Find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(*b, json::Value(json::Value::Object{{"c", -0.0}}));
  // Comparing doubles does not tell -0.0 from 0.0, so it is the text that shows the sign has
  // survived.
  EXPECT_EQ(marshal(v), R"({"a":{},"b":{"c":-0}})");

  // The variable still holds the object from before, which the new list replaces completely.
  ASSERT_TRUE(json::Unmarshal(R"([1,2.5,"<x>",null,true])", &v));
  EXPECT_EQ(marshal(v), R"([1,2.5,"\u003cx\u003e",null,true])");

  // Raw members are kept byte for byte.
  std::map<std::string, json::RawMessage> raw;
  ASSERT_TRUE(json::Unmarshal(R"({"a": [1, 2 ], "b":"\u0041"})", &raw));
  EXPECT_EQ(raw["a"].text, "[1, 2 ]");
  EXPECT_EQ(raw["b"].text, R"("\u0041")");
}

TEST(Encoder, WritesEachValueAndOneLf) {
  std::ostringstream out;
  json::Encoder e = json::NewEncoder(out);
  // Two calls on the same encoder show that each value gets its own line feed and that text values
  // have HTML characters escaped here too.
  ASSERT_TRUE(e.Encode(Inner{3}));
  ASSERT_TRUE(e.Encode(std::string("a&b")));
  EXPECT_EQ(out.str(), "{\"N\":3}\n\"a\\u0026b\"\n");
}

TEST(Encoder, ReportsTheSinkError) {
  // The sink notes what it was given and then fails, so the test can see both the error that comes
  // back and how the bytes were divided into writes.
  std::vector<std::string> writes;
  json::Encoder e = json::NewEncoder(
      json::Sink([&](std::string_view bytes) -> json::Result<void> {
        writes.emplace_back(bytes);
        return json::Error(json::ErrorKind::kIO,
                           "write /dev/full: No space left on device");
      }));
  json::Result<void> r = e.Encode(1);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(), "write /dev/full: No space left on device");
  EXPECT_EQ(writes, std::vector<std::string>{"1\n"});  // one write per value

  // An encoding error writes nothing.
  r = e.Encode(std::nan(""));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(), "json: unsupported value: NaN");
  EXPECT_EQ(writes.size(), 1u);

  std::ostringstream closed;
  // A stream already marked bad ignores the write, and the sink built on it has to notice that
  // from the stream's state.
  closed.setstate(std::ios::badbit);
  json::Encoder to_bad = json::NewEncoder(closed);
  r = to_bad.Encode(1);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(), "json: write failed");
}

TEST(Decoder, ReadsSuccessiveValues) {
  // The values are separated by blanks, by a line feed or by nothing at all: the list ends at its
  // bracket, the string at its quote, and the 7 at the line feed.
  std::istringstream in(" 12 {\"key\":\"x\"}\n[true]\"s\"7\n ");
  json::Decoder d = json::NewDecoder(in);
  int n = 0;
  ASSERT_TRUE(d.Decode(&n));
  EXPECT_EQ(n, 12);
  Cased c;
  ASSERT_TRUE(d.Decode(&c));
  EXPECT_EQ(c.Lower, "x");
  std::vector<bool> bools;
  ASSERT_TRUE(d.Decode(&bools));
  EXPECT_EQ(bools, std::vector<bool>{true});
  std::string s;
  ASSERT_TRUE(d.Decode(&s));
  EXPECT_EQ(s, "s");
  ASSERT_TRUE(d.Decode(&n));
  EXPECT_EQ(n, 7);
  // Only white space is left. That is reported as the end of input, a kind of its own, so that a
  // reading loop can tell it from broken JSON.
  json::Result<void> r = d.Decode(&n);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind(), json::ErrorKind::kEndOfInput);
}

TEST(Decoder, ValuesSplitAcrossReads) {
  // One byte per read: numbers, literals and strings cut anywhere.
  const std::string text =
      "123 \"\xE6\xBA\x90\\u00e9\" {\"Items\":[\"a\",\"b\"]} null 4";
  std::size_t at = 0;
  json::Decoder d = json::NewDecoder(
      json::Source([&](std::span<char> buf) -> json::Result<std::size_t> {
        // Returning zero bytes is how a source signals the end of input.
        if (at == text.size()) {
          return std::size_t{0};
        }
        buf[0] = text[at++];
        return std::size_t{1};
      }));
  int n = 0;
  ASSERT_TRUE(d.Decode(&n));
  EXPECT_EQ(n, 123);
  std::string s;
  ASSERT_TRUE(d.Decode(&s));
  EXPECT_EQ(s, "\xE6\xBA\x90\xC3\xA9");
  Cased c;
  ASSERT_TRUE(d.Decode(&c));
  EXPECT_EQ(c.Items, (std::vector<std::string>{"a", "b"}));
  // Starts as a number, so that finding null afterwards shows it was decoded and not simply left
  // empty.
  json::Value v = 1;
  ASSERT_TRUE(d.Decode(&v));
  EXPECT_EQ(v.kind(), json::Value::Kind::kNull);
  ASSERT_TRUE(d.Decode(&n));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(d.Decode(&n).error().kind(), json::ErrorKind::kEndOfInput);
}

TEST(Decoder, ErrorsAreFinal) {
  std::istringstream in("1\n[2,,3] 4");
  json::Decoder d = json::NewDecoder(in);
  int n = 0;
  ASSERT_TRUE(d.Decode(&n));
  json::Value v;
  json::Result<void> r = d.Decode(&v);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(),
            "json: line 2, column 4: invalid character ',' looking for "
            "beginning of value");
  EXPECT_EQ(r.error().offset(), 5u);
  // The decoder does not skip ahead to the 4 after the broken list; it returns the stored error
  // again.
  r = d.Decode(&v);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind(), json::ErrorKind::kSyntax);

  // Positions count the whole input, not what the decoder still holds.
  std::string text = "1\n2\n[,]";
  std::size_t at = 0;
  json::Decoder bytewise =
      json::NewDecoder(json::Source([&](std::span<char> buf) {
        // Becomes 0 once the text is used up, which copies nothing and tells the decoder that the
        // input has ended.
        const std::size_t count = at < text.size() ? 1 : 0;
        std::copy_n(text.data() + at, count, buf.data());
        at += count;
        return json::Result<std::size_t>(count);
      }));
  ASSERT_TRUE(bytewise.Decode(&n));
  ASSERT_TRUE(bytewise.Decode(&n));
  EXPECT_EQ(n, 2);
  r = bytewise.Decode(&v);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(),
            "json: line 3, column 2: invalid character ',' looking for "
            "beginning of value");
  EXPECT_EQ(r.error().offset(), 5u);

  // A number runs to a delimiter; what follows it is the next value's error.
  std::istringstream glued("12x");
  json::Decoder d3 = json::NewDecoder(glued);
  ASSERT_TRUE(d3.Decode(&n));
  EXPECT_EQ(n, 12);
  r = d3.Decode(&v);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(),
            "json: line 1, column 3: invalid character 'x' looking for "
            "beginning of value");

  // A read failure is reported with the source's error.
  json::Decoder failing = json::NewDecoder(
      json::Source([](std::span<char>) -> json::Result<std::size_t> {
        return json::Error(json::ErrorKind::kIO, "read x: Input/output error");
      }));
  // The first read already fails, so the message must be the source's own and not one about
  // missing JSON.
  r = failing.Decode(&v);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(), "read x: Input/output error");

  // An unfinished value at the end of input is a syntax error.
  std::istringstream cut("[1,");
  json::Decoder d2 = json::NewDecoder(cut);
  r = d2.Decode(&v);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().Text(),
            "json: line 1, column 4: unexpected end of JSON input");
}

TEST(EntryPoints, AreVariablesHoldingFunctions) {
  // A caller may rebind one; the others keep their configuration.
  const json::MarshalFunc saved = json::Marshal;
  json::Marshal = [](json::ValueRef) -> json::Result<std::string> {
    return std::string("x");
  };
  EXPECT_EQ(json::Marshal(1).value(), "x");
  json::Marshal = saved;
  EXPECT_EQ(json::Marshal(1).value(), "1");
}

}  // namespace
