// Printer information: a printer queue opened by its name, and the defaults
// stored with it by the print system. These are the queue's own settings
// (its administrator's and the user's saved defaults), never what a print
// dialog happens to show. Plain facts: turning them into the engine's printer
// record is the printing code's business.
#pragma once

#include <string>

#include "platform/PrintServer.h"

namespace platform {

struct Paper {
    std::string name;  // the short everyday name ("A4", "Letter") where known
    double widthMm = 0.0;
    double heightMm = 0.0;
};

enum class PaperOrientation { Unknown, Portrait, Landscape };

// The edges of a paper that a printer cannot print on, in millimetres.
struct PaperMargins {
    bool known = false;  // false: the print system did not say
    double top = 0, bottom = 0, left = 0, right = 0;
};

struct PrinterFacts {
    std::string driver;  // make and model of the queue's driver; may be empty
    std::string port;    // where the queue sends its jobs (device address, no user or password)
    Paper paper;         // sizes 0 when the queue names none
    PaperOrientation orientation = PaperOrientation::Unknown;
    int copies = 1;
    PaperMargins margins;      // of that paper on this printer (its printable area)
    bool accepting = true;     // false: the queue refuses new jobs
    bool stopped = false;      // the queue takes jobs but prints none for now
    std::string stateMessage;  // what the queue says about its state ("paper jam"); may be empty
};

// Opens the printer queue named name and reads its stored defaults into out.
// False (out untouched) when no such printer exists, the print server cannot
// be reached or does not answer in time; error and trouble, when given, then
// say why.
bool ReadPrinterFacts(const std::string &name, PrinterFacts &out, std::string *error = nullptr,
                      ServerTrouble *trouble = nullptr);

// The printable area of paper on the printer queue named name, as its driver
// states it; not known when there is no such queue or it does not say.
PaperMargins ReadPaperMargins(const std::string &name, const Paper &paper);

// The paper of a media name as the print system writes it
// ("iso_a4_210x297mm", "na_letter_8.5x11in", "A4", "Letter"). False, out
// untouched, when the name names no known size.
bool PaperFromMedia(const std::string &media, Paper &out);

}  // namespace platform
