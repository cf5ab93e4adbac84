/*
 * Runs ParseHcl over small texts in both forms it reads, HCL and JSON text, and compares the
 * result with an exact string: the tree written as JSON, or the error with its line and column.
 * Most tests are tables of cases made of a title, an input and the expected string, handed to
 * RunParseCases together with the parser. The nesting tests build their inputs in code instead and
 * look at Outcome's string or at the result itself. As error strings are compared whole in the
 * tables, a change of wording or of a reported column shows up here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "reader/parsers.hpp"
#include "testing/tree_text.hpp"

namespace reader {
namespace {

using testsupport::Outcome;
using testsupport::ParseCase;
using testsupport::RunParseCases;

// Pins how assignments shape the tree. An object value and a block give the same list of tables,
// so both forms can add to one key, while a plain value takes the key over from an earlier one.
TEST(ParseHclTest, Structure) {
  // In the last case the string literals are split after \xA9 because a hexadecimal escape in C++
  // takes every hex digit that follows: the 'e' of "es" would otherwise become part of the escape.
  const ParseCase cases[] = {
      {"a dotted identifier is one key", "i18n.src = \"s\"\ni18n-dst = \"d\"\n",
       R"({"i18n-dst":"d","i18n.src":"s"})"},
      {"a block is a list of one table", "i18n {\n  src = \"s\"\n}\n",
       R"({"i18n":[{"src":"s"}]})"},
      {"an object value too", "i18n = { src = \"s\", dst = \"d\" }\n",
       R"({"i18n":[{"dst":"d","src":"s"}]})"},
      {"repeated blocks and objects append",
       "a { x = 1 }\na = { y = 2 }\na { }\n", R"({"a":[{"x":1},{"y":2},{}]})"},
      {"labels nest, each a list of one table",
       "svc \"web\" \"a\" { port = 80 }\n",
       R"({"svc":[{"web":[{"a":[{"port":80}]}]}]})"},
      {"blocks nest inside blocks", "a { b { c = true } }\n",
       R"({"a":[{"b":[{"c":true}]}]})"},
      {"quoted keys", "\"my key\" = 1\n", R"({"my key":1})"},
      {"a plain value replaces; the last one wins", "a = 1\na = \"x\"\n",
       R"({"a":"x"})"},
      {"lists keep objects as tables; trailing comma",
       "l = [1, \"a\", {k = false},\n]\n", R"({"l":[1,"a",{"k":false}]})"},
      {"empty file, comments only", "# a\n// b\n/* c\n d */\n", "{}"},
      {"letters and digits beyond ASCII in identifiers",
       "donn\xC3\xA9"
       "es.\xCF\x80\xD9\xA3 = 1\n",
       "{\"donn\xC3\xA9"
       "es.\xCF\x80\xD9\xA3\":1}"},
  };
  RunParseCases(ParseHcl, std::begin(cases), std::end(cases));
}

// The same tree as for HCL is expected from JSON members, since the parser hands each one to
// assign. An object directly inside a list does not pass through assign as a member, so it stays a
// bare table, while the member "k" within it becomes a list of one table.
TEST(ParseHclTest, JsonText) {
  const ParseCase cases[] = {
      {"a flat key", R"({"i18n.src": "./in"})", R"({"i18n.src":"./in"})"},
      {"as the HCL that says the same: objects become lists of tables",
       R"( {"i18n": {"src": "s", "dst": "d"}, "e": {}, "n": null,
            "l": [1, -2.5e1, "x", true, [], {"k": {"z": 1}}]} )",
       R"({"e":[{}],"i18n":[{"dst":"d","src":"s"}],"l":[1,-25.0,"x",true,[],{"k":[{"z":1}]}],"n":null})"},
      {"a repeated object key appends, any other the last wins",
       R"({"a": {"x": 1}, "a": {"y": 2}, "b": 1, "b": 2})",
       R"({"a":[{"x":1},{"y":2}],"b":2})"},
      {"JSON escapes; ${ is plain text",
       R"({"s": "\u00e9\ud83d\ude00\/\b\"", "t": "${x"})",
       "{\"s\":\"\xC3\xA9\xF0\x9F\x98\x80/\\u0008\\\"\",\"t\":\"${x\"}"},
      {"after a byte-order mark and a comment", "\xEF\xBB\xBF# c\n{}\n", "{}"},
      {"numbers as JSON writes them",
       R"({"a": 0, "b": -0.5, "c": 1E+2, "d": 10, "e": -0, "f": -1e-400})",
       R"({"a":0,"b":-0.5,"c":100.0,"d":10,"e":0,"f":-0.0})"},
  };
  RunParseCases(ParseHcl, std::begin(cases), std::end(cases));
}

