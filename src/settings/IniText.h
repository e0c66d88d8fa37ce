#pragma once

#include <optional>
#include <string>
#include <string_view>

// Sets key=value in the text of an INI file and changes nothing else:
// comments, blank lines, spacing, unknown lines, line endings and a byte
// order mark stay as they are. Lines are recognised as SimpleIni reads them
// (";" and "#" start comments, names compare without regard to ASCII case),
// and the line changed is the one SimpleIni takes the value from, the last.
// A new key goes after the section's last key; a new section at the end.
//
// Empty when the section or key could not be read back as written (empty,
// surrounded by spaces, or holding "]", "=", a line break or a leading
// comment mark). Line breaks in the value become spaces, so that a value
// can never add lines of its own.
std::optional<std::string> setIniValue(std::string_view text, std::string_view section, std::string_view key,
                                       std::string_view value);
