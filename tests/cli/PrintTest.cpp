// Printing from the command line through a real print server: run by
// tests/print/cups_e2e.sh around the private server it starts, with its PDF
// queues. The program lists the queues, prints a ruler that comes out at true
// size, and answers a refusing or unknown queue with one line and status 1.
#include <gtest/gtest.h>

#include <algorithm>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PdfGeometry.h"
#include "PrintedPdf.h"

namespace fs = std::filesystem;

namespace {

std::string Env(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

struct Result {
    int status = -1;
    std::string out, err;
};

// As a shell on a machine with no display runs it, with extra in its environment.
Result Tallimark(const QStringList &args, const std::vector<std::pair<QString, QString>> &extra = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : extra) env.insert(name, value);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TALLIMARK_EXE), args);
    Result r;
    if (!p.waitForFinished(120000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

class CommandLinePrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (Env("TALLIMARK_TEST_PDF_QUEUE").empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    }
};

TEST_F(CommandLinePrint, ListsTheQueues) {
    const Result r = Tallimark({QStringLiteral("--list-printers")});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char *queue : {"TALLIMARK_TEST_PDF_QUEUE", "TALLIMARK_TEST_A3_QUEUE", "TALLIMARK_TEST_REJECT_QUEUE"})
        EXPECT_NE(r.out.find(Env(queue) + "\n"), std::string::npos) << r.out;
}

