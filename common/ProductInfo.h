// Who makes Tallimark and where to find it. One place for the texts that the
// ruler sheet's footer and the About box both show; the addresses are the
// product's own example hosts. The sheet prints the texts as written; the
// About box shows them in the user's language (context "common").
#pragma once

#include <QtGlobal>

namespace common {

inline constexpr char kProductName[] = "Tallimark";
// Web hosts without a scheme: shown as they are, opened with "http://" in front.
inline constexpr char kProductWebHost[] = "www.tallimark.example";
inline constexpr char kMakerWebHost[] = "www.tallimarksoftware.example";
inline constexpr char kSiblingProductName[] = "Tegulor";
inline constexpr char kSiblingWebHost[] = "www.tegulor.example";
// One line under the sibling's address on the ruler sheet.
inline constexpr char kSiblingDescription[] = "Tegulor - roof tile layouts and quantities";
inline constexpr char kMakerEmail[] = "sales@tallimark.example";
inline constexpr char kCopyright[] =
    QT_TRANSLATE_NOOP("common", "Copyright (c) 2015 Tallimark Software. All rights reserved.");
inline constexpr char kRightsNotice[] =
    QT_TRANSLATE_NOOP("common", "This program may be copied and given away freely, but not sold.");

}  // namespace common
