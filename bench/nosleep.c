/* Loaded with LD_PRELOAD, takes tavrin's closing one-second pause away, so
 * that its wall time is the run itself, with nothing subtracted. */

#define _GNU_SOURCE
#include <time.h>

int nanosleep(const struct timespec* req, struct timespec* rem) {
  (void)req;
  if (rem != NULL)
    rem->tv_sec = rem->tv_nsec = 0;
  return 0;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* req,
                    struct timespec* rem) {
  (void)clock, (void)flags, (void)req;
  if (rem != NULL)
    rem->tv_sec = rem->tv_nsec = 0;
  return 0;
}
