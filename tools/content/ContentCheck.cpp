/*
 * Gathers every file a content pack must hold, then reports those missing along with problems
 * found in its catalogues and lessons. CheckContent starts from FixedFiles and the optional
 * manifest, then calls one helper per kind of catalogue or lesson folder. Each helper loads its
 * catalogue, appends RequiredFile entries (acceptable paths plus who asks for them) to one shared
 * vector and appends messages to the shared problem list. Load errors become problems rather than
 * exceptions, so one bad catalogue does not stop the check. Finally the entries are deduplicated
 * by their first path, case-folded, and each is looked up once in the data folder.
 */
#include "ContentCheck.h"

#include "CharacterMovies.h"
#include "ContentError.h"
#include "SourceLines.h"

#include "Activity.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueItems.h"
#include "catalogue/WordFileKey.h"
#include "platform/DataFolder.h"
#include "maths/MixedSubjects.h"
#include "maths/ObservationQuestions.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// A requirement met by exactly one path.
RequiredFile one(const QString &path, const QString &askedBy)
{
    return {{path}, askedBy};
}

// A picture of Data\picture\<folder>, which windows take as ".png" or else ".jpg".
RequiredFile picture(const QString &folder, const QString &name, const QString &askedBy)
{
    // The .png path is the first alternative, so CheckContent deduplicates by it. The requirement
    // is met when either file exists.
    return {{QStringLiteral("Data\\picture\\%1\\%2.png").arg(folder, name),
             QStringLiteral("Data\\picture\\%1\\%2.jpg").arg(folder, name)},
            askedBy};
}

// The catalogue's items and the files each names. An item that lacks a
// value is a problem of its own, not a missing file.
void addPictureCatalogue(const DataFolder &data, const QString &category, std::vector<RequiredFile> &required,
                         QStringList &problems)
{
    // path is the name inside the pack, used in messages and for the existence check; file is
    // where it lies on disk.
    const QString path = QStringLiteral("Data\\XML\\%1.xml").arg(category);
    const QString file = data.resolve(path);
    // FixedFiles already requires each picture category's catalogue, so a missing one adds nothing
    // here.
    if (!data.exists(path))
        return;  // reported as a missing file
    CatalogueDocument document;
    QStringList names;
    try {
        document.load(file);
        // Names are taken as stored (NameForm::Plain), the same form the lookups below use as the
        // ChineseName key.
        names = CatalogueValues(document, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain);
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return;
    }
    // The practice draws three other pictures besides the answer.
    if (names.size() < 4)
        problems << QStringLiteral("%1: %2 items, the practice needs at least 4").arg(path).arg(names.size());
    for (const QString &name : names) {
        const QString askedBy = QStringLiteral("%1: %2").arg(category, name);
        // Each lookup records a problem when the value is blank after trimming, yet returns the
        // text untrimmed, so the English name below is used as stored.
        auto value = [&](const QString &attribute) {
            const QString text = ReadCatalogueItemAttribute(document, QStringLiteral("ChineseName"), name, attribute);
            if (text.trimmed().isEmpty())
                problems << QStringLiteral("%1: \"%2\" has no %3").arg(path, name, attribute);
            return text;
        };
        const QString english = value(QStringLiteral("EnglishName"));
        value(QStringLiteral("PingYin"));
        value(QStringLiteral("JianJie"));
        // A name that isPlainName rejects is reported and its files skipped, since no path can be
        // built from it; its blank values were already reported above.
        if (!DataFolder::isPlainName(name)) {
            problems << QStringLiteral("%1: \"%2\" cannot name a file").arg(path, name);
            continue;
        }
        required.push_back(picture(QStringLiteral("ktrw"), name, askedBy));
        required.push_back(one(QStringLiteral("DATA\\Sound\\zici\\%1.mp3").arg(name), askedBy));
        // An item without an English name has no English voice to require; the blank value was
        // already reported by value().
        if (english.trimmed().isEmpty())
            continue;
        if (!DataFolder::isPlainName(english))
            problems << QStringLiteral("%1: the English name \"%2\" cannot name a file").arg(path, english);
        else
            required.push_back(one(QStringLiteral("DATA\\Sound\\word\\%1.mp3").arg(english), askedBy));
    }
}

// An English word book of the pack: each word's voice, its meaning's voice,
// its word movie and its picture. The practices offer four different
// meanings, so a book needs at least four.
void addWordBook(const DataFolder &data, int number, std::vector<RequiredFile> &required, QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\EngLish_Word_%1.xml").arg(number);
    // Books 1 to 8 are tried and absence is not a problem here, though FixedFiles requires
    // EngLish_Word_1.xml on its own.
    if (!data.exists(path))
        return;  // a book the pack does not have
    CatalogueDocument document;
    QStringList words;
    try {
        document.load(data.resolve(path));
        // Words come back decoded, so the lookups below ask for the key with KeyForm::Encoded.
        words = CatalogueValues(document, QStringLiteral("list"), QStringLiteral("EnglishName"), NameForm::Decoded);
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return;
    }
    // Distinct Chinese meanings are counted, blank ones included: five words meaning 猫, 狗, 猫, 鸟, 鱼
    // give 4 and pass.
    QSet<QString> meanings;
    for (const QString &word : words) {
        const QString askedBy = QStringLiteral("word book %1: %2").arg(number).arg(word);
        auto value = [&](const QString &attribute) {
            const QString text = ReadCatalogueItemAttribute(document, QStringLiteral("EnglishName"), word, attribute, KeyForm::Encoded);
            if (text.trimmed().isEmpty())
                problems << QStringLiteral("%1: \"%2\" has no %3").arg(path, word, attribute);
            return text;
        };
        const QString chinese = value(QStringLiteral("ChineseName"));
        value(QStringLiteral("EngJuzi"));
        value(QStringLiteral("ChJuzi"));
        value(QStringLiteral("snd_juzi"));
        meanings.insert(chinese);
        // The word and its meaning each name a voice file, so either one being unusable skips all
        // four of the word's files. Its meaning was already counted.
        if (!DataFolder::isPlainName(word) || !DataFolder::isPlainName(chinese)) {
            problems << QStringLiteral("%1: \"%2\" cannot name a file").arg(path, word);
            continue;
        }
        required.push_back(one(QStringLiteral("DATA\\Sound\\word\\%1.mp3").arg(word), askedBy));
        required.push_back(one(QStringLiteral("DATA\\Sound\\word\\%1.mp3").arg(chinese), askedBy));
        // The word movie is named by WordFileKey(word), not by the word itself.
        required.push_back(one(QStringLiteral("Data\\sound\\EngLish\\%1.mp3").arg(WordFileKey(word)), askedBy));
        required.push_back(one(QStringLiteral("Data\\picture\\words\\%1.png").arg(word), askedBy));
    }
    if (meanings.size() < 4)
        problems << QStringLiteral("%1: %2 different meanings, the practices need at least 4").arg(path).arg(meanings.size());
}

