#include "menus/BrainMenu.h"

// The brain-training section.
BrainMenu::BrainMenu(Services &services)
    : SectionMenu(services,
                  {.className = BrainMenu::InterfaceName,
                   .caption = QStringLiteral("益智训练营"),
                   .designClient = {922, 452},
                   .movie = QStringLiteral("Data\\DLL\\YZXL.dll"),
                   .exitCommand = QStringLiteral("btnexit"),
                   .returnTo = QStringLiteral("TfrmMain"),
                   .titleBar = true},
                  {
                      freshModule("btnjyl", "Tfrmjyl"),
                      freshModule("btnptx", "Tfrmptx"),
                      freshModule("btnzbt", "Tfrmzbt"),
                      freshModule("btncyc", "Tfrmcyc"),
                      {.command = "btnjzw", .className = "Tfrmjzw", .caption = "急转弯"},
                      {.command = "btncmy", .className = "Tfrmjzw", .caption = "猜谜语"},
                      freshModule("btnqqb", "Tfrmqqb"),
                  })
{
}
