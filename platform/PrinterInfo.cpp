#include "platform/PrinterInfo.h"

#include "cupslib/CupsLibrary.h"

#include "platform/PrintServer.h"

#include <cerrno>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {
namespace {

std::string Option(const cups_dest_t *dest, const char *name) {
    const cupslib::Functions *cups = cupslib::Load();
    const char *value = cups->cupsGetOption(name, dest->num_options, dest->options);
    return value ? std::string(value) : std::string();
}

// "ipp://user:secret@host/..." -> "ipp://host/...": a password has no place in a port name.
std::string WithoutUserInfo(const std::string &uri) {
    const auto scheme = uri.find("://");
    if (scheme == std::string::npos) return uri;
    const auto hostStart = scheme + 3;
    const auto hostEnd = uri.find('/', hostStart);
    const auto at = uri.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd);
    if (at == std::string::npos || at < hostStart) return uri;
    return uri.substr(0, hostStart) + uri.substr(at + 1);
}

// Media names may carry a variant after the size ("..._borderless",
// "A4.Borderless"); the paper is the same.
std::string WithoutVariant(std::string media) {
    for (const char *suffix : {"_borderless", ".Borderless", ".FullBleed", "_fullbleed"}) {
        const std::size_t n = std::strlen(suffix);
        if (media.size() > n && media.compare(media.size() - n, n, suffix) == 0) media.erase(media.size() - n);
    }
    return media;
}

const pwg_media_t *LookUpMedia(const std::string &media) {
    const cupslib::Functions *cups = cupslib::Load();
    if (!cups || media.empty()) return nullptr;
    const std::string plain = WithoutVariant(media);
    if (const pwg_media_t *m = cups->pwgMediaForPWG(plain.c_str())) return m;
    if (const pwg_media_t *m = cups->pwgMediaForPPD(plain.c_str())) return m;
    return cups->pwgMediaForLegacy(plain.c_str());
}

PaperOrientation OrientationFrom(const cups_dest_t *dest) {
    const cupslib::Functions *cups = cupslib::Load();
    const std::string value = Option(dest, "orientation-requested");
    if (value == "4" || value == "5") return PaperOrientation::Landscape;
    if (value == "3" || value == "6") return PaperOrientation::Portrait;
    if (cups->cupsGetOption("landscape", dest->num_options, dest->options)) return PaperOrientation::Landscape;
    return PaperOrientation::Unknown;
}

int CopiesFrom(const cups_dest_t *dest) {
    const std::string value = Option(dest, "copies");
    if (value.empty()) return 1;
    char *end = nullptr;
    errno = 0;
    const long copies = std::strtol(value.c_str(), &end, 10);
    if (errno != 0 || end == value.c_str() || *end != '\0' || copies < 1 || copies > 9999) return 1;
    return static_cast<int>(copies);
}

// The printable area of the paper on this printer, as its driver states it
// (a PPD's ImageableArea, or the margins an IPP printer reports); info is
// the queue's, or null when the print system gave none.
PaperMargins MarginsOf(cups_dest_t *dest, cups_dinfo_t *info, const Paper &paper) {
    const cupslib::Functions *cups = cupslib::Load();
    PaperMargins margins;
    const int width = static_cast<int>(paper.widthMm * 100 + 0.5);
    const int length = static_cast<int>(paper.heightMm * 100 + 0.5);
    const pwg_media_t *media = width > 0 && length > 0 ? cups->pwgMediaForSize(width, length) : nullptr;
    if (!info || !media || !media->pwg) return margins;
    cups_size_t size{};
    if (cups->cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, media->pwg, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        margins.known = true;
        margins.top = size.top / 100.0;
        margins.bottom = size.bottom / 100.0;
        margins.left = size.left / 100.0;
        margins.right = size.right / 100.0;
    }
    return margins;
}

}  // namespace

bool PaperFromMedia(const std::string &media, Paper &out) {
    const pwg_media_t *m = LookUpMedia(media);
    if (!m || m->width <= 0 || m->length <= 0) return false;
    // Prefer the short everyday name ("A4", "Letter") where the system knows one.
    out.name = m->ppd ? m->ppd : (m->pwg ? m->pwg : "");
    out.widthMm = m->width / 100.0;
    out.heightMm = m->length / 100.0;
    return true;
}

namespace {

// The queue named name ("queue" or "queue/instance", a saved set of the
// user's options for that queue); null, with error saying why, when there is none.
cups_dest_t *OpenNamedDest(const std::string &name, std::string *error, ServerTrouble *trouble) {
    std::string missing;
    const cupslib::Functions *cups = cupslib::Load(&missing);
    if (!cups) {
        if (error) *error = missing;
        if (trouble) *trouble = ServerTrouble::Unreachable;
        return nullptr;
    }
    if (name.empty() || name.find('\0') != std::string::npos) {
        if (error) *error = "No printer name given.";
        if (trouble) *trouble = ServerTrouble::NoSuchQueue;
        return nullptr;
    }
    const auto slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    cups_dest_t *dest =
        cups->cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!dest) {
        // The client library reports a queue as missing when it could not ask at all.
        const std::string unreachable = UnreachableText();
        if (error) *error = unreachable.empty() ? "Printer \"" + name + "\" not found" : unreachable;
        if (trouble) *trouble = unreachable.empty() ? ServerTrouble::NoSuchQueue : ServerTrouble::Unreachable;
    }
    return dest;
}

