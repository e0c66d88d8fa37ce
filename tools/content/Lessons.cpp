/*
 * Turns a parsed lesson source into lesson data and writes it into QML templates. BuildLessons
 * looks up the source's kind and runs one LessonBuilder per block, numbering lessons from 1. The
 * builder reads the fields in order: head fields first, then parts opened by the kind's part
 * field. It turns each value into JSON according to its FieldRule type and records a LessonVoice
 * for every field that is read aloud. FillTemplate puts a lesson's JSON in place of the
 * LESSON_DATA token. Both writers build every lesson and read the template before writing
 * anything, so a content error is thrown before any file is touched.
 */
#include "Lessons.h"

#include "ContentError.h"
#include "PictureParts.h"
#include "Pinyin.h"
#include "Voices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace {

// The placeholder that FillTemplate requires exactly once in a template and replaces with the
// lesson's JSON.
const QString Token = QStringLiteral("LESSON_DATA");

// Text made only of emoji: symbols, joiners and variation selectors.
bool isEmojiText(const QString &text)
{
    // Works on code points rather than UTF-16 units, so an emoji outside the BMP counts as one
    // character, and the empty string is never emoji text. Besides Symbol_Other characters it lets
    // through the joiner, the variation selector and the 1F3FB–1F3FF range, so sequences built
    // from them still pass.
    const QList<uint> codes = text.toUcs4();
    return !codes.isEmpty() && std::all_of(codes.cbegin(), codes.cend(), [](uint c) {
        return c == 0x200D || c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF) || QChar::category(c) == QChar::Symbol_Other;
    });
}

QString fileInData(const QString &value, const QStringList &extensions, const char *what)
{
    // Accepts "Data/" in any letter case, then one or more slash-separated segments that contain
    // no slash or backslash. The last segment ends in a dot and an alphanumeric extension,
    // captured as group 2; e.g. Data/pic/cat.PNG matches with extension PNG.
    static const QRegularExpression form(QStringLiteral("^[Dd][Aa][Tt][Aa]/([^/\\\\]+/)*[^/\\\\]+\\.([A-Za-z0-9]+)$"));
    const QRegularExpressionMatch m = form.match(value);
    // Segments "." or ".." inside the path are rejected here, because the pattern itself lets them
    // through. The extension is compared lowercased, so .PNG passes for a picture. The message
    // lists the extensions after a leading dot, joined by ", .", e.g. ".png, .jpg, .bmp".
    if (!m.hasMatch() || value.contains(QStringLiteral("/../")) || value.contains(QStringLiteral("/./"))
        || !extensions.contains(m.captured(2).toLower()))
        throw ContentError(QStringLiteral("\"%1\" is not a %2 in Data (Data/.../NAME.%3)")
                               .arg(value, QLatin1String(what), extensions.join(QStringLiteral(", ."))));
    // The value is returned as written, with no case or path normalisation, so the lesson names
    // the file exactly as the source spells it.
    return value;
}

// A voice of a fixed folder, named by what it says.
QJsonObject namedVoice(const QString &shown, const QString &said, const QString &folder)
{
    // The spoken text goes through CheckVoiceName before it becomes a file name, giving
    // folder/said.mp3, e.g. Data/Sound/word/tree.mp3.
    CheckVoiceName(said);
    return {{QStringLiteral("text"), shown}, {QStringLiteral("voice"), folder + u'/' + said + QStringLiteral(".mp3")}};
}