// A book's characters and what each names: its movie, which must write it
// stroke by stroke, its reading voice (shared with the pinyin lessons) and
// the picture of its word. In a group of five no two share a reading.
void addCharacterBook(const DataFolder &data, int book, std::vector<RequiredFile> &required, QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\学汉字%1.xml").arg(book);
    if (!data.exists(path))
        return;  // reported as a missing file
    CatalogueDocument document;
    QStringList characters;
    try {
        document.load(data.resolve(path));
        characters = CatalogueValues(document, QStringLiteral("list"), QStringLiteral("HanZi"), NameForm::Decoded);
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return;
    }
    // Readings of the current group of five. The list resets at indexes 0, 5, 10 and so on, so
    // eight characters form groups 0–4 and 5–7, and a reading repeated within a group is reported
    // once for each repeat.
    QStringList groupReadings;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QString &character = characters[i];
        const QString askedBy = QStringLiteral("学汉字%1: %2").arg(book).arg(character);
        auto value = [&](const char *attribute) {
            const QString text = ReadCatalogueItemAttribute(document, QStringLiteral("HanZi"), character,
                                                            QLatin1String(attribute), KeyForm::Encoded);
            if (text.trimmed().isEmpty())
                problems << QStringLiteral("%1: \"%2\" has no %3").arg(path, character, QLatin1String(attribute));
            // Values are trimmed before use, so a reading stored as " ma " is compared and named
            // as "ma".
            return text.trimmed();
        };
        const QString reading = value("PinYin");
        const QString word = value("ZuCi");
        value("JuZi");
        if (i % 5 == 0)
            groupReadings.clear();
        if (groupReadings.contains(reading))
            problems << QStringLiteral("%1: \"%2\" shares its reading %3 with another of its group")
                            .arg(path, character, reading);
        groupReadings << reading;

        // Character i's movie is the (i+1)th .dat of the book's folder, the number
        // WriteCharacterMovies gives it.
        const QString movie = QStringLiteral("Data\\RES\\xhz\\%1\\%2.dat").arg(book).arg(i + 1);
        required.push_back(one(movie, askedBy));
        QFile file(data.resolve(movie));
        // A movie that cannot be opened is only required, and so shows up as missing later; one
        // that opens without strokes is reported as a problem of its own.
        if (file.open(QIODevice::ReadOnly) && !CharacterMovieHasStrokes(file.readAll()))
            problems << QStringLiteral("%1: no stroke data for \"%2\", it shows whole").arg(movie, character);
        // A reading that cannot name a file simply requires no voice and is not reported, unlike
        // the word below.
        if (DataFolder::isPlainName(reading))
            required.push_back(one(QStringLiteral("DATA\\Sound\\pinyin\\%1.mp3").arg(reading), askedBy));
        if (!DataFolder::isPlainName(word)) {
            problems << QStringLiteral("%1: the word \"%2\" cannot name a picture").arg(path, word);
            continue;
        }
        required.push_back(picture(QStringLiteral("XHZ"), word, askedBy));
    }
}

// The files in Data that a lesson document names: its voices, pictures and
// tunes, written into its data as "Data/...". False when it cannot be read.
bool addNamedFiles(const DataFolder &data, const QString &document, const QString &askedBy,
                   std::vector<RequiredFile> &required, QString *title = nullptr)
{
    // Captures quoted paths that start with "Data/" and end with a sound or picture extension, in
    // any letter case; "Data/Sound/x/a.MP3" is required as Data\Sound\x\a.MP3.
    static const QRegularExpression named(QStringLiteral("\"(Data/[^\"]+\\.(?:mp3|wav|png|jpg|bmp))\""),
                                          QRegularExpression::CaseInsensitiveOption);
    // The title is the first "text" string inside a "title" object, provided no brace stands
    // between them.
    static const QRegularExpression titled(QStringLiteral("\"title\":\\{[^{}]*\"text\":\"([^\"]*)\""));
    QFile file(data.resolve(document));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Every match in the document becomes a requirement, so a path named twice is listed twice
    // until CheckContent deduplicates.
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = named.globalMatch(text); it.hasNext();)
        required.push_back(one(it.next().captured(1).replace(u'/', u'\\'), askedBy));
    if (title)
        *title = titled.match(text).captured(1);
    return true;
}

// The names of a catalogue's items, as stored; empty when it cannot be read.
QStringList catalogueNames(const DataFolder &data, const QString &catalogue, QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\%1.xml").arg(catalogue);
    if (!data.exists(path))
        return {};  // reported as a missing file
    try {
        CatalogueDocument document;
        document.load(data.resolve(path));
        return CatalogueValues(document, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain);
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return {};
    }
}

