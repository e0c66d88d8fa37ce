#include "menus/BrainMenu.h"

// The brain-training section.
BrainMenu::BrainMenu(Services &services)
    : SectionMenu(services, BrainMenu::InterfaceName, "益智训练营", {922, 452}, "Data\\DLL\\YZXL.dll", "btnexit",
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
