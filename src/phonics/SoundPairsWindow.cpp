/*
 * Plays the sound-pairs game in one of two variants, chosen by the window caption that the opener
 * sets. Each variant names its movie, its list of pairs, the lesson window it returns to, and
 * whether that lesson plays again. FormShow loads the variant's movie and pairs into the
 * background movie. returnToMenu brings the variant's lesson back if it is still shown.
 */
#include "phonics/SoundPairsWindow.h"

#include "windows/AppState.h"
#include "windows/Windows.h"
#include "windows/LessonWindow.h"
#include "platform/DataFolder.h"

namespace {

// Order matters: the first entry is both the fallback for unknown captions and the constructor's
// default caption.
const SoundPairsWindow::Variant Variants[] = {
    {QStringLiteral("拼音对对碰"), QStringLiteral("Data\\systxt\\PYDP.txt"), QStringLiteral("Data/XML/ddpPinYin.xml"),
     QStringLiteral("Tfrmxpy"), true},
    {QStringLiteral("音标对对碰"), QStringLiteral("Data\\systxt\\YBDP.txt"), QStringLiteral("Data/XML/ddpYinBiao.xml"),
     QStringLiteral("Tfrmxyb"), false},
};

} // namespace

SoundPairsWindow::SoundPairsWindow(Services &services)
    : ModuleWindow(services, {.className = SoundPairsWindow::InterfaceName,
                              .caption = Variants[0].caption,
                              .designClient = {854, 480},
                              .exitCommand = QStringLiteral("btnexit")})
{
}

const SoundPairsWindow::Variant &SoundPairsWindow::variantOf(const QString &caption)
{
    for (const Variant &variant : Variants)
        if (variant.caption == caption)
            return variant;
    // Any caption that matches no entry, the empty one included, falls back to the pinyin variant.
    return Variants[0];
}

// The opener sets the caption after making the window, so the variant is
// chosen when it shows.
void SoundPairsWindow::FormShow()
{
    const Variant &variant = variantOf(windowTitle());
    Flashbg->PutMovie(services.data.resolve(variant.movie));
    Flashbg->SetVariable(QStringLiteral("strxml"), QStringLiteral("file:///") + services.state.MovieAppPath + variant.pairs);
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->setFocus();
}

// The lesson the game was opened over comes back, playing again where the
// variant says so.
void SoundPairsWindow::returnToMenu()
{
    const Variant &variant = variantOf(windowTitle());
    // Only a lesson that is still shown is brought back; otherwise nothing happens.
    AppWindow *lesson = services.windows.findShown(variant.lesson);
    if (!lesson)
        return;
    lesson->bringBack();
    // The lesson replays only when the variant asks for it and the window really is a
    // LessonWindow, which holds for the pinyin variant alone.
    if (auto *lessons = qobject_cast<LessonWindow *>(lesson); lessons && variant.replayLesson)
        lessons->lbListClick();
}
