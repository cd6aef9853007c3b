#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own (never the
# one the other suites share), one step at a time:
#   installer_test.sh WINE_RUN PREFIX prefix                  make a fresh prefix
#   installer_test.sh WINE_RUN PREFIX tables MSI VERSION      the tables that carry the rules (no Wine)
#   installer_test.sh WINE_RUN PREFIX install MSI VERSION     install, check, use, change, remove
#   installer_test.sh WINE_RUN PREFIX choices MSI             the README's first-install command lines
#   installer_test.sh WINE_RUN PREFIX upgrade MSI VERSION MAKE_MSI FOLDER
#                        an older build replaced, a rebuild of the same version
#                        replacing it, an older one refused (made of FOLDER's programs)
#   installer_test.sh WINE_RUN PREFIX cleanup                  remove the prefix
# Each step that installs starts and ends with nothing installed.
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
# waits for its window; the window is closed again. The first window of a
# fresh prefix may come before Wine's desktop process has its display
# driver: Wine then makes it without one ("no driver could be loaded"),
# unseen, the program runs on, and so does every window after it until the
# prefix's server ends. Such a start is ended with the server and made again.
window_starts() {
  local command=$1 folder=$2 program started try
  [ -n "${DISPLAY:-}" ] || { echo "no display: the window's start is not checked"; return 0; }
  program=$(sed -n 's/^"\([^"]*\)" -r "%V"$/\1/p' <<<"$command")
  for try in 1 2; do
    "$wine_run" "$prefix" --display "$program" -r "$folder" >/dev/null 2>&1 &
    started=$!
    if timeout 45 xdotool search --sync --onlyvisible --name '^Tarnwick$' >/dev/null; then break; fi
    [ "$try" = 1 ] || fail "the window did not start from the verb's command line"
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    wait "$started" || true
  done
  wine taskkill /f /im tarnwick.exe >/dev/null || true
  wait "$started" || true
}

install_folder() { printf '%s\\Programs\\Tarnwick' "$(profile LOCALAPPDATA)"; }
verb_command() { printf '"%s\\tarnwick.exe" -r "%%V"' "$(install_folder)"; }

check_installed() {
  local folder=$1 version=$2
  local dir; dir=$(host_path "$folder")
  for file in tarnwick.exe tarnwick-find.exe README.txt LICENSE.txt; do
    [ -f "$dir/$file" ] || fail "not installed: $folder\\$file"
  done
  [ -f "$(host_path "$(profile APPDATA)")/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk" ] ||
    fail "no Start menu shortcut"
  [ "$(product_entries)" = "Tarnwick $version" ] || fail "Apps & features: '$(product_entries)', not one Tarnwick $version"
}

# What is installed, in words: "program verbs path", each part there or "-".
# The verbs count only when all three keys name the install folder's program.
installed_parts() {
  local has_program=- has_verbs=- has_path=- found=0 verb
  [ -f "$(host_path "$(install_folder)")/tarnwick.exe" ] && has_program=program
  for verb in "${verbs[@]}"; do
    [ "$(reg_value "HKCU\\Software\\Classes\\$verb\\Tarnwick\\command")" = "$(verb_command)" ] && found=$((found + 1))
  done
  [ "$found" -eq 3 ] && has_verbs=verbs
  case ";$(reg_value 'HKCU\Environment' PATH);" in *";$(install_folder)\\;"*) has_path=path;; esac
  echo "$has_program $has_verbs $has_path"
}

# msiexec ARGS... /qn, failing the step with WHAT when it fails.
msiexec_quiet() {
  local what=$1; shift
  wine msiexec "$@" /qn || fail "msiexec $what"
}

