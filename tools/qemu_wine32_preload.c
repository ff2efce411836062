/* Preloaded into Debian's 32-bit wine loader when tools/qemu-wine32 runs it
 * under qemu-i386 (qemu-user 7.2), on machines whose kernel runs no 32-bit
 * code. It mends two ways in which that emulator differs from the kernel, each
 * of which stops wine:
 *
 * 1. mmap with MAP_FIXED_NOREPLACE. The kernel fails with EEXIST when the
 *    address is taken; qemu takes the flag as a hint, maps elsewhere and
 *    reports success. wine's reservation of its address space then goes
 *    wrong. To see it: run tools/qemu-wine32 with WINE32_MEND=none;
 *    wine stops with "failed to map the shared user data: c0000018".
 *
 * 2. Thread-area descriptors. The kernel gives every thread its own three
 *    thread-area slots in the GDT; qemu keeps one set for the whole process.
 *    glibc keeps each thread's own data behind %gs and wine each thread's TEB
 *    behind %fs, both through those slots, so a second thread overwrites the
 *    first one's descriptor and the first thread, the next time it loads the
 *    segment register, reads the second thread's data: multi-threaded 32-bit
 *    programs hang or crash (to see it: WINE32_MEND=mmap, then
 *    run the exhaustive walk check). Two changes mend it:
 *    - wine asks for a slot of its own (set_thread_area with entry -1) to
 *      share among its threads. The constructor below takes every free slot
 *      first, so wine's request fails as on a kernel with no free slot, and
 *      wine gives each thread a descriptor of its own in the LDT, which has
 *      room for thousands.
 *    - pthread_create is wrapped: the new thread starts on a scratch slot
 *      holding its own thread pointer, then moves %gs to an LDT descriptor of
 *      its own before it runs anything else. The main thread keeps glibc's
 *      slot, which nothing writes again.
 *
 * 3. It leaves no trace in the environment. tools/qemu-wine32 hands it to the
 *    32-bit loader alone (qemu-i386 -E LD_PRELOAD=...), but the environment
 *    passes on through execve: wine starts wineserver, and wineserver the
 *    64-bit wine processes (services.exe, winedevice.exe, explorer.exe and
 *    others), and the loader of each 64-bit one printed "ERROR: ld.so: object
 *    ... wrong ELF class: ELFCLASS32" on standard error. The dynamic linker
 *    has read LD_PRELOAD by the time this library's constructor runs, so the
 *    constructor takes the library out of it; nothing started from here
 *    (none of it 32-bit: the kernel would refuse it) sees the library.
 *
 * It is C, not C++: a preloaded library is simplest without a C++ runtime of
 * its own, and it is all system calls, inline assembly and dlsym.
 * tools/qemu-wine32 builds it with gcc -m32 into build/qemu-wine32/. */
#define _GNU_SOURCE
#include <asm/ldt.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

/* The LDT descriptors handed to glibc threads, from the top of the table
 * down; wine allocates its own from the bottom up. They are not given back:
 * a process gets this many threads in all. */
enum { ldt_top = 8191, ldt_lowest = 4096 };
/* A selector is the table index shifted left by 3 above the table indicator
 * (4 for the LDT) and the privilege level (3, user code). */
enum { index_shift = 3, gdt_user = 3, ldt_user = 7 };

typedef void *mmap_function(void *, size_t, int, int, int, off_t);
typedef void *mmap64_function(void *, size_t, int, int, int, off64_t);
typedef int pthread_create_function(pthread_t *, const pthread_attr_t *,
                                    void *(*)(void *), void *);

static mmap_function *real_mmap;
static mmap64_function *real_mmap64;
static pthread_create_function *real_pthread_create;

static void complain(const char *message) {
  const char prefix[] = "qemu-wine32 preload: ";
  /* Nothing to do if stderr fails too. */
  if (write(STDERR_FILENO, prefix, sizeof prefix - 1) < 0 ||
      write(STDERR_FILENO, message, strlen(message)) < 0) {
    return;
  }
}

