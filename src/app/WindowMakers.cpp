#include "app/Windows.h"

#include "app/TfrmMain.h"

namespace {

template <typename Window>
Windows::Maker maker()
{
    return [](Services &services) { return new Window(services); };
}

} // namespace

void addWindowMakers(Windows &windows)
{
    windows.addMaker(QStringLiteral("TfrmMain"), maker<TfrmMain>());
}