// "ā", or "ī=yī": a final alone shown as it is taught and said as the
// syllable it is spelled as.
QJsonObject syllable(const QString &value)
{
    // Without '=', both shown and said are the whole value. "ī=yī" gives shown "ī" and said "yī",
    // while "a=b=c" leaves said as "b=c", which is rejected just below.
    const QString shown = value.section(u'=', 0, 0);
    const QString said = value.contains(u'=') ? value.section(u'=', 1) : shown;
    if (shown.isEmpty() || said.contains(u'='))
        throw ContentError(QStringLiteral("\"%1\" is not a syllable, or a syllable shown=said").arg(value));
    // Counted on the numbered form, so the said text must yield exactly one syllable.
    if (PinyinSyllables(NumberedPinyin(said)).size() != 1)
        throw ContentError(QStringLiteral("\"%1\" is not one syllable").arg(said));
    // A tone mark is required. A trailing digit ("yi1") fails the letter test, and text that
    // NumberedPinyin returns unchanged had no mark to convert.
    if (!said.back().isLetter() || NumberedPinyin(said) == said)
        throw ContentError(QStringLiteral("\"%1\" has no tone mark").arg(said));
    return namedVoice(shown, said, QStringLiteral("Data/Sound/pinyin"));
}

// "tree 1F333": an English word and its picture.
QJsonObject example(const QString &value)
{
    // Exactly two space-separated words: the word, which is both shown and read, and emoji codes
    // that become their characters.
    const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 2 || !LooksLikeEmojiCodes(words[1]))
        throw ContentError(QStringLiteral("\"%1\" is not a word and its emoji (tree 1F333)").arg(value));
    QJsonObject object = namedVoice(words[0], words[0], QStringLiteral("Data/Sound/word"));
    object.insert(QStringLiteral("emoji"), EmojiText(words[1]));
    return object;
}

// Builds one lesson from one block as a small state machine. Fields before the first field named
// kind_.part are head fields stored in lesson_.data. Each part field closes the open part and
// starts a new one, and later fields go into it until the next part field or the end of the block.
// BuildLessons makes a fresh builder for each block, and nothing here resets its state after
// build.
class LessonBuilder {
public:
    LessonBuilder(const LessonKind &kind, int number, const QString &voices, const QString &file, bool english)
        : kind_(kind), number_(number), voices_(voices), file_(file), english_(english)
    {
    }

    // An error from a field carries that field's line. Errors found only when the block ends
    // (checks on the last part, missing fields, part counts) carry the block's first line and the
    // lesson number. The kind, the number and the parts array are inserted last.
    BuiltLesson build(const LessonBlock &block)
    {
        for (const LessonField &field : block.fields) {
            try {
                add(field);
            } catch (const ContentError &error) {
                throw ContentError(QStringLiteral("%1:%2: %3").arg(file_, QString::number(field.line), error.message()));
            }
        }
        try {
            finishPart();
            check();
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("%1:%2: lesson %3: %4")
                                   .arg(file_, QString::number(block.line), QString::number(number_), error.message()));
        }
        lesson_.data.insert(QStringLiteral("kind"), kind_.name);
        lesson_.data.insert(QStringLiteral("number"), number_);
        lesson_.data.insert(kind_.parts, parts_);
        return lesson_;
    }