install_step() {
  local msi version=$2; msi=$(windows_path "$1")
  local before; before=$(snapshot)
  msiexec_quiet "/i" /i "$msi"
  local folder; folder=$(install_folder)
  check_installed "$folder" "$version"
  local entry; entry=$(uninstall_entries)
  local publisher; publisher=$(sed -n 's/^ *Publisher *REG_SZ *//p' <<<"$entry")
  [ "$publisher" = "Tarnwick developers" ] || fail "publisher: '$publisher'"
  local location; location=$(sed -n 's/^ *InstallLocation *REG_SZ *//p' <<<"$entry")
  [ "$location" = "$folder\\" ] || fail "install location: '$location'"
  local help; help=$(sed -n 's/^ *HelpLink *REG_SZ *//p' <<<"$entry")
  [ "$help" = "file:///$folder\\README.txt" ] || fail "help link: '$help'"

  # The installed tarnwick-find searches its own folder.
  local found; found=$(wine "$folder\\tarnwick-find.exe" "$folder" '*.exe' | cut -f1 | sort | tr '\n' ' ')
  [ "$found" = "tarnwick-find.exe tarnwick.exe " ] || fail "tarnwick-find found: '$found'"

  # "Search with Tarnwick" on folders, folder backgrounds and drives,
  # subfolders searched; tarnwick-find not on the PATH unasked.
  for verb in "${verbs[@]}"; do
    local key="HKCU\\Software\\Classes\\$verb\\Tarnwick"
    [ "$(reg_value "$key")" = "Search with Tarnwick" ] || fail "$verb: no verb named Search with Tarnwick"
    [ "$(reg_value "$key\\command")" = "$(verb_command)" ] || fail "$verb command: '$(reg_value "$key\\command")'"
  done
  [ "$(installed_parts)" = "program verbs -" ] || fail "default install: $(installed_parts)"
  window_starts "$(verb_command)" 'C:\users'

  # The installed copy changed part by part, as the README says.
  msiexec_quiet "ADDLOCAL=FindOnPath" /i "$msi" ADDLOCAL=FindOnPath
  [ "$(installed_parts)" = "program verbs path" ] || fail "after ADDLOCAL=FindOnPath: $(installed_parts)"
  msiexec_quiet "REMOVE=ExplorerVerbs" /i "$msi" REMOVE=ExplorerVerbs
  [ "$(installed_parts)" = "program - path" ] || fail "after REMOVE=ExplorerVerbs: $(installed_parts)"
  msiexec_quiet "ADDLOCAL=ExplorerVerbs" /i "$msi" ADDLOCAL=ExplorerVerbs
  [ "$(installed_parts)" = "program verbs path" ] || fail "after ADDLOCAL=ExplorerVerbs: $(installed_parts)"
  # Removing the program takes its parts with it: the whole product goes.
  msiexec_quiet "REMOVE=Program" /i "$msi" REMOVE=Program
  [ "$(installed_parts)" = "- - -" ] || fail "after REMOVE=Program: $(installed_parts)"
  [ "$(product_entries)" = "" ] || fail "still in Apps & features after REMOVE=Program"
  diff <(echo "$before") <(snapshot) || fail "REMOVE=Program left the profile or registry changed (above)"

  # And msiexec /x removes everything too.
  msiexec_quiet "/i again" /i "$msi" ADDLOCAL=ALL
  msiexec_quiet "/x" /x "$msi"
  [ "$(product_entries)" = "" ] || fail "still in Apps & features after removal"
  diff <(echo "$before") <(snapshot) || fail "removal left the profile or registry changed (above)"
}

