/*
 * Converts the print system's facts about a queue into the engine's printer record.
 * ReadPrinterDefaults and DevModePaperFromMedia both read into a local value first and write to
 * the caller's record only after success. SetPaper is the one place where the paper fields are
 * set.
 */
#include "print/PrinterRecord.h"

#include "print/PrintNames.h"

namespace print {

namespace {

// A paper name too long for the record is left out whole: the sizes still say it.
void SetPaper(const platform::Paper &paper, ZLNDEVMODE &devmode) {
    // CopyName clears the field before it can refuse, so a record used again does not keep the
    // previous paper's name beside the new sizes.
    CopyName(paper.name, devmode.paperName);
    devmode.paperWidthMm = paper.widthMm;
    devmode.paperHeightMm = paper.heightMm;
}

int32_t OrientationOf(platform::PaperOrientation orientation) {
    switch (orientation) {
    case platform::PaperOrientation::Portrait: return ZLN_DM_PORTRAIT;
    case platform::PaperOrientation::Landscape: return ZLN_DM_LANDSCAPE;
    default: return 0;  // from the sheet
    }
}

}  // namespace

ZLNDEVMODE DevModeFrom(const platform::PrinterFacts &facts) {
    // Zeroed first, so fields not set below, such as outputFile, stay empty.
    ZLNDEVMODE devmode{};
    devmode.size = sizeof(ZLNDEVMODE);
    SetPaper(facts.paper, devmode);
    devmode.orientation = OrientationOf(facts.orientation);
    devmode.copies = facts.copies;
    return devmode;
}

bool DevModePaperFromMedia(const std::string &media, ZLNDEVMODE &devmode) {
    platform::Paper paper;
    if (!platform::PaperFromMedia(media, paper)) return false;
    SetPaper(paper, devmode);
    return true;
}

bool ReadPrinterDefaults(const std::string &name, PrinterDefaults &out, std::string *error,
                         platform::ServerTrouble *trouble) {
    platform::PrinterFacts facts;
    if (!platform::ReadPrinterFacts(name, facts, error, trouble)) return false;
    out.stopped = facts.stopped;
    out.stateMessage = facts.stateMessage;
    out.driver = facts.driver;
    out.port = facts.port;
    out.devmode = DevModeFrom(facts);
    out.margins = facts.margins;
    return true;
}

}  // namespace print
