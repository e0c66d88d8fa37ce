#include "ContentCheck.h"

#include "ContentError.h"
#include "SourceLines.h"

#include "catalogue/Catalogue.h"
#include "platform/DataFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

RequiredFile one(const QString &path, const QString &askedBy)
{
    return {{path}, askedBy};
}

// The catalogue's items and the files each names. An item that lacks a
// value is a problem of its own, not a missing file.
void addPictureCatalogue(const DataFolder &data, const QString &category, std::vector<RequiredFile> &required,
                         QStringList &problems)
{
    const QString path = QStringLiteral("Data\\XML\\%1.xml").arg(category);
    const QString file = data.resolve(path);
    if (!data.exists(path))
        return;  // reported as a missing file
    CatalogueDocument document;
    QStringList names;
    try {
        document.load(file);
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
        auto value = [&](const QString &attribute) {
            const QString text = ReadCatalogueItemAttribute(document, QStringLiteral("ChineseName"), name, attribute);
            if (text.trimmed().isEmpty())
                problems << QStringLiteral("%1: \"%2\" has no %3").arg(path, name, attribute);
            return text;
        };
        const QString english = value(QStringLiteral("EnglishName"));
        value(QStringLiteral("PingYin"));
        value(QStringLiteral("JianJie"));
        if (!DataFolder::isPlainName(name)) {
            problems << QStringLiteral("%1: \"%2\" cannot name a file").arg(path, name);
            continue;
        }
        required.push_back({{QStringLiteral("Data\\picture\\ktrw\\%1.png").arg(name),
                             QStringLiteral("Data\\picture\\ktrw\\%1.jpg").arg(name)},
                            askedBy});
        required.push_back(one(QStringLiteral("DATA\\Sound\\zici\\%1.mp3").arg(name), askedBy));
        if (english.trimmed().isEmpty())
            continue;
        if (!DataFolder::isPlainName(english))
            problems << QStringLiteral("%1: the English name \"%2\" cannot name a file").arg(path, english);
        else
            required.push_back(one(QStringLiteral("DATA\\Sound\\word\\%1.mp3").arg(english), askedBy));
    }
}

// The files in Data that each lesson document of a folder names: its
// voices, pictures and tunes, written into its data as "Data/...".
void addLessons(const DataFolder &data, const LessonFolder &lessons, std::vector<RequiredFile> &required)
{
    static const QRegularExpression named(QStringLiteral("\"(Data/[^\"]+\\.(?:mp3|wav|png|jpg|bmp))\""),
                                          QRegularExpression::CaseInsensitiveOption);
    for (int n = 1;; ++n) {
        const QString document = QStringLiteral("Data\\RES\\%1\\%2.dat").arg(lessons.folder).arg(n);
        QFile file(data.resolve(document));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString askedBy = QStringLiteral("%1 %2").arg(lessons.askedBy).arg(n);
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = named.globalMatch(text); it.hasNext();)
            required.push_back(one(it.next().captured(1).replace(u'/', u'\\'), askedBy));
    }
}

}  // namespace

QStringList TileLabels()
{
    return {
        // The round buttons of every menu.
        QStringLiteral("返回"), QStringLiteral("关闭"), QStringLiteral("音乐"), QStringLiteral("小窗"),
        QStringLiteral("全屏"), QStringLiteral("设置"), QStringLiteral("网站"), QStringLiteral("再见"),
        QStringLiteral("练一练"),
        // The lesson boards.
        QStringLiteral("目录"), QStringLiteral("上一个"), QStringLiteral("下一个"), QStringLiteral("再听"),
        QStringLiteral("跟我读"), QStringLiteral("停一停"),
        // The main menu.
        QStringLiteral("看图认物"), QStringLiteral("语文天地"), QStringLiteral("数学乐园"), QStringLiteral("英语广角"),
        QStringLiteral("益智训练营"), QStringLiteral("我是巧巧手"), QStringLiteral("知识大课堂"), QStringLiteral("唱儿歌"),
        QStringLiteral("综合练习"),
        // Pictures.
        QStringLiteral("颜色形状"), QStringLiteral("人物"), QStringLiteral("衣物"), QStringLiteral("生活用品"),
        QStringLiteral("文化用品"), QStringLiteral("交通工具"), QStringLiteral("美丽自然"), QStringLiteral("蔬菜"),
        QStringLiteral("美食"), QStringLiteral("家用电器"), QStringLiteral("动物"), QStringLiteral("乐器"),
        QStringLiteral("其它"), QStringLiteral("猜一猜"),
        // Chinese.
        QStringLiteral("学拼音"), QStringLiteral("学汉字"), QStringLiteral("学成语"), QStringLiteral("学古诗"),
        QStringLiteral("动动脑"), QStringLiteral("三字经"), QStringLiteral("弟子规"), QStringLiteral("绕口令"),
        QStringLiteral("童话故事"), QStringLiteral("寓言故事"), QStringLiteral("百科知识"), QStringLiteral("语文游戏"),
        // English.
        QStringLiteral("对号入座"), QStringLiteral("读音标"), QStringLiteral("学字母"), QStringLiteral("记单词"),
        QStringLiteral("英文儿歌"), QStringLiteral("补全单词"), QStringLiteral("说口语"), QStringLiteral("趣味游戏"),
        QStringLiteral("对对碰"), QStringLiteral("英语故事"),
        // Mathematics.
        QStringLiteral("数的学习"), QStringLiteral("数的运算"), QStringLiteral("找规律"), QStringLiteral("观察与想象"),
        QStringLiteral("数学讲堂"), QStringLiteral("图形天地"), QStringLiteral("量的感知"), QStringLiteral("空间与方位"),
        QStringLiteral("数学游戏"),
        // Brain training.
        QStringLiteral("记忆力"), QStringLiteral("拼图形"), QStringLiteral("找不同"), QStringLiteral("急转弯"),
        QStringLiteral("猜谜语"), QStringLiteral("七巧板"),
        // Handcraft.
        QStringLiteral("小手涂鸦"), QStringLiteral("趣味填色"), QStringLiteral("布置与装扮"), QStringLiteral("跟我学折纸"),
        QStringLiteral("快乐连线"), QStringLiteral("一起做手工"),
    };
}

