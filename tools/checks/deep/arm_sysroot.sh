#!/usr/bin/env bash
# arm_sysroot.sh FOLDER: unpacks into FOLDER the 64-bit Arm libraries, headers and C++ runtime that the build links,
# with the libraries that they need, from the Debian mirror that this machine installs from. apt runs with a state, a
# cache and a source list of its own, in FOLDER/.apt/, and the packages are only unpacked, so the machine's own packages
# and architectures stay as they are. Running it again fetches only what changed.
set -euo pipefail
cd "$(dirname "$0")/../../.."
root=$(realpath -m "${1:?Give the folder of the sysroot}")
apt_dir=$root/.apt

# The -dev packages of packages.txt, for arm64, with the C and C++ runtime that the cross compiler builds against.
packages=($(sed 's/#.*//' packages.txt | grep -e '-dev$') libc6-dev libstdc++-12-dev libgcc-12-dev)

# The Debian suites that apt on this machine reads, however its sources are written.
suites=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Origin: Debian' 'Identifier: Packages' |
  sort -u)
if [ -z "$suites" ]; then
  echo "apt on this machine has no Debian suite that it has read: run apt-get update first" >&2
  exit 1
fi

mkdir -p "$apt_dir"/{lists/partial,archives/partial,sources.list.d,preferences.d,log}
sed 's/^/deb [arch=arm64] /' <<<"$suites" >"$apt_dir/sources.list"
touch "$apt_dir/status"
apt=(apt-get -q
  -o "Dir::State=$apt_dir" -o "Dir::State::status=$apt_dir/status" -o "Dir::State::lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives"
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::Etc::PreferencesParts=$apt_dir/preferences.d" -o "Dir::Etc::Preferences=$apt_dir/preferences"
  -o "Dir::Log=$apt_dir/log" -o APT::Architecture=arm64 -o APT::Architectures=arm64
  -o APT::Install-Recommends=false)

echo "Reading the arm64 package lists of: $(tr '\n' ';' <<<"$suites")" >&2
"${apt[@]}" update >&2
echo "Fetching ${packages[*]} and what they depend on" >&2
"${apt[@]}" install --download-only --yes "${packages[@]}" >&2

# Unpacks each package once, into the sysroot, and remembers it, so that a package that changed is unpacked again.
touch "$apt_dir/unpacked"
count=0
for deb in "$apt_dir"/archives/*.deb; do
  name=$(basename "$deb")
  grep -qxF "$name" "$apt_dir/unpacked" && continue
  dpkg-deb --extract "$deb" "$root"
  echo "$name" >>"$apt_dir/unpacked"
  count=$((count + 1))
done
echo "Unpacked $count packages" >&2

# A link to an absolute path points into this machine: let it point into the sysroot instead.
find "$root" -path "$apt_dir" -prune -o -type l -lname '/*' -print | while read -r link; do
  ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$root$(readlink "$link")")" "$link"
done
echo "The sysroot in $root takes $(du -sh --exclude=.apt "$root" | cut -f1), and its packages $(du -sh "$apt_dir/archives" |
  cut -f1)" >&2
