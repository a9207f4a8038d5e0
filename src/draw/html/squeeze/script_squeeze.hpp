#pragma once
// Squeezes the viewer's script for the page: its comments and the blanks
// between its tokens go, except a blank that keeps two tokens apart and a
// line break (one for each run of blanks that held one), so that automatic
// semicolons fall where they fell before. Strings and template literals pass
// as they are. The viewer's sources hold no regular-expression literal (its
// lint rules forbid them), so every "/" outside a string or comment is a
// division.
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel::html::squeeze {

// A script the squeeze cannot read: a string, template or comment that does
// not end, or a closing brace with no opening one. Says the line.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string squeezeScript(std::string_view script);

}  // namespace quorvel::html::squeeze
