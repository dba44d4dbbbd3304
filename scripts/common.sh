# Shared by scripts/run, scripts/test and scripts/bench: install what is missing, build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORMEK_BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libx11-dev libgsf-1-dev libgtest-dev
          libbenchmark-dev fonts-liberation qt6-translations-l10n python3-xlrd poppler-utils zbar-tools
          clang libclang-rt-14-dev xvfb)

# What the tests mount besides the build's own packages: exfatprogs, exfat-fuse, dosfstools and
# fusefat for the exFAT and FAT32 sticks of the lock tests (support/UsbStick.h); openssh-server
# and sshfs for the network share they mount twice (support/SshfsShare.h).
TEST_PACKAGES=(exfatprogs exfat-fuse dosfstools fusefat openssh-server sshfs)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

build() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja "$@" >/dev/null
    cmake --build "$BUILD" -j "$(nproc)"
}

# The build with AddressSanitizer and UBSan (scripts/sanitize, scripts/test): unoptimised, which
# compiles about a third faster than -O1 and still runs the suite in about a minute, and with
# line tables only, so that a finding still names its line.
SANITIZE_BUILD="${ZORMEK_SANITIZE_BUILD_DIR:-$ROOT/build-asan}"
build_sanitized() {
    local flags="-O0 -g1 -DNDEBUG"
    cmake -S "$ROOT" -B "$SANITIZE_BUILD" -G Ninja -DZORMEK_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" >/dev/null
    cmake --build "$SANITIZE_BUILD" -j "$(nproc)"
}
