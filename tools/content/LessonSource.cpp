/*
 * Parses a lesson source text into a LessonSource. Header lines starting with "@" set the
 * template, movie and language. Each run of "NAME = VALUE" lines between blank lines becomes one
 * lesson, recorded with the line number of its first field. A "say" line attaches pinyin to the
 * field just above it in the same lesson. Lines starting with "#" are skipped, and any malformed
 * line throws ContentError naming the file and line.
 */
#include "LessonSource.h"

#include "ContentError.h"

#include <QFile>
#include <QRegularExpression>

LessonSource ReadLessonSource(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read: %2").arg(fileName, file.errorString()));
    LessonSource source;
    source.file = fileName;
    static const QRegularExpression fieldName(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // True while lines belong to the current lesson; a blank line closes it, so the next field
    // line starts a new lesson.
    bool inBlock = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = lines[i].trimmed();
        auto fail = [&](const QString &why) {
            throw ContentError(QStringLiteral("%1:%2: %3").arg(fileName, QString::number(number), why));
        };
        if (line.isEmpty()) {
            inBlock = false;
            continue;
        }
        if (line.startsWith(u'#'))
            continue;
        // Headers are accepted only before the first field line; a repeated header replaces the
        // earlier value.
        if (line.startsWith(u'@')) {
            if (!source.lessons.empty())
                fail(QStringLiteral("%1 must come before the first lesson").arg(line.section(u' ', 0, 0)));
            const QString header = line.section(u' ', 0, 0);
            const QString value = line.section(u' ', 1).trimmed();
            if (header == u"@template" && !value.isEmpty())
                source.templateName = value;
            else if (header == u"@movie" && !value.isEmpty())
                source.movie = value;
            else if (header == u"@language" && (value == u"cmn" || value == u"en"))
                source.language = value;
            else
                fail(QStringLiteral("expected \"@template KIND\", \"@movie PATH\" or \"@language cmn|en\""));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            fail(QStringLiteral("expected \"NAME = VALUE\""));
        const QString name = line.left(equals).trimmed();
        if (!fieldName.match(name).hasMatch())
            fail(QStringLiteral("\"%1\" is not a field name").arg(name));
        // The two characters backslash and n in a value become a line break, so "one\ntwo" is
        // shown as two lines.
        const QString value = line.mid(equals + 1).trimmed().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        if (!inBlock) {
            source.lessons.push_back({number, {}});
            inBlock = true;
        }
        std::vector<LessonField> &fields = source.lessons.back().fields;
        // A new lesson starts with no fields, so a "say" right after a blank line fails here
        // instead of reaching into the previous lesson.
        if (name == u"say") {
            if (fields.empty())
                fail(QStringLiteral("\"say\" reads the field above it, and there is none"));
            if (!fields.back().say.isEmpty())
                fail(QStringLiteral("\"%1\" on line %2 has its \"say\" already").arg(fields.back().name).arg(fields.back().line));
            if (value.isEmpty())
                fail(QStringLiteral("\"say\" needs the pinyin of \"%1\"").arg(fields.back().name));
            fields.back().say = value;
            fields.back().sayLine = number;
            continue;
        }
        // The say text stays empty and sayLine stays 0 until a later "say" line fills them.
        fields.push_back({number, name, value, {}, 0});
    }
    // This is checked only after the whole file is read, so a file with fields but no "@template"
    // line still fails.
    if (source.templateName.isEmpty())
        throw ContentError(QStringLiteral("%1: no \"@template KIND\" line").arg(fileName));
    return source;
}