// Each document of a lesson folder and what it names; a folder that serves
// a catalogue must hold one lesson per item, titled with its name.
void addLessons(const DataFolder &data, const LessonFolder &lessons, std::vector<RequiredFile> &required,
                QStringList &problems)
{
    QStringList titles;
    // Documents are numbered from 1 and read until the first that cannot be opened, so a gap ends
    // the folder: with 1.dat, 2.dat and 4.dat, only two lessons are counted and 4.dat is never
    // scanned.
    for (int n = 1;; ++n) {
        QString title;
        const QString document = QStringLiteral("Data\\RES\\%1\\%2.dat").arg(lessons.folder).arg(n);
        if (!addNamedFiles(data, document, QStringLiteral("%1 %2").arg(lessons.askedBy).arg(n), required, &title))
            break;
        titles << title;
    }
    // Folders without a catalogue, such as the samples, only need the files their documents name.
    if (lessons.catalogue.isEmpty())
        return;
    const QStringList names = catalogueNames(data, lessons.catalogue, problems);
    // An empty or unreadable catalogue gives no names, so no counts or titles are compared; an
    // unreadable one was already reported by catalogueNames.
    if (names.isEmpty())
        return;
    // The count mismatch is reported once; titles are then compared pairwise over the shorter
    // list, so 10 lessons for 12 items compares the first 10.
    if (titles.size() != names.size())
        problems << QStringLiteral("Data\\RES\\%1: %2 lessons for the %3 items of %4")
                        .arg(lessons.folder).arg(titles.size()).arg(names.size()).arg(lessons.catalogue);
    for (qsizetype i = 0; i < std::min(titles.size(), names.size()); ++i)
        if (titles[i] != names[i])
            problems << QStringLiteral("Data\\RES\\%1\\%2.dat: the lesson \"%3\" where %4 has \"%5\"")
                            .arg(lessons.folder).arg(i + 1).arg(titles[i], lessons.catalogue, names[i]);
}

// The voice of every text that a movie reads from a catalogue.
void addSpokenCatalogue(const DataFolder &data, const SpokenCatalogue &spoken, std::vector<RequiredFile> &required,
                        QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\%1.xml").arg(spoken.catalogue);
    // The catalogue is required before checking that it exists, so a missing one is reported as
    // missing and its voices are skipped.
    required.push_back(one(path, spoken.askedBy));
    if (!data.exists(path))
        return;
    CatalogueDocument document;
    try {
        document.load(data.resolve(path));
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return;
    }
    // Every non-blank value of every listed attribute names a voice, so one poem-practice item can
    // require up to five: its topic and its four options.
    for (const CatalogueItem &item : CatalogueItems(document, spoken.attributes)) {
        for (const QString &attribute : spoken.attributes) {
            const QString text = item.value(attribute);
            if (text.trimmed().isEmpty())
                continue;
            if (!DataFolder::isPlainName(text))
                problems << QStringLiteral("%1: \"%2\" cannot name a voice").arg(path, text);
            else
                required.push_back(one(QStringLiteral("%1\\%2.mp3").arg(spoken.voices, text), spoken.askedBy));
        }
    }
}

// The items of a catalogue of the game windows, with the attributes named
// decoded; empty (and a problem) when it cannot be read, nothing when it is
// missing (reported as a missing file).
QList<CatalogueItem> gameCatalogue(const DataFolder &data, const QString &path, const QStringList &attributes,
                                   QStringList &problems)
{
    // Missing catalogues give no items and no problem; the callers require the catalogue itself.
    if (!data.exists(path))
        return {};
    CatalogueDocument document;
    try {
        document.load(data.resolve(path));
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return {};
    }
    return CatalogueItems(document, attributes);
}

// A file a catalogue names, when the name can be one.
void addNamed(const QString &path, const QString &folder, const QString &name, const QString &extension,
              const QString &askedBy, std::vector<RequiredFile> &required, QStringList &problems)
{
    // A name that isPlainName rejects is reported instead of joined into a path; otherwise the
    // path is folder, a backslash, the name and extension.
    if (!DataFolder::isPlainName(name))
        problems << QStringLiteral("%1: \"%2\" cannot name a file").arg(path, name);
    else
        required.push_back(one(folder + u'\\' + name + extension, askedBy));
}

// A practice of four options: each question's key, its voice and its
// picture. Voices are named by the question ("Topic" in biaoti) or by the
// item ("speak" in its "sndpath"); a picture is "Pic" in pictureFolder as
// a JPEG, which the quantity practice needs for every question.
void addPracticeCatalogue(const DataFolder &data, const QString &path, const QString &pictureFolder,
                          bool spokenByTopic, const QString &askedBy, std::vector<RequiredFile> &required,
                          QStringList &problems)
{
    // The practice's catalogue is required whatever its items turn out to be.
    required.push_back(one(path, askedBy));
    const QStringList attributes = {QStringLiteral("Topic"), QStringLiteral("strkey"), QStringLiteral("Pic"),
                                    QStringLiteral("speak"), QStringLiteral("sndpath")};
    const QList<CatalogueItem> items = gameCatalogue(data, path, attributes, problems);
    for (const CatalogueItem &item : items) {
        const QString topic = item.value(QStringLiteral("Topic"));
        // The key is compared case-insensitively: "B" passes, while "e" or an empty key is
        // reported.
        if (!QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}.contains(
                item.value(QStringLiteral("strkey")).toLower()))
            problems << QStringLiteral("%1: \"%2\" has no key a to d").arg(path, topic);
        // Voices are named by the question's Topic only for the quantity practice; the mixed
        // practices name them by speak in the sndpath folder.
        if (spokenByTopic) {
            addNamed(path, QStringLiteral("Data\\Sound\\biaoti"), topic, QStringLiteral(".mp3"), askedBy, required, problems);
        } else {
            const QString folder = item.value(QStringLiteral("sndpath"));
            // An item's own voice needs both speak and a usable sndpath: sndpath "gushi" with
            // speak "abc" requires Data\Sound\gushi\abc.mp3.
            if (item.value(QStringLiteral("speak")).isEmpty() || !DataFolder::isPlainName(folder))
                problems << QStringLiteral("%1: \"%2\" has no voice").arg(path, topic);
            else
                addNamed(path, QStringLiteral("Data\\Sound\\") + folder, item.value(QStringLiteral("speak")),
                         QStringLiteral(".mp3"), askedBy, required, problems);
        }
        const QString picture = item.value(QStringLiteral("Pic"));
        // With voices named by topic every question needs a picture, so even an empty Pic goes to
        // addNamed to be judged; elsewhere an empty Pic means the question has none.
        if (!picture.isEmpty() || spokenByTopic)
            addNamed(path, pictureFolder, picture, QStringLiteral(".jpg"), askedBy, required, problems);
    }
}

