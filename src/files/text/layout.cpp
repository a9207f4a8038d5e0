// Layout strings: writing values through a parsed layout and reading fields
// from a line with it.
#include "text/layout.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quorvel {

namespace {

using Item = Layout::Item;
using Kind = Item::Kind;

// Appends the text of one value for `item`.
void appendField(std::string& out, const Item& item, const Value& value, NumberFields numbers) {
  switch (item.kind) {
    case Kind::Text:
    case Kind::TextN:
      if (value.kind != Value::Kind::Text) throw std::logic_error("layout a item given a number");
      if (item.kind == Kind::Text) {
        out.append(value.text);
      } else {
        const auto width = static_cast<std::size_t>(item.width);
        if (value.text.size() >= width) {
          out.append(value.text.substr(0, width));
        } else {
          out.append(width - value.text.size(), ' ');
          out.append(value.text);
        }
      }
      return;
    case Kind::Int:
      if (value.kind != Value::Kind::Int) throw std::logic_error("layout i item given no integer");
      appendInteger(out, value.integer, item.width, numbers);
      return;
    case Kind::Fixed:
      if (value.kind != Value::Kind::Real) throw std::logic_error("layout f item given no real");
      appendFixed(out, value.real, item.width, item.decimals, numbers);
      return;
    default:
      return;
  }
}

}  // namespace

void invalidLayout(std::string_view spec, const char* why) {
  throw std::logic_error("invalid layout \"" + std::string(spec) + "\": " + why);
}

void Layout::write(std::string& out, std::span<const Value> values, NumberFields numbers) const {
  std::size_t lineStart = out.size();
  std::size_t column = 0;  // 0-based column where the next field goes
  std::size_t next = 0;    // next value to write
  std::size_t i = 0;
  bool wroteInPass = false;
  auto endLine = [&] {
    out.push_back('\n');
    lineStart = out.size();
    column = 0;
  };
  for (;;) {
    if (i == count_) {
      if (next == values.size()) break;
      // Reversion: a new line from the last top-level group. A pass that
      // took no value would repeat forever.
      if (!wroteInPass) throw std::logic_error("layout takes no values but values remain");
      endLine();
      i = restart_;
      wroteInPass = false;
      continue;
    }
    const Item& item = items_[i++];
    switch (item.kind) {
      case Kind::Skip:
        column += static_cast<std::size_t>(item.width);
        continue;
      case Kind::Tab:
        column = static_cast<std::size_t>(item.width) - 1;
        continue;
      case Kind::Slash:
        endLine();
        continue;
      default:
        break;
    }
    // Values exhausted: the line ends before this item. Blanks of skips and
    // tabs not followed by a field were never written.
    if (next == values.size()) break;
    const std::size_t length = out.size() - lineStart;
    if (column >= length) {
      out.append(column - length, ' ');
      appendField(out, item, values[next], numbers);
      column = out.size() - lineStart;
    } else {
      // A tab back into written text: the field overwrites from there on.
      appendField(out, item, values[next], numbers);
      const std::size_t fieldLength = out.size() - lineStart - length;
      char* line = out.data() + lineStart;
      std::memmove(line + column, line + length, fieldLength);
      column += fieldLength;
      out.resize(lineStart + std::max(length, column));
    }
    ++next;
    wroteInPass = true;
  }
  out.push_back('\n');
}

LayoutReadResult Layout::read(std::string_view text, std::span<const ReadTarget> targets) const {
  std::size_t column = 0;
  // The columns [column, column + width) of the text; those past its end are
  // missing, and read as blanks.
  auto columns = [&](std::size_t width) -> std::string_view {
    if (column >= text.size()) return {};
    return text.substr(column, width);
  };
  std::size_t t = 0;
  for (std::size_t i = 0; t < targets.size(); ++i) {
    if (i == count_) throw std::logic_error("layout read with more targets than fields");
    const Item& item = items_[i];
    const auto width = static_cast<std::size_t>(item.width);
    switch (item.kind) {
      case Kind::Skip:
        column += width;
        continue;
      case Kind::Tab:
        column = width - 1;
        continue;
      case Kind::Slash:
        throw std::logic_error("layout read of one line cannot go on to the next");
      case Kind::Int:
        throw std::logic_error("layout read of an integer field");
      default:
        break;
    }
    const ReadTarget& target = targets[t++];
    if (item.kind == Kind::Fixed) {
      if (target.kind != ReadTarget::Kind::Real) throw std::logic_error("f field read into a text");
      float value = 0.0f;
      if (!readFixedField(columns(width), item.decimals, value)) {
        return LayoutReadResult{false, static_cast<int>(column) + 1, static_cast<int>(column + width)};
      }
      *target.real = value;
      column += width;
      continue;
    }
    if (target.kind != ReadTarget::Kind::Text) throw std::logic_error("a field read into a real");
    if (item.kind == Kind::Text) {
      target.text->assign(columns(text.size()));
      column = std::max(column, text.size());
    } else {
      const std::string_view field = columns(width);
      target.text->assign(field);
      target.text->append(width - field.size(), ' ');
      column += width;
    }
  }
  return LayoutReadResult{};
}

}  // namespace quorvel
