// The squeeze of the viewer's script: what it takes out, what it must keep
// (the line breaks that place automatic semicolons, the blanks that keep
// tokens apart, strings and templates as written) and the scripts it
// refuses.
#include "html/squeeze/script_squeeze.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using quorvel::html::squeeze::ScriptError;
using quorvel::html::squeeze::squeezeScript;

// Each case must squeeze to exactly the expected text, and `what` names the case in a failure. The
// cases show what stays: a line break where a semicolon could be inserted ("return\nx", "i\n++j"),
// a blank where two tokens would join ("a- -b", "1 .toString()"), and strings and template text
// byte for byte, with only the code inside each ${ } squeezed, nested templates included.
TEST(ScriptSqueeze, TakesOutCommentsAndBlanksAndKeepsWhatTheScriptMeans) {
  struct Case {
    const char* what;
    const char* script;
    const char* squeezed;
  };
  const Case kCases[] = {
      {"comments and indentation", "  // a comment\n  let a = 1; /* one */ let b = [ a ,2 ];\n",
       "let a=1;let b=[a,2];\n"},
      {"a run of blank lines is one line break", "f()\n\n\n   g()\n", "f()\ng()\n"},
      {"a block comment over lines is a line break", "a = b /* x\n y */ (c)", "a=b\n(c)"},
      {"line breaks that decide a semicolon", "return\nx\na = b\n(c)\ni\n++j", "return\nx\na=b\n(c)\ni\n++j"},
      {"words stay apart", "return typeof x in y instanceof Z", "return typeof x in y instanceof Z"},
      {"signs stay apart", "a - -b + +c - --d + ++e", "a- -b+ +c- --d+ ++e"},
      {"a number keeps its own point", "1 .toString() + 2 . x", "1 .toString()+2 .x"},
      {"no comment made of a division", "a / /* c */ /**/ b", "a/b"},
      {"no comment opening or closing for a browser", "a < !b; c-- > d", "a< !b;c-- >d"},
      {"strings as written", "s = 'a  // b' + \"c /* d */\" + 'it\\'s  \\\\' + \"x\\\ny\"",
       "s='a  // b'+\"c /* d */\"+'it\\'s  \\\\'+\"x\\\ny\""},
      {"templates as written, their substitutions squeezed",
       "t = `x  ${ a + `y ${ { b: 1 }.b }` }  z\n  // kept`;", "t=`x  ${a+`y ${{b:1}.b}`}  z\n  // kept`;"},
      {"escapes in a template", "`\\`  \\${ not } ${ a }`", "`\\`  \\${ not } ${a}`"},
      {"a private name and a word", "return #x in o", "return #x in o"},
      {"names with other letters", "const \xC3\xA5 = 1; x = \xC3\xA5 + 1", "const \xC3\xA5=1;x=\xC3\xA5+1"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(squeezeScript(c.script), c.squeezed) << c.what;
  }
}

TEST(ScriptSqueeze, RefusesAScriptItCannotReadAndSaysTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case kCases[] = {
      {"a = 1;\nb = 'open\n'", "line 2: a string that does not end"},
      {"a = 1;\nb = \"open", "line 2: a string that does not end"},
      {"x\n/* open", "line 2: a comment that does not end"},
      {"t = `open\n${ a }", "line 1: a template that does not end"},
      {"t = `${ a", "a template's \"${\" that does not end"},
      {"f() {\n}\n}", "line 3: a \"}\" that closes nothing"},
      {"if (a) {", "a \"{\" that is not closed"},
  };
  for (const auto& c : kCases) {
    try {
      squeezeScript(c.script);
      // Reached only when squeezeScript returned instead of throwing.
      ADD_FAILURE() << "squeezed: " << c.script;
    } catch (const ScriptError& error) {
      // A substring match, so the message may carry more text around the expected part.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
