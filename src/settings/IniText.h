#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one reading of INI text that both the reader and the editor use, so
// that a value written is the value read back.
//
// Lines end in CR LF, LF or CR; a leading UTF-8 byte order mark is skipped.
// After spaces and tabs, a line starting with ";" or "#" is a comment; one
// starting with "[" and holding "]" opens the section named between them; one
// starting with "[" without "]" is ignored (it opens nothing); any other line
// with "=" and a name before it is key=value, name and value without
// surrounding spaces. Section and key names compare without regard to ASCII
// case; sections of the same name count as one, and of a key given twice the
// last counts. Keys above every section belong to none.

// The value of section/key; empty when no line gives one.
std::optional<std::string> readIniValue(std::string_view text, std::string_view section, std::string_view key);

// The text with key=value set in section, nothing else changed: comments,
// blank lines, spacing, unknown lines, line endings and a byte order mark
// stay as they are. The line changed is the one the value is read from; a
// new key goes after the section's last key, a new section at the end.
//
// Empty when the section or key could not be read back as written (empty,
// surrounded by spaces, or holding "]", "=", a line break, a NUL or a leading
// comment mark or "[").
std::optional<std::string> setIniValue(std::string_view text, std::string_view section, std::string_view key,
                                       std::string_view value);

// What readIniValue gives back after setIniValue wrote value: line breaks and
// NULs become spaces, so that a value never adds lines of its own, and spaces
// and tabs around it go.
std::string storedIniValue(std::string_view value);