private:
    // Linear lookup by name; null means the kind does not allow this field in the current position
    // (head or part).
    const FieldRule *rule(const std::vector<FieldRule> &rules, const QString &name) const
    {
        for (const FieldRule &r : rules)
            if (r.name == name)
                return &r;
        return nullptr;
    }

    QStringList names(const std::vector<FieldRule> &rules) const
    {
        QStringList list;
        for (const FieldRule &r : rules)
            list << r.name;
        return list;
    }

    // The Chinese path shows the value as text and converts its say to numbered pinyin. It
    // registers that as the lesson's next voice and shows it back as tone marks. Voice names are
    // the lesson number and the count of voices so far: the third voice of lesson 2 is "2_2",
    // played from voices_/2_2.mp3. With no say, a field that needs one is an error, and any other
    // field stays plain text.
    QJsonObject spoken(const LessonField &field, bool sayRequired)
    {
        if (english_)
            return spokenEnglish(field, sayRequired);
        QJsonObject object{{QStringLiteral("text"), field.value}};
        if (field.say.isEmpty()) {
            if (sayRequired)
                throw ContentError(QStringLiteral("\"%1\" needs a \"say\" line below it with its pinyin").arg(field.name));
            return object;
        }
        QString numbered;
        try {
            numbered = NumberedPinyin(field.say);
        } catch (const ContentError &error) {
            // Reported against the say line, which differs from the field line that build puts in
            // front of the message.
            throw ContentError(QStringLiteral("the \"say\" on line %1: %2").arg(QString::number(field.sayLine), error.message()));
        }
        const QString name = QStringLiteral("%1_%2").arg(number_).arg(lesson_.voices.size());
        lesson_.voices.push_back({name, numbered, field.value, QStringLiteral("%1:%2").arg(file_).arg(field.sayLine)});
        object.insert(QStringLiteral("pinyin"), PinyinToneMarks(numbered));
        object.insert(QStringLiteral("voice"), voices_ + u'/' + name + QStringLiteral(".mp3"));
        return object;
    }

    // English reads the field's own text, or its "say" where the text holds
    // more (a meaning in Chinese); an answer that is a picture says nothing
    // unless it has a "say".
    QJsonObject spokenEnglish(const LessonField &field, bool sayRequired)
    {
        QJsonObject object{{QStringLiteral("text"), field.value}};
        // A value given as emoji codes is judged by the characters those codes stand for.
        const QString shown = LooksLikeEmojiCodes(field.value) ? EmojiText(field.value) : field.value;
        const QString read = (field.say.isEmpty() ? field.value : field.say).simplified();
        // Only a field that has no say, is not required and is shown entirely as emoji stays
        // silent, as a picture answer does.
        if (field.say.isEmpty() && !sayRequired && isEmojiText(shown))
            return object;
        // What is read must hold some non-emoji text once simplified() has collapsed its
        // whitespace, so a required emoji field needs a say.
        if (read.isEmpty() || isEmojiText(read))
            throw ContentError(QStringLiteral("\"%1\" has no English to read: give it a \"say\"").arg(field.name));
        const QString name = QStringLiteral("%1_%2").arg(number_).arg(lesson_.voices.size());
        // The voice points at the say line when there is one, and otherwise at the field, whose
        // own text is then what is read.
        lesson_.voices.push_back({name, read, field.value,
                                  QStringLiteral("%1:%2").arg(file_).arg(field.say.isEmpty() ? field.line : field.sayLine)});
        object.insert(QStringLiteral("voice"), voices_ + u'/' + name + QStringLiteral(".mp3"));
        return object;
    }

    QJsonValue value(const FieldRule &r, const LessonField &field)
    {
        // Checks shared by all types: an empty value is an error, and a say is accepted only on
        // the two types that can be read aloud.
        if (field.value.isEmpty())
            throw ContentError(QStringLiteral("\"%1\" is empty").arg(field.name));
        if (r.type != FieldType::Spoken && r.type != FieldType::Answer && !field.say.isEmpty())
            throw ContentError(QStringLiteral("\"%1\" is not read aloud: it takes no \"say\"").arg(field.name));
        switch (r.type) {
        case FieldType::Spoken:
            return spoken(field, true);
        case FieldType::Text:
            return field.value;
        case FieldType::Emoji:
            return LooksLikeEmojiCodes(field.value) ? EmojiText(field.value) : field.value;
        case FieldType::Picture:
            return fileInData(field.value, {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp")}, "picture");
        case FieldType::Sound:
            return fileInData(field.value, {QStringLiteral("mp3"), QStringLiteral("wav")}, "sound");
        case FieldType::Seconds: {
            bool ok = false;
            const double seconds = field.value.toDouble(&ok);
            if (!ok || seconds < 0)
                throw ContentError(QStringLiteral("\"%1\" is not a number of seconds").arg(field.value));
            return seconds;
        }
        case FieldType::Syllable:
            return syllable(field.value);
        case FieldType::Syllables: {
            QJsonArray list;
            // Split on spaces with runs skipped; each item must be one syllable with a tone mark.
            for (const QString &one : field.value.split(u' ', Qt::SkipEmptyParts))
                list.append(syllable(one));
            return list;
        }
        case FieldType::Phoneme:
            // One phoneme symbol, used both as the shown text and as the file name under
            // Data/Sound/yinbiao.
            if (field.value.contains(u' '))
                throw ContentError(QStringLiteral("\"%1\" is more than one symbol").arg(field.value));
            return namedVoice(field.value, field.value, QStringLiteral("Data/Sound/yinbiao"));
        case FieldType::Example:
            return example(field.value);
        case FieldType::Answer: {
            // Spoken with the say optional. The shown value then replaces text, under "emoji" when
            // it is all emoji and under "text" otherwise. right is true only for a field named
            // right, so an answer under any other name counts as wrong.
            QJsonObject answer = spoken(field, false);
            const QString shown = LooksLikeEmojiCodes(field.value) ? EmojiText(field.value) : field.value;
            answer.remove(QStringLiteral("text"));
            answer.insert(isEmojiText(shown) ? QStringLiteral("emoji") : QStringLiteral("text"), shown);
            answer.insert(QStringLiteral("right"), field.name == u"right");
            return answer;
        }
        }
        return {};
    }

    void add(const LessonField &field)
    {
        // A new part field closes the previous part first, so that part's checks, such as a Quiz's
        // answer count, run with its own line.
        if (field.name == kind_.part) {
            finishPart();
            inPart_ = true;
            part_ = partStart(field);
            partLine_ = field.line;
            return;
        }
        // Head fields may each appear at most once; the error lists the allowed head names and the
        // part field.
        if (!inPart_) {
            const FieldRule *r = rule(kind_.head, field.name);
            if (!r)
                throw ContentError(QStringLiteral("a %1 lesson takes no \"%2\" here (%3, then %4 after %4)")
                                       .arg(kind_.name, field.name, names(kind_.head).join(QStringLiteral(", ")), kind_.part));
            if (lesson_.data.contains(field.name))
                throw ContentError(QStringLiteral("\"%1\" is given twice").arg(field.name));
            lesson_.data.insert(field.name, value(*r, field));
            return;
        }
        const FieldRule *r = rule(kind_.partFields, field.name);
        if (!r)
            throw ContentError(QStringLiteral("a %1 of a %2 lesson takes no \"%3\"%4")
                                   .arg(kind_.part, kind_.name, field.name,
                                        kind_.partFields.empty() ? QString()
                                                                 : QStringLiteral(" (%1)").arg(names(kind_.partFields).join(QStringLiteral(", ")))));
        // Answers are collected separately and counted only when the part closes. Examples may
        // repeat and accumulate under "examples". Any other part field may appear once per part.
        if (r->type == FieldType::Answer) {
            answers_.append(value(*r, field));
            return;
        }
        if (r->type == FieldType::Example) {
            QJsonArray examples = part_.value(QStringLiteral("examples")).toArray();
            examples.append(value(*r, field));
            part_.insert(QStringLiteral("examples"), examples);
            return;
        }
        if (part_.contains(field.name))
            throw ContentError(QStringLiteral("\"%1\" is given twice in this %2").arg(field.name, kind_.part));
        part_.insert(field.name, value(*r, field));
    }

    // The field that starts a part: read aloud by the lesson's own voice,
    // or by the voices it names (a row of syllables is {"syllables": […]}).
    QJsonObject partStart(const LessonField &field)
    {
        // A spoken part start must have its say. Other types go through value() with a rule made
        // on the spot under the part's name. A Syllables array becomes {"syllables": [...]}, and
        // an object value is kept as the part.
        if (kind_.partType == FieldType::Spoken)
            return spoken(field, true);
        const QJsonValue v = value(FieldRule{kind_.part, kind_.partType}, field);
        return v.isArray() ? QJsonObject{{QStringLiteral("syllables"), v}} : v.toObject();
    }

    void finishPart()
    {
        // Outside a part there is nothing to close, so the call at the end of build does nothing
        // for a lesson that never left its head.
        if (!inPart_)
            return;
        if (kind_.name == u"Quiz") {
            // A Quiz question needs 2 to 4 answers with at least one right: right = A with wrong =
            // B passes, while a lone wrong fails. For other kinds the collected answers are
            // dropped.
            if (answers_.size() < 2 || answers_.size() > 4)
                throw ContentError(QStringLiteral("the question on line %1 has %2 answers: give it 2 to 4 (right = …, wrong = …)")
                                       .arg(partLine_).arg(answers_.size()));
            if (!std::any_of(answers_.cbegin(), answers_.cend(), [](const QJsonValue &a) { return a[QStringLiteral("right")].toBool(); }))
                throw ContentError(QStringLiteral("the question on line %1 has no right answer").arg(partLine_));
            part_.insert(QStringLiteral("answers"), answers_);
        }
        // Appends the part and clears all part state, so the next part starts empty.
        parts_.append(part_);
        part_ = {};
        answers_ = {};
        inPart_ = false;
    }

    void check()
    {
        // Every required head field must be present, and the number of parts must lie within the
        // kind's minParts..maxParts.
        for (const FieldRule &r : kind_.head)
            if (r.required && !lesson_.data.contains(r.name))
                throw ContentError(QStringLiteral("no \"%1\"").arg(r.name));
        if (parts_.size() < kind_.minParts || parts_.size() > kind_.maxParts)
            throw ContentError(QStringLiteral("%1 %2s: a %3 lesson has %4 to %5")
                                   .arg(parts_.size()).arg(kind_.part, kind_.name).arg(kind_.minParts).arg(kind_.maxParts));
        // A tune: every line starts at its time, in order.
        if (kind_.name == u"Song") {
            // A Song either has a sound and times every line, or has no sound and times none.
            // Times must strictly grow. last starts at -1, so a first line at 0 passes, and 0,
            // 2.5, 2.5 fails at the third line.
            const bool tune = lesson_.data.contains(QStringLiteral("sound"));
            double last = -1;
            for (const QJsonValue &line : parts_) {
                const bool timed = line.toObject().contains(QStringLiteral("at"));
                if (tune != timed)
                    throw ContentError(tune ? QStringLiteral("with a sound every line needs \"at\" (seconds into it)")
                                            : QStringLiteral("\"at\" times a line to the song's sound, and there is none"));
                if (timed && line[QStringLiteral("at")].toDouble() <= last)
                    throw ContentError(QStringLiteral("the lines' \"at\" times must grow"));
                last = line[QStringLiteral("at")].toDouble();
            }
        }
    }

    // The kind is held by reference, not copied; each builder lives only for one build call inside
    // BuildLessons.
    const LessonKind &kind_;
    const int number_;
    const QString voices_;
    const QString file_;
    const bool english_;
    // Accumulated output. Head fields and voices go in lesson_ and closed parts in parts_. The
    // open part sits in part_, with its answers in answers_, until finishPart moves them.
    BuiltLesson lesson_;
    QJsonArray parts_;
    QJsonObject part_;
    QJsonArray answers_;
    bool inPart_ = false;
    // Line of the open part's start field, used in Quiz messages.
    int partLine_ = 0;
};

}  // namespace

