#pragma once

#include <QString>
#include <vector>

// A lesson source: the lessons of one folder (content/lessons/cy.txt), one
// block of "NAME = VALUE" lines a lesson, blocks apart by blank lines:
//
//   # idioms
//   @template Narrated
//
//   title = 画蛇添足
//   say = huà shé tiān zú
//   page = 从前，有几个人比赛画蛇。
//   say = cóng qián, yǒu jǐ gè rén bǐ sài huà shé.
//   emoji = 1F40D
//
// "say" gives the pinyin of the field above it (tone marks or numbers): the
// voice that reads it. "@template KIND" (before the first lesson) names the
// template, src/lessons/templates/KIND.qml; which fields each kind takes is
// in LessonKinds.h. "@movie PATH" makes the source's one lesson a window's
// own movie, Data/PATH (systxt/SZJ.dat), in place of RES/<folder>/1.dat.
// "@language en" (also before the first lesson) makes an English source:
// its voices read English, each field its own text, or its "say" where the
// text holds more than is read (a Chinese meaning below the English). In
// values "\n" is a line break.
struct LessonField {
    int line = 0;
    QString name;
    QString value;
    QString say;  // pinyin as written, or empty
    int sayLine = 0;
};

struct LessonBlock {
    int line = 0;  // where it starts
    std::vector<LessonField> fields;
};

struct LessonSource {
    QString file;
    QString templateName;
    QString movie;  // "systxt/SZJ.dat", or empty
    QString language = QStringLiteral("cmn");  // of the voices: "cmn" or "en"
    std::vector<LessonBlock> lessons;
};

// Throws ContentError naming the file and line.
LessonSource ReadLessonSource(const QString &fileName);
