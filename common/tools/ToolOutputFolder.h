// What the picture-making tools share: their one argument, the folder they
// write into. A developer tool's header, not part of the room.
#pragma once

#include <QDir>
#include <QString>

#include <cstdio>
#include <optional>

namespace common {

// The folder named by the tool's one argument, made if it is missing; none,
// with the usage on standard error, when the argument is not the only one.
inline std::optional<QString> ToolOutputFolder(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return std::nullopt;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    return folder;
}

}  // namespace common
