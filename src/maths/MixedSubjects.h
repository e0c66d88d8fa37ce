#pragma once

#include <QString>
#include <QStringList>

// The subjects of the mixed practice and the categories the child chooses
// among. Entry 0 of each is every category together; the catalogue of entry
// i is Data\XML\zhlx\<subject><i>.xml (语文0.xml, 语文1.xml, ...).
struct MixedSubject {
    QString name;  // "语文", "数学", "英语" or "百科"
    QStringList categories;
};

// The subject that an opener's hint names; "百科" (general knowledge) for
// the main menu and any hint it does not know.
MixedSubject MixedSubjectOfHint(const QString &hint);

// All four, in the order of the menus that open them.
QList<MixedSubject> MixedSubjects();

// Path of a category's catalogue below the program folder.
QString MixedCatalogue(const QString &subject, int category);