// An unclosed object or list is reported at its opening bracket, not at the end of the text, and
// the innermost one wins because its error is returned first. Other errors point at the token or
// escape that does not fit.
TEST(ParseHclTest, JsonTextErrors) {
  const ParseCase cases[] = {
      {"trailing comma", R"({"a": 1,})",
       "error: line 1, column 9: expected a key in double quotes, found '}'"},
      {"missing colon", R"({"a" 1})",
       "error: line 1, column 6: expected ':' after key 'a', found number 1"},
      {"HCL's '='", R"({"a" = 1})",
       "error: line 1, column 6: expected ':' after key 'a', found '='"},
      {"missing comma", "{\"a\": 1\n \"b\": 2}",
       "error: line 2, column 2: expected ',' or '}' in the object opened at "
       "line 1, found a string"},
      {"text after the object", R"({"a": 1} x)",
       "error: line 1, column 10: expected the end of the file, found "
       "identifier 'x'"},
      {"unclosed object", "{\"a\": [1,\n2]",
       "error: line 1, column 1: '{' is never closed with '}'"},
      {"unclosed array", R"({"a": [1, 2)",
       "error: line 1, column 7: '[' is never closed with ']'"},
      {"a bare word", R"({"a": yes})",
       "error: line 1, column 7: expected a value (string, number, true, "
       "false, null, array or object), found identifier 'yes'"},
      {"an escape of HCL only", R"({"a": "\x41"})",
       "error: line 1, column 8: unknown escape sequence: backslash before "
       "'x'"},
      {"a lone surrogate", R"({"a": "\ud800x"})",
       "error: line 1, column 8: escape is not a valid Unicode code point"},
      // JSON's numbers, not HCL's: `0755` is no octal 493 here.
      {"a leading zero", R"({"a": 010})",
       "error: line 1, column 7: malformed JSON number 010"},
      {"hexadecimal", R"({"a": 1, "b": 0x10})",
       "error: line 1, column 15: malformed JSON number 0x10"},
      {"a plus sign", R"({"a": +1})",
       "error: line 1, column 7: malformed JSON number +1"},
      {"a fraction without digits", R"({"a": 1.})",
       "error: line 1, column 7: malformed JSON number 1."},
      {"a block comment", "{\"a\": 1 /* c */}",
       "error: line 1, column 9: JSON text has no comments"},
      {"a line comment", "{\"a\": 1, # c\n\"b\": 2}",
       "error: line 1, column 10: JSON text has no comments"},
  };
  RunParseCases(ParseHcl, std::begin(cases), std::end(cases));
}

