// Drives the engine through its C interface with hostile texts.
//
// The first byte picks the shape of the input:
//   0..79    the rest is one raw command text (cut at the first NUL);
//   80..159  the rest is several raw texts split at NUL bytes, sent
//            immediate or buffered by turns, with idle calls between;
//   160..255 the rest steers a generator that strings together pieces of
//            the command grammar (valid, nearly valid and broken), so that
//            deep paths are reached and texts grow past 255 characters.
// After every call the engine must still answer sensibly: a message of at
// most 511 characters, a finite pen inside the coordinate bound.
#include <zepline/zepline.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/StartSequence.h"

namespace {

void Check() {
    char message[512];
    std::memset(message, 0x55, sizeof message);
    if (!ZLNGETERRORMESSAGE(message, 511)) __builtin_trap();
    if (std::memchr(message, '\0', sizeof message) == nullptr) __builtin_trap();
    char tiny[4] = {'#', '#', '#', '#'};
    ZLNGETERRORMESSAGE(tiny, 2);
    if (tiny[3] != '#') __builtin_trap();
    double x = NAN, y = NAN;
    ZLNGETMACROFLOAT("$px", &x);
    ZLNGETMACROFLOAT("$py", &y);
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6) __builtin_trap();
}

class Bytes {
public:
    Bytes(const uint8_t *d, size_t n) : d_(d), n_(n) {}
    bool Empty() const { return i_ >= n_; }
    uint8_t Next() { return i_ < n_ ? d_[i_++] : 0; }

private:
    const uint8_t *d_;
    size_t n_;
    size_t i_ = 0;
};

const char *const kPieces[] = {
    "X",
    "Y",
    "D",
    "M",
    "LC",
    "SC",
    "T",
    "F",
    "SS",
    "A",
    "P",
    "B",
    "C",
    "L",
    "R",
    "T",
    "%",
    ";",
    "=",
    "`",
    "\n",
    "%NWP",
    "%SD",
    "WF",
    "WE",
    "%PS",
    "%ORP",
    "%ORL",
    "%RT",
    "%RS+",
    "%TH",
    "%TE",
    "%LC",
    "%SIEON",
    "%APS",
    "%DSCLCL",
    "%GROF",
    "%SIGON%SICON",
    "%TM1;",
    "%LAR",
    "%LAE0;",
    "AR",
    "%UMM",
    "%CHP",
    "%ECOF",
    "%CMS",
    "%PRINT",
    "sc1=",
    "a=",
    "$py",
    "`Arial`",
    "`Arial,Italic`",
    "`Fold here`",
    "``",
    "SC1;",
    "LC20;20;M",
    "Y100M",
    "X8D",
    "X-10M",
    "TPBCA90;F`Arial,Italic`SS6;`Fold here`",
    "TF`Arial`PTCSS12;A90;`25`",
    "SC1=100.000000;",
    "Y83.33333333333333333333M",
    "\xb0",
    "\xc2\xbd",
    "\xff",
    "\r\n",
};

const char *const kNumbers[] = {"0",
                                "1",
                                "-1",
                                "100",
                                "0.5",
                                ".5",
                                "5.",
                                "-3.5",
                                "1000000",
                                "1000001",
                                "999999.999999",
                                "1e5",
                                "1..5",
                                "+",
                                "-",
                                "00000000000000000001",
                                "83.33333333333333333333",
                                "2500.000000",
                                "0.000001",
                                "9"};

std::string Generate(Bytes &b) {
    std::string text;
    while (!b.Empty()) {
        const uint8_t op = b.Next();
        switch (op % 4) {
        case 0:
        case 1: text += kPieces[b.Next() % std::size(kPieces)]; break;
        case 2: text += kNumbers[b.Next() % std::size(kNumbers)]; break;
        case 3: {
            // A run of one character: long texts, long numbers, long names.
            const char c = static_cast<char>(b.Next() | 1);
            text.append(static_cast<size_t>(b.Next()) * 4, c);
            break;
        }
        }
    }
    return text;
}

bool initialised = false;

// The engine as the program leaves it when it starts: its start command,
// reset sequence, page and silenced mouse buttons.
void StartAsTheProgram() {
    ZLNEXECIMMEDIATE(engine::kStartCommand);
    ZLNEXECBUFFERED(engine::kClearVariables);
    ZLNEXECBUFFERED(engine::kResetState);
    for (const char *command : engine::kResetSequence) ZLNEXECBUFFERED(command);
    for (const char *command : engine::kResetRun) ZLNEXECIMMEDIATE(command);
    ZLNEXECIMMEDIATE(engine::kStartPage);
    for (const char *button : engine::kSilencedButtons) ZLNSETMACRODEF(button, engine::kSilentMacro);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (!initialised) {
        ZLNRUNCHILD(0, 0);
        ZLNINITIALISE();
        StartAsTheProgram();
        initialised = true;
    }
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const size_t restSize = size - 1;
    if (mode < 80) {
        const std::string text(rest, strnlen(rest, restSize));
        ZLNEXECIMMEDIATE(text.c_str());
        Check();
    } else if (mode < 160) {
        size_t start = 0;
        int turn = 0;
        while (start <= restSize) {
            const char *piece = rest + start;
            const size_t len = strnlen(piece, restSize - start);
            const std::string text(piece, len);
            switch (turn++ % 3) {
            case 0: ZLNEXECIMMEDIATE(text.c_str()); break;
            case 1: ZLNEXECBUFFERED(text.c_str()); break;
            case 2:
                ZLNSETMACRODEF("RBUTTON", text.c_str());
                ZLNIDLEACTION(static_cast<uint32_t>(len));
                break;
            }
            Check();
            start += len + 1;
        }
        ZLNIDLEACTION(0);
        Check();
    } else {
        Bytes bytes(data + 1, restSize);
        const std::string text = Generate(bytes);
        ZLNEXECIMMEDIATE(text.c_str());
        Check();
        ZLNEXECBUFFERED(text.c_str());
        ZLNEXECIMMEDIATE("Y1M");
        Check();
    }
    // Every input starts from a clean engine and memory stays bounded.
    ZLNIDLEACTION(0);
    ZLNEXECIMMEDIATE(engine::kClearVariables);
    return 0;
}
