#pragma once

#include "Speakers.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

// The English word books: content/words/EngLish_Word_<n>.txt, in the
// catalogue source form, one word a block:
//
//   EnglishName = ice cream
//   ChineseName = 冰淇淋
//   PingYin = bīng qí lín            the meaning's reading, for its voice
//   EngJuzi = I like ice cream.
//   ChJuzi = 我喜欢吃冰淇淋。
//   Picture = emoji 1F368            a card recipe (Pictures.h) or a scene (Scenes.h)
//
// From them the pack gets, for each book, the catalogue Data/XML/<book>.xml
// (EnglishName, ChineseName, EngJuzi, ChJuzi and snd_juzi, all encoded); for
// each word its voice and its meaning's voice in Data/Sound/word, its
// picture Data/picture/words/<word>.png and its word movie
// Data/Sound/EngLish/<key>.mp3; and one file of all the sentences,
// Data/systxt/sten.dat, whose place each catalogue item gives in snd_juzi.

struct BookWord {
    int line = 0;
    QString english;
    QString chinese;
    QString pinyin;
    QString sentence;
    QString translation;
    QString picture;
};

struct WordBook {
    QString source;
    QString name;  // the source's base name, "EngLish_Word_1"
    std::vector<BookWord> words;
};

// Reads one book. Throws ContentError naming the file and line for a
// missing or empty attribute, a word of a single letter (the letters have
// voices of that name), and a word or a meaning given twice.
WordBook ReadWordBook(const QString &file);
// Throws ContentError for a word or a meaning found in two books.
void CheckWordBooks(const std::vector<WordBook> &books);

// A time as snd_juzi writes it: whole minutes, a colon and seconds with two
// decimals ("1:05.40").
QString ClipTime(double seconds);

// The sentence file: each spoken sentence after the one before with a quiet
// gap between, and where each lies as (start, end) seconds, a little quiet
// included on both sides.
struct SentenceFile {
    std::vector<std::int16_t> samples;
    std::vector<std::pair<double, double>> clips;
};
SentenceFile LayOutSentences(const std::vector<std::vector<std::int16_t>> &sentences, int rate);

// The samples of a 16-bit mono WAV file, and its rate. Throws ContentError.
std::vector<std::int16_t> ReadWavSamples(const QString &file, int &rate);
// The samples from the first to the last one above a quiet level: the
// spoken part of a voice.
std::vector<std::int16_t> SpokenPart(const std::vector<std::int16_t> &samples);

struct WordPackSummary {
    int books = 0;
    int words = 0;
    double sentenceSeconds = 0;
};

// Builds the pack's part of the books into dataDir. Sentence voices are kept
// in cacheDir and spoken again only when their text changes; the word
// movies come from the template, whose token LESSON_DATA becomes the word's
// data {"word", "chinese", "picture"}. The speakers say the voices.
WordPackSummary BuildWordPack(const Speakers &speakers, const QStringList &bookFiles, const QString &dataDir,
                              const QString &cacheDir, const QString &templateFile);
