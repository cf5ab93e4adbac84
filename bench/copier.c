/* The least a mirroring copy can do, as the yardstick for tavrin's figures:
 * a depth-first walk that creates each directory, copies each regular file
 * through a 32 KiB buffer and gives it the source's permission bits. It keeps
 * no times or owners, follows no links and checks nothing, so its time is
 * what the system calls of a copy cost.
 *
 * Usage: copier [--cut-after] SRC DST
 * Without --cut-after an existing destination file is opened with O_TRUNC,
 * as `cp` does; with it the file is opened as it is, written from its start
 * and then cut to the source's length, which spares ext4 the flush it makes
 * for a file emptied and written again. */

#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int cut_after;
static char buf[32 * 1024];

static void fail(const char* op, const char* path) {
  fprintf(stderr, "copier: %s %s: %s\n", op, path, strerror(errno));
  exit(1);
}

static void copyFile(const char* src, const char* dst) {
  int in = open(src, O_RDONLY | O_CLOEXEC);
  if (in < 0)
    fail("open", src);
  struct stat st;
  if (fstat(in, &st) != 0)
    fail("fstat", src);
  int out = open(
      dst, O_WRONLY | O_CREAT | O_CLOEXEC | (cut_after ? 0 : O_TRUNC), 0666);
  if (out < 0)
    fail("open", dst);
  off_t total = 0;
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0)
      fail("read", src);
    if (n == 0)
      break;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(out, buf + done, (size_t)(n - done));
      if (w < 0)
        fail("write", dst);
      done += w;
    }
    total += n;
  }
  if (cut_after && ftruncate(out, total) != 0)
    fail("ftruncate", dst);
  if (fchmod(out, st.st_mode & 0777) != 0)
    fail("chmod", dst);
  if (close(out) != 0)
    fail("close", dst);
  close(in);
}

/* `src` and `dst` are buffers of PATH_MAX that the walk extends and restores
 * at each level, so that no path is allocated. */
static void copyDir(char* src, size_t src_len, char* dst, size_t dst_len,
                    mode_t mode) {
  if (mkdir(dst, mode) != 0 && errno != EEXIST)
    fail("mkdir", dst);
  DIR* dir = opendir(src);
  if (dir == NULL)
    fail("open", src);
  struct dirent* e;
  while ((errno = 0, e = readdir(dir)) != NULL) {
    const char* name = e->d_name;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
      continue;
    size_t len = strlen(name);
    if (src_len + len + 2 > PATH_MAX || dst_len + len + 2 > PATH_MAX) {
      errno = ENAMETOOLONG;
      fail("open", name);
    }
    src[src_len] = '/';
    memcpy(src + src_len + 1, name, len + 1);
    dst[dst_len] = '/';
    memcpy(dst + dst_len + 1, name, len + 1);
    struct stat st;
    if (lstat(src, &st) != 0)
      fail("lstat", src);
    if (S_ISDIR(st.st_mode)) {
      copyDir(src, src_len + 1 + len, dst, dst_len + 1 + len,
              st.st_mode & 0777);
    } else if (S_ISREG(st.st_mode)) {
      copyFile(src, dst);
    }
    src[src_len] = '\0';
    dst[dst_len] = '\0';
  }
  if (errno != 0)
    fail("readdir", src);
  closedir(dir);
}

int main(int argc, char** argv) {
  int i = 1;
  if (i < argc && strcmp(argv[i], "--cut-after") == 0) {
    cut_after = 1;
    i++;
  }
  if (argc - i != 2) {
    fprintf(stderr, "usage: copier [--cut-after] SRC DST\n");
    return 2;
  }
  static char src[PATH_MAX], dst[PATH_MAX];
  size_t src_len = strlen(argv[i]), dst_len = strlen(argv[i + 1]);
  if (src_len >= PATH_MAX || dst_len >= PATH_MAX) {
    errno = ENAMETOOLONG;
    fail("open", argv[i]);
  }
  memcpy(src, argv[i], src_len + 1);
  memcpy(dst, argv[i + 1], dst_len + 1);
  copyDir(src, src_len, dst, dst_len, 0755);
  return 0;
}