// A 1:100 ruler on the PDF printer: ten metres span 100 mm of paper.
TEST_F(CommandLinePrint, PrintsAtTrueSize) {
    const std::string queue = Env("TALLIMARK_TEST_PDF_QUEUE");
    const Result r = Tallimark({"--dimension", "100", "--actual", "1", "--print", QString::fromStdString(queue)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "tallimark: printed on " + queue + ": metric ruler, scale 1:100\n");
    EXPECT_EQ(r.err, "");

    const fs::path kept = fs::path(Env("TALLIMARK_TEST_OUTPUT")) / ("cli-ruler-1-100-" + queue + ".pdf");
    ASSERT_EQ(printtest::TakeJobPdf(queue, Env("TALLIMARK_TEST_PDF_DIRS"), kept), "");

    printtest::PdfPage page;
    std::string error;
    ASSERT_TRUE(printtest::ReadPdfLines(kept.string(), page, error)) << error;
    const std::vector<double> major = printtest::TickPositions(page, 8.0);
    ASSERT_GE(major.size(), 11u);
    for (std::size_t i = 1; i < major.size(); ++i) EXPECT_NEAR(major[i] - major[i - 1], 10.0, 0.02) << i;
    EXPECT_NEAR(major.back() - major[major.size() - 11], 100.0, 0.02);
}

TEST_F(CommandLinePrint, RefusingAndUnknownQueues) {
    const std::string reject = Env("TALLIMARK_TEST_REJECT_QUEUE");
    Result r = Tallimark({"--dimension", "100", "--actual", "1", "--print", QString::fromStdString(reject)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tallimark: Printer \"" + reject + "\" refused the job: the queue is not accepting jobs\n");
    EXPECT_EQ(r.out, "");

    r = Tallimark({"--dimension", "100", "--actual", "1", "--print", "tallimark_no_such_queue"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("tallimark: Printer \"tallimark_no_such_queue\" not found", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
}

// Jobs the server holds or held for a queue, finished ones included.
int JobCount(const std::string &queue) {
    QProcess p;
    p.start(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), QString::fromStdString(queue)});
    if (!p.waitForFinished(30000)) return -1;
    return static_cast<int>(p.readAllStandardOutput().count('\n'));
}

// Where the printer's edges would cut the sheet the window asks; here the
// answer is --force: without it the run says why, fails, and prints nothing.
TEST_F(CommandLinePrint, ClippedSheetNeedsForce) {
    const std::string queue = Env("TALLIMARK_TEST_CLIPPING_QUEUE");
    if (queue.empty()) GTEST_SKIP() << "needs the clipping queue of cups_e2e.sh";
    const QStringList args = {"--paper",  "A4", "--dimension", "100",
                              "--actual", "1",  "--print",     QString::fromStdString(queue)};
    const int before = JobCount(queue);
    Result r = Tallimark(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    // One line: what the edges cut, where the paper is chosen, and that nothing was printed.
    EXPECT_EQ(r.err.rfind("tallimark: The printer cannot print ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The job asked for the sheet's A4, not the queue's Letter: the user is told where the paper is set.
    EXPECT_NE(r.err.find("of the A4 page"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" Choose the printer's paper under Tools > Options > Paper. Not printed: --force prints "
                         "anyway.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(JobCount(queue), before);

    r = Tallimark(QStringList{"--force"} + args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.rfind("tallimark: The printer cannot print ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(" Printed anyway (--force).\n"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "tallimark: printed on " + queue + ": metric ruler, scale 1:100\n");
    EXPECT_EQ(JobCount(queue), before + 1);

    // --force --quiet: nothing said when it printed.
    r = Tallimark(QStringList{"--force", "--quiet"} + args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(JobCount(queue), before + 2);
}

// The print server stopped (hung), gone, or holding a queue's jobs: each
// command says what happened in one line, within the time allowed.
enum class Server { Stopped, Gone, QueueStopped };

struct ServerCase {
    const char *name;
    Server server;
    bool list;  // --list-printers, else --print on queue
    const char *queue;
    int status;
    const char *err;  // %q stands for the queue
    const char *out;
};

class CommandLineServer : public CommandLinePrint, public ::testing::WithParamInterface<ServerCase> {
protected:
    void TearDown() override {
        if (stopped_) ::kill(stopped_, SIGCONT);
    }
    pid_t stopped_ = 0;
};

TEST_P(CommandLineServer, SaysWhatHappened) {
    const ServerCase &c = GetParam();
    const std::string pid = Env("TALLIMARK_TEST_CUPSD_PID");
    if (pid.empty()) GTEST_SKIP() << "needs the print server's process id from cups_e2e.sh";
    const std::string queue = Env(c.queue);
    std::vector<std::pair<QString, QString>> env = {{"TALLIMARK_PRINT_SERVER_TIMEOUT_MS", "1500"}};
    if (c.server == Server::Gone) env.emplace_back("CUPS_SERVER", "/tmp/tallimark-no-print-server/cups.sock");
    if (c.server == Server::Stopped) {
        stopped_ = static_cast<pid_t>(std::stol(pid));
        ASSERT_EQ(::kill(stopped_, SIGSTOP), 0);
    }
    const QStringList args =
        c.list ? QStringList{"--list-printers"}
               : QStringList{"--dimension", "100", "--actual", "1", "--print", QString::fromStdString(queue)};
    const Result r = Tallimark(args, env);
    std::string err = c.err, out = c.out;
    for (std::string *text : {&err, &out})
        if (const auto at = text->find("%q"); at != std::string::npos) text->replace(at, 2, queue);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineServer,
    ::testing::Values(ServerCase{"list_server_stopped", Server::Stopped, true, "", 1,
                                 "tallimark: the print server did not answer within 1500 ms\n", ""},
                      ServerCase{"print_server_stopped", Server::Stopped, false, "TALLIMARK_TEST_PDF_QUEUE", 1,
                                 "tallimark: the print server did not answer within 1500 ms\n", ""},
                      ServerCase{"list_server_gone", Server::Gone, true, "", 1,
                                 "tallimark: cannot reach the print server (No such file or directory)\n", ""},
                      ServerCase{"print_server_gone", Server::Gone, false, "TALLIMARK_TEST_PDF_QUEUE", 1,
                                 "tallimark: cannot reach the print server (No such file or directory)\n", ""},
                      ServerCase{"print_queue_stopped", Server::QueueStopped, false, "TALLIMARK_TEST_STOPPED_QUEUE", 0,
                                 "tallimark: %q is stopped: paper jam test; the job waits in its queue\n",
                                 "tallimark: printed on %q: metric ruler, scale 1:100\n"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
