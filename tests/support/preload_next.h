/* For libraries preloaded into a program to watch its Xlib calls: the next
 * definition of a function, the one the program would have called, or an
 * exit naming the library and the function when there is none. */
#ifndef PAXTE_TESTS_SUPPORT_PRELOAD_NEXT_H
#define PAXTE_TESTS_SUPPORT_PRELOAD_NEXT_H

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* POSIX's way from dlsym's object pointer to a function pointer. */
static inline void PreloadNext(const char* library, const char* name, void* function, size_t size) {
  void* symbol = dlsym(RTLD_NEXT, name);
  if (symbol == NULL) {
    fprintf(stderr, "%s: no %s to forward to\n", library, name);
    _exit(3);
  }
  memcpy(function, &symbol, size);
}

#endif