// Covers how scalars are read: number bases and limits, rounding to zero, escapes, ${...} and
// heredocs.
TEST(ParseHclTest, Values) {
  // The smallest positive double is about 4.9e-324, so 2e-324, less than half of it, rounds to
  // zero, as does 100000e-329, which is 1e-324. A '}' within a quoted part of ${...} does not end
  // it. For <<- the common indentation is compared character by character and blank lines do not
  // count: " \t x" and " \ty" share a space and a tab, leaving " x" and "y". The closing line does
  // not count either, or its two spaces would cut the shared part to one space.
  const ParseCase cases[] = {
      {"integers: decimal, hex, octal, signed",
       "a = 42\nb = 0x1F\nc = 017\nd = -7\ne = 9223372036854775807\nf = "
       "-9223372036854775808\n",
       R"({"a":42,"b":31,"c":15,"d":-7,"e":9223372036854775807,"f":-9223372036854775808})"},
      {"floats", "a = 1.5\nb = -2e3\nc = 1.25E-2\n",
       R"({"a":1.5,"b":-2000.0,"c":0.0125})"},
      {"floats too small for a double are zero, with their sign",
       "a = 1e-400\nb = -1e-400\nc = 2e-324\nd = 100000e-329\ne = "
       "0.001e-99999999999999999999\n",
       R"({"a":0.0,"b":-0.0,"c":0.0,"d":0.0,"e":0.0})"},
      {"string escapes", R"(s = "\"\\\n\t\u00e9\U0001F600\x41\101")",
       "{\"s\":\"\\\"\\\\\\n\\t\xC3\xA9\xF0\x9F\x98\x80"
       "AA\"}"},
      {"${...} stays text, quotes inside it included",
       R"(s = "a ${f("x}", "y")} b")", R"({"s":"a ${f(\"x}\", \"y\")} b"})"},
      {"an escaped quote inside ${...} is kept as written and ends nothing",
       R"(s = "${lookup(a, \"b\")}" t = "${f(\\)}")",
       R"({"s":"${lookup(a, \\\"b\\\")}","t":"${f(\\\\)}"})"},
      {"heredoc keeps its last line break",
       "h = <<EOF\none\n  two\nEOF\nx = 1\n", R"({"h":"one\n  two\n","x":1})"},
      {"indented heredoc strips the common indentation",
       "h = <<-EOT\n    one\n\n      two\n    EOT\n",
       R"({"h":"one\n\n  two\n"})"},
      {"empty heredoc", "h = <<EOF\nEOF\n", R"({"h":""})"},
      {"indented heredoc: a tab and four spaces share no indentation",
       "a = <<-EOF\n\tx\n    y\n\tEOF\n", R"({"a":"\tx\n    y\n"})"},
      {"indented heredoc: the common part of mixed indentation goes",
       "a = <<-EOF\n \t x\n \ty\n  EOF\n", R"({"a":" x\ny\n"})"},
  };
  RunParseCases(ParseHcl, std::begin(cases), std::end(cases));
}

// Strings, comments, heredocs, blocks and lists left open are reported where they begin, since the
// place where the text runs out says little about which one is open.
TEST(ParseHclTest, Errors) {
  const ParseCase cases[] = {
      {"no value", "a =\n",
       "error: line 2, column 1: expected a value (string, number, "
       "bool, list or object), found the end of the file"},
      {"identifier as value", "a = b\n",
       "error: line 1, column 5: expected a value (string, "
       "number, bool, list or object), found identifier 'b'"},
      {"key without '=' or '{'", "\na 1\n",
       "error: line 2, column 3: expected '=' or '{' after key 'a', found "
       "number 1"},
      {"labels without a body", "a \"b\" = 1\n",
       "error: line 1, column 7: expected '{' after the labels of 'a', found "
       "'='"},
      {"unclosed block", "a {\n  b = 1\n",
       "error: line 1, column 3: '{' is never closed with '}'"},
      {"stray '}'", "a = 1\n}\n",
       "error: line 2, column 1: expected a key, found '}'"},
      {"unclosed list", "a = [1,\n",
       "error: line 1, column 5: '[' is never closed with ']'"},
      {"missing comma in list", "a = [1 2]\n",
       "error: line 1, column 8: expected ',' or ']' in the list opened at "
       "line 1, found number 2"},
      {"string across a line", "a = \"x\ny\"\n",
       "error: line 1, column 5: string is never closed with '\"' on its line"},
      {"unclosed string", "a = \"x",
       "error: line 1, column 5: string is never closed with '\"'"},
      {"bad escape", "a = \"\\q\"",
       "error: line 1, column 6: unknown escape sequence: "
       "backslash before 'q'"},
      {"short unicode escape", "a = \"\\u12\"",
       "error: line 1, column 6: escape \\u needs 4 hex digits"},
      {"surrogate escape", "a = \"\\uD800\"",
       "error: line 1, column 6: escape is not a valid Unicode code point"},
      {"unclosed comment", "a = 1 /* x\n",
       "error: line 1, column 7: comment opened with '/*' is "
       "never closed with '*/'"},
      {"unclosed heredoc", "a = <<EOF\nx\n",
       "error: line 1, column 5: heredoc is never closed with a line 'EOF'"},
      {"heredoc anchor not alone", "a = <<EOF x\n",
       "error: line 1, column 5: heredoc anchor must end its line"},
      {"blanks after a heredoc's closing identifier",
       "a = <<EOF\nx\nEOF \t\nb = <<EOF\ny\nEOF\n",
       "error: line 3, column 4: blanks after the heredoc's closing 'EOF'"},
      {"integer out of range", "a = 9223372036854775808",
       "error: line 1, column 5: number 9223372036854775808 is out of range"},
      {"float too large for a double", "a = -1e400",
       "error: line 1, column 5: number -1e400 is out of range"},
      {"float too large, written with a negative exponent",
       "a = 1" + std::string(400, '0') + "e-10",
       "error: line 1, column 5: number 1" + std::string(400, '0') +
           "e-10 is out of range"},
      {"bad octal", "a = 09", "error: line 1, column 5: malformed number 09"},
      {"bad number", "a = 1.2.3",
       "error: line 1, column 5: malformed number 1.2.3"},
      {"unexpected byte", "a = 1\n@\n",
       "error: line 2, column 1: unexpected '@'"},
      {"control byte", "\x01", "error: line 1, column 1: unexpected byte 0x01"},
      {"a no-break space after a key", "i18n.src\xC2\xA0= \"x\"\n",
       "error: line 1, column 9: unexpected character U+00A0"},
      {"a symbol beyond ASCII", "a = 1\n\xE2\x82\xAC = 2\n",
       "error: line 2, column 1: unexpected character U+20AC"},
      {"a digit beyond ASCII cannot begin a key", "\xD9\xA3 = 1\n",
       "error: line 1, column 1: unexpected character U+0663"},
      {"bytes that are not UTF-8", "a\xFF = 1\n",
       "error: line 1, column 2: unexpected byte 0xFF"},
  };
  RunParseCases(ParseHcl, std::begin(cases), std::end(cases));
}

// Far more levels than allowed are given, so the column shows exactly where parsing stops.
TEST(ParseHclTest, NestingIsLimited) {
  const int deep = 1000;
  const std::string lists =
      "a = " + std::string(deep, '[') + std::string(deep, ']');
  // The first '[' is at column 5, so column 69 is the 65th one: 64 open lists are accepted and the
  // next is refused.
  EXPECT_EQ(Outcome(ParseHcl(lists)),
            "error: line 1, column 69: nesting deeper than 64 levels");
  std::string blocks;
  for (int i = 0; i < deep; ++i) {
    blocks += "a {";
  }
  // Each "a {" takes three columns, so the 65th '{' is at 3 * 65 = 195.
  EXPECT_EQ(Outcome(ParseHcl(blocks)),
            "error: line 1, column 195: nesting deeper than 64 levels");
  std::string labels = "a";
  for (int i = 0; i < deep; ++i) {
    labels += " b";
  }
  // Label k stands at column 1 + 2k, so column 129 is the 64th label. The block itself takes one
  // level too, which makes this label the 65th.
  EXPECT_EQ(Outcome(ParseHcl(labels + " {}")),
            "error: line 1, column 129: nesting deeper than 64 levels");
  // A depth somewhat below the limit must still load; the exact boundary is checked in the next
  // test.
  auto ok = ParseHcl("a = " + std::string(60, '[') + std::string(60, ']'));
  EXPECT_TRUE(ok);
}

// A value at the top is on level 1; each list, object, block or block label
// around it adds one, and no value may stand below level 64. So n containers
// load empty up to 64, and around a value up to 63, whatever their kind.
TEST(ParseHclTest, EveryKindOfNestingCountsAlike) {
  // The shapes below capture this helper by reference, so it has to outlive them.
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      out += s;
    }
    return out;
  };
  // Builds a text with n nested containers around inner. An empty inner leaves the innermost
  // container empty; otherwise a value goes there.
  struct Shape {
    const char* name;
    std::function<std::string(int n, const std::string& inner)> text;
  };
  const Shape shapes[] = {
      {"lists",
       [&](int n, const std::string& inner) {
         // An assignment cannot stand in a list, so a non-empty inner only signals that a value is
         // wanted, and a plain 1 is put in its place.
         return "a = " + repeat("[", n) + (inner.empty() ? "" : "1") +
                repeat("]", n);
       }},
      {"object values",
       [&](int n, const std::string& inner) {
         return repeat("a = {", n) + inner + repeat("}", n);
       }},
      {"blocks",
       [&](int n, const std::string& inner) {
         return repeat("a {", n) + inner + repeat("}", n);
       }},
      {"a block's labels",
       [&](int n, const std::string& inner) {
         // The block counts as one level, so n levels need n - 1 labels.
         return "a" + repeat(" b", n - 1) + " {" + inner + "}";
       }},
      {"JSON text",
       [&](int n, const std::string& inner) {
         // The outermost braces are the file's own top level and are not part of n. The inner text
         // is HCL, so the JSON member that says the same replaces it.
         return "{" + repeat("\"a\": {", n) +
                (inner.empty() ? "" : "\"x\": 1") + repeat("}", n) + "}";
       }},
  };
  for (const Shape& shape : shapes) {
    // A value needs a level of its own: inside 63 containers it stands on level 64, the last one
    // allowed. An empty innermost container has nothing below it, so 64 of them fit.
    for (const auto& [inner, most] :
         {std::pair<std::string, int>{"", 64}, {"x = 1", 63}}) {
      SCOPED_TRACE(std::string(shape.name) +
                   (inner.empty() ? "" : ", a value"));
      auto loads = ParseHcl(shape.text(most, inner));
      // The streamed message is evaluated only if the check fails, so error() is not called on a
      // successful result.
      EXPECT_TRUE(loads) << loads.error().Text();
      // One container more must fail. Only the message is searched for, as the column differs from
      // shape to shape.
      EXPECT_NE(Outcome(ParseHcl(shape.text(most + 1, inner)))
                    .find("nesting deeper than 64 levels"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace reader
