#include "html/squeeze/script_squeeze.hpp"

#include <vector>

namespace quorvel::html::squeeze {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Characters that run on into a name, keyword or number: two of them must
// keep a blank between them. Bytes of non-ASCII characters count, as do
// "\" (an escape in a name) and "#" (a private name).
bool isWordChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '\\' || c == '#' || byte >= 0x80;
}

// Whether `before` and `after`, once adjacent, would read as another token:
// two words, "+ +" or "- -" (or a mix) becoming an increment, "/" starting a
// comment, a number taking a "." as its decimal point, and the "<!--" and
// "-->" that a browser reads as comments in a script.
bool mustKeepApart(char before, char after) {
  if (isWordChar(before) && isWordChar(after)) return true;
  if ((before == '+' || before == '-') && (after == '+' || after == '-')) return true;
  if (before == '/' && (after == '/' || after == '*')) return true;
  if (before >= '0' && before <= '9' && after == '.') return true;
  return (before == '<' && after == '!') || (before == '-' && after == '>');
}

class Squeezer {
 public:
  explicit Squeezer(std::string_view script) : in_(script) { out_.reserve(script.size()); }

  std::string run() {
    while (at_ < in_.size()) {
      const char c = in_[at_];
      if (isBlank(c)) {
        blank_ = true;
        if (c == '\n') lineBreak_ = true;
        advance();
      } else if (c == '/' && peek(1) == '/') {
        while (at_ < in_.size() && in_[at_] != '\n') advance();
      } else if (c == '/' && peek(1) == '*') {
        skipBlockComment();
      } else if (c == '\'' || c == '"') {
        startToken(c);
        copyString(c);
      } else if (c == '`') {
        startToken(c);
        copy();
        copyTemplate(line_);
      } else if (c == '}' && !braces_.empty() && braces_.back().kind == Brace::kSubstitution) {
        // The end of a template's "${...}": the template goes on.
        const std::size_t templateLine = braces_.back().templateLine;
        braces_.pop_back();
        blank_ = lineBreak_ = false;
        copy();
        copyTemplate(templateLine);
      } else {
        startToken(c);
        if (c == '{') braces_.push_back({Brace::kBlock, 0});
        if (c == '}') {
          if (braces_.empty()) fail("a \"}\" that closes nothing");
          braces_.pop_back();
        }
        copy();
      }
    }
    if (!braces_.empty()) {
      fail(braces_.back().kind == Brace::kSubstitution ? "a template's \"${\" that does not end"
                                                       : "a \"{\" that is not closed");
    }
    if (lineBreak_) out_ += '\n';
    return std::move(out_);
  }

 private:
  // An open "{": a block or object's, or a template's "${" (with the line
  // the template began on, which an error names).
  struct Brace {
    enum Kind { kBlock, kSubstitution } kind;
    std::size_t templateLine;
  };

  char peek(std::size_t ahead) const { return at_ + ahead < in_.size() ? in_[at_ + ahead] : '\0'; }

  void advance() {
    if (in_[at_] == '\n') ++line_;
    ++at_;
  }

  void copy() {
    out_ += in_[at_];
    advance();
  }

  [[noreturn]] void fail(const std::string& what) const { failAt(line_, what); }

  [[noreturn]] static void failAt(std::size_t line, const std::string& what) {
    throw ScriptError("line " + std::to_string(line) + ": " + what);
  }

  // Puts back what the blanks before a token stood for: a line break, or a
  // space where the two tokens would otherwise run together.
  void startToken(char first) {
    if (!out_.empty()) {
      if (lineBreak_) {
        out_ += '\n';
      } else if (blank_ && mustKeepApart(out_.back(), first)) {
        out_ += ' ';
      }
    }
    blank_ = lineBreak_ = false;
  }

  // A comment stands for a blank, or a line break where it holds one.
  void skipBlockComment() {
    const std::size_t start = line_;
    at_ += 2;
    while (!(peek(0) == '*' && peek(1) == '/')) {
      if (at_ >= in_.size()) failAt(start, "a comment that does not end");
      if (in_[at_] == '\n') lineBreak_ = true;
      advance();
    }
    at_ += 2;
    blank_ = true;
  }

  void copyString(char quote) {
    const std::size_t start = line_;
    copy();
    while (true) {
      if (at_ >= in_.size() || in_[at_] == '\n') {
        failAt(start, "a string that does not end");
      }
      const char c = in_[at_];
      copy();
      if (c == quote) return;
      if (c == '\\' && at_ < in_.size()) copy();
    }
  }

  // Copies a template's text up to its end or to a "${", whose script is
  // squeezed like the rest until its matching "}".
  void copyTemplate(std::size_t start) {
    while (true) {
      if (at_ >= in_.size()) failAt(start, "a template that does not end");
      const char c = in_[at_];
      if (c == '`') {
        copy();
        return;
      }
      if (c == '$' && peek(1) == '{') {
        copy();
        copy();
        braces_.push_back({Brace::kSubstitution, start});
        return;
      }
      copy();
      if (c == '\\' && at_ < in_.size()) copy();
    }
  }

  std::string_view in_;
  std::string out_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  bool blank_ = false;
  bool lineBreak_ = false;
  std::vector<Brace> braces_;
};

}  // namespace

std::string squeezeScript(std::string_view script) { return Squeezer(script).run(); }

}  // namespace quorvel::html::squeeze