# Each first-install command line of the README, from nothing installed:
# what it installs, then removed again. ALLUSERS=1 is refused.
choices_step() {
  local msi; msi=$(windows_path "$1")
  local before; before=$(snapshot)
  local cases=(
    "|program verbs -"
    "ADDLOCAL=ALL|program verbs path"
    "ADDLOCAL=Program|program - -"
    "REMOVE=ExplorerVerbs|program - -"
    "ADDLOCAL=FindOnPath|program - path"
    "ADDLOCAL=ExplorerVerbs,FindOnPath|program verbs path"
    "ADDLOCAL=FindOnPath REMOVE=ExplorerVerbs|program - path"
  )
  local case_ options expected
  for case_ in "${cases[@]}"; do
    options=${case_%%|*} expected=${case_#*|}
    # shellcheck disable=SC2086 # the options are words
    msiexec_quiet "/i $options" /i "$msi" $options
    [ "$(installed_parts)" = "$expected" ] || fail "msiexec /i $options: '$(installed_parts)', not '$expected'"
    msiexec_quiet "/x after $options" /x "$msi"
    diff <(echo "$before") <(snapshot) >/dev/null || fail "msiexec /i $options then /x left something behind"
  done

  # Per user only: registered for all users, it would point them at one
  # user's files; the launch condition stops it before anything is written.
  if wine msiexec /i "$msi" ALLUSERS=1 /qn; then fail "ALLUSERS=1 installed"; fi
  [ "$(installed_parts)" = "- - -" ] || fail "ALLUSERS=1 installed parts: $(installed_parts)"
  [ "$(product_entries)" = "" ] || fail "ALLUSERS=1 made an Apps & features entry"
  diff <(echo "$before") <(snapshot) >/dev/null || fail "ALLUSERS=1 changed the profile or registry"
}

# The rows that carry the installer's rules, as msitools reads them; no Wine.
tables_step() {
  local msi=$1 version=$2
  table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
  row() { table "$1" | grep -qxF "$2" || fail "$1 has no row: $2"; }
  local tab=$'\t'
  # The optional parts under the program; PATH off by default.
  row Feature "ExplorerVerbs${tab}Program${tab}Search with Tarnwick${tab}Search with Tarnwick on folders, folder backgrounds and drives in Explorer${tab}4${tab}1${tab}${tab}0"
  table Feature | grep -q "^FindOnPath${tab}Program${tab}.*${tab}1000${tab}${tab}0\$" || fail "FindOnPath is not an optional part of Program"
  # Older and same versions replaced, feature states kept; newer ones only found.
  local code; code=$(table Property | awk -F '\t' '$1 == "UpgradeCode" {print $2}')
  row Upgrade "$code${tab}${tab}$version${tab}${tab}513${tab}${tab}WIX_UPGRADE_DETECTED"
  row Upgrade "$code${tab}$version${tab}${tab}${tab}2${tab}${tab}WIX_DOWNGRADE_DETECTED"
  row LaunchCondition "NOT WIX_DOWNGRADE_DETECTED${tab}A newer version of Tarnwick is already installed."
  row LaunchCondition "Installed OR NOT ALLUSERS${tab}Tarnwick installs for the current user only: leave out ALLUSERS."
  # The programs' versions.
  table File | grep -q "^tarnwick.exe${tab}Program${tab}tarnwick.exe${tab}[0-9]*${tab}$version.0${tab}1033${tab}" ||
    fail "File: no version $version.0 for tarnwick.exe"
  table File | grep -q "^tarnwick_find.exe${tab}Program${tab}tarnwick-find.exe${tab}[0-9]*${tab}$version.0${tab}1033${tab}" ||
    fail "File: no version $version.0 for tarnwick-find.exe"
  row CustomAction "SetInstallLocation${tab}51${tab}ARPINSTALLLOCATION${tab}[INSTALLDIR]${tab}"
  # A double-click shows a progress window before the work and a last one
  # after it (-1 done, -2 cancelled, -3 failed).
  local dialogs; dialogs=$(table Dialog | cut -f1 | sort | tr '\n' ' ')
  [ "$dialogs" = "CancelDlg ExitDlg FatalErrorDlg ProgressDlg UserExitDlg " ] || fail "dialogs: $dialogs"
  local execute; execute=$(table InstallUISequence | awk -F '\t' '$1 == "ExecuteAction" {print $3}')
  local progress; progress=$(table InstallUISequence | awk -F '\t' '$1 == "ProgressDlg" {print $3}')
  [ -n "$progress" ] && [ "$progress" -lt "$execute" ] || fail "no progress window before ExecuteAction"
  row InstallUISequence "ExitDlg${tab}${tab}-1"
  row InstallUISequence "UserExitDlg${tab}${tab}-2"
  row InstallUISequence "FatalErrorDlg${tab}${tab}-3"
  row EventMapping "ProgressDlg${tab}ProgressBar${tab}SetProgress${tab}Progress"
  row EventMapping "ProgressDlg${tab}ActionText${tab}ActionText${tab}Text"
  local font; font=$(table Property | awk -F '\t' '$1 == "DefaultUIFont" {print $2}')
  table TextStyle | grep -q "^$font${tab}" || fail "DefaultUIFont '$font' names no text style"
  # Still per user and without elevation: no ALLUSERS, and the summary's
  # word count says elevation is not needed (bit 8).
  if table Property | grep -q '^ALLUSERS'; then fail "the package sets ALLUSERS"; fi
  local words; words=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
  [ $((words & 8)) -eq 8 ] || fail "the summary does not say elevation is not needed: $words"
}

upgrade_step() {
  local msi=$1 version=$2 make_msi=$3 programs=$4
  local build=${version##*.}
  [ "$build" -gt 0 ] || { echo "build number 0: no older build to make"; return 0; }
  local older="$prefix/tarnwick-older.msi" rebuilt="$prefix/tarnwick-rebuilt.msi"
  local older_version=${version%.*}.$((build - 1))
  "$make_msi" "$programs" "$older_version" "$older" >/dev/null
  "$make_msi" "$programs" "$version" "$rebuilt" >/dev/null
  local before; before=$(snapshot)

  msiexec_quiet "/i the older build" /i "$(windows_path "$older")"
  [ "$(product_entries)" = "Tarnwick $older_version" ] || fail "older build not installed: '$(product_entries)'"
  msiexec_quiet "/i the newer build" /i "$(windows_path "$msi")"
  check_installed "$(install_folder)" "$version"
  # Two builds of one version: the second replaces the first.
  msiexec_quiet "/i a rebuild of the same version" /i "$(windows_path "$rebuilt")"
  check_installed "$(install_folder)" "$version"
  local code; code=$(msiinfo export "$rebuilt" Property | tr -d '\r' | awk -F '\t' '$1 == "ProductCode" {print $2}')
  uninstall_entries | grep -q "\\\\$code\$" || fail "the rebuild's product $code is not the one installed"
  # An older build does not replace a newer version.
  if wine msiexec /i "$(windows_path "$older")" /qn; then fail "the older build installed over the newer"; fi
  [ "$(product_entries)" = "Tarnwick $version" ] || fail "after a downgrade attempt: '$(product_entries)'"
  msiexec_quiet "/x" /x "$(windows_path "$rebuilt")"
  [ "$(product_entries)" = "" ] || fail "still in Apps & features after removal"
  diff <(echo "$before") <(snapshot) || fail "removal left the profile or registry changed (above)"
  rm -f "$older" "$rebuilt"
}

case $step in
  prefix) rm -rf "$prefix"; wine cmd /c ver >/dev/null ;;
  tables) tables_step "$@" ;;
  install) install_step "$@" ;;
  choices) choices_step "$@" ;;
  upgrade) upgrade_step "$@" ;;
  cleanup) WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$prefix" "$prefix.lock" ;;
  *) echo "unknown step: $step" >&2; exit 2 ;;
esac
exit "$failed"
