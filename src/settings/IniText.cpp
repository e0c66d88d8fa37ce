/*
 * Locates and edits INI keys in the raw bytes without building a tree: splitLines gives the byte
 * offsets of each line, findKey walks them once to find the line that gives a key and the
 * section's last line, readIniValue slices the value there, and setIniValue splices the new value
 * into the original text. Because both use findKey, a written value reads back, and the splice
 * keeps every other byte.
 */
#include "settings/IniText.h"

#include <vector>

namespace {

struct Line {
    size_t start;       // first byte of the content
    size_t contentEnd;  // before the line break
    size_t end;         // after the line break
};

std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    // The first line's content starts after the mark, and edits copy the text before a line, so
    // the mark stays.
    size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        size_t contentEnd = text.find_first_of("\r\n", start);
        if (contentEnd == std::string_view::npos)
            contentEnd = text.size();
        size_t end = contentEnd;
        if (end < text.size())
            end += text.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back({start, contentEnd, end});
        start = end;
    }
    return lines;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // ASCII only: other bytes, such as those of UTF-8 letters, must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool readsBackAs(std::string_view name, std::string_view forbidden)
{
    // True when findKey would find the name as written: the key "a=b" would read back as "a", and
    // ";x" as a comment.
    return !name.empty() && trimmed(name) == name && name.find_first_of(forbidden) == std::string_view::npos
        && name.find('\0') == std::string_view::npos && name.front() != ';' && name.front() != '#'
        && name.front() != '[';
}

std::string_view newlineOf(std::string_view text)
{
    const size_t at = text.find_first_of("\r\n");
    // The first line break sets the style of added lines; text without one gets LF.
    if (at == std::string_view::npos || text[at] == '\n')
        return "\n";
    return text.substr(at, 2) == "\r\n" ? "\r\n" : "\r";
}

// Where section/key stands in the text: the line that gives its value and
// the section's last line, for a new key to follow.
struct KeyPlace {
    std::optional<Line> keyLine;
    size_t valueStart = 0;  // after "=" and the spaces that follow it
    std::optional<Line> lastInSection;
};

KeyPlace findKey(std::string_view text, std::string_view section, std::string_view key)
{
    KeyPlace place;
    std::string_view current;  // keys before any section belong to ""
    for (const Line &line : splitLines(text)) {
        const std::string_view content = text.substr(line.start, line.contentEnd - line.start);
        const std::string_view body = trimmed(content);
        if (body.empty() || body.front() == ';' || body.front() == '#')
            continue;
        if (body.front() == '[') {
            const size_t close = body.find(']');
            if (close == std::string_view::npos)
                continue;  // opens no section
            // Text after "]" is ignored: "[a] x" opens section a.
            current = trimmed(body.substr(1, close - 1));
            // A repeated section moves the insertion point to its own header, and its later keys
            // move it further.
            if (sameName(current, section))
                place.lastInSection = line;
            continue;
        }
        const size_t equals = content.find('=');
        // Lines without "=" or with an empty name count as nothing, not even as the section's last
        // line.
        if (equals == std::string_view::npos || trimmed(content.substr(0, equals)).empty())
            continue;
        if (!sameName(current, section))
            continue;
        place.lastInSection = line;
        // A later line of the same key overwrites keyLine, so the last one counts.
        if (sameName(trimmed(content.substr(0, equals)), key)) {
            place.keyLine = line;
            place.valueStart = line.start + equals + 1;
            while (place.valueStart < line.contentEnd && isSpace(text[place.valueStart]))
                ++place.valueStart;
        }
    }
    return place;
}

} // namespace

std::optional<std::string> readIniValue(std::string_view text, std::string_view section, std::string_view key)
{
    const KeyPlace place = findKey(text, section, key);
    if (!place.keyLine)
        return std::nullopt;
    // Only the first "=" splits: "a = b=c " gives "b=c", and a ";" after the value stays part of
    // it.
    return std::string(trimmed(text.substr(place.valueStart, place.keyLine->contentEnd - place.valueStart)));
}

std::string storedIniValue(std::string_view value)
{
    std::string oneLine(value);
    for (char &c : oneLine) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return std::string(trimmed(oneLine));
}

std::optional<std::string> setIniValue(std::string_view text, std::string_view section, std::string_view key,
                                       std::string_view value)
{
    // A name that would read back differently is refused rather than written.
    if (!readsBackAs(section, "]\r\n") || !readsBackAs(key, "=\r\n"))
        return std::nullopt;
    const std::string stored = storedIniValue(value);
    const KeyPlace place = findKey(text, section, key);

    const std::string_view newline = newlineOf(text);
    std::string result;
    result.reserve(text.size() + section.size() + key.size() + stored.size() + 8);
    if (place.keyLine) {
        // Only the old value is replaced: "x = 1\r\n" set to 2 becomes "x = 2\r\n", keeping the
        // spacing before the value and the line break.
        result.append(text.substr(0, place.valueStart)).append(stored).append(text.substr(place.keyLine->contentEnd));
        return result;
    }
    const std::string entry = std::string(key) + '=' + stored;
    if (place.lastInSection) {
        const Line &last = *place.lastInSection;
        // The new key follows the section's last key line or, for a section without keys, its
        // header.
        result.append(text.substr(0, last.end));
        if (last.end == last.contentEnd)
            result.append(newline);  // the last line had no line break
        result.append(entry).append(newline).append(text.substr(last.end));
        return result;
    }
    result.append(text);
    const std::vector<Line> lines = splitLines(text);
    // Empty text becomes "[s]\nk=v\n"; otherwise a missing final break is added first.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        result.append(newline);
    if (!lines.empty() && !trimmed(text.substr(lines.back().start, lines.back().contentEnd - lines.back().start)).empty())
        result.append(newline);  // a blank line between sections
    result.append("[").append(section).append("]").append(newline).append(entry).append(newline);
    return result;
}
