/*
 * Fills the Windows registry with one maker per window class, keyed by a string spelled exactly as
 * the class it builds. maker<Window>() turns a type into a Maker: a lambda with no capture that
 * allocates a new Window from the Services it is called with. addWindowMakers makes one addMaker
 * call per class, in the order listed. Adding a window needs both its include above and a line in
 * addWindowMakers.
 */
#include "WindowMakers.h"

#include "app/Windows.h"

#include "shell/TfrmMain.h"
#include "menus/TfrmKtrw.h"
#include "common/Tfrm_PubForm.h"
#include "menus/Tfrmbg.h"
#include "common/Tfrminfo.h"
#include "lessons/TfrmXGS_Prac.h"
#include "lessons/Tfrmdzg.h"
#include "lessons/Tfrmhanzilianxi.h"
#include "lessons/Tfrmktrw_lianxi.h"
#include "lessons/Tfrmktrwall.h"
#include "lessons/Tfrmrkl.h"
#include "lessons/Tfrmszj.h"
#include "lessons/Tfrmxcy.h"
#include "lessons/Tfrmxgs.h"
#include "lessons/Tfrmxhz.h"
#include "lessons/Tfrmxpy.h"
#include "lessons/Tfrmxyb.h"
#include "lessons/Tfrmyyzzl.h"
#include "lessons/Tfrmzsdkt.h"
#include "menus/Tfrmkxxzm.h"
#include "menus/Tfrmmulu.h"
#include "common/Tfrmset.h"
#include "menus/Tfrmsxly.h"
#include "menus/Tfrmwsqqs.h"
#include "menus/Tfrmywtd.h"
#include "menus/Tfrmyygj.h"
#include "menus/Tfrmyzxly.h"
#include "games/Tfrmcuoci.h"
#include "games/Tfrmcyc.h"
#include "games/Tfrmddp.h"
#include "games/Tfrmdhrz.h"
#include "games/Tfrmjyl.h"
#include "games/Tfrmjzw.h"
#include "games/Tfrmqqb.h"
#include "games/Tfrmzbt.h"
#include "words/TfrmABCChoise.h"
#include "words/TfrmABCKeyboard.h"
#include "words/Tfrmabcgame.h"
#include "practice/Tfrmsdxx.h"
#include "practice/Tfrmsdys.h"
#include "practice/Tfrmzgl.h"
#include "practice/TfrmGuanCha.h"
#include "practice/Tfrmldgz.h"
#include "practice/Tfrmzhlx.h"
#include "words/Tfrmbcgg.h"
#include "words/Tfrmbqdc.h"
#include "words/Tfrmkljdc.h"
#include "words/Tfrmkllx.h"
#include "words/Tfrmpyddp.h"
#include "creative/Tfrmdtt.h"
#include "creative/Tfrmptx.h"
#include "creative/Tfrmxsty.h"
#include "creative/Tfrmyqzsg.h"

namespace {

// Window must have a constructor taking Services&, and the pointer from new must convert to the
// Maker's result type, or this fails to compile. With nothing captured, each call of a Maker
// builds a separate window, and the same Maker can be called again later.
template <typename Window>
Windows::Maker maker()
{
    return [](Services &services) { return new Window(services); };
}

} // namespace

