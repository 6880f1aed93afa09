#include "platform/PrinterInfo.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Copies text whole into a fixed field, or leaves the field empty: a cut name
// could name something else.
template <std::size_t N>
void CopyWhole(char (&field)[N], const std::string &text) {
    std::memset(field, 0, N);
    if (text.size() < N && text.find('\0') == std::string::npos)
        std::memcpy(field, text.data(), text.size());
}

std::string Option(const cups_dest_t *dest, const char *name) {
    const char *value = cupsGetOption(name, dest->num_options, dest->options);
    return value ? std::string(value) : std::string();
}

// "ipp://user:secret@host/..." -> "ipp://host/...": a password has no place in a port name.
std::string WithoutUserInfo(const std::string &uri) {
    const auto scheme = uri.find("://");
    if (scheme == std::string::npos)
        return uri;
    const auto hostStart = scheme + 3;
    const auto hostEnd = uri.find('/', hostStart);
    const auto at = uri.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd);
    if (at == std::string::npos || at < hostStart)
        return uri;
    return uri.substr(0, hostStart) + uri.substr(at + 1);
}

// Media names may carry a variant after the size ("..._borderless",
// "A4.Borderless"); the paper is the same.
std::string WithoutVariant(std::string media) {
    for (const char *suffix : {"_borderless", ".Borderless", ".FullBleed", "_fullbleed"}) {
        const std::size_t n = std::strlen(suffix);
        if (media.size() > n && media.compare(media.size() - n, n, suffix) == 0)
            media.erase(media.size() - n);
    }
    return media;
}

const pwg_media_t *LookUpMedia(const std::string &media) {
    if (media.empty())
        return nullptr;
    const std::string plain = WithoutVariant(media);
    if (const pwg_media_t *m = pwgMediaForPWG(plain.c_str()))
        return m;
    if (const pwg_media_t *m = pwgMediaForPPD(plain.c_str()))
        return m;
    return pwgMediaForLegacy(plain.c_str());
}

int32_t OrientationFrom(const cups_dest_t *dest) {
    const std::string value = Option(dest, "orientation-requested");
    if (value == "4" || value == "5")
        return ZLN_DM_LANDSCAPE;
    if (value == "3" || value == "6")
        return ZLN_DM_PORTRAIT;
    if (cupsGetOption("landscape", dest->num_options, dest->options))
        return ZLN_DM_LANDSCAPE;
    return 0;
}

int32_t CopiesFrom(const cups_dest_t *dest) {
    const std::string value = Option(dest, "copies");
    if (value.empty())
        return 1;
    char *end = nullptr;
    errno = 0;
    const long copies = std::strtol(value.c_str(), &end, 10);
    if (errno != 0 || end == value.c_str() || *end != '\0' || copies < 1 || copies > 9999)
        return 1;
    return static_cast<int32_t>(copies);
}

}  // namespace

bool DevModePaperFromMedia(const std::string &media, ZLNDEVMODE &devmode) {
    const pwg_media_t *m = LookUpMedia(media);
    if (!m || m->width <= 0 || m->length <= 0)
        return false;
    // Prefer the short everyday name ("A4", "Letter") where the system knows one.
    const char *name = m->ppd ? m->ppd : (m->pwg ? m->pwg : "");
    CopyWhole(devmode.paperName, name);
    devmode.paperWidthMm = m->width / 100.0;
    devmode.paperHeightMm = m->length / 100.0;
    return true;
}

bool ReadPrinterDefaults(const std::string &name, PrinterDefaults &out, std::string *error) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        if (error)
            *error = "No printer name given.";
        return false;
    }
    // "queue/instance" names a saved set of the user's options for that queue.
    const auto slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    if (!dest) {
        if (error)
            *error = "Printer \"" + name + "\" not found: " + cupsLastErrorString();
        return false;
    }

    PrinterDefaults result;
    result.driver = Option(dest, "printer-make-and-model");
    result.port = WithoutUserInfo(Option(dest, "device-uri"));
    result.devmode.size = sizeof(ZLNDEVMODE);

    // The queue's stored media: a saved default option first, else what the
    // queue itself reports as its default (the driver's default page size).
    bool havePaper = false;
    const std::string media = Option(dest, "media");
    if (!media.empty())
        havePaper = DevModePaperFromMedia(media, result.devmode);
    if (!havePaper) {
        if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            cups_size_t size{};
            if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size)) {
                havePaper = DevModePaperFromMedia(size.media, result.devmode);
                if (!havePaper && size.width > 0 && size.length > 0) {
                    result.devmode.paperWidthMm = size.width / 100.0;
                    result.devmode.paperHeightMm = size.length / 100.0;
                }
            }
            cupsFreeDestInfo(info);
        }
    }
    result.devmode.orientation = OrientationFrom(dest);
    result.devmode.copies = CopiesFrom(dest);

    cupsFreeDests(1, dest);
    out = result;
    return true;
}

}  // namespace platform
