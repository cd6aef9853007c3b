#!/usr/bin/env bash
# Builds the Windows installer from a folder holding tarnwick.exe,
# tarnwick-find.exe, README.txt and LICENSE.txt (the icon comes from app/win32):
#   make-msi.sh FOLDER VERSION OUT.msi
# VERSION is the product's, major.minor.build (1.0.268); the programs carry
# the same version in their resources (Package.cmake makes both from one
# number). An installer replaces any other build of the same or an older
# version installed for the same user, and refuses to replace a newer one.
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
cp "$folder/tarnwick.exe" "$folder/tarnwick-find.exe" "$folder/README.txt" "$folder/LICENSE.txt" \
   "$here/../../app/win32/tarnwick.ico" "$sources/"
(cd "$sources" && wixl --arch x64 -D Version="$version" -o "$out" "$here/tarnwick.wxs")

queries=()
sql() { queries+=(-q "$1"); }
# A row of each of the two sequences.
both_sequences() {
  sql "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('$1', '$2', $3)"
  sql "INSERT INTO \`InstallUISequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('$1', '$2', $3)"
}
# A custom action that sets a property to a formatted text (type 51).
set_property() {
  sql "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) VALUES ('$1', 51, '$2', '$3')"
}

# ---- PATH -------------------------------------------------------------------------
# wixl has no Environment element: the row that puts the install folder at
# the end of the user's PATH while the FindOnPath feature is installed
# ("=-": set on install, taken out again on removal; "[~];" appends to the
# value there is), and the two standard actions that act on that table.
sql 'CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE,
     `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)'
sql "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`)
     VALUES ('UserPath', '=-PATH', '[~];[INSTALLDIR]', 'FindOnPath')"
sql "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('RemoveEnvironmentStrings', 3300)"
sql "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('WriteEnvironmentStrings', 5200)"

# ---- Upgrades ---------------------------------------------------------------------
# wixl's row for older versions leaves its maximum out, so a rebuild of the
# same version would install beside the one there: the maximum included
# (msidbUpgradeAttributesVersionMaxInclusive, 512), feature states carried
# over (msidbUpgradeAttributesMigrateFeatures, 1). The row that finds newer
# versions keeps its minimum out: the same version is no downgrade.
sql "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
upgrade_code=$(msiinfo export "$out" Property | tr -d '\r' | awk -F '\t' '$1 == "UpgradeCode" {print $2}')
sql "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
     VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')"

# ---- Features ---------------------------------------------------------------------
# The parts are children of Program, and the documented rules of a feature
# tree hold whatever the command line names (Wine's installer applies
# neither): a part installed brings its parent, and the parent removed takes
# its parts. So, before costing (which reads these properties):
# - a first install told only which parts to add gets the program too;
# - a first install told only which parts to leave out gets the default set
#   (Program and ExplorerVerbs: keep this list with the features' levels) less those;
# - on an installed copy, removing Program removes the whole product.
set_property FirstInstallAddsProgram ADDLOCAL 'Program,[ADDLOCAL]'
set_property FirstInstallDefaults ADDLOCAL 'Program,ExplorerVerbs'
set_property RemovingProgramRemovesAll REMOVE 'ALL'
both_sequences FirstInstallDefaults 'NOT Installed AND REMOVE AND NOT ADDLOCAL' 710
both_sequences FirstInstallAddsProgram \
  'NOT Installed AND ADDLOCAL AND ADDLOCAL <> "ALL" AND NOT (ADDLOCAL >< "Program")' 720
both_sequences RemovingProgramRemovesAll 'Installed AND REMOVE >< "Program"' 730

# ---- Apps & features --------------------------------------------------------------
# The install folder, and the installed README as the help link (a file URL:
# no web site to answer for). Both need INSTALLDIR resolved, so after CostFinalize.
set_property SetInstallLocation ARPINSTALLLOCATION '[INSTALLDIR]'
set_property SetHelpLink ARPHELPLINK 'file:///[INSTALLDIR]README.txt'
sql "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('SetInstallLocation', 1010)"
sql "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('SetHelpLink', 1011)"

# ---- The programs' versions -------------------------------------------------------
# Windows Installer compares a versioned file with the one on disk by these.
for file in tarnwick.exe tarnwick_find.exe; do
  sql "UPDATE \`File\` SET \`Version\` = '$version.0', \`Language\` = '1033' WHERE \`File\` = '$file'"
done

msibuild "$out" "${queries[@]}"
"$here/msi-dialogs.sh" "$out"
