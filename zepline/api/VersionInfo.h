// The library's version record, read by scanning the library file.
//
// Form (ASCII, fields separated by NUL bytes, the whole record ending in two
// NULs), stored in the ELF section ".zepline_version" and also found by a
// plain byte search for its marker:
//
//   ZEPLINE-VERSION-INFO\0
//   FileVersion=1.0.0.0\0
//   ProductName=Zepline\0
//   ProductVersion=1.0\0
//   FixedFileVersion=1.0.0.0\0
//   \0
//
// FixedFileVersion holds four decimal numbers 0..65535 (major.minor.patch.build),
// the binary file version; FileVersion and ProductVersion are free text.
// Fields are "Key=Value"; a reader takes the keys it knows and skips others,
// and stops at the empty field.
#pragma once

#define ZEPLINE_VERSION_MAJOR 1
#define ZEPLINE_VERSION_MINOR 0
#define ZEPLINE_VERSION_PATCH 0
#define ZEPLINE_VERSION_BUILD 0

#define ZEPLINE_VERSION_MARKER "ZEPLINE-VERSION-INFO"

// clang-format off: the formatter does not settle on one layout for this string run
#define ZEPLINE_VERSION_RECORD \
    ZEPLINE_VERSION_MARKER     \
    "\0"                       \
    "FileVersion=1.0.0.0\0"    \
    "ProductName=Zepline\0"    \
    "ProductVersion=1.0\0"     \
    "FixedFileVersion=1.0.0.0\0"
// clang-format on
