/* Runs one program and prints its wall time, CPU time (user + system) and peak
 * resident memory, read from wait4 with microsecond resolution: GNU time
 * prints CPU to 10 ms, more than the floor's whole start-up. Being small, this
 * parent also keeps the child's inherited peak (taken over at exec) small. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec / 1e6; }

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  /* NAME=VALUE words before the program go to its environment alone, as
   * env(1) would put them, without a process of env in the measurement. */
  int first = 1;
  while (first < argc && strchr(argv[first], '=') != NULL) ++first;
  if (first >= argc) {
    fprintf(stderr, "usage: paxte_measure_run [NAME=VALUE...] PROGRAM [ARGS...]\n");
    return 2;
  }
  const double start = Now();
  const pid_t child = fork();
  if (child < 0) {
    perror("paxte_measure_run: fork");
    return 2;
  }
  if (child == 0) {
    for (int i = 1; i < first; ++i) putenv(argv[i]);
    execv(argv[first], argv + first);
    perror("paxte_measure_run: exec");
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0) {
    perror("paxte_measure_run: wait4");
    return 2;
  }
  const double wall = Now() - start;
  /* ru_maxrss is in KiB on Linux. */
  printf("%.6f %.6f %ld\n", wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
