# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by tools/check-clean-install.sh and tools/rehearse-ci.sh (sourced, not run): this
# machine's Debian 12 package source, a pristine minimal Debian 12 made from it, and the
# mounts a system needs to run inside a folder.
#
# The base system (debootstrap, variant minbase, with apt set to the same source) is made
# once and kept as a tarball in /var/tmp; every use unpacks a new copy of it, so no use sees
# what an earlier one installed. ZORBIN_NEW_BASE=yes makes it again. Needs root.

debian_base_cache_dir=${ZORBIN_BASE_CACHE_DIR:-/var/tmp}

# Sets debian_mirror and either debian_sources (deb822 stanzas) or debian_list (one-line
# entries): this machine's apt source for bookworm. Returns 1 when it has none.
debian_find_source() {
  debian_sources=""
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] || continue
    debian_sources+=$(awk -v RS= -v ORS='\n\n' \
      '/(^|\n)Suites:[^\n]*bookworm/ && /(^|\n)Types:[^\n]*deb/' "$file")
    [[ -n $debian_sources ]] && debian_sources+=$'\n\n'
  done
  debian_mirror=$(awk -v RS= '/(^|\n)Suites:[^\n]*bookworm( |\n|$)/ {
    if (match($0, /URIs: *[^ \n]+/)) { split(substr($0, RSTART, RLENGTH), f, / +/); print f[2]; exit } }' \
    <<<"$debian_sources")
  debian_list=$(grep -hsE '^deb +(\[[^]]*\] +)?[^ ]+ +bookworm' /etc/apt/sources.list \
    /etc/apt/sources.list.d/*.list || true)
  if [[ -z $debian_mirror && -n $debian_list ]]; then
    debian_sources=""
    debian_mirror=$(head -1 <<<"$debian_list" | sed -E 's/^deb +(\[[^]]*\] +)?([^ ]+).*/\2/')
  else
    debian_list=""
  fi
  [[ -n $debian_mirror ]]
}

# Writes the apt source found by debian_find_source into the system at $1.
debian_write_source() {
  local root=$1
  rm -f "$root/etc/apt/sources.list"
  if [[ -n $debian_sources ]]; then
    printf '%s\n' "$debian_sources" >"$root/etc/apt/sources.list.d/debian.sources"
  else
    printf '%s\n' "$debian_list" >"$root/etc/apt/sources.list"
  fi
}

# Fills the empty folder $1 with a pristine minimal Debian 12 from the cached tarball, making
# the tarball first when there is none for this source. Call debian_find_source before.
debian_unpack_base() {
  local root=$1 key cache work
  key=$(printf '%s|%s|%s' "$debian_mirror" "$debian_sources" "$debian_list" | sha256sum | cut -c1-12)
  cache="$debian_base_cache_dir/zorbin-debian12-minbase-$key.tar.gz"
  if [[ ${ZORBIN_NEW_BASE:-no} == yes || ! -s $cache ]]; then
    work=$(mktemp -d "$debian_base_cache_dir/zorbin-debian12-minbase-XXXXXX")
    if ! debootstrap --variant=minbase bookworm "$work/root" "$debian_mirror" >"$work/log" 2>&1; then
      tail -20 "$work/log" >&2
      rm -rf --one-file-system "$work"
      return 1
    fi
    debian_write_source "$work/root"
    # Left by debootstrap, not part of any package: what the host happened to have.
    rm -rf "$work/root"/var/cache/apt/archives/*.deb "$work/root"/var/lib/apt/lists/*_*
    tar --numeric-owner --xattrs --xattrs-include='*' -C "$work/root" -czf "$work/base.tar.gz" . &&
      mv "$work/base.tar.gz" "$cache"
    rm -rf --one-file-system "$work"
  fi
  tar --numeric-owner --xattrs --xattrs-include='*' -C "$root" -xzpf "$cache"
  chmod 755 "$root" # the new system's root folder, which apt's own user must enter
  # What Debian's installer writes and debootstrap does not: names for this machine.
  printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
    "$(hostname)" >"$root/etc/hosts"
  hostname >"$root/etc/hostname"
}

# Mounts what a running Debian has at the system in $1: its root folder as a mount of its own
# (as / is, which `unshare --propagation` needs), /proc, /sys, the machine's /dev with its
# /dev/pts, and, with "full", a new /dev/shm and a tmpfs /run as a booted system has.
debian_mount() {
  local root=$1 mode=${2:-}
  mount --bind "$root" "$root"
  mount --make-private "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount --bind /dev "$root/dev"
  mount --make-private "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  if [[ $mode == full ]]; then
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
    mkdir -m 1777 "$root/run/lock"
    ln -sfn /dev/shm "$root/run/shm"
  fi
}

# Ends every process running inside the system at $1 (each found by its root folder), then
# unmounts everything mounted below $1, deepest first. Safe to call more than once.
debian_unmount() {
  local root
  root=$(realpath "$1")
  local pids=() link pid
  for link in /proc/[0-9]*/root; do
    pid=${link#/proc/}
    pid=${pid%/root}
    [[ $(readlink "$link" 2>/dev/null) == "$root" ]] && pids+=("$pid")
  done
  if [[ ${#pids[@]} -gt 0 ]]; then
    kill -TERM "${pids[@]}" 2>/dev/null || true
    sleep 1
    kill -KILL "${pids[@]}" 2>/dev/null || true
  fi
  local mounted
  awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo |
    sort -r | while read -r mounted; do
    umount "$mounted" 2>/dev/null || umount -l "$mounted"
  done
}
