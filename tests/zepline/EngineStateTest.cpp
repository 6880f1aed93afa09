// Engine state around the interpreter: queue order, macros, variables,
// printer copy, the host calls, message length.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/StartSequence.h"
#include "zepline/core/Engine.h"
#include "zepline/core/EngineHost.h"

namespace {

using zepline::Engine;

// Stands in for the view: the redraw, zoom and print calls add their name to calls in order of
// arrival, so a test can compare the whole sequence at once.
class RecordingHost final : public zepline::EngineHost {
public:
    std::vector<std::string> calls;
    bool printOk = true;
    std::string printMessage;
    ZLNHWND WindowId() const override { return 0; }
    void Redraw() override { calls.push_back("Redraw"); }
    void ZoomPage() override { calls.push_back("ZoomPage"); }
    void ZoomExtents() override { calls.push_back("ZoomExtents"); }
    // The call is recorded before the outcome is given, so a refused print is listed too. The
    // message is overwritten on success as well, by default with an empty text.
    bool Print(std::string &message) override {
        calls.push_back("Print");
        message = printMessage;
        return printOk;
    }
};

TEST(Queue, BufferedTextsRunInOrderBeforeTheNextImmediate) {
    Engine e;
    e.Queue("LC5;5;M");
    e.Queue("Y2M");
    EXPECT_EQ(e.QueuedCount(), 2u);
    EXPECT_DOUBLE_EQ(e.PenPosition().y, 0);  // not yet
    // Execute drains the queue before its own text: LC puts the pen at 5;5, Y2M lifts it to 5;7,
    // then X1M gives 6;7. Run the other way round, x would end at 5.
    ASSERT_TRUE(e.Execute("X1M"));
    EXPECT_EQ(e.QueuedCount(), 0u);
    EXPECT_DOUBLE_EQ(e.PenPosition().x, 6);  // LC first, then X1M
    EXPECT_DOUBLE_EQ(e.PenPosition().y, 7);
}

TEST(Queue, IdleRunsTheQueueAndAFailureDoesNotStopTheRest) {
    Engine e;
    e.Queue("Y1M");
    e.Queue("QQ");
    e.Queue("Y1M");
    EXPECT_FALSE(e.RunQueue());
    EXPECT_DOUBLE_EQ(e.PenPosition().y, 2);
    // The message outlives the successful Y1M that ran after the failure, and its column counts
    // from the start of the failing text, not of the whole queue.
    EXPECT_EQ(e.ErrorMessage(), "Unknown command \"QQ\" at column 1");
    EXPECT_TRUE(e.RunQueue());  // empty now
}

TEST(Queue, TheProgramsResetSequenceRunsInOrder) {
    Engine e;
    ASSERT_TRUE(e.Execute("a=1;Y9D"));
    e.Queue(engine::kClearVariables);
    e.Queue(engine::kResetState);
    for (const char *t : engine::kResetSequence) e.Queue(t);
    // The first Execute here also runs what was queued above, so the clearing and reset texts take
    // effect before the first kResetRun text.
    for (const char *t : engine::kResetRun) ASSERT_TRUE(e.Execute(t)) << e.ErrorMessage();
    EXPECT_TRUE(e.Display().Empty());
    double v = 0;
    EXPECT_FALSE(e.GetVariable("a", v));
    // "a" is gone but sc1 exists, so sc1 must be set after the variables are cleared; swapping
    // those two steps would lose it.
    EXPECT_TRUE(e.GetVariable("sc1", v));
    EXPECT_EQ(e.Display().page.isoSize, 1);
}

TEST(Variables, PenAndNamedValues) {
    Engine e;
    double v = -1;
    EXPECT_TRUE(e.GetVariable("$py", v));
    EXPECT_EQ(v, 0);
    // 300 and 2000 at scale 100 give 3 and 20 on the sheet. The M closes LC, so the name starts at
    // the "l"; the second assignment to len_2 replaces the first.
    ASSERT_TRUE(e.Execute("SC1=100;LC300;2000;Mlen_2=-1.25;len_2=7;"));
    EXPECT_TRUE(e.GetVariable("$px", v));
    EXPECT_EQ(v, 3);  // sheet mm whatever the scale
    EXPECT_TRUE(e.GetVariable("$py", v));
    EXPECT_EQ(v, 20);
    EXPECT_TRUE(e.GetVariable("len_2", v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(e.GetVariable("missing", v));
    EXPECT_FALSE(e.GetVariable("", v));
}

struct MacroCase {
    const char *definition;
    double y;  // pen after a click
    bool ok;
};

class Macros : public ::testing::TestWithParam<MacroCase> {};

TEST_P(Macros, RunOnAClick) {
    Engine e;
    // An empty definition still counts as defined. Quotes around a definition are not run as
    // commands: "Y5MY1M" in quotes moves 5 + 1 = 6.
    e.SetMacro("RBUTTON", GetParam().definition);
    EXPECT_TRUE(e.HasMacro("RBUTTON"));
    EXPECT_EQ(e.RunMacro("RBUTTON"), GetParam().ok);
    EXPECT_DOUBLE_EQ(e.PenPosition().y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Table, Macros,
                         ::testing::Values(MacroCase{"\";\"", 0, true},  // the program's "do nothing"
                                           MacroCase{"", 0, true}, MacroCase{"Y5M", 5, true},
                                           MacroCase{"\"Y5MY1M\"", 6, true}, MacroCase{"Y5MQQ", 5, false}));

TEST(Macros, UndefinedDoesNothing) {
    Engine e;
    EXPECT_FALSE(e.HasMacro("MBUTTON"));
    // Running a name without a definition is a success, so a caller need not ask HasMacro first.
    EXPECT_TRUE(e.RunMacro("MBUTTON"));
}

TEST(Printer, IsCopiedDeeply) {
    Engine e;
    auto dm = std::make_unique<ZLNDEVMODE>();
    std::memset(dm.get(), 'x', sizeof *dm);  // no NUL anywhere in the names
    dm->size = sizeof(ZLNDEVMODE);
    dm->paperWidthMm = 210;
    dm->copies = 2;
    dm->correctAlong = dm->correctAcross = 0;  // numbers with a meaning, not name bytes
    std::string driver = "winspool", device = "Office_Laser", port = "cups";
    ASSERT_TRUE(e.SetPrinter(driver.c_str(), device.c_str(), port.c_str(), dm.get()));
    dm.reset();
    // The new text is as long as the old one, 12 characters, so it can land in the same buffer; an
    // engine that kept only the pointer would now report it.
    device.assign("overwritten!");
    const zepline::PrinterSetup &p = e.Printer();
    EXPECT_TRUE(p.set);
    EXPECT_EQ(p.device, "Office_Laser");
    EXPECT_EQ(p.driver, "winspool");
    EXPECT_EQ(p.port, "cups");
    ASSERT_TRUE(p.hasDevmode);
    EXPECT_EQ(p.devmode.copies, 2);
    EXPECT_EQ(p.devmode.paperWidthMm, 210);
    // The source had no terminator, so a length of size minus one shows that the copy ends each of
    // these names with a NUL in its last byte.
    EXPECT_EQ(std::strlen(p.devmode.paperName), ZLN_DM_NAME_SIZE - 1u);
    EXPECT_EQ(std::strlen(p.devmode.outputFile), ZLN_DM_PATH_SIZE - 1u);
    EXPECT_EQ(std::strlen(p.devmode.paperNote), ZLN_DM_NOTE_SIZE - 1u);
}

TEST(Printer, RefusesWhatItCannotKeep) {
    Engine e;
    ZLNDEVMODE dm{};
    dm.size = sizeof dm;
    const std::string longName(100, 'p');
    EXPECT_FALSE(e.SetPrinter("d", longName.c_str(), "p", &dm));
    EXPECT_EQ(e.ErrorMessage(), "Printer name longer than 99 characters");
    EXPECT_TRUE(e.SetPrinter("d", std::string(99, 'p').c_str(), "p", &dm));
    // The size field has to match the structure; a block that announces 12 bytes is refused even
    // though the device name is fine.
    dm.size = 12;
    EXPECT_FALSE(e.SetPrinter("d", "lp", "p", &dm));
    EXPECT_FALSE(e.SetPrinter("d", nullptr, "p", nullptr));
    EXPECT_FALSE(e.SetPrinter(nullptr, "", nullptr, nullptr));
    // The last good printer stays.
    EXPECT_EQ(e.Printer().device, std::string(99, 'p'));
    // Only the device name is required. Accepting a printer without a devmode also drops the block
    // kept with the previous one.
    EXPECT_TRUE(e.SetPrinter(nullptr, "lp", nullptr, nullptr));
    EXPECT_FALSE(e.Printer().hasDevmode);
}

TEST(Host, CommandsReachTheView) {
    Engine e;
    RecordingHost host;
    e.SetHost(&host);
    // Commands need no separator: %SD asks for Redraw, WF for ZoomPage and WE for ZoomExtents.
    ASSERT_TRUE(e.Execute("%SDWFWE"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Redraw", "ZoomPage", "ZoomExtents"}));
}

TEST(Host, PrintNeedsAPrinterAndReportsTheHostsMessage) {
    Engine e;
    RecordingHost host;
    e.SetHost(&host);
    EXPECT_FALSE(e.Execute(ZLN_PRINT_COMMAND));
    EXPECT_EQ(e.ErrorMessage(), "No printer set for \"%PRINT\" at column 1");
    EXPECT_TRUE(host.calls.empty());
    ASSERT_TRUE(e.SetPrinter("", "lp", "", nullptr));
    EXPECT_TRUE(e.Execute(ZLN_PRINT_COMMAND));
    host.printOk = false;
    host.printMessage = "Cannot open printer \"lp\"";
    // The first Y1D draws, the refused print ends the text, and the second Y1D never runs, hence
    // one line. The host's message is passed on without a column.
    EXPECT_FALSE(e.Execute("Y1D%PRINTY1D"));
    EXPECT_EQ(e.ErrorMessage(), "Cannot open printer \"lp\"");
    EXPECT_EQ(e.Display().lines.size(), 1u);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Print", "Print"}));
    EXPECT_LE(std::strlen(ZLN_PRINT_COMMAND), 23u);
}

TEST(Messages, AreCutTo511Characters) {
    Engine e;
    e.SetError(std::string(600, 'm'));
    EXPECT_EQ(e.ErrorMessage().size(), 511u);
}

TEST(Limits, HugeTextsFailOrSucceedWithoutHanging) {
    Engine e;
    std::string many;
    // Each pair goes up and back, so the pen stays near 0 and only the number of commands grows,
    // not the coordinates.
    for (int i = 0; i < 20000; ++i) many += "Y1DY-1D";
    EXPECT_TRUE(e.Execute(many));
    EXPECT_EQ(e.Display().lines.size(), 40000u);
    std::string digits = "Y" + std::string(100000, '1') + "M";
    EXPECT_FALSE(e.Execute(digits));
    EXPECT_EQ(e.ErrorMessage(), "Malformed number at column 2");
}

TEST(Limits, TheDisplayListIsBounded) {
    Engine e;
    std::string texts;
    for (int i = 0; i < 100000; ++i) texts += "T`a`";
    ASSERT_TRUE(e.Execute(texts)) << e.ErrorMessage();
    // Y1D takes effect before the text is refused at column 4. That one line is part of the count
    // below: 1 + 2 x 999,999 = 1,999,999.
    EXPECT_FALSE(e.Execute("Y1DT`one too many`"));
    EXPECT_EQ(e.ErrorMessage(), "Drawing full (100000 texts) at column 4");
    EXPECT_EQ(e.Display().texts.size(), 100000u);
    std::string lines;
    for (int i = 0; i < 999999; ++i) lines += "Y1DY-1D";
    ASSERT_TRUE(e.Execute(lines)) << e.ErrorMessage();  // with the one above: 1,999,999
    EXPECT_TRUE(e.Execute("X1D"));
    EXPECT_FALSE(e.Execute("X1D"));
    EXPECT_EQ(e.ErrorMessage(), "Drawing full (2000000 lines) at column 1");
    // %NWP empties the lists, so drawing works again in the same engine and only the new line is
    // counted.
    ASSERT_TRUE(e.Execute("%NWPX1D"));
    EXPECT_EQ(e.Display().lines.size(), 1u);
}

}  // namespace
