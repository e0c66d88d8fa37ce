/*
 * Registers thirteen window classes in the Windows registry under names spelled exactly as their
 * classes. Each Maker allocates a new window from the Services it is given.
 */
#include "app/Windows.h"

#include "app/TfrmMain.h"
#include "app/TfrmKtrw.h"
#include "app/Tfrm_PubForm.h"
#include "app/Tfrmbg.h"
#include "app/Tfrminfo.h"
#include "app/Tfrmkxxzm.h"
#include "app/Tfrmmulu.h"
#include "app/Tfrmset.h"
#include "app/Tfrmsxly.h"
#include "app/Tfrmwsqqs.h"
#include "app/Tfrmywtd.h"
#include "app/Tfrmyygj.h"
#include "app/Tfrmyzxly.h"

namespace {

// Window needs a constructor from Services&. The lambda captures nothing, so each call builds a
// separate window.
template <typename Window>
Windows::Maker maker()
{
    return [](Services &services) { return new Window(services); };
}

} // namespace

// Each line pairs a name with maker<T> of the same spelling, and a new window needs both its
// include above and a line here.
void addWindowMakers(Windows &windows)
{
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
}