/* A mapping asked for at a fixed address that must not replace another one:
 * if it landed elsewhere, undo it and fail as the kernel does. */
static void *checked_mapping(const void *wanted, void *got, size_t length,
                             int flags) {
  if ((flags & MAP_FIXED_NOREPLACE) != 0 && got != MAP_FAILED &&
      got != wanted) {
    munmap(got, length);
    errno = EEXIST;
    return MAP_FAILED;
  }
  return got;
}

void *mmap(void *address, size_t length, int protection, int flags, int file,
           off_t offset) {
  return checked_mapping(
      address, real_mmap(address, length, protection, flags, file, offset),
      length, flags);
}

void *mmap64(void *address, size_t length, int protection, int flags, int file,
             off64_t offset) {
  return checked_mapping(
      address, real_mmap64(address, length, protection, flags, file, offset),
      length, flags);
}

/* The GDT slot new threads start on, -1 while the thread mending is off. */
static int scratch_slot = -1;
static int next_ldt_entry = ldt_top;
/* One thread creation at a time: they share the scratch slot. */
static pthread_mutex_t creation = PTHREAD_MUTEX_INITIALIZER;

static uint32_t thread_pointer(void) {
  uint32_t pointer = 0;
  /* glibc's thread control block begins with a pointer to itself. */
  __asm__ volatile("movl %%gs:0, %0" : "=r"(pointer));
  return pointer;
}

static uint32_t gs_selector(void) {
  uint32_t selector = 0;
  __asm__ volatile("movl %%gs, %0" : "=r"(selector));
  return selector;
}

static void load_gs(uint32_t selector) {
  __asm__ volatile("movl %0, %%gs" : : "r"(selector) : "memory");
}

/* A flat 4 GiB data descriptor based at the given address, as glibc makes
 * for its thread pointer. */
static struct user_desc data_descriptor(int entry, uint32_t base) {
  struct user_desc descriptor;
  memset(&descriptor, 0, sizeof descriptor);
  descriptor.entry_number = (unsigned int)entry;
  descriptor.base_addr = base;
  descriptor.limit = 0xfffff;
  descriptor.seg_32bit = 1;
  descriptor.limit_in_pages = 1;
  descriptor.useable = 1;
  return descriptor;
}

static int set_gdt_slot(struct user_desc *descriptor) {
  return (int)syscall(SYS_set_thread_area, descriptor);
}

/* modify_ldt's function 0x11 writes one entry. */
static int set_ldt_entry(struct user_desc *descriptor) {
  return (int)syscall(SYS_modify_ldt, 0x11, descriptor, sizeof *descriptor);
}

/* Whether an entry of LD_PRELOAD names this library. */
static int names_this_library(const char *entry, size_t length) {
  static const char name[] = "qemu_wine32_preload.so";
  const size_t name_length = sizeof name - 1;
  return length >= name_length &&
         memcmp(entry + length - name_length, name, name_length) == 0 &&
         (length == name_length || entry[length - name_length - 1] == '/');
}

/* Takes this library out of LD_PRELOAD, keeping any other entry (the
 * dynamic linker separates them by colons or spaces). */
static void leave_no_preload(void) {
  const char *preload = getenv("LD_PRELOAD");
  if (preload == NULL) {
    return;
  }
  char *kept = malloc(strlen(preload) + 1);
  if (kept == NULL) {
    complain("no memory to clear LD_PRELOAD\n");
    abort();
  }
  size_t used = 0;
  for (const char *entry = preload; *entry != '\0';) {
    size_t length = strcspn(entry, ": ");
    if (length > 0 && !names_this_library(entry, length)) {
      if (used > 0) {
        kept[used++] = ':';
      }
      memcpy(kept + used, entry, length);
      used += length;
    }
    entry += length;
    if (*entry != '\0') {
      ++entry;
    }
  }
  kept[used] = '\0';
  if (used == 0) {
    unsetenv("LD_PRELOAD");
  } else {
    setenv("LD_PRELOAD", kept, 1);
  }
  free(kept);
}

