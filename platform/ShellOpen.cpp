#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

namespace {
std::function<bool(const std::string &)> &Hook() {
    static std::function<bool(const std::string &)> hook;
    return hook;
}
}  // namespace

bool ShellOpen(const std::string &address) {
    if (Hook()) return Hook()(address);
    // Only web and e-mail addresses: never hand a file or program to the desktop.
    QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    return QDesktopServices::openUrl(url);
}

void SetShellOpenHook(std::function<bool(const std::string &)> hook) { Hook() = std::move(hook); }

}  // namespace platform