// The picture riddles: each riddle's voice (named by its text), its key
// and its pictures.
void addRiddleCatalogue(const DataFolder &data, std::vector<RequiredFile> &required, QStringList &problems)
{
    // FixedFiles lists cyc.xml, so a missing catalogue is reported there and gameCatalogue yields
    // no items.
    const QString path = QStringLiteral("Data\\XML\\cyc.xml");
    const QStringList pictures = {QStringLiteral("BigPic"), QStringLiteral("PicA"), QStringLiteral("PicB"),
                                  QStringLiteral("PicC"), QStringLiteral("PicD")};
    const QList<CatalogueItem> items =
        gameCatalogue(data, path, QStringList{QStringLiteral("CYCTopic"), QStringLiteral("SKey")} + pictures, problems);
    for (const CatalogueItem &item : items) {
        const QString topic = item.value(QStringLiteral("CYCTopic"));
        const QString askedBy = QStringLiteral("picture riddle %1").arg(topic);
        addNamed(path, QStringLiteral("Data\\Sound\\biaoti"), topic, QStringLiteral(".mp3"), askedBy, required, problems);
        // The key must be exactly one of "1" to "4", with no spaces.
        if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
                item.value(QStringLiteral("SKey"))))
            problems << QStringLiteral("%1: \"%2\" has no key 1 to 4").arg(path, topic);
        for (const QString &picture : pictures) {
            const QString name = item.value(picture);
            // Only the clue picture may be empty; an empty option picture still goes to addNamed
            // to be judged.
            if (name.isEmpty() && picture == u"BigPic")
                continue;  // a riddle without its clue picture
            addNamed(path, QStringLiteral("Data\\picture\\Cyc"), name, QStringLiteral(".png"), askedBy, required, problems);
        }
    }
}

// The handcraft projects: each step's voice (named by its text) and its
// picture, up to the first step without a text.
void addHandcraftCatalogue(const DataFolder &data, std::vector<RequiredFile> &required, QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\一起做手工.xml");
    if (!data.exists(path))
        return;  // reported as a missing file
    CatalogueDocument document;
    QStringList projects;
    try {
        document.load(data.resolve(path));
        projects = CatalogueValues(document, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain);
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return;
    }
    for (const QString &project : projects) {
        // At most 12 steps per project, stopping at the first step whose text has fewer than two
        // characters, so a blank or one-character text ends the project.
        for (int n = 1; n <= 12; ++n) {
            auto step = [&](const QString &attribute) {
                return ReadCatalogueItemAttribute(document, QStringLiteral("ChineseName"), project, attribute);
            };
            const QString text = step(QStringLiteral("buzhou%1").arg(n));
            if (text.size() < 2)
                break;
            const QString askedBy = QStringLiteral("handcraft %1, step %2").arg(project).arg(n);
            addNamed(path, QStringLiteral("Data\\Sound\\yqzsg"), text, QStringLiteral(".mp3"), askedBy, required, problems);
            // The step's picture is named by its buzhouN_pic value, in the same folder name under
            // picture.
            addNamed(path, QStringLiteral("Data\\picture\\yqzsg"), step(QStringLiteral("buzhou%1_pic").arg(n)),
                     QStringLiteral(".jpg"), askedBy, required, problems);
        }
    }
}

// The English words of matching pairs and matching seats, stored as they
// are (the movies read them so): each word's picture of the pack and its
// voice (the statistics window speaks it from word; matching seats also from
// its own folder).
void addWordCatalogue(const DataFolder &data, const QString &name, const QString &ownVoices,
                      std::vector<RequiredFile> &required, QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\%1.xml").arg(name);
    if (!data.exists(path))
        return;  // reported as a missing file
    // Both lists are read in item order, so words[i] and pictures[i] belong to the same item.
    QStringList words, pictures;
    try {
        CatalogueDocument document;
        document.load(data.resolve(path));
        words = CatalogueValues(document, QStringLiteral("list"), QStringLiteral("EnglishName"), NameForm::Plain);
        pictures = CatalogueValues(document, QStringLiteral("list"), QStringLiteral("Picture"), NameForm::Plain);
    } catch (const CatalogueError &error) {
        problems << QStringLiteral("%1: %2").arg(path, error.message());
        return;
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString askedBy = QStringLiteral("%1: %2").arg(name, words[i]);
        // The picture must be "folder/name" of the pack: "ktrw/猫" requires
        // Data\picture\ktrw\猫.png, while "猫" or "a/b/c" is reported.
        const QStringList picture = pictures[i].split(u'/');
        if (picture.size() != 2 || !DataFolder::isPlainName(picture[0]) || !DataFolder::isPlainName(picture[1]))
            problems << QStringLiteral("%1: \"%2\" has no picture of the pack").arg(path, words[i]);
        else
            required.push_back(one(QStringLiteral("Data\\picture\\%1\\%2.png").arg(picture[0], picture[1]), askedBy));
        // Each word needs a voice in the shared word folder; a non-empty ownVoices, as for dhrz,
        // requires a second copy there.
        addNamed(path, QStringLiteral("DATA\\Sound\\word"), words[i], QStringLiteral(".mp3"), askedBy, required, problems);
        if (!ownVoices.isEmpty())
            addNamed(path, ownVoices, words[i], QStringLiteral(".mp3"), askedBy, required, problems);
    }
}

}  // namespace

