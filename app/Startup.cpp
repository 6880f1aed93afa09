#include "app/Startup.h"

#include "app/TallimarkMain.h"

#if defined(TALLIMARK_HAVE_RULER)
#include "ruler/ScaleRuleEntry.h"
#endif
#if defined(TALLIMARK_HAVE_OPTIONS)
#include "settings/Options.h"
#endif
#if defined(TALLIMARK_HAVE_HELP)
#include "help/About.h"
#include "help/Manual.h"
#endif

TfrmTallimarkMain *CreateTallimarkWindows() {
    auto *main = new TfrmTallimarkMain;
#if defined(TALLIMARK_HAVE_RULER)
    frmScaleRuleEntry = new TfrmScaleRuleEntry(main);
#endif
#if defined(TALLIMARK_HAVE_HELP)
    AboutBox = new TAboutBox(main, main->VersionText);
    frmManual = new TfrmManual(main);
#endif
#if defined(TALLIMARK_HAVE_OPTIONS)
    frmOptions = new TfrmOptions(main);
#endif
    return main;
}
