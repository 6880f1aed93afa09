// Drives the SVG writer's text handling with arbitrary texts and font family
// names: whatever the bytes (markup, quotes, control characters, broken
// UTF-8, noncharacters), the document stays well-formed XML.
//
// Input layout: byte 0 sets the style (bold, italic, angle, justification);
// the rest is the family name up to the first zero byte, then the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QXmlStreamReader>

#include "zepline/core/DisplayList.h"
#include "zepline/core/Engine.h"
#include "zepline/view/SheetPrinter.h"
#include "zepline/view/SheetRenderer.h"
#include "zepline/view/SheetSvg.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

// The font library's caches belong to the application, which lives to the
// end of the run on purpose; the leak check at exit is not about them.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    // One application for the whole run, never destroyed: the fonts live in it.
    static int argc = 3;
    static char arg0[] = "svg-fuzz", arg1[] = "-platform", arg2[] = "offscreen";
    static char *argv[] = {arg0, arg1, arg2, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    Check(app != nullptr);

    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t cut = rest.find('\0');
    zepline::TextItem item;
    item.x = 20;
    item.y = 100;
    item.style.family = cut == std::string::npos ? std::string("Arial") : rest.substr(0, cut);
    item.text = cut == std::string::npos ? rest : rest.substr(cut + 1);
    item.style.bold = data[0] & 1;
    item.style.italic = data[0] & 2;
    item.style.angleDeg = (data[0] & 4) ? 90 : 0;
    item.style.hjust = static_cast<zepline::HJust>((data[0] >> 3) % 3);
    item.style.vjust = static_cast<zepline::VJust>((data[0] >> 5) % 3);

    zepline::DisplayList list;
    list.texts.push_back(item);
    list.revision = 1;
    zepline::view::SheetRenderer renderer;
    const QPageLayout layout = zepline::view::PaperLayout(list.page, zepline::PrinterSetup{});
    const std::string svg = zepline::view::SvgDocument(list, layout, renderer);

    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) xml.readNext();
    Check(!xml.hasError());
    return 0;
}
