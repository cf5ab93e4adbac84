/* libfyaml for mingw-w64: the library maps files it opens itself; tavrin
   hands it text in memory, so mapping always fails and it reads instead. */
#pragma once
#include <stddef.h>
#include <sys/types.h>
#define PROT_READ 1
#define MAP_PRIVATE 2
#define MAP_FAILED ((void*)-1)
static inline void* mmap(void* a, size_t n, int p, int f, int fd, off_t o) {
  (void)a, (void)n, (void)p, (void)f, (void)fd, (void)o;
  return MAP_FAILED;
}
static inline int munmap(void* a, size_t n) {
  (void)a, (void)n;
  return -1;
}
