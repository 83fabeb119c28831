// LD_PRELOAD shim for the injected-failure tests: fails the Nth write or
// rename on a matching path with a chosen errno, the way a full disk, a
// protected folder or a vanishing folder would.
//
//   KVN_FAIL_OP     write | rename | open | mkdir   (open: opening an existing file to read)
//   KVN_FAIL_AT     N: the Nth matching operation fails (1 = the first)
//   KVN_FAIL_TIMES  how many operations fail from the Nth on (default 1; 0 = all)
//   KVN_FAIL_ERRNO  ENOSPC | EACCES | EROFS | ENOENT | EIO
//   KVN_FAIL_MATCH  text the file's path must contain (default: any file)
//   KVN_FAIL_MOVE   a folder to move away (to its name + ".gone") at the
//                   Nth operation instead of failing it: a folder that
//                   disappears part-way
//
// Only regular files count: sockets and pipes (the HTTP server) never fail.
// A failing write first writes half of its bytes, so a file is cut off
// part-way, and every later write to that file fails too.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static atomic_long seen;
static atomic_int doomed[4096];

static const char* setting(const char* name) {
  const char* v = getenv(name);
  return v ? v : "";
}

static int failErrno(void) {
  const char* e = setting("KVN_FAIL_ERRNO");
  if (!strcmp(e, "EACCES")) return EACCES;
  if (!strcmp(e, "EROFS")) return EROFS;
  if (!strcmp(e, "ENOENT")) return ENOENT;
  if (!strcmp(e, "EIO")) return EIO;
  return ENOSPC;
}

static int matches(const char* op, const char* path) {
  if (strcmp(setting("KVN_FAIL_OP"), op) != 0 || !path) return 0;
  const char* want = setting("KVN_FAIL_MATCH");
  return !*want || strstr(path, want) != NULL;
}

// Whether this matching operation is one that fails (or moves the folder).
static int strikes(void) {
  long at = atol(setting("KVN_FAIL_AT"));
  long times = *setting("KVN_FAIL_TIMES") ? atol(setting("KVN_FAIL_TIMES")) : 1;
  long n = atomic_fetch_add(&seen, 1) + 1;
  if (at <= 0 || n < at || (times > 0 && n >= at + times)) return 0;
  const char* move = setting("KVN_FAIL_MOVE");
  if (*move) {
    static int (*real_rename)(const char*, const char*);
    if (!real_rename) real_rename = dlsym(RTLD_NEXT, "rename");
    char gone[PATH_MAX];
    snprintf(gone, sizeof gone, "%s.gone", move);
    real_rename(move, gone);
    return 0;  // the operation itself goes on, on a folder that is gone
  }
  return 1;
}

static int fdPath(int fd, char* out, size_t size) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, out, size - 1);
  if (n < 0) return 0;
  out[n] = 0;
  return 1;
}

// 1: fail now with errno set; 0: go on. *half: write this many bytes first.
static int writeFails(int fd, size_t count, size_t* half) {
  *half = 0;
  if (fd >= 0 && fd < 4096 && atomic_load(&doomed[fd])) {
    errno = failErrno();
    return 1;
  }
  char path[PATH_MAX];
  if (!fdPath(fd, path, sizeof path) || !matches("write", path) || !strikes()) return 0;
  if (fd < 4096) atomic_store(&doomed[fd], 1);
  *half = count / 2;
  return 1;
}

ssize_t write(int fd, const void* buf, size_t count) {
  static ssize_t (*real)(int, const void*, size_t);
  if (!real) real = dlsym(RTLD_NEXT, "write");
  size_t half;
  if (writeFails(fd, count, &half)) {
    if (half > 0) {
      ssize_t n = real(fd, buf, half);
      if (n > 0) return n;  // a short write; the next one fails
    }
    errno = failErrno();
    return -1;
  }
  return real(fd, buf, count);
}

size_t fwrite(const void* buf, size_t size, size_t n, FILE* f) {
  static size_t (*real)(const void*, size_t, size_t, FILE*);
  if (!real) real = dlsym(RTLD_NEXT, "fwrite");
  size_t half;
  if (size && writeFails(fileno(f), size * n, &half)) {
    size_t done = half / size ? real(buf, size, half / size, f) : 0;
    errno = failErrno();
    return done;
  }
  return real(buf, size, n, f);
}

int close(int fd) {
  static int (*real)(int);
  if (!real) real = dlsym(RTLD_NEXT, "close");
  if (fd >= 0 && fd < 4096) atomic_store(&doomed[fd], 0);
  return real(fd);
}

static int renameFails(const char* to) {
  if (!matches("rename", to) || !strikes()) return 0;
  errno = failErrno();
  return 1;
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = dlsym(RTLD_NEXT, "rename");
  return renameFails(to) ? -1 : real(from, to);
}

int renameat(int a, const char* from, int b, const char* to) {
  static int (*real)(int, const char*, int, const char*);
  if (!real) real = dlsym(RTLD_NEXT, "renameat");
  return renameFails(to) ? -1 : real(a, from, b, to);
}

int renameat2(int a, const char* from, int b, const char* to, unsigned flags) {
  static int (*real)(int, const char*, int, const char*, unsigned);
  if (!real) real = dlsym(RTLD_NEXT, "renameat2");
  return renameFails(to) ? -1 : real(a, from, b, to, flags);
}

int link(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = dlsym(RTLD_NEXT, "link");
  return renameFails(to) ? -1 : real(from, to);
}

// Opening an existing file to read it: an unreadable file.
static int openFails(const char* path, int flags) {
  if ((flags & O_ACCMODE) != O_RDONLY || !matches("open", path) || !strikes()) return 0;
  errno = failErrno();
  return 1;
}

int open(const char* path, int flags, ...) {
  static int (*real)(const char*, int, ...);
  if (!real) real = dlsym(RTLD_NEXT, "open");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = va_arg(ap, mode_t);
    va_end(ap);
  }
  return openFails(path, flags) ? -1 : real(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  static int (*real)(int, const char*, int, ...);
  if (!real) real = dlsym(RTLD_NEXT, "openat");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = va_arg(ap, mode_t);
    va_end(ap);
  }
  return openFails(path, flags) ? -1 : real(dir, path, flags, mode);
}

// The C++ streams open through fopen.
static FILE* openStream(const char* name, const char* path, const char* mode) {
  FILE* (*real)(const char*, const char*) = dlsym(RTLD_NEXT, name);
  if (mode && mode[0] == 'r' && !strchr(mode, '+') && openFails(path, O_RDONLY)) return NULL;
  return real(path, mode);
}
FILE* fopen(const char* path, const char* mode) { return openStream("fopen", path, mode); }
FILE* fopen64(const char* path, const char* mode) { return openStream("fopen64", path, mode); }

// Making a folder: a parent that cannot be written.
int mkdir(const char* path, mode_t mode) {
  static int (*real)(const char*, mode_t);
  if (!real) real = dlsym(RTLD_NEXT, "mkdir");
  if (matches("mkdir", path) && strikes()) {
    errno = failErrno();
    return -1;
  }
  return real(path, mode);
}
