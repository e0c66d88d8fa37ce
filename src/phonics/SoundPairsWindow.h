#pragma once

#include "windows/ModuleWindow.h"

// Matching pairs of sounds, opened over the pinyin lesson ("拼音对对碰") or
// the phonetic-symbol lesson ("音标对对碰"), which set the caption: the movie
// of that variant plays the whole game from its list of pairs. Closing brings
// the lesson back; the pinyin lesson plays its lesson again.
class SoundPairsWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmpyddp";
    explicit SoundPairsWindow(Services &services);

    struct Variant {
        QString caption;
        QString movie;  // below the program folder
        QString pairs;  // the list of pairs, in movie form below the program folder
        QString lesson; // the window it comes back to
        bool replayLesson;
    };
    // The variant of a caption; the pinyin game for any other.
    static const Variant &variantOf(const QString &caption);

protected:
    void FormShow() override;
    void returnToMenu() override;
};