// Captions from Activities come first, in table order and without duplicates. The fixed labels are
// appended as they are, so a label in both places, or twice in the fixed list, yields the same
// voice more than once, and CheckContent keeps it once.
QStringList TileLabels()
{
    // The buttons that open a window say the captions of the table of activities.
    QStringList labels;
    for (const Activity &row : Activities()) {
        if (!row.tile.isEmpty() && !labels.contains(row.tile))
            labels << row.tile;
    }
    // The other buttons of the menus and boards.
    labels << QStringList{
        // The round buttons of every menu.
        QStringLiteral("返回"), QStringLiteral("关闭"), QStringLiteral("音乐"), QStringLiteral("小窗"),
        QStringLiteral("全屏"), QStringLiteral("网站"), QStringLiteral("再见"),
        // The lesson boards.
        QStringLiteral("上一个"), QStringLiteral("下一个"), QStringLiteral("再听"),
        QStringLiteral("跟我读"), QStringLiteral("停一停"),
        // The poem practice.
        QStringLiteral("上一题"), QStringLiteral("下一题"),
        // The song board.
        QStringLiteral("中文儿歌"), QStringLiteral("童谣"), QStringLiteral("听一首"), QStringLiteral("连着听"),
        // Number learning and the arithmetic drill.
        QStringLiteral("数一数"), QStringLiteral("听一听"), QStringLiteral("换一换"),
        QStringLiteral("10以内"), QStringLiteral("20以内"), QStringLiteral("50以内"), QStringLiteral("100以内"),
        QStringLiteral("加法"), QStringLiteral("减法"), QStringLiteral("乘法"), QStringLiteral("除法"),
        QStringLiteral("加减"), QStringLiteral("加减乘除"),
        // Pattern puzzles.
        QStringLiteral("简单"), QStringLiteral("难一点"), QStringLiteral("1000以内"), QStringLiteral("图形找规律"),
        // Observation and quantity: reading each question aloud or not.
        QStringLiteral("读题"), QStringLiteral("不读"),
        // The games.
        QStringLiteral("重来"), QStringLiteral("说明"), QStringLiteral("开始"), QStringLiteral("上一题"),
        QStringLiteral("下一题"), QStringLiteral("看答案"), QStringLiteral("错词本"), QStringLiteral("再玩一次"),
        // Characters, pictures and their practices.
        QStringLiteral("选书"), QStringLiteral("记住"), QStringLiteral("上一组"), QStringLiteral("下一组"),
        QStringLiteral("第1册"), QStringLiteral("第2册"), QStringLiteral("第3册"), QStringLiteral("第4册"),
        QStringLiteral("听音"), QStringLiteral("看字"), QStringLiteral("中文"), QStringLiteral("英文"),
        QStringLiteral("读中文"), QStringLiteral("读英文"), QStringLiteral("自动"),
        // The English words.
        QStringLiteral("听句子"), QStringLiteral("自动播放"), QStringLiteral("停止播放"), QStringLiteral("速记"),
        QStringLiteral("拼写"), QStringLiteral("练习"), QStringLiteral("第一本"),
        QStringLiteral("第二本"), QStringLiteral("第三本"), QStringLiteral("第四本"), QStringLiteral("听单词"),
        QStringLiteral("听中文"), QStringLiteral("再拼一次"), QStringLiteral("英译中"), QStringLiteral("中译英"),
        QStringLiteral("显示单词"), QStringLiteral("隐藏单词"),
        // The creative corner.
        QStringLiteral("保存"), QStringLiteral("退一步"), QStringLiteral("擦干净"), QStringLiteral("橡皮"),
        QStringLiteral("看一看"), QStringLiteral("上一步"), QStringLiteral("下一步"), QStringLiteral("从头看"),
        // The phonetic-symbol chart.
        QStringLiteral("学音标"),
    };
    return labels;
}

QStringList PhoneticSymbols()
{
    // The chart's sounds, split on single spaces; each one names a voice in Data\Sound\yinbiao.
    return QStringLiteral("iː ɪ e æ ɜː ə ʌ ɑː ɒ ɔː uː ʊ eɪ aɪ ɔɪ aʊ əʊ ɪə eə ʊə "
                          "p b t d k g f v θ ð s z ʃ ʒ h r tʃ dʒ tr dr ts dz m n ŋ l w j")
        .split(u' ');
}

// The character books that are both required (FixedFiles) and checked (addCharacterBook).
QList<int> CharacterBooks()
{
    return {1, 2, 3, 4};
}

// Each entry gives a folder under Data\RES, the text naming who asks and, when present, the
// catalogue whose items the lessons must match in number and title.
std::vector<LessonFolder> LessonFolders()
{
    // The samples of each lesson kind; module windows add their folders.
    return {
        {QStringLiteral("samples\\narrated"), QStringLiteral("sample narrated lesson")},
        {QStringLiteral("samples\\poem"), QStringLiteral("sample poem")},
        {QStringLiteral("samples\\song"), QStringLiteral("sample song")},
        {QStringLiteral("samples\\steps"), QStringLiteral("sample steps")},
        {QStringLiteral("samples\\quiz"), QStringLiteral("sample quiz")},
        {QStringLiteral("cy"), QStringLiteral("idiom"), QStringLiteral("学成语")},
        {QStringLiteral("gushi"), QStringLiteral("poem"), QStringLiteral("学古诗")},
        {QStringLiteral("rkl"), QStringLiteral("tongue twister"), QStringLiteral("绕口令")},
        {QStringLiteral("xpy"), QStringLiteral("pinyin lesson"), QStringLiteral("学拼音")},
        {QStringLiteral("yb"), QStringLiteral("phonetic-symbol lesson"), QStringLiteral("学音标")},
        // The knowledge classroom, the category lessons and the songs.
        {QStringLiteral("baike"), QStringLiteral("knowledge classroom"), QStringLiteral("知识大课堂")},
        {QStringLiteral("dzg"), QStringLiteral("category lessons 弟子规"), QStringLiteral("弟子规")},
        {QStringLiteral("ywyx"), QStringLiteral("category lessons 语文游戏"), QStringLiteral("语文游戏")},
        {QStringLiteral("tonghua"), QStringLiteral("category lessons 童话故事"), QStringLiteral("童话故事")},
        {QStringLiteral("cstory"), QStringLiteral("category lessons 寓言故事"), QStringLiteral("寓言故事")},
        {QStringLiteral("estory"), QStringLiteral("category lessons 英语故事"), QStringLiteral("英语故事")},
        {QStringLiteral("kllx"), QStringLiteral("category lessons 快乐连线"), QStringLiteral("快乐连线")},
        {QStringLiteral("bzyzb"), QStringLiteral("category lessons 布置与装扮"), QStringLiteral("布置与装扮")},
        {QStringLiteral("qwts"), QStringLiteral("category lessons 趣味填色"), QStringLiteral("趣味填色")},
        {QStringLiteral("gwxzz"), QStringLiteral("category lessons 跟我学折纸"), QStringLiteral("跟我学折纸")},
        {QStringLiteral("qssky"), QStringLiteral("category lessons 轻松说口语"), QStringLiteral("轻松说口语")},
        {QStringLiteral("qwyx"), QStringLiteral("category lessons 趣味游戏"), QStringLiteral("趣味游戏")},
        {QStringLiteral("sxyx"), QStringLiteral("category lessons 数学游戏"), QStringLiteral("数学游戏")},
        {QStringLiteral("sxjt"), QStringLiteral("category lessons 数学讲堂"), QStringLiteral("数学讲堂")},
        {QStringLiteral("txtd"), QStringLiteral("category lessons 图形天地"), QStringLiteral("图形天地")},
        {QStringLiteral("kjyfw"), QStringLiteral("category lessons 空间与方位"), QStringLiteral("空间与方位")},
        {QStringLiteral("Music\\CHsong"), QStringLiteral("songs 中文儿歌"), QStringLiteral("中文儿歌")},
        {QStringLiteral("Music\\essong"), QStringLiteral("songs 英文儿歌"), QStringLiteral("英文儿歌")},
        {QStringLiteral("Music\\TongYao"), QStringLiteral("songs 童谣"), QStringLiteral("童谣")},
    };
}

