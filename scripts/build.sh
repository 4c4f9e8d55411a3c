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
        if ! command -v sudo >/dev/null; then
            echo "$(basename "$0") needs packages that are not installed. Run this as root, then $0 again:" >&2
            echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 2
        fi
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

# Root may install the packages in a checkout that another user owns, but a build there would leave that user
# files that they cannot change, and root's own home would hold the game's data.
stop_if_someone_elses() {
    local owner
    owner=$(stat -c %U .)
    ((EUID == 0)) && [[ $owner != root ]] || return 0
    echo "The packages are installed. This checkout is $owner's: run $0 again as $owner."
    exit 0
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    stop_if_someone_elses
    # A compiler takes about a gigabyte.
    local jobs=$(nproc) gigabytes=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
    ((jobs <= gigabytes)) || jobs=$((gigabytes > 0 ? gigabytes : 1))
    local said=
    if [[ ! -f build/$preset/build.ninja ]]; then
        echo "Building into build/$preset; the first build takes some minutes"
        said=yes
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    # In a terminal ninja keeps its progress on one line; elsewhere it would print a line a step, and prints only
    # failures.
    local quiet=()
    if [[ ! -t 1 ]]; then
        quiet=(--quiet)
        [[ $said ]] || echo "Building build/$preset"
    fi
    ninja -C "build/$preset" -j "$jobs" "${quiet[@]}" "$@"
}
