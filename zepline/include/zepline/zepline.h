/* Zepline drawing engine: the C interface of the engine library.
 *
 * Ten functions with C linkage. Texts are 8-bit and NUL-terminated.
 * A window handle is the native window id (Qt's WId) of a widget; 0 means none.
 * Functions that return int return non-zero for success and 0 for failure.
 */
#ifndef ZEPLINE_ZEPLINE_H
#define ZEPLINE_ZEPLINE_H

#include <stdint.h>

#if defined(ZEPLINE_BUILDING)
#define ZEPLINE_API __attribute__((visibility("default")))
#else
#define ZEPLINE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uintptr_t ZLNHWND;

/* Printer device mode: what the engine needs to know of a printer besides its
 * name. The engine copies the record; the caller may free it at once. */
/* A file name takes the longest path the system allows (PATH_MAX, 4096 on
 * Linux), its terminating zero included. A fixed number, so that every
 * caller agrees on the record's size whatever it includes first. */
enum { ZLN_DM_NAME_SIZE = 64, ZLN_DM_PATH_SIZE = 4096, ZLN_DM_NOTE_SIZE = 256 };
enum { ZLN_DM_PORTRAIT = 1, ZLN_DM_LANDSCAPE = 2 };
/* What an outputFile is written as. */
enum { ZLN_OUTPUT_PDF = 0, ZLN_OUTPUT_SVG = 1 };

typedef struct ZLNDEVMODE {
    uint32_t size;                    /* sizeof(ZLNDEVMODE): guards against foreign records */
    char paperName[ZLN_DM_NAME_SIZE]; /* e.g. "A4"; empty = take the page from the sheet */
    double paperWidthMm;              /* 0 = from paperName or the sheet */
    double paperHeightMm;
    int32_t orientation;               /* ZLN_DM_PORTRAIT or ZLN_DM_LANDSCAPE; 0 = from the sheet */
    int32_t copies;                    /* 0 or 1 = one copy */
    char outputFile[ZLN_DM_PATH_SIZE]; /* non-empty: write a file there instead of printing */
    int32_t outputFormat;              /* ZLN_OUTPUT_PDF (0) or ZLN_OUTPUT_SVG: what outputFile becomes */
    /* Printer calibration, for a queue only (never a file): the page is
     * scaled about the paper's bottom-left corner by correctAlong along the
     * paper's long side and correctAcross along its short side, undoing a
     * paper feed that stretches or shrinks. 0 = no correction; otherwise
     * 0.9 to 1.1. */
    double correctAlong;
    double correctAcross;
    /* A command text drawn on the printed page only (queue, not a file),
     * from the engine's start state, e.g. a line saying the sheet was
     * corrected. Empty = none. */
    char paperNote[ZLN_DM_NOTE_SIZE];
} ZLNDEVMODE;

/* Creates the engine's drawing window as a child of parent (0: no window). */
ZEPLINE_API ZLNHWND ZLNRUNCHILD(ZLNHWND parent, int option);
/* Called once after ZLNRUNCHILD, before any command. */
ZEPLINE_API int ZLNINITIALISE(void);
/* Executes a command text now. */
ZEPLINE_API int ZLNEXECIMMEDIATE(const char *command);
/* Queues a command text; queued texts run in order before the next immediate
 * command and at idle time. */
ZEPLINE_API int ZLNEXECBUFFERED(const char *command);
/* Writes the last failure's message: at most capacity characters plus NUL. */
ZEPLINE_API int ZLNGETERRORMESSAGE(char *buffer, int capacity);
/* Stores the value of a variable ("$py", "$px" or a name set with name=n;). */
ZEPLINE_API int ZLNGETMACROFLOAT(const char *name, double *value);
/* Defines a named macro; RBUTTON, MBUTTON, SHIFTRBUTTON and SHIFTMBUTTON run on clicks. */
ZEPLINE_API int ZLNSETMACRODEF(const char *name, const char *definition);
/* Makes a printer the target of the next print command. Names up to 99 characters. */
ZEPLINE_API int ZLNSETPRINTER(const char *driver, const char *device, const char *port, const ZLNDEVMODE *devmode);
/* Background work, called each time the event queue runs empty. The value is unused. */
ZEPLINE_API int ZLNIDLEACTION(uint32_t unused);
/* Shuts the engine down. */
ZEPLINE_API int ZLNTERMINATE(void);

/* The command that prints the sheet on the printer last set (at most 23 characters). */
#define ZLN_PRINT_COMMAND "%PRINT"

#ifdef __cplusplus
}
#endif

#endif