std::vector<LessonMovie> LessonMovies()
{
    return {{QStringLiteral("Data\\systxt\\SZJ.dat"), QStringLiteral("Three-Character text")}};
}

// The poem practice's question and its four options each name a voice in Data\Sound\gushi.
std::vector<SpokenCatalogue> SpokenCatalogues()
{
    return {{QStringLiteral("学古诗练习"),
             {QStringLiteral("Topic"), QStringLiteral("stra"), QStringLiteral("strb"), QStringLiteral("strc"), QStringLiteral("strd")},
             QStringLiteral("Data\\Sound\\gushi"),
             QStringLiteral("poem practice")}};
}

QStringList PictureCategories()
{
    return {QStringLiteral("颜色形状"), QStringLiteral("认识人物"), QStringLiteral("认识衣物"), QStringLiteral("生活用品"),
            QStringLiteral("文化用品"), QStringLiteral("交通工具"), QStringLiteral("美丽自然"), QStringLiteral("常见蔬菜"),
            QStringLiteral("美味食物"), QStringLiteral("家用电器"), QStringLiteral("认识动物"), QStringLiteral("认识乐器"),
            QStringLiteral("认识其它"), QStringLiteral("百科知识"), QStringLiteral("动动脑")};
}

std::vector<RequiredFile> FixedFiles()
{
    std::vector<RequiredFile> files;
    const QString main = QStringLiteral("main window");
    files.push_back(one(QStringLiteral("DATA\\Sound\\bguse\\bg.mp3"), main));

    const QString feedback = QStringLiteral("feedback sounds");
    // Files are numbered from 0, so right_ with 6 requires right_0.mp3 to right_5.mp3.
    auto numbered = [&](const QString &stem, int count) {
        for (int i = 0; i < count; ++i)
            files.push_back(one(QStringLiteral("Data\\sound\\bguse\\%1%2.mp3").arg(stem).arg(i), feedback));
    };
    numbered(QStringLiteral("right_"), 6);
    numbered(QStringLiteral("think"), 7);
    numbered(QStringLiteral("wrong_"), 5);
    for (const char *name : {"guoguan", "mysoundwell", "mysoundOK", "verygood", "60down", "jiayou", "wrong"})
        files.push_back(one(QStringLiteral("Data\\sound\\bguse\\%1.mp3").arg(QLatin1String(name)), feedback));
    files.push_back(one(QStringLiteral("Data\\sound\\bguse\\ding.wav"), feedback));
    files.push_back(one(QStringLiteral("Data\\sound\\bguse\\wrong.WAV"), feedback));

    // 101 number voices, 0.mp3 to 100.mp3.
    for (int n = 0; n <= 100; ++n)
        files.push_back(one(QStringLiteral("DATA\\Sound\\Number\\%1.mp3").arg(n), QStringLiteral("number voices")));

    // Number learning: its counting pictures, what it says as it opens and
    // the general question title; the arithmetic drill's titles.
    const QString learning = QStringLiteral("number learning");
    // Numbers 0 to 9 have five counting pictures each, named n_0 to n_4, and 10 to 18 one each,
    // named by the number: 50 + 9 = 59 pictures.
    for (int n = 0; n <= 18; ++n) {
        for (int i = 0; i < (n <= 9 ? 5 : 1); ++i) {
            const QString name = n <= 9 ? QStringLiteral("%1_%2").arg(n).arg(i) : QString::number(n);
            files.push_back(one(QStringLiteral("Data\\picture\\xueshu\\%1.png").arg(name), learning));
        }
    }
    for (const char *name : {"TY1", "sdxx"})
        files.push_back(one(QStringLiteral("Data\\sound\\biaoti\\%1.mp3").arg(QLatin1String(name)), learning));
    for (const char *name : {"sdys", "sdys_choose"})
        files.push_back(one(QStringLiteral("Data\\sound\\biaoti\\%1.mp3").arg(QLatin1String(name)), QStringLiteral("arithmetic drill")));
    // Pattern puzzles: the picture patterns of both levels and the titles.
    for (const char *level : {"Easy", "Hard"})
        for (int n = 1; n <= 20; ++n)
            files.push_back(one(QStringLiteral("Data\\picture\\ZhaoGuilu\\%1\\%2.png").arg(QLatin1String(level)).arg(n),
                                QStringLiteral("pattern puzzles")));
    for (const char *name : {"zgl", "zgl_tx", "zgl_wz"})
        files.push_back(one(QStringLiteral("Data\\sound\\biaoti\\%1.mp3").arg(QLatin1String(name)), QStringLiteral("pattern puzzles")));
    // Observation: each question's picture and its voice, named by its text.
    for (const ObservationQuestion &question : ObservationTable()) {
        const QString askedBy = QStringLiteral("observation");
        files.push_back(one(QStringLiteral("Data\\picture\\GuanCha\\%1.png").arg(QLatin1String(question.picture)), askedBy));
        files.push_back(one(QStringLiteral("Data\\sound\\biaoti\\%1.mp3").arg(QString::fromUtf16(question.text)), askedBy));
    }
    files.push_back(one(QStringLiteral("Data\\sound\\biaoti\\ldgz.mp3"), QStringLiteral("quantity practice")));
    // The letter voices share the word folder with the English word voices.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        files.push_back(one(QStringLiteral("DATA\\Sound\\word\\%1.mp3").arg(QChar(letter)), QStringLiteral("letter voices")));

    const QString letters = QStringLiteral("letters corner");
    for (char letter = 'a'; letter <= 'z'; ++letter)
        files.push_back(one(QStringLiteral("Data\\picture\\abc\\%1.png").arg(QChar(letter)), letters));
    files.push_back(one(QStringLiteral("DATA\\Sound\\bguse\\ding.mp3"), letters));
    files.push_back(one(QStringLiteral("DATA\\Sound\\abc\\typing.mp3"), letters));

    for (const QString &category : PictureCategories())
        files.push_back(one(QStringLiteral("Data\\XML\\%1.xml").arg(category), QStringLiteral("picture recognition")));

    for (int book : CharacterBooks())
        files.push_back(one(QStringLiteral("Data\\XML\\学汉字%1.xml").arg(book), QStringLiteral("characters")));
    // The stroke data's licence ships with the movies made from it.
    files.push_back(one(QStringLiteral("Data\\RES\\xhz\\ARPHICPL.TXT"), QStringLiteral("character movies")));

    // Each button label names its own voice file.
    for (const QString &label : TileLabels())
        files.push_back(one(QStringLiteral("Data\\Sound\\tiles\\%1.mp3").arg(label), QStringLiteral("menu button %1").arg(label)));
    // Only the first document of each lesson folder is fixed; addLessons requires the files that
    // each readable document names.
    for (const LessonFolder &lessons : LessonFolders()) {
        files.push_back(one(QStringLiteral("Data\\RES\\%1\\1.dat").arg(lessons.folder), lessons.askedBy));
        if (!lessons.catalogue.isEmpty())
            files.push_back(one(QStringLiteral("Data\\XML\\%1.xml").arg(lessons.catalogue), lessons.askedBy));
    }
    for (const LessonMovie &movie : LessonMovies())
        files.push_back(one(movie.path, movie.askedBy));

    // The movies of the windows that exist, by the names they load.
    const std::pair<const char *, const char *> movies[] = {
        {"Data\\systxt\\ST.txt", "splash"},
        {"Data\\DLL\\DFS.dll", "main window"},
        {"Data\\DLL\\SYS1.Dll", "picture-recognition menu"},
        {"Data\\systxt\\ywtd.dat", "Chinese menu"},
        {"Data\\DLL\\GJENG.dll", "English menu"},
        {"Data\\systxt\\sxly.dat", "mathematics menu"},
        {"Data\\DLL\\YZXL.dll", "brain-training menu"},
        {"Data\\DLL\\WSQQS.dll", "handcraft menu"},
        {"Data\\systxt\\XZM.txt", "letters menu"},
        {"Data\\systxt\\ML.txt", "directory"},
        {"Data\\DLL\\KTRWCYC.dll", "guessing game"},
        {"Data\\systxt\\key.swf", "key movie"},
        {"Data\\DLL\\cyc.dll", "picture riddles"},
        {"Data\\DLL\\jzw.dll", "brain teasers and riddles"},
        {"Data\\DLL\\jyl.dll", "memory"},
        {"Data\\systxt\\QQB.dat", "tangram"},
        {"Data\\DLL\\BAS3.dll", "spot the difference"},
        {"Data\\systxt\\DDP.txt", "matching pairs"},
        {"Data\\DLL\\DHRZ.dll", "matching seats"},
        {"Data\\XML\\cyc.xml", "picture riddles"},
        {"Data\\XML\\ddpEnglish.xml", "matching pairs"},
        {"Data\\XML\\dhrz.xml", "matching seats"},
        {"Data\\systxt\\CHZ.dat", "characters"},
        {"Data\\systxt\\xhz.res", "character practice"},
        {"Data\\DLL\\SYS2.Dll", "picture learning"},
        {"Data\\DLL\\SYS4.Dll", "picture practice"},
        {"Data\\DLL\\SYS6.dll", "idioms"},
        {"Data\\DLL\\SYS7.dll", "classical poems"},
        {"Data\\DLL\\SYS8.dll", "poem practice"},
        {"Data\\systxt\\RKL.txt", "tongue twisters"},
        {"Data\\systxt\\lose.txt", "typing practice and listening game"},
        {"Data\\systxt\\KNOW.dat", "knowledge classroom"},
        {"Data\\systxt\\DHTY.txt", "category lessons"},
        {"Data\\systxt\\ZHCT.dat", "songs"},
        {"Data\\DLL\\BAS10.dll", "number learning"},
        {"Data\\DLL\\BAS1.dll", "arithmetic drill"},
        {"Data\\DLL\\BAS4.dll", "pattern puzzles"},
        {"Data\\DLL\\SYS3.Dll", "word memorizing"},
        {"Data\\DLL\\bcgg.Dll", "spelling"},
        {"Data\\DLL\\BUQuan.dll", "word completion"},
        {"Data\\DLL\\KLLX.dll", "happy practice"},
        {"Data\\systxt\\PYDP.txt", "pinyin matching pairs"},
        {"Data\\systxt\\YBDP.txt", "phonetic matching pairs"},
        {"Data\\XML\\ddpPinYin.xml", "pinyin matching pairs"},
        {"Data\\XML\\ddpYinBiao.xml", "phonetic matching pairs"},
        {"Data\\DLL\\WSPY.dll", "pinyin lessons"},
        {"Data\\systxt\\XYB.txt", "phonetic-symbol lessons"},
        {"Data\\systxt\\DYB.txt", "phonetic-symbol chart"},
        {"Data\\XML\\EngLish_Word_1.xml", "word memorizing, word completion"},
        {"Data\\systxt\\sten.dat", "word memorizing's sentences"},
    };
    // Each pair gives the path a window loads and the window that asks for it.
    for (const auto &[path, window] : movies)
        files.push_back(one(QString::fromUtf8(path), QString::fromUtf8(window)));

    // What each game says when it opens, and what the guessing game asks.
    for (const char *name : {"jylcgsm", "zbt", "qqb", "jzw", "cmy", "guess", "ddp", "dhrz"})
        files.push_back(one(QStringLiteral("Data\\Sound\\biaoti\\%1.mp3").arg(QLatin1String(name)), QStringLiteral("games")));

    // The creative corner: its movies and what it says.
    const QString creative = QStringLiteral("creative corner");
    files.push_back(one(QStringLiteral("Data\\DLL\\XSTY.dll"), creative));
    files.push_back(one(QStringLiteral("Data\\DLL\\PTX.Dll"), creative));
    files.push_back(one(QStringLiteral("Data\\systxt\\DTT.res"), creative));
    files.push_back(one(QStringLiteral("Data\\DLL\\HandAll.dll"), creative));
    files.push_back(one(QStringLiteral("Data\\XML\\一起做手工.xml"), creative));
    for (int n = 1; n <= 8; ++n)
        files.push_back(one(QStringLiteral("Data\\picture\\LookRec\\%1.png").arg(n), creative));
    for (int n = 1; n <= 12; ++n)
        files.push_back(one(QStringLiteral("Data\\picture\\ptx\\%1.bmp").arg(n), creative));
    // Sentences the creative corner speaks name their voices by their full text.
    for (const char *said : {"拿起画笔，画一画吧！", "真好看！你的画保存好了。",
                             "小朋友，点开始，把左边的图块拖到右边，拼出一幅画吧！",
                             "选一张好看的照片，写上你的名字，再点保存吧！"})
        files.push_back(one(QStringLiteral("Data\\Sound\\biaoti\\%1.mp3").arg(QString::fromUtf8(said)), creative));

    // The phonetic chart: what it says when it opens, and every sound on it
    // (the lessons name them too).
    const QString chart = QStringLiteral("phonetic-symbol chart");
    files.push_back(one(QStringLiteral("Data\\Sound\\biaoti\\点一点音标，听一听它怎么读！.mp3"), chart));
    for (const QString &symbol : PhoneticSymbols())
        files.push_back(one(QStringLiteral("Data\\Sound\\yinbiao\\%1.mp3").arg(symbol), chart));
    return files;
}

