#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own (never the
# one the other suites share), one step at a time:
#   installer_test.sh WINE_RUN PREFIX prefix                  make a fresh prefix
#   installer_test.sh WINE_RUN PREFIX install MSI VERSION     install, check, use, remove
#   installer_test.sh WINE_RUN PREFIX upgrade MSI VERSION MAKE_MSI FOLDER
#                                   an older version replaced (made of FOLDER's programs)
#   installer_test.sh WINE_RUN PREFIX cleanup                  remove the prefix
set -euo pipefail
wine_run=$1
prefix=$2
step=$3
shift 3
# No menu entries of the host desktop for what the installer puts in the Start menu.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
wine() { "$wine_run" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }
failed=0
fail() { echo "FAILED: $*"; failed=1; }
windows_path() { local path; path=$(realpath "$1"); printf 'Z:%s' "${path//\//\\}"; }

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
verbs=('Directory\shell' 'Directory\Background\shell' 'Drive\shell')

# The default value of a key, or the named value; nothing when missing.
reg_value() {
  local key=$1 name=${2:-}
  if [ -z "$name" ]; then
    wine reg query "$key" /ve | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p'
  else
    wine reg query "$key" /v "$name" | sed -n "s/^ *$name *REG_[A-Z_]* *//p"
  fi
}

# The entries of Apps & features, per user and per machine.
uninstall_entries() {
  local hive
  for hive in HKLM HKCU; do wine reg query "$hive\\$uninstall_key" /s || true; done
}
# "name version" of each entry named Tarnwick.
product_entries() {
  uninstall_entries |
    awk '/^HKEY/ {name=""} /^ *DisplayName /{name=$3} /^ *DisplayVersion /{if (name=="Tarnwick") print name, $3}'
}

profile() { wine cmd /c echo "%$1%"; }
host_path() { local text=$1; text=${text//\\//}; printf '%s/drive_c%s' "$prefix" "${text#C:}"; }

# What the user's profile and registry hold, less Windows Installer's own
# bookkeeping (its folder for products' icons and its keys stay once made).
snapshot() {
  (cd "$prefix/drive_c/users" && find . | grep -v '^\./[^/]*/AppData/Roaming/Microsoft/Installer$' | sort)
  wine reg export HKCU "$prefix/snapshot.reg" /y >/dev/null
  iconv -f UTF-16 -t UTF-8 "$prefix/snapshot.reg" | tr -d '\r' |
    awk '/^\[/ {skip = ($0 ~ /^\[HKEY_CURRENT_USER\\Software\\(Microsoft\\Installer|Wine)/)} !skip && NF'
  rm -f "$prefix/snapshot.reg"
}

# Starts the program by the Explorer verb's command line on a folder and
# waits for its window; the window is closed again.
window_starts() {
  local command=$1 folder=$2 program
  [ -n "${DISPLAY:-}" ] || { echo "no display: the window's start is not checked"; return 0; }
  program=$(sed -n 's/^"\([^"]*\)" "%V"$/\1/p' <<<"$command")
  "$wine_run" "$prefix" --display "$program" "$folder" >/dev/null 2>&1 &
  local started=$!
  if ! timeout 60 xdotool search --sync --onlyvisible --name '^Tarnwick$' >/dev/null; then
    fail "the window did not start from the verb's command line"
  fi
  wine taskkill /f /im tarnwick.exe >/dev/null || true
  wait "$started" || true
}

check_installed() {
  local folder=$1 version=$2
  local dir; dir=$(host_path "$folder")
  for file in tarnwick.exe tarnwick-find.exe README.txt; do
    [ -f "$dir/$file" ] || fail "not installed: $folder\\$file"
  done
  [ -f "$(host_path "$(profile APPDATA)")/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk" ] ||
    fail "no Start menu shortcut"
  [ "$(product_entries)" = "Tarnwick $version" ] || fail "Apps & features: '$(product_entries)', not one Tarnwick $version"
}

install_step() {
  local msi version=$2; msi=$(windows_path "$1")
  local before; before=$(snapshot)
  wine msiexec /i "$msi" /qn || fail "msiexec /i"
  local folder; folder="$(profile LOCALAPPDATA)\\Programs\\Tarnwick"
  check_installed "$folder" "$version"
  local publisher; publisher=$(uninstall_entries | sed -n 's/^ *Publisher *REG_SZ *//p')
  [ "$publisher" = "Tarnwick developers" ] || fail "publisher: '$publisher'"

  # The installed tarnwick-find searches its own folder.
  local found; found=$(wine "$folder\\tarnwick-find.exe" "$folder" '*.exe' | cut -f1 | sort | tr '\n' ' ')
  [ "$found" = "tarnwick-find.exe tarnwick.exe " ] || fail "tarnwick-find found: '$found'"

  # "Search with Tarnwick" on folders, folder backgrounds and drives.
  local expected="\"$folder\\tarnwick.exe\" \"%V\""
  for verb in "${verbs[@]}"; do
    local key="HKCU\\Software\\Classes\\$verb\\Tarnwick"
    [ "$(reg_value "$key")" = "Search with Tarnwick" ] || fail "$verb: no verb named Search with Tarnwick"
    [ "$(reg_value "$key\\command")" = "$expected" ] || fail "$verb command: '$(reg_value "$key\\command")'"
  done
  window_starts "$expected" 'C:\users'

  # tarnwick-find on the PATH only when chosen, and taken off again.
  case ";$(reg_value 'HKCU\Environment' PATH);" in *"Tarnwick"*) fail "on the PATH unasked";; esac
  wine msiexec /i "$msi" ADDLOCAL=FindOnPath /qn || fail "msiexec ADDLOCAL=FindOnPath"
  case ";$(reg_value 'HKCU\Environment' PATH);" in *";$folder\\;"*) ;; *) fail "not on the PATH when chosen";; esac

  wine msiexec /x "$msi" /qn || fail "msiexec /x"
  [ "$(product_entries)" = "" ] || fail "still in Apps & features after removal"
  diff <(echo "$before") <(snapshot) || fail "removal left the profile or registry changed (above)"
}

upgrade_step() {
  local msi=$1 version=$2 make_msi=$3 programs=$4
  local older="$prefix/tarnwick-0.0.1.msi"
  "$make_msi" "$programs" 0.0.1 "$older" >/dev/null
  wine msiexec /i "$(windows_path "$older")" /qn || fail "msiexec /i the older version"
  [ "$(product_entries)" = "Tarnwick 0.0.1" ] || fail "older version not installed: '$(product_entries)'"
  wine msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i the newer version"
  check_installed "$(profile LOCALAPPDATA)\\Programs\\Tarnwick" "$version"
  # An older installer does not replace a newer version.
  if wine msiexec /i "$(windows_path "$older")" /qn; then fail "the older version installed over the newer"; fi
  [ "$(product_entries)" = "Tarnwick $version" ] || fail "after a downgrade attempt: '$(product_entries)'"
  wine msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x"
  [ "$(product_entries)" = "" ] || fail "still in Apps & features after removal"
  rm -f "$older"
}

case $step in
  prefix) rm -rf "$prefix"; wine cmd /c ver >/dev/null ;;
  install) install_step "$@" ;;
  upgrade) upgrade_step "$@" ;;
  cleanup) WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$prefix" "$prefix.lock" ;;
  *) echo "unknown step: $step" >&2; exit 2 ;;
esac
exit "$failed"
