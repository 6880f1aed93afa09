#include "help/HelpResources.h"

#include <QtCore/qglobal.h>

// Global: Q_INIT_RESOURCE names a function of the namespace it stands in.
void InitHelpResources() { Q_INIT_RESOURCE(help); }
