// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program of its command line with its output going nowhere, waits for it and prints the
// most memory the program had resident, as "peak_kb N". The kernel counts into a started program's
// peak what its starter had resident when it started it; from the benchmark, which holds large
// lessons and pictures, that would be the benchmark's memory. This small process is the starter
// instead, so that the figure is the program's own.
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[1], &quiet, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return 1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return 1;
    std::printf("peak_kb %ld\n", usage.ru_maxrss);
    return 0;
}