std::vector<RequiredFile> ManifestFiles(const QString &manifest)
{
    std::vector<RequiredFile> files;
    // ReadSourceLines is given the manifest path and supplies each line with its number for the
    // messages below.
    for (const SourceLine &line : ReadSourceLines(manifest)) {
        // Text from the first '#' on is a comment, and fields are split on any whitespace, so
        // blank and comment-only lines are skipped.
        const QStringList fields = line.text.section(u'#', 0, 0).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        // Each remaining line must be exactly "source target": the target becomes a path under
        // Data with backslashes, so "intro.fla swf/intro.swf" requires Data\swf\intro.swf, asked
        // for by "movie intro.fla".
        if (fields.size() != 2)
            throw ContentError(QStringLiteral("%1:%2: expected \"source target\"").arg(manifest).arg(line.number));
        files.push_back(one(QStringLiteral("Data\\") + QString(fields[1]).replace(u'/', u'\\'),
                            QStringLiteral("movie %1").arg(fields[0])));
    }
    return files;
}

CheckReport CheckContent(const DataFolder &data, const QString &manifest)
{
    CheckReport report;
    std::vector<RequiredFile> wanted = FixedFiles();
    if (!manifest.isEmpty()) {
        try {
            // A malformed line throws before any manifest entry is added, so the whole manifest is
            // then one problem and adds no files.
            for (RequiredFile &file : ManifestFiles(manifest))
                wanted.push_back(std::move(file));
        } catch (const ContentError &error) {
            report.problems << error.message();
        }
    }
    for (const QString &category : PictureCategories())
        addPictureCatalogue(data, category, wanted, report.problems);
    // The books that the memorizing window and word completion can choose.
    for (int book = 1; book <= 8; ++book)
        addWordBook(data, book, wanted, report.problems);
    for (const LessonFolder &lessons : LessonFolders())
        addLessons(data, lessons, wanted, report.problems);
    addRiddleCatalogue(data, wanted, report.problems);
    addHandcraftCatalogue(data, wanted, report.problems);
    addWordCatalogue(data, QStringLiteral("ddpEnglish"), QString(), wanted, report.problems);
    addWordCatalogue(data, QStringLiteral("dhrz"), QStringLiteral("Data\\sound\\dhrz"), wanted, report.problems);
    for (int book : CharacterBooks())
        addCharacterBook(data, book, wanted, report.problems);
    // An unreadable lesson movie adds nothing here; LessonMovies are already required through
    // FixedFiles.
    for (const LessonMovie &movie : LessonMovies())
        addNamedFiles(data, movie.path, movie.askedBy, wanted);
    for (const SpokenCatalogue &spoken : SpokenCatalogues())
        addSpokenCatalogue(data, spoken, wanted, report.problems);
    addPracticeCatalogue(data, QStringLiteral("Data\\XML\\LDGZ_DS.xml"), QStringLiteral("Data\\picture\\LDGZ"), true,
                         QStringLiteral("quantity practice"), wanted, report.problems);
    for (const MixedSubject &subject : MixedSubjects())
        for (int category = 0; category < subject.categories.size(); ++category)
            addPracticeCatalogue(data, MixedCatalogue(subject.name, category), QStringLiteral("Data\\picture\\zhlx"),
                                 false, QStringLiteral("mixed practice %1").arg(subject.name), wanted, report.problems);

    QSet<QString> seen;
    for (RequiredFile &file : wanted) {
        // The key is the first path, case-folded and with slashes turned to backslashes, so
        // DATA\Sound\word\a.mp3 and Data\sound\word\a.mp3 count once and the first entry's askedBy
        // is kept.
        const QString key = file.alternatives.first().toCaseFolded().replace(u'/', u'\\');
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // A requirement is met when any of its alternatives exists.
        const bool found = std::any_of(file.alternatives.cbegin(), file.alternatives.cend(),
                                       [&](const QString &path) { return data.exists(path); });
        if (!found)
            report.missing.push_back(file);
        // required holds every distinct requirement, found or not; missing holds copies of those
        // not found, in the same order.
        report.required.push_back(std::move(file));
    }
    return report;
}
