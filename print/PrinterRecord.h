// The engine's printer record, filled from the print system's plain facts.
#pragma once

#include <string>

#include <zepline/zepline.h>

#include "platform/PrinterInfo.h"

namespace print {

struct PrinterDefaults {
    std::string driver;              // make and model of the queue's driver; may be empty
    std::string port;                // where the queue sends its jobs
    ZLNDEVMODE devmode{};            // paper, orientation and copies as stored; outputFile empty
    platform::PaperMargins margins;  // what the printer cannot print of that paper
    bool stopped = false;            // the queue holds its jobs for now
    std::string stateMessage;        // what it says about that; may be empty
};

// The stored defaults of the printer queue named name, as the engine takes
// them. False (out untouched) when the print system cannot say; error and
// trouble, when given, then say why.
bool ReadPrinterDefaults(const std::string &name, PrinterDefaults &out, std::string *error = nullptr,
                         platform::ServerTrouble *trouble = nullptr);

// Fills a record's paper from a media name as the print system writes it.
// False when the name names no known size; the record is then unchanged.
bool DevModePaperFromMedia(const std::string &media, ZLNDEVMODE &devmode);

ZLNDEVMODE DevModeFrom(const platform::PrinterFacts &facts);

}  // namespace print
