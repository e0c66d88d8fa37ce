#pragma once

#include <QString>

// Encoded catalogue text: MIME base64 of the text's UTF-8 bytes.

// Empty for empty text; lines of 76 characters joined by CR LF. A text that
// has no UTF-8 form (a lone surrogate) comes back unchanged.
QString EncodeText(const QString &text);

// Empty for empty text. Characters outside the base64 alphabet are skipped
// and "=" ends the data. A text with nothing to decode, a dangling sixth of a
// byte group, or bytes that are not UTF-8 comes back unchanged, so plain text
// mostly passes through.
QString DecodeText(const QString &text);
