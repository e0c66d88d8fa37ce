#pragma once

#include "LessonKinds.h"
#include "LessonSource.h"

#include <QJsonObject>
#include <QString>
#include <vector>

// Lesson documents: a template of the lesson's kind with the lesson's data
// put in. The template holds the token LESSON_DATA where the data goes, as
// a JSON object:
//   readonly property var lesson: (LESSON_DATA)
// A spoken field becomes {"text", "pinyin" (tone marks), "voice"}, where
// voice is <voices>/<n>_<k>.mp3: lesson n (from 1), its k-th voice (from 0,
// in the order of the source); an English source's fields have no pinyin,
// and its word answers say themselves. Parts are a list under the kind's name for
// them ("pages"); emoji become their text; answers are {"text" or "emoji",
// "right", and "voice" when said}.

struct LessonVoice {
    QString name;        // "<n>_<k>"
    QString numbered;    // what espeak-ng reads: numbered pinyin, or English
    QString characters;  // the text it reads
    QString where;       // file:line of its "say"
};

struct BuiltLesson {
    QJsonObject data;
    std::vector<LessonVoice> voices;
};

// Every lesson of a source, checked against its kind. voices is the folder
// of the voices in movie form, e.g. "Data/Sound/lesson/cy". Throws
// ContentError naming the file and line.
std::vector<BuiltLesson> BuildLessons(const LessonSource &source, const QString &voices);

// The template with the data in place of LESSON_DATA. Throws ContentError
// when the template lacks the token or has it twice.
QByteArray FillTemplate(const QByteArray &templateText, const QJsonObject &data, const QString &templateName);

// Writes folder/<n>.dat for each lesson of the source from the template
// templates/<kind>.qml, and removes higher-numbered documents left from a
// longer source. Returns the number of lessons.
int WriteLessonDocuments(const QString &sourceFile, const QString &folder, const QString &templates, const QString &voices);

// Writes the one lesson of a source that names a movie ("@movie PATH") to
// file, from the template of its kind.
void WriteLessonMovie(const QString &sourceFile, const QString &file, const QString &templates, const QString &voices);
