#pragma once

#include "windows/PatternRecord.h"
#include "windows/QuestionRecord.h"
#include "windows/WrongWordRecord.h"

#include <QString>
#include <cstdint>

// The state that all windows share for the whole run. One instance lives in
// Services, so that every test starts from a clean state.
struct AppState {
    // Screen state.
    QString ScreenMode;  // "FullScreen" or "NotFullScreen"
    std::uint8_t FullScreenOn = 0;
    int SavedClientHeight = 0;
    int SavedClientWidth = 0;
    int ScaleHeight = 0;
    int MainClientHeight = 0;
    int MainClientWidth = 0;
    // Bounds of an item movie before it was maximised.
    int SavedItemLeft = 0;
    int SavedItemTop = 0;
    int SavedItemWidth = 0;
    int SavedItemHeight = 0;

    // Media state: stream handles, 0 for none.
    std::uint32_t MusicChannel = 0;
    std::uint8_t MusicOn = 0;
    std::uint32_t VoiceChannel = 0;

    std::uint8_t FlickerFree = 0;
    QString MovieAppPath;

    // Child profile as stored; pictures in movie form.
    QString UserName;
    QString UserAge;
    QString UserLove;
    QString UserPicture;
    QString UserPictureSelf1;
    QString UserPictureSelf2;
    QString UserPictureSelf3;

    // Parameters handed from a menu to the module it opens.
    QString LessonCategory;
    QString SongListName;
    QString PictureCategory;
    QString PictureChapter;
    QString DirectoryTitle;

    QuestionRecord Question;
    PatternRecord Pattern;
    WrongWordRecord WrongWords;

    // Practice choices that outlive their windows, empty before the first
    // practice of the run: the arithmetic drill's operation name, the
    // pattern window's topic.
    QString DrillOperation;
    QString PatternTopic;
};
