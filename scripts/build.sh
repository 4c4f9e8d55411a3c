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
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    # A compiler takes about a gigabyte.
    local jobs=$(nproc) gigabytes=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
    ((jobs <= gigabytes)) || jobs=$((gigabytes > 0 ? gigabytes : 1))
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" -j "$jobs" "$@"
}
