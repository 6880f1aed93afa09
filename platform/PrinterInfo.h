// Printer information: a printer queue opened by its name, and the defaults
// stored with it by the print system. These are the queue's own settings
// (its administrator's and the user's saved defaults), never what a print
// dialog happens to show.
#pragma once

#include <string>

#include <zepline/zepline.h>

namespace platform {

struct PrinterDefaults {
    std::string driver;  // make and model of the queue's driver; may be empty
    std::string port;    // where the queue sends its jobs (device address, no user or password)
    ZLNDEVMODE devmode{};  // paper, orientation and copies as stored; outputFile empty
};

// Opens the printer queue named name and reads its stored defaults into out.
// False (out untouched) when no such printer exists or the print system
// cannot be reached; error, when given, then says why.
bool ReadPrinterDefaults(const std::string &name, PrinterDefaults &out, std::string *error = nullptr);

// Fills a device-mode record's paper from a media name as the print system
// writes it ("iso_a4_210x297mm", "na_letter_8.5x11in", "A4", "Letter").
// False when the name names no known size; the record is then unchanged.
bool DevModePaperFromMedia(const std::string &media, ZLNDEVMODE &devmode);

}  // namespace platform