__attribute__((constructor)) static void set_up(void) {
  leave_no_preload();
  real_mmap = (mmap_function *)dlsym(RTLD_NEXT, "mmap");
  real_mmap64 = (mmap64_function *)dlsym(RTLD_NEXT, "mmap64");
  real_pthread_create =
      (pthread_create_function *)dlsym(RTLD_NEXT, "pthread_create");
  if (real_mmap == NULL || real_mmap64 == NULL || real_pthread_create == NULL) {
    complain("the C library's mmap, mmap64 or pthread_create is missing\n");
    abort();
  }
  const char *which = getenv("WINE32_MEND");
  if (which != NULL && strcmp(which, "mmap") == 0) {
    return;
  }
  /* Take every free slot: the first is the scratch slot, the others only
   * keep wine from sharing one among its threads. */
  for (;;) {
    struct user_desc descriptor = data_descriptor(-1, 0);
    if (set_gdt_slot(&descriptor) != 0) {
      break;
    }
    if (scratch_slot < 0) {
      scratch_slot = (int)descriptor.entry_number;
    }
  }
  if (scratch_slot < 0) {
    complain("no free thread-area slot; threads are not mended\n");
  }
}

/* What a new thread needs before it runs the caller's start routine. */
struct thread_start {
  void *(*routine)(void *);
  void *argument;
  int ldt_entry;
  sigset_t signal_mask;
  sem_t moved;
};

static void *start_on_own_descriptor(void *raw) {
  /* The parent waits on `moved` and then its copy is gone: keep what is
   * needed first. */
  struct thread_start *start = raw;
  void *(*routine)(void *) = start->routine;
  void *argument = start->argument;
  sigset_t signal_mask = start->signal_mask;
  struct user_desc descriptor =
      data_descriptor(start->ldt_entry, thread_pointer());
  if (set_ldt_entry(&descriptor) != 0) {
    complain("modify_ldt failed for a new thread\n");
    abort();
  }
  load_gs(((uint32_t)start->ldt_entry << index_shift) | ldt_user);
  sem_post(&start->moved);
  /* Signals stayed blocked until now: a signal's return loads %gs again. */
  pthread_sigmask(SIG_SETMASK, &signal_mask, NULL);
  return routine(argument);
}

int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                   void *(*routine)(void *), void *argument) {
  if (scratch_slot < 0) {
    return real_pthread_create(thread, attributes, routine, argument);
  }
  struct thread_start start;
  start.routine = routine;
  start.argument = argument;
  /* No signal while %gs points at the scratch slot, in this thread or the
   * new one (which starts with this mask): a return from a signal handler
   * loads %gs again from a descriptor another thread may have rewritten. */
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &start.signal_mask);
  pthread_mutex_lock(&creation);
  int result = EAGAIN;
  if (next_ldt_entry >= ldt_lowest && sem_init(&start.moved, 0, 0) == 0) {
    start.ldt_entry = next_ldt_entry--;
    uint32_t own = gs_selector();
    /* glibc gives the new thread the slot %gs names, holding the new
     * thread's pointer: make that the scratch slot. */
    struct user_desc scratch = data_descriptor(scratch_slot, thread_pointer());
    if (set_gdt_slot(&scratch) == 0) {
      load_gs(((uint32_t)scratch_slot << index_shift) | gdt_user);
      result = real_pthread_create(thread, attributes, start_on_own_descriptor,
                                   &start);
      load_gs(own);
      if (result == 0) {
        while (sem_wait(&start.moved) != 0) {
        }
      }
    }
    sem_destroy(&start.moved);
  }
  pthread_mutex_unlock(&creation);
  pthread_sigmask(SIG_SETMASK, &start.signal_mask, NULL);
  return result;
}
