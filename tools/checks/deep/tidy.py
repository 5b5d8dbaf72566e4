"""tidy.py PROGRAMS: clang-tidy, with the checks of .clang-tidy, finds nothing in our sources."""
import collections
import concurrent.futures
import functools
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[3]
OWN = ("app", "bench", "engine", "game", "platform", "sdk", "tests", "tools")
FINDING = re.compile(r"^(/\S+?):(\d+):(\d+): (?:warning|error): (.*) \[([\w.,-]+)\]$")


@functools.cache
def compiler_headers(compiler):
    return subprocess.run([compiler, "-print-file-name=include"], capture_output=True, text=True).stdout.strip()


def own_commands(build, scratch):
    """The build's commands for our sources. The GCC precompiled headers mean nothing to Clang, so each command
    includes a copy of the prefix header that has none beside it."""
    commands = []
    for entry in json.loads((build / "compile_commands.json").read_text()):
        source = pathlib.Path(entry["file"])
        if source.suffix != ".cpp" or not source.is_relative_to(ROOT) or source.relative_to(ROOT).parts[0] not in OWN:
            continue
        words = entry["command"].split()
        for index, word in enumerate(words[:-1]):
            if word == "-include" and words[index + 1].endswith(".hxx"):
                header = pathlib.Path(words[index + 1])
                copy = scratch / header.parent.name / header.name
                if not copy.exists():
                    copy.parent.mkdir(exist_ok=True)
                    shutil.copy(header, copy)
                words[index + 1] = str(copy)
        # The headers that come with GCC itself, such as libbacktrace's, last.
        words.insert(1, "-idirafter" + compiler_headers(words[0]))
        commands.append({**entry, "command": " ".join(word for word in words if word != "-Winvalid-pch")})
    (scratch / "compile_commands.json").write_text(json.dumps(commands))
    return sorted({entry["file"] for entry in commands})


def tidy(program, scratch, source):
    done = subprocess.run([program, "-p", str(scratch), "--quiet", "--extra-arg=-Wno-unknown-warning-option", source],
                          capture_output=True, text=True)
    findings = {match.groups() for match in map(FINDING.match, done.stdout.splitlines()) if match}
    if done.returncode and not findings:
        last = (done.stderr.strip().splitlines() or ["no output"])[-1]
        findings.add((source, "0", "0", last, "clang-tidy-failed"))
    return findings


def main():
    build = pathlib.Path(sys.argv[1]).resolve().parent  # the build that made PROGRAMS
    program = shutil.which("clang-tidy-16") or "clang-tidy"
    with tempfile.TemporaryDirectory(prefix="boltrush-tidy-") as scratch:
        sources = own_commands(build, pathlib.Path(scratch))
        print(f"{len(sources)} sources, with {program}", flush=True)
        findings = set()
        with concurrent.futures.ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
            run = functools.partial(tidy, program, pathlib.Path(scratch))
            for done, found in enumerate(pool.map(run, sources)):
                # A finding in a header is seen from every source that includes it: each is told once.
                for path, line, column, message, check in sorted(found - findings):
                    print(f"{os.path.relpath(path, ROOT)}:{line}:{column}: {message} [{check}]", flush=True)
                findings |= found
                if done % 50 == 49:
                    print(f"{done + 1} of {len(sources)} sources", flush=True)
    for check, number in collections.Counter(finding[4] for finding in findings).most_common():
        print(f"{number:5} {check}")
    print(f"{len(findings)} findings")
    sys.exit(1 if findings else 0)


if __name__ == "__main__":
    main()
