// Preloaded into a test's child process: a disk that has room for only
// TALLIMARK_TEST_ROOM more bytes. Writes that would grow a regular file past
// that room are cut short and then fail with ENOSPC, as on a full disk;
// overwriting bytes a file already holds always works, as it does there.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static long long g_room = -2;  // -2: not read yet; -1: no limit

static long long Room(void) {
    if (g_room == -2) {
        const char *text = getenv("TALLIMARK_TEST_ROOM");
        g_room = text ? atoll(text) : -1;
    }
    return g_room;
}

// How many of count bytes at offset fit; 0 sets errno to ENOSPC.
static size_t Fits(int fd, off_t offset, size_t count) {
    struct stat st;
    if (Room() < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || count == 0) return count;
    const long long end = (long long)offset + (long long)count;
    const long long growth = end > st.st_size ? end - st.st_size : 0;
    if (growth <= g_room) {
        g_room -= growth;
        return count;
    }
    long long allowed = (long long)st.st_size - (long long)offset + g_room;
    if (allowed < 0) allowed = 0;
    g_room = 0;
    if (allowed == 0) errno = ENOSPC;
    return (size_t)allowed;
}

ssize_t write(int fd, const void *buffer, size_t count) {
    static ssize_t (*real)(int, const void *, size_t);
    if (!real) real = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
    const off_t at = lseek(fd, 0, SEEK_CUR);
    const size_t n = at < 0 ? count : Fits(fd, at, count);
    if (n == 0 && count != 0) return -1;
    return real(fd, buffer, n);
}

static ssize_t PwriteVia(const char *name, int fd, const void *buffer, size_t count, off_t offset) {
    ssize_t (*real)(int, const void *, size_t, off_t) =
        (ssize_t(*)(int, const void *, size_t, off_t))dlsym(RTLD_NEXT, name);
    const size_t n = Fits(fd, offset, count);
    if (n == 0 && count != 0) return -1;
    return real(fd, buffer, n, offset);
}

ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) {
    return PwriteVia("pwrite", fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t count, off_t offset) {
    return PwriteVia("pwrite64", fd, buffer, count, offset);
}
