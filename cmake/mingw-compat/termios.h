/* libfyaml for mingw-w64: terminal modes serve its command-line tool's
   colours and sizes; without them it takes the output for no terminal. */
#pragma once
struct termios {
  unsigned c_lflag;
};
#define TCSANOW 0
static inline int tcgetattr(int fd, struct termios* t) {
  (void)fd, (void)t;
  return -1;
}
static inline int tcsetattr(int fd, int how, const struct termios* t) {
  (void)fd, (void)how, (void)t;
  return -1;
}
static inline void cfmakeraw(struct termios* t) {
  (void)t;
}
