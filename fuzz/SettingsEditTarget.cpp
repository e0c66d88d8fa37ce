// Set.ini's editor and reader agree: on any text, a write that is accepted
// reads back as written, changes no other key and is made once.
//
// Input: TEXT NUL SECTION NUL KEY NUL VALUE (the value may hold NULs).

#include "FuzzCheck.h"

#include "settings/IniText.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Splits at the first three NULs only, so the value keeps any later NULs; missing parts come back
// empty from the resize, so "a\0b" gives {"a", "b", "", ""} and an empty input gives four empty
// parts.
std::vector<std::string_view> splitInput(std::string_view input)
{
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        const size_t nul = input.find('\0');
        if (nul == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    parts.push_back(input);
    parts.resize(4);
    return parts;
}

// Lowers ASCII A to Z only and leaves every other byte as it is.
std::string lower(std::string_view name)
{
    std::string result(name);
    for (char &c : result)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return result;
}

// Strips spaces and tabs from both ends, nothing else.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Section and key names the text mentions, to see that no other key moved.
void collectNames(std::string_view text, std::set<std::string> &sections, std::set<std::string> &keys)
{
    // The empty section name is always among the sections checked.
    sections.insert("");
    size_t start = 0;
    // Keeps sections plus keys at about 40, so the pairs read in the target stay near 20 × 20 =
    // 400; "<=" also visits the empty line after a final newline.
    while (start <= text.size() && sections.size() + keys.size() < 40) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        // A line starting with '[' that holds a ']' counts as a header even if it also holds '=';
        // otherwise the text before the first '=' is a key name.
        if (line.starts_with('[') && line.find(']') != std::string_view::npos)
            sections.insert(std::string(trimmed(line.substr(1, line.find(']') - 1))));
        else if (line.find('=') != std::string_view::npos)
            keys.insert(std::string(trimmed(line.substr(0, line.find('=')))));
        // Skips one of '\r' or '\n', so "\r\n" leaves an empty line between that adds no name.
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<std::string_view> parts = splitInput(std::string_view(reinterpret_cast<const char *>(data), size));
    const std::string_view text = parts[0], section = parts[1], key = parts[2], value = parts[3];

    // A refused write ends the run with nothing to check.
    const std::optional<std::string> edited = setIniValue(text, section, key, value);
    if (!edited)
        return 0;
    const std::optional<std::string> readBack = readIniValue(*edited, section, key);
    // The read-back is compared with storedIniValue(value), not with the raw value.
    expect(readBack == storedIniValue(value), "the value written is not the value read back");
    // The edited text must come back unchanged when the same write is made on it again.
    expect(setIniValue(*edited, section, key, value) == edited, "writing the same value again changed the text");

    // Seeded with the written names so they are always paired with the text's other names; the
    // skip below drops only the exact pair written, so the same key in other sections is still
    // checked.
    std::set<std::string> sections{std::string(section)}, keys{std::string(key)};
    collectNames(text, sections, keys);
    for (const std::string &otherSection : sections) {
        for (const std::string &otherKey : keys) {
            if (lower(otherSection) == lower(section) && lower(otherKey) == lower(key))
                continue;
            // Both sides may be nullopt, and then they still count as equal.
            expect(readIniValue(text, otherSection, otherKey) == readIniValue(*edited, otherSection, otherKey),
                   "the write changed [" + otherSection + "] " + otherKey);
        }
    }
    return 0;
}