// What a stopped queue says about it ("paper jam"): the library's list of
// queues leaves that out, so the queue is asked.
std::string StateMessageOf(const cups_dest_t *dest) {
    const cupslib::Functions *cups = cupslib::Load();
    ipp_t *request = cups->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    cups->httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups->ippPort(),
                           "/printers/%s", dest->name);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-state-message");
    std::string text;
    if (ipp_t *response = cups->cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
        if (ipp_attribute_t *message = cups->ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
            const char *value = cups->ippGetString(message, 0, nullptr);
            if (value) text = value;
        }
        cups->ippDelete(response);
    }
    return text;
}

PaperMargins ReadPaperMarginsNow(const std::string &name, const Paper &paper) {
    const cupslib::Functions *cups = cupslib::Load();
    cups_dest_t *dest = OpenNamedDest(name, nullptr, nullptr);
    if (!dest) return {};
    cups_dinfo_t *info = cups->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    const PaperMargins margins = MarginsOf(dest, info, paper);
    if (info) cups->cupsFreeDestInfo(info);
    cups->cupsFreeDests(1, dest);
    return margins;
}

bool ReadPrinterFactsNow(const std::string &name, PrinterFacts &out, std::string *error, ServerTrouble *trouble) {
    const cupslib::Functions *cups = cupslib::Load();
    cups_dest_t *dest = OpenNamedDest(name, error, trouble);
    if (!dest) return false;

    PrinterFacts result;
    result.driver = Option(dest, "printer-make-and-model");
    result.port = WithoutUserInfo(Option(dest, "device-uri"));
    result.accepting = Option(dest, "printer-is-accepting-jobs") != "false";
    result.stopped = Option(dest, "printer-state") == "5";
    if (result.stopped) result.stateMessage = StateMessageOf(dest);

    // The queue's facts are asked for once, for its paper and its margins.
    cups_dinfo_t *info = cups->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);

    // The queue's stored media: the user's saved option first, else the
    // queue's own default (its driver's default page size or the media
    // default set on it), else the one paper the queue says is loaded. The
    // client library's media default comes last: where the queue names no
    // media default of the server's kind it answers with a fallback (Letter)
    // that is not the queue's paper.
    bool havePaper = false;
    const std::string media = Option(dest, "media");
    if (!media.empty()) havePaper = PaperFromMedia(media, result.paper);
    if (!havePaper && info) {
        if (ipp_attribute_t *own = cups->cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media")) {
            const char *mediaName = cups->ippGetString(own, 0, nullptr);
            havePaper = mediaName && PaperFromMedia(mediaName, result.paper);
        }
        if (!havePaper) {
            ipp_attribute_t *ready = cups->cupsFindDestReady(CUPS_HTTP_DEFAULT, dest, info, "media");
            const char *mediaName =
                ready && cups->ippGetCount(ready) == 1 ? cups->ippGetString(ready, 0, nullptr) : nullptr;
            havePaper = mediaName && PaperFromMedia(mediaName, result.paper);
        }
        cups_size_t size{};
        if (!havePaper && cups->cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size)) {
            havePaper = PaperFromMedia(size.media, result.paper);
            if (!havePaper && size.width > 0 && size.length > 0) {
                result.paper.widthMm = size.width / 100.0;
                result.paper.heightMm = size.length / 100.0;
            }
        }
    }
    result.orientation = OrientationFrom(dest);
    result.copies = CopiesFrom(dest);
    result.margins = MarginsOf(dest, info, result.paper);

    if (info) cups->cupsFreeDestInfo(info);
    cups->cupsFreeDests(1, dest);
    out = result;
    return true;
}

}  // namespace

// Each asks on a thread of its own, which owns what it fills: a server that
// does not answer in time leaves it behind.
PaperMargins ReadPaperMargins(const std::string &name, const Paper &paper) {
    auto margins = std::make_shared<PaperMargins>();
    if (!RunBounded([margins, name, paper] { *margins = ReadPaperMarginsNow(name, paper); })) return {};
    return *margins;
}

bool ReadPrinterFacts(const std::string &name, PrinterFacts &out, std::string *error, ServerTrouble *trouble) {
    struct Answer {
        bool found = false;
        PrinterFacts facts;
        std::string error;
        ServerTrouble trouble = ServerTrouble::None;
    };
    auto answer = std::make_shared<Answer>();
    const bool ended = RunBounded(
        [answer, name] { answer->found = ReadPrinterFactsNow(name, answer->facts, &answer->error, &answer->trouble); });
    if (!ended) {
        if (error) *error = NoAnswerText();
        if (trouble) *trouble = ServerTrouble::NoAnswer;
        return false;
    }
    if (trouble) *trouble = answer->found ? ServerTrouble::None : answer->trouble;
    if (!answer->found) {
        if (error) *error = answer->error;
        return false;
    }
    out = answer->facts;
    return true;
}

}  // namespace platform
