#include "platform/PrinterList.h"

#include "cupslib/CupsLibrary.h"

#include <algorithm>
#include <memory>

#include "platform/PrintServer.h"

namespace platform {

namespace {

bool ListPrintersNow(std::vector<std::string> &names, std::string &error) {
    const cupslib::Functions *cups = cupslib::Load(&error);
    if (!cups) return false;
    cups_dest_t *dests = nullptr;
    const int count = cups->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cups->cupsLastError();
    for (int i = 0; i < count; ++i) {
        std::string name = dests[i].name ? dests[i].name : "";
        if (name.empty()) continue;
        if (dests[i].instance && *dests[i].instance) name += std::string("/") + dests[i].instance;
        names.push_back(std::move(name));
    }
    cups->cupsFreeDests(count, dests);
    // No queue and a failed request: the server could not be asked at all.
    if (count == 0 && status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND) {
        const char *reason = cups->cupsLastErrorString();
        const std::string unreachable = UnreachableText();
        if (!unreachable.empty()) {
            error = unreachable;
            return false;
        }
        error = std::string("cannot ask the print server ") + cups->cupsServer() + " for its printers: " +
                (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? std::string("it cannot be reached")
                 : reason && *reason                            ? std::string(reason)
                                                                : std::string(cups->ippErrorString(status)));
        return false;
    }
    std::sort(names.begin(), names.end());
    return true;
}

}  // namespace

bool ListPrinters(std::vector<std::string> &names, std::string &error) {
    names.clear();
    struct Answer {
        bool ok = false;
        std::vector<std::string> names;
        std::string error;
    };
    auto answer = std::make_shared<Answer>();
    if (!RunBounded([answer] { answer->ok = ListPrintersNow(answer->names, answer->error); })) {
        error = NoAnswerText();
        return false;
    }
    names = answer->names;
    error = answer->error;
    return answer->ok;
}

}  // namespace platform
