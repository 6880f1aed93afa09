#include "zepline/api/VersionInfo.h"

// Kept in its own section and marked used, so neither the compiler nor the
// linker drops it although no code reads it.
__attribute__((used, section(".zepline_version"), aligned(1))) const char zepline_version_record[] =
    ZEPLINE_VERSION_RECORD;
