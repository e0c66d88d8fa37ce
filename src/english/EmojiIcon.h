#pragma once

#include <QIcon>
#include <QString>

// An emoji of Noto Color Emoji as a button's icon, so that a child who
// cannot read yet knows the button by its picture.
QIcon EmojiIcon(const QString &emoji, int size = 64);
