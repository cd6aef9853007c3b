#!/usr/bin/env bash
# Builds the Windows installer from a folder holding tarnwick.exe,
# tarnwick-find.exe and README.txt (the icon comes from app/win32):
#   make-msi.sh FOLDER VERSION OUT.msi
# VERSION is the product's (1.0 or 1.0.0); an installer replaces any other
# version of the product installed for the same user.
set -euo pipefail
folder=$1
version=$2
out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)

# Windows Installer compares the first three fields of a product version.
[[ $version =~ ^[0-9]+\.[0-9]+$ ]] && version=$version.0
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "make-msi.sh: bad version: $version" >&2; exit 2; }

mkdir -p "$(dirname "$out")"
rm -f "$out"
# wixl finds sources relative to the current folder only: one with all of them.
sources=$(mktemp -d)
trap 'rm -rf "$sources"' EXIT
cp "$folder/tarnwick.exe" "$folder/tarnwick-find.exe" "$folder/README.txt" "$here/../../app/win32/tarnwick.ico" "$sources/"
(cd "$sources" && wixl --arch x64 -D Version="$version" -o "$out" "$here/tarnwick.wxs")

# wixl has no Environment element: the row that puts the install folder at
# the end of the user's PATH while the FindOnPath feature is installed
# ("=-": set on install, taken out again on removal; "[~];" appends to the
# value there is), and the two standard actions that act on that table.
msibuild "$out" \
  -q 'CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE,
      `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)' \
  -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`)
      VALUES ('UserPath', '=-PATH', '[~];[INSTALLDIR]', 'FindOnPath')" \
  -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('RemoveEnvironmentStrings', 3300)" \
  -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('WriteEnvironmentStrings', 5200)"
