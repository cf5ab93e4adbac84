/*
 * Tests the readers of JSON, YAML and TOML through Parse, which takes the format's name, and in a
 * few places through ParseJson and ParseToml directly. Most cases go through runCases: outcome()
 * turns a result into one line, either the tree as show() writes it or "error: " with the message,
 * and that line must match exactly. Kinds stay visible in it, so a number read as text fails the
 * case. The later tests generate very deep, binary, self-referring or large inputs and check the
 * message, the limit or the size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/parsers.hpp"
#include "reader/reader.hpp"

namespace reader {
namespace {

// A tree written with its kinds: strings quoted, floats with a leading "f".
std::string show(const Value& v) {
  // Text is put between the quotes as it is, without escapes, so a quote or a line end inside a
  // string appears raw in the expected text. The "f" keeps a float apart from an integer: 3 read
  // as a float shows as f3.
  switch (v.kind()) {
    case Value::Kind::kNull:
      return "null";
    case Value::Kind::kBool:
      return v.as_bool() ? "true" : "false";
    case Value::Kind::kInt:
      return std::to_string(v.as_int());
    case Value::Kind::kFloat:
      return "f" + FormatFloat(v.as_float());
    case Value::Kind::kString:
      return "\"" + v.as_string() + "\"";
    case Value::Kind::kList: {
      std::string out = "[";
      for (size_t i = 0; i < v.as_list().size(); ++i) {
        out += (i > 0 ? ", " : "") + show(v.as_list()[i]);
      }
      return out + "]";
    }
    case Value::Kind::kTable: {
      std::string out = "{";
      bool first = true;
      // Members come in the table's own order, by the bytes of the key and not as written in the
      // input. Capitals therefore precede small letters: "T" stands before "big".
      for (const auto& [key, member] : v.as_table()) {
        out += (first ? "" : ", ") + key + ": " + show(member);
        first = false;
      }
      return out + "}";
    }
  }
  // Each kind listed above returns from its case; this line serves a value outside them and gives
  // the function a result on every path.
  return "?";
}

// What a parse gives: the tree shown, or "error: " and the message.
std::string outcome(const base::Result<Table>& r) {
  if (!r) {
    return "error: " + r.error().Text();
  }
  // show() works on a Value, so the top-level table is wrapped in one first.
  return show(Value::MakeTable(*r));
}

// One row of a table test: `format` chooses the reader, `text` is the input, and `want` is the
// full line that outcome() should give, for trees and errors alike.
struct Case {
  const char* name;
  std::string format;
  std::string text;
  std::string want;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Names the row in a failure message. EXPECT_EQ lets the loop go on, so one run reports each
    // row that fails.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(outcome(Parse(c.format, c.text)), c.want);
  }
}

TEST(ParseTest, JsonTrees) {
  // In "kinds", 1.50 shows as f1.5: the value is kept, not its spelling. The dotted key comes out
  // as one member named i18n.src, in contrast to TOML, where the same key nests.
  runCases({
      {"nested objects", "json", R"({"I18n": {"Src": "a", "dst": "b"}})",
       R"({I18n: {Src: "a", dst: "b"}})"},
      {"kinds", "json",
       R"({"b": true, "i": 12, "f": 1.50, "n": null, "l": [1, "x"], "e": {}})",
       R"({b: true, e: {}, f: f1.5, i: 12, l: [1, "x"], n: null})"},
      {"the last of a repeated key stands", "json", R"({"a": 1, "a": 2})",
       "{a: 2}"},
      {"an integer beyond 64 bits becomes a float", "json",
       R"({"a": 18446744073709551615})", "{a: f18446744073709552000}"},
      {"null at the top is an empty table", "json", "null", "{}"},
      {"a flat key with dots stays one key", "json", R"({"i18n.src": "x"})",
       R"({i18n.src: "x"})"},
  });
}

TEST(ParseTest, JsonErrors) {
  // The top level has to be an object, or null as the case in JsonTrees shows. A list or a string
  // there is valid JSON, so its message names the kind found and has no position.
  runCases({
      {"empty", "json", "",
       "error: line 1, column 1: syntax error while parsing value - unexpected "
       "end of input; "
       "expected '[', '{', or a literal"},
      {"unclosed", "json", "{\"a\": 1",
       "error: line 1, column 8: syntax error while parsing object - "
       "unexpected end of input; "
       "expected '}'"},
      {"an array at the top", "json", "[1]",
       "error: the top level is an array, not an object"},
      {"a string at the top", "json", "\"x\"",
       "error: the top level is a string, not an object"},
      {"trailing text", "json", "{} x",
       "error: line 1, column 4: syntax error while parsing value - invalid "
       "literal; last read: "
       "'{} x'; expected end of input"},
  });
}

TEST(ParseTest, YamlTrees) {
  // Plain scalars follow the core schema: 0o17 is 15, 0x1F is 31, while `yes` and 1.2.3 stay text.
  // An integer too big for 64 bits becomes a float, here 1e20. Quotes or !!str keep digits as
  // text, and so does the unknown tag !mine. A merge key only fills gaps: i18n keeps its own dst
  // "c" and takes src "a" from the base. `>+` keeps the line ends after its text, so "h" is
  // followed by two.
  runCases({
      {"nested mappings", "yaml", "I18N:\n  SRC: a\n  dst: b\n",
       R"({I18N: {SRC: "a", dst: "b"}})"},
      {"core schema", "yaml",
       "t: true\nT: True\nf: FALSE\ni: 12\nneg: -3\nplus: +4\noct: 0o17\nhex: "
       "0x1F\n"
       "fl: 1.50\nexp: 1e3\ndot: .5\ninf: -.inf\nn: null\ntilde: ~\nempty:\n"
       "yes: yes\nver: 1.2.3\nbig: 99999999999999999999\n",
       "{T: true, big: f100000000000000000000, dot: f0.5, empty: null, exp: "
       "f1000, f: false, "
       "fl: f1.5, hex: 31, i: 12, inf: f-Inf, n: null, neg: -3, oct: 15, plus: "
       "4, t: true, "
       "tilde: null, ver: \"1.2.3\", yes: \"yes\"}"},
      {"quoted scalars stay text", "yaml",
       "a: \"12\"\nb: 'true'\nc: \"null\"\n",
       R"({a: "12", b: "true", c: "null"})"},
      {"tags", "yaml",
       "a: !!str 12\nb: !!int \"12\"\nc: !!float 3\nd: !!binary aGk=\ne: !mine "
       "7\n",
       R"({a: "12", b: 12, c: f3, d: "hi", e: "7"})"},
      {"anchors and aliases", "yaml", "base: &b {src: a}\ncopy: *b\n",
       R"({base: {src: "a"}, copy: {src: "a"}})"},
      {"merge keys fill what is not set", "yaml",
       "base: &b {src: a, dst: b}\ni18n:\n  <<: *b\n  dst: c\n",
       R"({base: {dst: "b", src: "a"}, i18n: {dst: "c", src: "a"}})"},
      {"lists", "yaml", "src:\n  - a\n  - [b, 1]\n",
       R"({src: ["a", ["b", 1]]})"},
      {"scalar keys are their text", "yaml", "12: x\ntrue: y\n",
       R"({12: "x", true: "y"})"},
      {"empty document", "yaml", "", "{}"},
      {"comment only", "yaml", "# nothing\n", "{}"},
      {"null document", "yaml", "~\n", "{}"},
      {"only the first document counts", "yaml", "a: 1\n---\nb: 2\n", "{a: 1}"},
      {"a later document may be a list", "yaml", "a: 1\n---\n- x\n...\n",
       "{a: 1}"},
      {"folded, keeping the line breaks at its end", "yaml", "e: >+\n  h\n\n",
       "{e: \"h\n\n\"}"},
      {"escapes of NEL and no-break space are UTF-8", "yaml",
       R"(a: "\_\N")"
       "\n",
       "{a: \"\xC2\xA0\xC2\x85\"}"},
      {"a surrogate pair is one character", "yaml",
       R"(a: "x\ud83d\ude00y\uD83D\uDE01")"
       "\nb: '\\ud83d\\ude00'\n",
       "{a: \"x\xF0\x9F\x98\x80y\xF0\x9F\x98\x81\", "
       R"(b: "\ud83d\ude00"})"},
      {"line ends of CR alone", "yaml", "a: 1\rb: 2\r", "{a: 1, b: 2}"},
      {"a flow list closed at its key's column", "yaml", "a: [\n  1,\n  2\n]\n",
       "{a: [1, 2]}"},
      {"a quoted scalar over lines, indented", "yaml", "a:\n  b: \"x\n   y\"\n",
       R"({a: {b: "x y"}})"},
  });
}

TEST(ParseTest, YamlErrors) {
  // Positions point into the source as written. In the case after a surrogate pair, the quote
  // opens at column 4, the two escapes take columns 5 to 16 and the closing quote is 17, so the
  // stray 'x' starts at 19. An unclosed quote is reported where it opens, not where the input
  // ends. A flow list may close at its key's column, as YamlTrees shows, but an item such as the
  // `y` here may not stand there.
  runCases({
      {"a list at the top", "yaml", "- a\n- b\n",
       "error: line 1, column 1: the top level of the document is a list, not "
       "a mapping"},
      {"a single value at the top", "yaml", "just text\n",
       "error: line 1, column 1: the top level of the document is a single "
       "value, not a "
       "mapping"},
      {"unclosed flow", "yaml", "a: [1\n",
       "error: line 2, column 1: did not find expected ',' or ']' while "
       "parsing a flow sequence that starts at line 1, column 4"},
      {"unclosed double quote", "yaml", "i18n:\n  src: \"./in\n  dst: ./out\n",
       "error: line 2, column 8: found unexpected end of stream while "
       "scanning a quoted scalar"},
      {"unclosed single quote", "yaml", "i18n:\n  src: './in\n  dst: ./out\n",
       "error: line 2, column 8: found unexpected end of stream while "
       "scanning a quoted scalar"},
      {"the last line without a colon", "yaml",
       "i18n:\n  src: ./in\n  dst ./out\n",
       "error: line 3, column 3: could not find expected ':' while scanning "
       "a simple key"},
      {"a malformed second document", "yaml", "a: 1\n---\n: : [\n",
       "error: line 3, column 1: did not find expected key while parsing a "
       "block mapping that starts at line 3, column 1"},
      {"text after a flow mapping", "yaml", "{\"a\": 1} x",
       "error: line 1, column 10: did not find expected <document start>"},
      {"a second flow mapping", "yaml", "{\"a\": 1} {\"b\": 2}",
       "error: line 1, column 10: did not find expected <document start>"},
      {"a lone surrogate", "yaml",
       R"(a: "\ud83d x")"
       "\n",
       "error: line 1, column 7: found invalid Unicode character escape code "
       "while parsing a quoted scalar that starts at line 1, column 4"},
      {"columns after a surrogate pair", "yaml",
       R"(a: "\ud83d\ude00" 'x' ])"
       "\n",
       "error: line 1, column 19: did not find expected key while parsing a "
       "block mapping that starts at line 1, column 1"},
      {"a comment glued to a quoted scalar", "yaml", "a: \"b\"# c\n",
       "error: line 1, column 7: a comment needs white space before its '#'"},
      {"a comment glued to a block scalar header", "yaml", "a: >-# c\n  b\n",
       "error: line 1, column 4: a comment needs white space before its '#'"},
      {"a quoted scalar goes on at its key's column", "yaml",
       "i18n:\n  src: \"./in\n  dst: ./out\"\n",
       "error: line 3, column 3: a quoted scalar goes on at a line indented no "
       "more than the collection it is in"},
      {"a quoted scalar goes on after a tab", "yaml", "a: \"b\n\tc\"\n",
       "error: line 2, column 1: a quoted scalar goes on at a line indented no "
       "more than the collection it is in"},
      {"a flow list goes on at its key's column", "yaml", "a: [x,\ny]\n",
       "error: line 2, column 1: a flow list goes on at a line indented no "
       "more than the collection it is in"},
      {"an anchor name with a colon", "yaml", "a: &x:y z\n",
       "error: line 1, column 4: the anchor name &x:... holds a character this "
       "reader does not take in an anchor name"},
      {"a question mark starting a flow key", "yaml", "{ ?a: b }\n",
       "error: line 1, column 3: a plain scalar that starts with '?' in a "
       "flow collection needs quotes"},
      {"a directive inside an open document", "yaml",
       "a: 1\n%YAML 1.2\n---\nb: 2\n",
       "error: line 2, column 1: a directive after a document needs \"...\" "
       "to end that document first"},
      {"an alias to no anchor", "yaml", "a: *x\n",
       "error: line 1, column 4: the alias *x refers to no anchor before it"},
      {"repeated key", "yaml", "a: 1\nb: 2\na: 3\n",
       "error: line 3, column 1: mapping key \"a\" already defined"},
      {"a list as a key", "yaml", "? [a]\n: x\n",
       "error: line 1, column 3: a mapping key must be a single value"},
      {"a tag that does not fit", "yaml", "a: !!int x\n",
       "error: line 1, column 4: cannot read \"x\" as !!int"},
      {"bad indentation", "yaml", "a:\n  b: 1\n c: 2\n",
       "error: line 3, column 2: did not find expected key while parsing a "
       "block mapping that starts at line 1, column 1"},
  });
}

TEST(ParseTest, TomlTrees) {
  // Dates and times have no kind of their own in the tree and come out as text. In "ml" the line
  // end right after the opening quotes is dropped, and of the five closing quotes two belong to
  // the text. In "cont" the backslash removes the line end and the indentation after it.
  runCases({
      {"tables", "toml", "[i18n]\nsrc = \"a\"\ndst = 'b'\n",
       R"({i18n: {dst: "b", src: "a"}})"},
      {"dotted keys nest", "toml", "i18n.src = \"a\"\n",
       R"({i18n: {src: "a"}})"},
      {"kinds", "toml",
       "b = true\ni = 12\nf = 1.50\nl = [1, 2]\nt = {x = 1}\n"
       "d = 1979-05-27\ntm = 07:32:00\ndt = 1979-05-27T07:32:00Z\n",
       "{b: true, d: \"1979-05-27\", dt: \"1979-05-27T07:32:00Z\", f: f1.5, i: "
       "12, "
       "l: [1, 2], t: {x: 1}, tm: \"07:32:00\"}"},
      {"arrays of tables", "toml", "[[a]]\nx = 1\n[[a]]\nx = 2\n",
       "{a: [{x: 1}, {x: 2}]}"},
      {"many floats on one line", "toml",
       "a = [" +
           [] {
             std::string s;
             // The input leaves a comma after the last number, which TOML allows in an array.
             for (int i = 0; i < 3000; ++i) {
               s += "1.5,";
             }
             return s;
           }() +
           "]\n",
       "{a: [" +
           [] {
             std::string s;
             for (int i = 0; i < 3000; ++i) {
               // The expected text has separators only between items, so the first one goes
               // without.
               s += i > 0 ? ", f1.5" : "f1.5";
             }
             return s;
           }() +
           "]}"},
      {"more decimal points on one line than keys may nest", "toml",
       "a = [" +
           [] {
             std::string s;
             // 4001 is one more than the 4000 dots that keys on a line may have. The dots here are
             // decimal points and must not count towards that limit, nor must the one in the time
             // that follows.
             for (int i = 0; i < 4001; ++i) {
               s += "0.5,";
             }
             return s;
           }() +
           "]\nt = 07:32:00.5\n",
       "{a: [" +
           [] {
             std::string s;
             for (int i = 0; i < 4001; ++i) {
               s += i > 0 ? ", f0.5" : "f0.5";
             }
             return s;
           }() +
           "], t: \"07:32:00.5\"}"},
      {"empty", "toml", "", "{}"},
      // Text beyond ASCII reaches the library as escapes; the values and
      // keys come out as written.
      {"non-ASCII in strings, keys and comments", "toml",
       "\xEF\xBB\xBF# \xC3\xA7\n[\"\xD0\xBA\".'\xC3\xBC']  # \xCD\x91\n"
       "src = \"./donn\xC3\xA9"
       "es\"\n"
       "lit = 'C:\\x \"q\" \xC3\xA9'\n"
       "ml = '''\n\xF0\x9F\x8C\x8D\"'''''\n"
       "cont = \"\"\"a \\\n    \xC3\xA9\"\"\"\n",
       "{\xD0\xBA: {\xC3\xBC: {cont: \"a \xC3\xA9\", lit: \"C:\\x \"q\" "
       "\xC3\xA9\", "
       "ml: \"\xF0\x9F\x8C\x8D\"''\", src: \"./donn\xC3\xA9"
       "es\"}}}"},
  });
}

TEST(ParseTest, TomlErrors) {
  runCases({
      {"missing value", "toml", "a =\n",
       "error: line 1, column 4: Error while parsing key-value pair: expected "
       "value, saw '\\n'"},
      {"redefined key", "toml", "a = 1\na = 2\n",
       "error: line 2, column 5: Error while parsing key-value pair: cannot "
       "redefine existing "
       "integer 'a'"},
      {"bare text", "toml", "hello\n",
       "error: line 1, column 6: Error while parsing key-value pair: expected "
       "'=', saw '\\n'"},
      // Outside strings and comments TOML is ASCII; the library is never
      // asked about such characters.
      {"non-ASCII in a bare key", "toml", "title = 1\n[i1\xCD\x91]\n",
       "error: line 2, column 4: unexpected character '\xCD\x91' outside a "
       "string or comment"},
      {"non-ASCII escape", "toml", "a = \"\\\xC3\xA9\"\n",
       "error: line 1, column 7: invalid escape sequence"},
      // Up to five quotes end a multi-line string: two of text, three that
      // close it.
      {"six quotes after a multi-line literal string", "toml",
       "ok = '''x'''''\na = '''x''''''\n",
       "error: line 2, column 14: a quote follows the closing ''' of a "
       "multi-line literal string"},
      {"six quotes after a multi-line basic string", "toml",
       "a = \"\"\"x\"\"\"\"\"\"\n",
       "error: line 1, column 14: Error while parsing key-value pair: "
       "expected a comment or whitespace, saw '\"'"},
  });
}

// Hostile inputs end in an error or a tree, never in a crash or a hang.
TEST(ParseTest, DeepAndBinaryInputsFailCleanly) {
  // Each input goes far beyond the limit of 1000 levels, so a reader that recursed once per level
  // without counting could run out of stack.
  const std::string deep_brackets(100000, '[');
  const std::string deep_braces = [] {
    std::string s;
    for (int i = 0; i < 100000; ++i) {
      s += "{\"a\":";
    }
    return s;
  }();
  std::string deep_dashes;
  for (int i = 0; i < 100000; ++i) {
    deep_dashes += "- ";
  }
  std::string deep_block;
  // Each line is indented one blank further, so the text grows with the square of the count. 3000
  // lines already hold about 4.5 million blanks, and 1001 levels are enough to pass the limit.
  for (int i = 0; i < 3000; ++i) {
    deep_block += std::string(static_cast<size_t>(i), ' ') + "a:\n";
  }
  std::string deep_header = "[a";
  for (int i = 0; i < 100000; ++i) {
    deep_header += ".a";
  }
  deep_header += "]\n";
  // The same key without its brackets: the leading '[' and the final "]" and line end, three
  // characters, are cut off.
  std::string deep_dotted_key =
      deep_header.substr(1, deep_header.size() - 3) + " = 1\n";
  // A short text that grows tenfold per line when its aliases are expanded: `a` holds 10 values,
  // `b` 100, and `k`, the eleventh, would hold 10^11. The reader has to stop during expansion, as
  // the full result could not be held in memory.
  std::string laughs = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (char c = 'b'; c <= 'k'; ++c) {
    std::string prev(1, static_cast<char>(c - 1));
    laughs += std::string(1, c) + ": &" + std::string(1, c) + " [*" + prev +
              ", *" + prev + ", *" + prev + ", *" + prev + ", *" + prev +
              ", *" + prev + ", *" + prev + ", *" + prev + ", *" + prev +
              ", *" + prev + "]\n";
  }
  // Ten bytes with a NUL at both ends; without the length the string would be empty.
  const std::string binary("\x00\xff\xfe\x01\x02{[\x80\"\x00", 10);

  // Unlike in Case, `want` has no "error: " in front, because each row must fail and the message
  // is compared directly.
  struct Row {
    const char* name;
    std::string format;
    std::string text;
    std::string want;  // the whole message
  };
  const std::vector<Row> rows = {
      {"json brackets", "json", deep_brackets,
       "nesting is deeper than 1000 levels"},
      {"json objects", "json", deep_braces,
       "nesting is deeper than 1000 levels"},
      {"json binary", "json", binary,
       "line 1, column 1: syntax error - a NUL byte is not JSON text"},
      {"json with a NUL after the value", "json",
       std::string("{\"a\":1}\n \0junk", 13),
       "line 2, column 2: syntax error - a NUL byte is not JSON text"},
      {"yaml brackets", "yaml", "a: " + deep_brackets,
       "line 1, column 1003: nesting is deeper than 1000 levels"},
      {"yaml dashes", "yaml", deep_dashes,
       "line 1, column 2001: nesting is deeper than 1000 levels"},
      {"yaml indented mappings", "yaml", deep_block,
       "line 1001, column 1001: nesting is deeper than 1000 levels"},
      {"yaml self-referring alias", "yaml", "a: &x [*x]\n",
       "line 1, column 4: nesting is deeper than 1000 levels"},
      {"yaml alias explosion", "yaml", laughs,
       "line 6, column 44: the document expands to too many values (excessive "
       "aliasing)"},
      {"toml brackets", "toml", "a = " + deep_brackets,
       "line 1, column 261: Error while parsing value: exceeded maximum nested "
       "value depth of "
       "256 (TOML_MAX_NESTED_VALUES)"},
      {"toml header", "toml", deep_header,
       "line 1: more than 4000 dots outside strings; keys nest too deeply"},
      {"toml dotted key", "toml", deep_dotted_key,
       "line 1: more than 4000 dots outside strings; keys nest too deeply"},
      {"toml dotted key in an inline table in an array", "toml",
       "a = [1.5, {" + deep_dotted_key.substr(0, 8003) + " = 1}]\n",
       "line 1: more than 4000 dots outside strings; keys nest too deeply"},
      {"toml binary", "toml", binary, "line 1, column 2: invalid UTF-8"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto r = Parse(row.format, row.text);
    // This must be an ASSERT, since the next line reads the error of `r`, which a successful parse
    // does not have. The tree is cut to 200 characters to keep a failure readable.
    ASSERT_FALSE(r.ok()) << outcome(r).substr(0, 200);
    EXPECT_EQ(r.error().Text(), row.want);
  }
}

// Nesting up to the limit still loads; one level more does not.
TEST(ParseTest, NestingLimitIsOneThousandLevels) {
  // nested(2) gives {"a":{"a":1}}, so `levels` is the number of objects.
  auto nested = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) {
      s += "{\"a\":";
    }
    s += "1";
    for (int i = 0; i < levels; ++i) {
      s += "}";
    }
    return s;
  };
  EXPECT_TRUE(ParseJson(nested(1000)).ok());
  EXPECT_FALSE(ParseJson(nested(1001)).ok());

  // The top-level table counts as a level too: 999 parts in the header make 1000 levels, the most
  // that is allowed.
  std::string header = "[a";
  for (int i = 0; i < 998; ++i) {
    header += ".a";
  }
  EXPECT_TRUE(ParseToml(header + "]\nx = 1\n").ok());
  // Two more parts make 1002 levels. With 1000 dots the line is still below the limit of 4000, so
  // the answer comes from the check on nesting and not from the one on dots.
  auto deeper = ParseToml(header + ".a.a]\nx = 1\n");
  ASSERT_FALSE(deeper.ok());
  EXPECT_EQ(deeper.error().Text(),
            "line 1, column 1: nesting is deeper than 1000 levels");
}

TEST(ParseTest, HugeInputParses) {
  std::string text = "{\"i18n\": {\"src\": \"a\"}, \"big\": [";
  // Each string brings its own comma, and the 1 added after the loop closes the list without a
  // trailing one. It also accounts for the odd item in the size checked below.
  for (int i = 0; i < 200000; ++i) {
    text += "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\",";
  }
  text += "1]}";
  auto r = ParseJson(text);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->at("big").as_list().size(), 200001u);
}

}  // namespace
}  // namespace reader
