#pragma once
// Text bound for a terminal: lines echoed from an input file may hold
// control characters, which a terminal would act on (move the cursor, set the
// title, write the clipboard) instead of showing.
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

// True when `file` is a terminal. Asked once, where a console sink is made.
bool isTerminal(std::FILE* file);

// Replaces each control character in `text` with "?", as a listing of file
// names does: the C0 controls other than tab and line feed (the line ends
// the writers put there), DEL, the C1 controls U+0080 to U+009F in their
// two-byte UTF-8 form, and a byte from 0x80 to 0x9F that is no part of a
// UTF-8 character (an 8-bit C1 control). Everything else is left as it is.
// With Controls::InName, every C0 control (tab and line feed too) and DEL
// become "?" and all else stays: a name quoted in a one-line message.
enum class Controls { Terminal, InName };
void maskControls(std::string& text, Controls which = Controls::Terminal);

// 'NAME' in quotes for a one-line message, its controls masked as
// Controls::InName says; a name of more than a few dozen bytes is cut
// before a whole character and ends in "...".
std::string quoteName(std::string_view name);

}  // namespace quorvel
