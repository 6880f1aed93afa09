/*
 * Fetches the PDF that a CUPS queue produced for its newest job. TakeJobPdf polls NewestJob for
 * the state, has FileOfJob find the file by job id, and copies it once IsWholePdf accepts it.
 * Whatever is not ready leads to another round; a stopped, cancelled or aborted job ends the wait
 * early.
 */
#include "PrintedPdf.h"

#include <cups/cups.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace printtest {
namespace {

// cups_e2e.sh has the PDF printer end every file name with the job's id, and
// starts its server's job ids at a number of its own.
fs::path FileOfJob(const std::string &dirs, int id) {
    // The leading "-job_" keeps ids apart: "-job_12.pdf" does not match a name ending in
    // "-job_112.pdf".
    const std::string tail = "-job_" + std::to_string(id) + ".pdf";
    std::stringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');) {
        std::error_code ec;
        if (dir.empty() || !fs::is_directory(dir, ec)) continue;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                return it->path();
        }
    }
    return {};
}

// A whole PDF ends with its end-of-file marker.
bool IsWholePdf(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searched from the back, as an updated PDF can hold several markers. An unreadable file gives
    // empty text and so false.
    const std::size_t end = text.rfind("%%EOF");
    return end != std::string::npos && text.find_first_not_of("\r\n \t", end + 5) == std::string::npos;
}

}  // namespace

JobInfo NewestJob(const std::string &queue) {
    cups_job_t *jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    JobInfo newest;
    for (int i = 0; i < n; ++i)
        if (jobs[i].id > newest.id) newest = {jobs[i].id, jobs[i].state, jobs[i].title ? jobs[i].title : ""};
    // A failed query returns -1: the loop is skipped and the result has id 0, just as for a queue
    // without jobs.
    cupsFreeJobs(n < 0 ? 0 : n, jobs);
    return newest;
}

std::string TakeJobPdf(const std::string &queue, const std::string &dirs, const fs::path &kept) {
    JobInfo job;
    for (int i = 0; i < 600; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        job = NewestJob(queue);
        // IPP numbers stopped, cancelled, aborted and completed 6 to 9, so this matches exactly
        // the first three.
        if (job.state >= IPP_JSTATE_STOPPED && job.state != IPP_JSTATE_COMPLETED)
            return "the print server could not print job " + std::to_string(job.id) + " (state " +
                   std::to_string(job.state) + "): see its log";
        if (job.id == 0 || job.state != IPP_JSTATE_COMPLETED) continue;
        const fs::path printed = FileOfJob(dirs, job.id);
        if (printed.empty() || !IsWholePdf(printed)) continue;
        std::error_code ec;
        fs::copy_file(printed, kept, fs::copy_options::overwrite_existing, ec);
        // The copy is checked too, before the source is removed; a bad one is overwritten next
        // round.
        if (ec || !IsWholePdf(kept)) continue;
        // The printer's folder is the user's: nothing of ours stays there.
        fs::remove(printed, ec);
        return "";
    }
    return "no PDF of job " + std::to_string(job.id) + " on queue " + queue + " (state " + std::to_string(job.state) +
           ") in " + dirs + " within 60 s";
}

}  // namespace printtest
