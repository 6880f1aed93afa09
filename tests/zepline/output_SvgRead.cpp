/*
 * Streams through an SVG file once and collects the root's size, the lines and the texts into one
 * document record. Style sits on the groups, so a stack of group attributes grows and shrinks with
 * the nesting, and each line or text takes its stroke or font from that stack when it is met.
 * Coordinates are stored as written; a transform is kept as text and not applied.
 */
#include "output_SvgRead.h"

#include <QFile>
#include <QXmlStreamReader>

#include <map>

namespace output_test {

// Callers check ok before anything else: it is set only after the whole file has parsed, so a
// failure leaves it false with error filled.
SvgDoc ReadSvg(const std::string &file) {
    SvgDoc doc;
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        doc.error = "cannot open " + file;
        return doc;
    }
    QXmlStreamReader xml(&f);
    // Attributes of the enclosing groups, innermost last.
    std::vector<std::map<std::string, std::string>> groups;
    // Searches from the innermost group outwards, so the nearest setting wins. The element's own
    // attributes are not consulted, and a name found nowhere gives an empty string.
    auto inherited = [&](const char *name) {
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            if (auto found = it->find(name); found != it->end()) return found->second;
        return std::string();
    };
    auto number = [](const QXmlStreamAttributes &a, const char *name) {
        return a.value(QLatin1String(name)).toString().toDouble();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        // The stack has to shrink at each closing tag, or later siblings would inherit the style
        // of a group that has ended.
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            doc.width = a.value(QLatin1String("width")).toString().toStdString();
            doc.height = a.value(QLatin1String("height")).toString().toStdString();
            doc.viewBox = a.value(QLatin1String("viewBox")).toString().toStdString();
        } else if (xml.name() == QLatin1String("g")) {
            std::map<std::string, std::string> g;
            for (const QXmlStreamAttribute &attr : a)
                g[attr.name().toString().toStdString()] = attr.value().toString().toStdString();
            groups.push_back(std::move(g));
        } else if (xml.name() == QLatin1String("line")) {
            // The leading "0" keeps std::stod from throwing when no group sets the width: "0"
            // gives 0, and "00.18" still gives 0.18.
            SvgLine l{number(a, "x1"),
                      number(a, "y1"),
                      number(a, "x2"),
                      number(a, "y2"),
                      std::stod("0" + inherited("stroke-width")),
                      inherited("stroke-dasharray"),
                      inherited("stroke")};
            doc.lines.push_back(l);
        } else if (xml.name() == QLatin1String("text")) {
            SvgText t;
            t.x = number(a, "x");
            t.y = number(a, "y");
            t.textLength = number(a, "textLength");
            t.transform = a.value(QLatin1String("transform")).toString().toStdString();
            t.fontSize = std::stod("0" + inherited("font-size"));
            t.fontFamily = inherited("font-family");
            // This reads on to the closing text tag, and a child element inside the text counts as
            // an XML error.
            t.text = xml.readElementText().toStdString();
            doc.texts.push_back(t);
        }
    }
    // The loop also ends on malformed XML, so the lines and texts gathered up to then may be
    // incomplete.
    if (xml.hasError()) {
        doc.error = xml.errorString().toStdString();
        return doc;
    }
    doc.ok = true;
    return doc;
}

}  // namespace output_test
