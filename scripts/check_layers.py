"""Refuses an include that runs against the layers of ARCHITECTURE.md, with its file and line.

Every layer compiles with src/ on its include path, so the compiler alone would let the engine include the game."""

import pathlib
import re
import sys

# The most specific folder decides. A layer may include its own folder and those listed.
LAYERS = {
    "engine/core": ["engine/core"],
    "engine/net/messages": ["engine/core"],
    "protocol": ["engine/core"],
    "engine": ["engine"],
    "game": ["engine", "protocol"],
    "backend": ["engine/core", "engine/net/messages", "protocol"],
    "tools/pack": ["engine", "game"],
    "tools/drive": ["engine", "protocol", "game"],
}
# The libraries that the engine wraps: the game never reaches past it.
WRAPPED = re.compile(r"<(SDL|GLES|GL/|EGL|curl/|enet/|bullet/|bt[A-Z]|Bullet|libav|libsw)")
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)[>"]')


def layer_of(path):
    return max((layer for layer in LAYERS if path == layer or path.startswith(layer + "/")), key=len, default=None)


def faults(source_root):
    for file in sorted(source_root.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        relative = file.relative_to(source_root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        allowed = [layer, *LAYERS[layer]]
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, header = match[1] == '"', match[2]
            if quoted and not any(header == folder or header.startswith(folder + "/") for folder in allowed):
                yield f"src/{relative}:{number}: {layer} may not include {header}"
            elif not quoted and layer == "game" and WRAPPED.match(f"<{header}"):
                yield f"src/{relative}:{number}: only the engine includes <{header}>"


def main():
    found = list(faults(pathlib.Path(__file__).resolve().parent.parent / "src"))
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
