/* libfyaml for mingw-w64: select() serves only its queries of a terminal
   (size, colours), which tavrin never makes; without the socket library the
   call fails and the query with it. */
#pragma once
#include <sys/time.h>
typedef struct {
  int fd;
} fd_set;
#define FD_ZERO(set) ((set)->fd = -1)
#define FD_SET(f, set) ((set)->fd = (f))
#define FD_ISSET(f, set) ((set)->fd == (f))
static inline int select(int n, fd_set* r, fd_set* w, fd_set* e,
                         struct timeval* t) {
  (void)n, (void)r, (void)w, (void)e, (void)t;
  return -1;
}
