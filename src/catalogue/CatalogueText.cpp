/*
 * Converts text to and from the catalogue's encoded form: base64 of its UTF-8 bytes, in
 * 76-character lines. EncodeText uses Qt's base64 and puts CR LF between chunks. DecodeText is a
 * lenient decoder that packs six-bit values into 24-bit groups and falls back to its input
 * whenever the result would not be valid UTF-8 text.
 */
#include "catalogue/CatalogueText.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr int LineLength = 76;

// Gives the value in the standard base64 alphabet, or -1 for anything else; the decoder skips
// those, so CR LF and spaces do no harm.
int sextet(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

} // namespace

QString EncodeText(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringEncoder toUtf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless | QStringEncoder::Flag::ConvertInitialBom);
    const QByteArray bytes = toUtf8.encode(text);
    if (toUtf8.hasError())
        return text;
    const QByteArray base64 = bytes.toBase64();
    QString result;
    // Reserves two extra characters for each line break.
    result.reserve(base64.size() + base64.size() / LineLength * 2);
    for (qsizetype start = 0; start < base64.size(); start += LineLength) {
        if (start > 0)
            result += QLatin1String("\r\n");
        result += QLatin1String(base64.mid(start, LineLength));
    }
    return result;
}

QString DecodeText(const QString &text)
{
    if (text.isEmpty())
        return {};
    QByteArray bytes;
    bytes.reserve(text.size() * 3 / 4);
    quint32 group = 0;
    int count = 0;
    for (const QChar c : text) {
        if (c == u'=')
            break;
        const int value = sextet(c.unicode());
        if (value < 0)
            continue;
        // Each character adds six bits, and every fourth completes 24 bits, which give three
        // bytes.
        group = group << 6 | quint32(value);
        if (++count % 4 == 0) {
            bytes += char(group >> 16);
            bytes += char(group >> 8);
            bytes += char(group);
            group = 0;
        }
    }
    // Leftover characters: two give 12 bits, one byte after dropping the low 4; three give 18
    // bits, two bytes after dropping 2. For example, "QQ" makes 16<<6|16 = 1040, and 1040>>4 = 65,
    // "A".
    switch (count % 4) {
    case 1:
        return text;  // six bits cannot make a byte
    case 2:
        bytes += char(group >> 4);
        break;
    case 3:
        bytes += char(group >> 10);
        bytes += char(group >> 2);
        break;
    }
    // Nothing decoded, as with text made only of non-alphabet characters or starting with "=".
    if (count == 0)
        return text;
    // A leading U+FEFF is part of the text, not a byte order mark to drop.
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = fromUtf8.decode(bytes);
    return fromUtf8.hasError() ? text : decoded;
}
