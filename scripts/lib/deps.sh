# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing, as root or through sudo, and stops naming any that cannot be had.

VL_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libhidapi-dev libusb-1.0-0-dev libusb-dev
  libplist-dev libcurl4-openssl-dev libssl-dev libboost-dev zlib1g-dev
  libmount-dev libudev-dev
)
# What the window needs at run time: a font with the Japanese, Chinese and
# Korean glyphs of those interface languages, and Qt's own translations, so
# that Qt's dialogs (the file dialog of the diagnostic log) speak the
# interface language too.
VL_RUN_PACKAGES=(
  fonts-noto-cjk qt6-translations-l10n
)
VL_TEST_PACKAGES=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  umockdev libumockdev-dev dfu-util srecord
  python3 openssl clang clang-format libclang-rt-14-dev desktop-file-utils
)

vl_missing_packages() {
  local p missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

vl_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: installing packages needs root; sudo is not available" >&2
    return 1
  fi
}

vl_ensure_packages() {
  local missing
  missing=$(vl_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  export DEBIAN_FRONTEND=noninteractive
  vl_as_root apt-get update -q >/dev/null || { echo "error: apt-get update failed" >&2; return 1; }
  # shellcheck disable=SC2086
  if ! vl_as_root apt-get install -y -q --no-install-recommends $missing >/dev/null; then
    local p failed=()
    for p in $missing; do
      vl_as_root apt-get install -y -q --no-install-recommends "$p" >/dev/null 2>&1 || failed+=("$p")
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "error: these packages could not be installed: ${failed[*]}" >&2
      return 1
    fi
  fi
  missing=$(vl_missing_packages "$@")
  if [ -n "$missing" ]; then
    echo "error: these packages could not be installed: $missing" >&2
    return 1
  fi
}