std::vector<BuiltLesson> BuildLessons(const LessonSource &source, const QString &voices)
{
    // An unknown template name fails with the list of every known kind name.
    const LessonKind *kind = FindLessonKind(source.templateName);
    if (!kind) {
        QStringList known;
        for (const LessonKind &k : LessonKinds())
            known << k.name;
        throw ContentError(QStringLiteral("%1: no lesson kind \"%2\" (%3)").arg(source.file, source.templateName, known.join(QStringLiteral(", "))));
    }
    std::vector<BuiltLesson> lessons;
    // Numbers run from 1 in block order, matching both the voice names and the n.dat files written
    // later. English voices apply only when the language is exactly "en".
    for (const LessonBlock &block : source.lessons)
        lessons.push_back(LessonBuilder(*kind, int(lessons.size()) + 1, voices, source.file, source.language == u"en").build(block));
    // Checked after the loop, so a source that holds only header lines fails here.
    if (lessons.empty())
        throw ContentError(QStringLiteral("%1: no lessons").arg(source.file));
    return lessons;
}

QByteArray FillTemplate(const QByteArray &templateText, const QJsonObject &data, const QString &templateName)
{
    const QString text = QString::fromUtf8(templateText);
    // Zero or two or more occurrences are both errors.
    if (text.count(Token) != 1)
        throw ContentError(QStringLiteral("%1: the template must hold %2 once, where the lesson's data goes").arg(templateName, Token));
    // JSON is a JavaScript expression, except that it may hold the two line
    // separators raw.
    QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    json.replace(QChar(0x2028), QStringLiteral("\\u2028")).replace(QChar(0x2029), QStringLiteral("\\u2029"));
    // Replaces on a copy because text is const; after the check above, exactly one occurrence is
    // replaced.
    return QString(text).replace(Token, json).toUtf8();
}

