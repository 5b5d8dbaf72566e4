# Shared by ./play and ./check, which source it from the top of the repository.

say() { printf '==> %s\n' "$*" >&2; }

# Installs those packages of the given lists that are missing. This is the only step that needs root.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is no Debian system: make sure that the equivalents of $* are installed"
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$@"); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  say "Installing ${missing[*]}"
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      say "Installing needs root: run apt-get install ${missing[*]} as root, then this again"
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -q >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  say "Building in $folder/"
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
  cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"} >&2
}
