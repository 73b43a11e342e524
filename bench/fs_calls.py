#!/usr/bin/env python3
"""File-system calls to the first face, for scripts/bench.

  fs_calls.py PRELOAD PAXTE FLOOR FILE...
      Traces PAXTE (with PRELOAD, which ends it at its first face) and FLOOR
      under strace -f -yy, counts each one's calls that name a file or a
      descriptor of one (sockets and pipes left out; the preloaded library's
      own loading too, which the floor does not have), and prints both, the
      calls PAXTE makes on FILE... (the settings file and the three lists),
      and whether PAXTE stays within the floor's count plus those.
"""
import os
import re
import subprocess
import sys
import tempfile

FILE_CALLS = {
    "open", "openat", "openat2", "creat", "read", "pread64", "readv", "close", "fstat", "newfstatat",
    "stat", "lstat", "statx", "access", "faccessat", "faccessat2", "readlink", "readlinkat", "mkdir",
    "mkdirat", "fcntl", "lseek", "getdents64", "mmap", "unlink", "rename", "chdir", "getcwd",
}
LINE = re.compile(r"^\d+\s+([a-z0-9_]+)\((.*)$")


def file_calls(argv, preload):
    with tempfile.NamedTemporaryFile(suffix=".trace") as trace:
        command = ["strace", "-f", "-yy", "-o", trace.name]
        if preload:
            command += ["-E", "LD_PRELOAD=" + preload]
        subprocess.run(command + argv, check=True, stdout=subprocess.DEVNULL)
        lines = open(trace.name, errors="replace").read().splitlines()
    calls = []
    for line in lines:
        match = LINE.match(line)
        if not match or match.group(1) not in FILE_CALLS:
            continue
        arguments = match.group(2)
        if re.search(r"<(socket|UNIX|TCP|pipe|anon_inode)", arguments):
            continue
        if match.group(1) == "mmap" and "</" not in arguments:
            continue  # memory, not a file
        if preload and os.path.basename(preload) in arguments:
            continue
        calls.append((match.group(1), arguments))
    return calls


def main():
    preload, paxte, floor = sys.argv[1:4]
    files = sys.argv[4:]
    ours = file_calls([paxte], preload)
    theirs = file_calls([floor], None)
    on_files = [c for c in ours if any(f in c[1] for f in files)]
    made = [c for c in ours if c[0] in ("mkdir", "mkdirat")]
    print(f"  file-system calls to the first face: paxte {len(ours)}, floor-xlib {len(theirs)}; "
          f"paxte's on the settings file and the lists {len(on_files)}, mkdir {len(made)}")
    within = len(ours) <= len(theirs) + len(on_files)
    print(f"  paxte - floor - those on the four files: {len(ours) - len(theirs) - len(on_files)} "
          f"({'within' if within else 'beyond'} the goal)")


main()