std::vector<LessonFolder> LessonFolders()
{
    // The samples of each lesson kind; module windows add their folders.
    return {
        {QStringLiteral("samples\\narrated"), QStringLiteral("sample narrated lesson")},
        {QStringLiteral("samples\\poem"), QStringLiteral("sample poem")},
        {QStringLiteral("samples\\song"), QStringLiteral("sample song")},
        {QStringLiteral("samples\\steps"), QStringLiteral("sample steps")},
        {QStringLiteral("samples\\quiz"), QStringLiteral("sample quiz")},
    };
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

    for (int n = 0; n <= 100; ++n)
        files.push_back(one(QStringLiteral("DATA\\Sound\\Number\\%1.mp3").arg(n), QStringLiteral("number voices")));
    for (char letter = 'a'; letter <= 'z'; ++letter)
        files.push_back(one(QStringLiteral("DATA\\Sound\\word\\%1.mp3").arg(QChar(letter)), QStringLiteral("letter voices")));

    const QString letters = QStringLiteral("letters corner");
    for (char letter = 'a'; letter <= 'z'; ++letter)
        files.push_back(one(QStringLiteral("Data\\picture\\abc\\%1.png").arg(QChar(letter)), letters));
    files.push_back(one(QStringLiteral("DATA\\Sound\\bguse\\ding.mp3"), letters));
    files.push_back(one(QStringLiteral("DATA\\Sound\\abc\\typing.mp3"), letters));

    for (const QString &category : PictureCategories())
        files.push_back(one(QStringLiteral("Data\\XML\\%1.xml").arg(category), QStringLiteral("picture recognition")));

    for (const QString &label : TileLabels())
        files.push_back(one(QStringLiteral("Data\\Sound\\tiles\\%1.mp3").arg(label), QStringLiteral("menu button %1").arg(label)));
    for (const LessonFolder &lessons : LessonFolders())
        files.push_back(one(QStringLiteral("Data\\RES\\%1\\1.dat").arg(lessons.folder), lessons.askedBy));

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
        {"Data\\systxt\\lose.txt", "typing practice and listening game"},
    };
    for (const auto &[path, window] : movies)
        files.push_back(one(QString::fromUtf8(path), QString::fromUtf8(window)));
    return files;
}

std::vector<RequiredFile> ManifestFiles(const QString &manifest)
{
    std::vector<RequiredFile> files;
    for (const SourceLine &line : ReadSourceLines(manifest)) {
        const QStringList fields = line.text.section(u'#', 0, 0).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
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
            for (RequiredFile &file : ManifestFiles(manifest))
                wanted.push_back(std::move(file));
        } catch (const ContentError &error) {
            report.problems << error.message();
        }
    }
    for (const QString &category : PictureCategories())
        addPictureCatalogue(data, category, wanted, report.problems);
    for (const LessonFolder &lessons : LessonFolders())
        addLessons(data, lessons, wanted);

    QSet<QString> seen;
    for (RequiredFile &file : wanted) {
        const QString key = file.alternatives.first().toCaseFolded().replace(u'/', u'\\');
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const bool found = std::any_of(file.alternatives.cbegin(), file.alternatives.cend(),
                                       [&](const QString &path) { return data.exists(path); });
        if (!found)
            report.missing.push_back(file);
        report.required.push_back(std::move(file));
    }
    return report;
}
