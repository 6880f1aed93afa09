#include "app/Startup.h"

#include "app/TallimarkMain.h"

#include "ruler/ScaleRuleEntry.h"
#include "settings/Options.h"
#include "help/About.h"
#include "help/Manual.h"

TfrmTallimarkMain *CreateTallimarkWindows() {
    auto *main = new TfrmTallimarkMain;
    frmScaleRuleEntry = new TfrmScaleRuleEntry(main);
    AboutBox = new TAboutBox(main, main->VersionText);
    frmManual = new TfrmManual(main);
    frmOptions = new TfrmOptions(main);
    return main;
}
