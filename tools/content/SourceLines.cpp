/*
 * Reads UTF-8 content files into numbered meaningful lines, and builds name-keyed tab lists on top
 * of them. ReadTabList takes its lines from ReadSourceLines, so blank and comment lines are gone
 * before any splitting, and the line numbers it reports are still those of the file.
 */
#include "SourceLines.h"

#include "ContentError.h"

#include <QFile>
#include <QSet>

std::vector<SourceLine> ReadSourceLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read: %2").arg(fileName, file.errorString()));
    // Splits on '\n' only, so a CRLF file leaves a '\r' at each line's end, chopped below; numbers
    // are index + 1 and count skipped lines too.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::vector<SourceLine> result;
    for (int i = 0; i < lines.size(); ++i) {
        QString text = lines[i];
        if (text.endsWith(u'\r'))
            text.chop(1);
        // A line whose first non-blank character is '#' is skipped even when indented; a '#' later
        // in a line is kept.
        if (text.trimmed().isEmpty() || text.trimmed().startsWith(u'#'))
            continue;
        result.push_back({i + 1, text});
    }
    return result;
}

std::vector<ListEntry> ReadTabList(const QString &fileName, int minFields)
{
    std::vector<ListEntry> entries;
    QSet<QString> names;
    for (const SourceLine &line : ReadSourceLines(fileName)) {
        // Runs of tabs count as one separator; trimming afterwards turns a spaces-only field into
        // an empty one, which only matters for the name.
        QStringList fields = line.text.split(u'\t', Qt::SkipEmptyParts);
        for (QString &field : fields)
            field = field.trimmed();
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(line.number);
        if (fields.size() < minFields)
            throw ContentError(QStringLiteral("%1: expected %2 fields separated by tabs").arg(where).arg(minFields));
        if (fields[0].isEmpty())
            throw ContentError(QStringLiteral("%1: empty name").arg(where));
        // Names are compared after trimming and with exact case.
        if (names.contains(fields[0]))
            throw ContentError(QStringLiteral("%1: \"%2\" is listed twice").arg(where, fields[0]));
        names.insert(fields[0]);
        entries.push_back({line.number, fields});
    }
    return entries;
}
