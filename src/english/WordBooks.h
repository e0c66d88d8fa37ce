#pragma once

#include <QString>

class QWidget;
struct Services;

// The English word books, one catalogue each: Data\XML\EngLish_Word_<n>.xml,
// whose items are words (EnglishName, ChineseName, EngJuzi, ChJuzi, snd_juzi,
// all encoded).
namespace WordBooks {

// The catalogue's base name of book n, as openers hand it over:
// "EngLish_Word_1".
QString name(int number);
// The catalogue of a base name, below the program folder.
QString file(const QString &name);

// The one box a window shows when its book has no words: it then asks
// nothing and says nothing more.
void tellEmpty(Services &services, QWidget *parent, const QString &title);

} // namespace WordBooks
