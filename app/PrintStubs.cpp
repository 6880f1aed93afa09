// Until printing is built: the print members do nothing.
#include "app/TallimarkMain.h"

void TfrmTallimarkMain::PrintRulerClick() {}
int TfrmTallimarkMain::SetUpPrinter() { return 0; }
