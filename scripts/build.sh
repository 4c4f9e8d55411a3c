# Installing and building, shared by ./play and ./check. Source it from the project's root.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

install_packages() {
    local package missing=() as_root=()
    command -v dpkg-query >/dev/null || { echo "Not Debian: install what packages.txt lists by hand."; return; }
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "there is no sudo to install the missing packages of packages.txt:" \
                "run this as root, install sudo, or install them as root"
        as_root=(sudo)
    fi
    # The package manager's own lines go to a log, which is shown only when it fails.
    echo "Installing ${missing[*]}"
    mkdir -p build
    local log=build/install.log
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        fail "the packages could not be installed; the lines above are the package manager's"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    # A compiler takes about a gigabyte.
    local jobs=$(nproc) gigabytes=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
    ((jobs <= gigabytes)) || jobs=$((gigabytes > 0 ? gigabytes : 1))
    if [[ ! -f build/$preset/build.ninja ]]; then
        echo "Building into build/$preset; the first build takes some minutes"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    # In a terminal ninja keeps its progress on one line; elsewhere it would print a line a step.
    local quiet=()
    [[ -t 1 ]] || quiet=(--quiet)
    ninja -C "build/$preset" -j "$jobs" "${quiet[@]}" "$@"
}