namespace {

QByteArray ReadTemplate(const LessonSource &source, const QString &templates, QString &templateName)
{
    // templateName is an out parameter, so FillTemplate's error can name the template file,
    // templates/<kind>.qml.
    templateName = templates + u'/' + source.templateName + QStringLiteral(".qml");
    QFile templateFile(templateName);
    if (!templateFile.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read the template %2: %3").arg(source.file, templateName, templateFile.errorString()));
    return templateFile.readAll();
}

void WriteDocument(const QString &fileName, const QByteArray &text)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier document in place.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) < 0 || !out.commit())
        throw ContentError(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
}

}  // namespace

int WriteLessonDocuments(const QString &sourceFile, const QString &folder, const QString &templates, const QString &voices)
{
    // Movie sources are refused here; WriteLessonMovie handles them.
    const LessonSource source = ReadLessonSource(sourceFile);
    if (!source.movie.isEmpty())
        throw ContentError(QStringLiteral("%1: its lesson is the movie %2 (write it with --movie)").arg(sourceFile, source.movie));
    // All lessons are built and the template is read before the folder is made or anything is
    // written, so a content error writes nothing.
    const std::vector<BuiltLesson> lessons = BuildLessons(source, voices);
    QString templateName;
    const QByteArray templateText = ReadTemplate(source, templates, templateName);
    QDir().mkpath(folder);
    for (size_t i = 0; i < lessons.size(); ++i)
        WriteDocument(QStringLiteral("%1/%2.dat").arg(folder).arg(i + 1), FillTemplate(templateText, lessons[i].data, templateName));
    // Removes n.dat from one past the new count up to the first missing number. Shrinking a source
    // from 5 lessons to 3 deletes 4.dat and 5.dat.
    for (int n = int(lessons.size()) + 1; QFile::exists(QStringLiteral("%1/%2.dat").arg(folder).arg(n)); ++n)
        QFile::remove(QStringLiteral("%1/%2.dat").arg(folder).arg(n));
    return int(lessons.size());
}

void WriteLessonMovie(const QString &sourceFile, const QString &file, const QString &templates, const QString &voices)
{
    const LessonSource source = ReadLessonSource(sourceFile);
    if (source.movie.isEmpty())
        throw ContentError(QStringLiteral("%1: no \"@movie PATH\" line: its lessons go into a folder").arg(sourceFile));
    const std::vector<BuiltLesson> lessons = BuildLessons(source, voices);
    // A movie holds exactly one lesson, and the target file's own folder is created before it is
    // written.
    if (lessons.size() != 1)
        throw ContentError(QStringLiteral("%1: a movie is one lesson, and there are %2").arg(sourceFile).arg(lessons.size()));
    QString templateName;
    const QByteArray templateText = ReadTemplate(source, templates, templateName);
    QDir().mkpath(QFileInfo(file).path());
    WriteDocument(file, FillTemplate(templateText, lessons.front().data, templateName));
}
