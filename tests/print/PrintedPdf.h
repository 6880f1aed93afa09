// The PDF that the private print server's PDF printer made of one job.
#pragma once

#include <cups/ipp.h>

#include <filesystem>
#include <string>

namespace printtest {

// The newest job of a queue as the server reports it; id 0 when it has none.
struct JobInfo {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    std::string title;
};
JobInfo NewestJob(const std::string &queue);

// Waits (bounded) until the newest job on queue has completed, finds the PDF
// the server's PDF printer wrote for that job in one of dirs (':' between
// folders), and moves it to kept. Other test runs on this machine print into
// the same folders at the same time: only the file named after this job's id
// is taken. Returns what went wrong, empty when kept holds the page.
std::string TakeJobPdf(const std::string &queue, const std::string &dirs, const std::filesystem::path &kept);

}  // namespace printtest
