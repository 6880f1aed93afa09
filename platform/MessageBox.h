// Message boxes: system-modal, titled, with an icon and buttons, and the modal
// message dialog with OK and Ignore. Texts are UTF-8.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo, OkIgnore };
enum class MsgResult { Ok, Yes, No, Ignore, Cancel };

struct MessageRequest {
    std::string title;
    std::string text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

// Shows the box modally (application-modal and on top) and returns the answer.
// A Yes/No box ignores Escape and answers Cancel when its window is closed:
// dismissing it is never taken for No.
MsgResult ShowMessage(const MessageRequest &request);
// The same, leaving an area of the screen clear (a window's buttons): the box
// opens centred on its window but above that area, or below it where there
// is no room above.
MsgResult ShowMessage(const MessageRequest &request, const QRect &keepClear);

// Tests answer boxes through a hook instead of showing them; an empty hook
// restores the real boxes.
using MessageHook = std::function<MsgResult(const MessageRequest &)>;
void SetMessageHook(MessageHook hook);

// The font of every box: the program sets the forms' font once at start-up so
// that the boxes read like the forms beside them.
void SetMessageFont(const QFont &font);

// The application's standard error box for an exception that ends a handler.
// Its text is shown in the user's language (InUserLanguage).
void ShowStandardError(const std::exception &error);

// format with %1, %2 ... filled from args in one pass, so an argument that
// holds "%2" stays as it is; a % not before a number stays too.
std::string FillArguments(const QString &format, const std::vector<std::string> &args);

// The known English reasons of the settings file and the print server, which
// the command line says as they are, in the user's language for a window
// ("Unable to write to /a/b: it is read-only" -> "/a/b kann nicht geschrieben
// werden: sie ist schreibgeschützt"). Unknown text is returned unchanged, and
// without a catalog every text is.
std::string InUserLanguage(const std::string &english);

// An English text as its producer writes it, %1, %2 ... in that order; the
// arguments flagged in reasons (bit 0 for %1) are themselves reasons and go
// through InUserLanguage (a path or a printer name never does).
struct Wording {
    const char *english;
    unsigned reasons;
};
// The same for a room's own table of texts, translated in context.
std::string InUserLanguage(const std::string &english, const Wording *begin, const Wording *end, const char *context);

}  // namespace platform
