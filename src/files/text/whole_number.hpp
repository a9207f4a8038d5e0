#pragma once
// Reading a whole field as an integer, shared by the readers of the records
// and of the command lines.
#include <charconv>
#include <concepts>
#include <string_view>
#include <system_error>

namespace quorvel {

// Reads the whole of `field` as an integer of type T: an optional minus sign
// and decimal digits, nothing before or after (no blank, no plus sign).
// False, with `value` left as it was, for an empty field, any other
// character or a value outside T.
template <std::integral T>
bool readInteger(std::string_view field, T& value) {
  const char* const last = field.data() + field.size();
  const auto [end, error] = std::from_chars(field.data(), last, value);
  return error == std::errc() && end == last;
}

}  // namespace quorvel