// Each line pairs a name with maker<T> of the same spelling; a typo in the string leaves the type
// reachable only under the wrong name, and the compiler cannot catch it.
void addWindowMakers(Windows &windows)
{
    // The main shell window comes first, followed by the menu and common windows through
    // Tfrmyzxly.
    windows.addMaker(QStringLiteral("TfrmMain"), maker<TfrmMain>());
    windows.addMaker(QStringLiteral("TfrmKtrw"), maker<TfrmKtrw>());
    windows.addMaker(QStringLiteral("Tfrm_PubForm"), maker<Tfrm_PubForm>());
    windows.addMaker(QStringLiteral("Tfrmbg"), maker<Tfrmbg>());
    windows.addMaker(QStringLiteral("Tfrminfo"), maker<Tfrminfo>());
    windows.addMaker(QStringLiteral("Tfrmkxxzm"), maker<Tfrmkxxzm>());
    windows.addMaker(QStringLiteral("Tfrmmulu"), maker<Tfrmmulu>());
    windows.addMaker(QStringLiteral("Tfrmset"), maker<Tfrmset>());
    windows.addMaker(QStringLiteral("Tfrmsxly"), maker<Tfrmsxly>());
    windows.addMaker(QStringLiteral("Tfrmwsqqs"), maker<Tfrmwsqqs>());
    windows.addMaker(QStringLiteral("Tfrmywtd"), maker<Tfrmywtd>());
    windows.addMaker(QStringLiteral("Tfrmyygj"), maker<Tfrmyygj>());
    windows.addMaker(QStringLiteral("Tfrmyzxly"), maker<Tfrmyzxly>());
    // Lesson windows, from the lessons folder.
    windows.addMaker(QStringLiteral("Tfrmxcy"), maker<Tfrmxcy>());
    windows.addMaker(QStringLiteral("Tfrmxgs"), maker<Tfrmxgs>());
    windows.addMaker(QStringLiteral("TfrmXGS_Prac"), maker<TfrmXGS_Prac>());
    windows.addMaker(QStringLiteral("Tfrmrkl"), maker<Tfrmrkl>());
    windows.addMaker(QStringLiteral("Tfrmzsdkt"), maker<Tfrmzsdkt>());
    windows.addMaker(QStringLiteral("Tfrmdzg"), maker<Tfrmdzg>());
    windows.addMaker(QStringLiteral("Tfrmyyzzl"), maker<Tfrmyyzzl>());
    windows.addMaker(QStringLiteral("Tfrmszj"), maker<Tfrmszj>());
    windows.addMaker(QStringLiteral("Tfrmxpy"), maker<Tfrmxpy>());
    windows.addMaker(QStringLiteral("Tfrmxyb"), maker<Tfrmxyb>());
    // Game windows, from the games folder.
    windows.addMaker(QStringLiteral("Tfrmcuoci"), maker<Tfrmcuoci>());
    windows.addMaker(QStringLiteral("Tfrmcyc"), maker<Tfrmcyc>());
    windows.addMaker(QStringLiteral("Tfrmddp"), maker<Tfrmddp>());
    windows.addMaker(QStringLiteral("Tfrmdhrz"), maker<Tfrmdhrz>());
    windows.addMaker(QStringLiteral("Tfrmjyl"), maker<Tfrmjyl>());
    windows.addMaker(QStringLiteral("Tfrmjzw"), maker<Tfrmjzw>());
    windows.addMaker(QStringLiteral("Tfrmqqb"), maker<Tfrmqqb>());
    windows.addMaker(QStringLiteral("Tfrmzbt"), maker<Tfrmzbt>());
    // More lesson windows, again from the lessons folder.
    windows.addMaker(QStringLiteral("Tfrmxhz"), maker<Tfrmxhz>());
    windows.addMaker(QStringLiteral("Tfrmhanzilianxi"), maker<Tfrmhanzilianxi>());
    windows.addMaker(QStringLiteral("Tfrmktrwall"), maker<Tfrmktrwall>());
    windows.addMaker(QStringLiteral("Tfrmktrw_lianxi"), maker<Tfrmktrw_lianxi>());
    // Word windows, from the words folder.
    windows.addMaker(QStringLiteral("TfrmABCChoise"), maker<TfrmABCChoise>());
    windows.addMaker(QStringLiteral("TfrmABCKeyboard"), maker<TfrmABCKeyboard>());
    windows.addMaker(QStringLiteral("Tfrmabcgame"), maker<Tfrmabcgame>());
    // Practice windows, from the practice folder.
    windows.addMaker(QStringLiteral("Tfrmsdxx"), maker<Tfrmsdxx>());
    windows.addMaker(QStringLiteral("Tfrmsdys"), maker<Tfrmsdys>());
    windows.addMaker(QStringLiteral("Tfrmzgl"), maker<Tfrmzgl>());
    windows.addMaker(QStringLiteral("TfrmGuanCha"), maker<TfrmGuanCha>());
    windows.addMaker(QStringLiteral("Tfrmldgz"), maker<Tfrmldgz>());
    windows.addMaker(QStringLiteral("Tfrmzhlx"), maker<Tfrmzhlx>());
    // More word windows, from the words folder.
    windows.addMaker(QStringLiteral("Tfrmkljdc"), maker<Tfrmkljdc>());
    windows.addMaker(QStringLiteral("Tfrmbcgg"), maker<Tfrmbcgg>());
    windows.addMaker(QStringLiteral("Tfrmbqdc"), maker<Tfrmbqdc>());
    windows.addMaker(QStringLiteral("Tfrmkllx"), maker<Tfrmkllx>());
    windows.addMaker(QStringLiteral("Tfrmpyddp"), maker<Tfrmpyddp>());
    // Creative windows, from the creative folder.
    windows.addMaker(QStringLiteral("Tfrmxsty"), maker<Tfrmxsty>());
    windows.addMaker(QStringLiteral("Tfrmptx"), maker<Tfrmptx>());
    windows.addMaker(QStringLiteral("Tfrmdtt"), maker<Tfrmdtt>());
    windows.addMaker(QStringLiteral("Tfrmyqzsg"), maker<Tfrmyqzsg>());
}
