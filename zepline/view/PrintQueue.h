// The print-server side of output: is a queue there and taking jobs, what a
// job says besides its document, and the hand-over of a finished PDF.
#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace zepline::view {

// What a job asks of the queue. Everything a queue default could otherwise
// decide about the page's size and placement is stated here.
struct JobSettings {
    std::string title;  // the job's name in the queue
    std::string media;  // self-describing paper name, e.g. "iso_a4_210x297mm"
    bool landscape = false;
    int copies = 1;

    bool operator==(const JobSettings &) const = default;
};

// The paper name the print server uses for a page of this size (portrait
// millimetres): the standard name where one fits, else a custom one.
std::string MediaName(double widthMm, double heightMm);

// The options sent with the job, in order. Besides paper, orientation and
// copies they switch off every way the server's filters could resize or
// regroup the page: a queue default must never change the scale.
std::vector<std::pair<std::string, std::string>> JobOptionList(const JobSettings &job);

// The queue named by device ("queue" or "queue/instance") exists and takes
// jobs. On false, message says which queue and why.
bool CheckQueue(const std::string &device, std::string &message);

// Hands the PDF to the queue as one job. Success only when the server gave
// the job a number and took the whole document.
bool SubmitPdf(const std::string &device, const QString &pdf, const JobSettings &job, std::string &message);

}  // namespace zepline::view
