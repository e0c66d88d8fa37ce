/*
 * Makes a word's file key by trimming it and rewriting spaces and hyphens.
 */
#include "catalogue/WordFileKey.h"

QString WordFileKey(const QString &word)
{
    return word.trimmed().replace(u' ', QStringLiteral("__")).replace(u'-', u'_');
}
