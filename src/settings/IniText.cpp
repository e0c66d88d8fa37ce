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
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool readsBackAs(std::string_view name, std::string_view forbidden)
{
    return !name.empty() && trimmed(name) == name && name.find_first_of(forbidden) == std::string_view::npos
        && name.front() != ';' && name.front() != '#' && name.front() != '[';
}

std::string_view newlineOf(std::string_view text)
{
    const size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n')
        return "\n";
    return text.substr(at, 2) == "\r\n" ? "\r\n" : "\r";
}

} // namespace

std::optional<std::string> setIniValue(std::string_view text, std::string_view section, std::string_view key,
                                       std::string_view value)
{
    if (!readsBackAs(section, "]\r\n") || !readsBackAs(key, "=\r\n"))
        return std::nullopt;
    std::string oneLine(value);
    for (char &c : oneLine) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }

    std::string_view current;  // keys before any section belong to ""
    const Line *keyLine = nullptr;
    size_t valueStart = 0;
    const Line *lastInSection = nullptr;
    const std::vector<Line> lines = splitLines(text);
    for (const Line &line : lines) {
        const std::string_view content = text.substr(line.start, line.contentEnd - line.start);
        const std::string_view body = trimmed(content);
        if (body.empty() || body.front() == ';' || body.front() == '#')
            continue;
        if (body.front() == '[') {
            const size_t close = body.find(']');
            if (close == std::string_view::npos)
                continue;  // not a section: ignored, as SimpleIni does
            current = trimmed(body.substr(1, close - 1));
            if (sameName(current, section))
                lastInSection = &line;
            continue;
        }
        const size_t equals = content.find('=');
        if (equals == std::string_view::npos || trimmed(content.substr(0, equals)).empty())
            continue;
        if (!sameName(current, section))
            continue;
        lastInSection = &line;
        if (sameName(trimmed(content.substr(0, equals)), key)) {
            keyLine = &line;
            valueStart = line.start + equals + 1;
            while (valueStart < line.contentEnd && isSpace(text[valueStart]))
                ++valueStart;
        }
    }

    const std::string_view newline = newlineOf(text);
    std::string result;
    result.reserve(text.size() + section.size() + key.size() + oneLine.size() + 8);
    if (keyLine) {
        result.append(text.substr(0, valueStart)).append(oneLine).append(text.substr(keyLine->contentEnd));
        return result;
    }
    const std::string entry = std::string(key) + '=' + oneLine;
    if (lastInSection) {
        result.append(text.substr(0, lastInSection->end));
        if (lastInSection->end == lastInSection->contentEnd)
            result.append(newline);  // the last line had no line break
        result.append(entry).append(newline).append(text.substr(lastInSection->end));
        return result;
    }
    result.append(text);
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        result.append(newline);
    if (!lines.empty() && !trimmed(text.substr(lines.back().start, lines.back().contentEnd - lines.back().start)).empty())
        result.append(newline);  // a blank line between sections
    result.append("[").append(section).append("]").append(newline).append(entry).append(newline);
    return result;
}
