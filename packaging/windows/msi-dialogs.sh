#!/usr/bin/env bash
# Adds the installer's own few windows to an MSI made by make-msi.sh:
#   msi-dialogs.sh OUT.msi
# wixl writes no user interface (no Dialog, Control or event tables), so a
# double-click would install without a word. These tables give the smallest
# set Windows Installer shows by itself, still per user and without
# elevation: a progress window while it works (with Cancel, asked again),
# and a last window that says it is done, was cancelled, or failed. Nothing
# to choose: the features are chosen on the command line (README.txt).
# msiexec /qn and /qb skip them; the full UI (a double-click) shows them.
set -euo pipefail
out=$1
queries=()
sql() { queries+=(-q "$1"); }

sql 'CREATE TABLE `TextStyle` (`TextStyle` CHAR(72) NOT NULL, `FaceName` CHAR(32) NOT NULL,
     `Size` SHORT NOT NULL, `Color` LONG, `StyleBits` SHORT PRIMARY KEY `TextStyle`)'
sql 'CREATE TABLE `Dialog` (`Dialog` CHAR(72) NOT NULL, `HCentering` SHORT NOT NULL, `VCentering` SHORT NOT NULL,
     `Width` SHORT NOT NULL, `Height` SHORT NOT NULL, `Attributes` LONG, `Title` CHAR(128) LOCALIZABLE,
     `Control_First` CHAR(50) NOT NULL, `Control_Default` CHAR(50), `Control_Cancel` CHAR(50) PRIMARY KEY `Dialog`)'
sql 'CREATE TABLE `Control` (`Dialog_` CHAR(72) NOT NULL, `Control` CHAR(50) NOT NULL, `Type` CHAR(20) NOT NULL,
     `X` SHORT NOT NULL, `Y` SHORT NOT NULL, `Width` SHORT NOT NULL, `Height` SHORT NOT NULL, `Attributes` LONG,
     `Property` CHAR(50), `Text` LONGCHAR LOCALIZABLE, `Control_Next` CHAR(50), `Help` CHAR(50) LOCALIZABLE
     PRIMARY KEY `Dialog_`, `Control`)'
sql 'CREATE TABLE `ControlEvent` (`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL, `Event` CHAR(50) NOT NULL,
     `Argument` CHAR(255) NOT NULL, `Condition` CHAR(255), `Ordering` SHORT
     PRIMARY KEY `Dialog_`, `Control_`, `Event`, `Argument`, `Condition`)'
sql 'CREATE TABLE `EventMapping` (`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL, `Event` CHAR(50) NOT NULL,
     `Attribute` CHAR(50) NOT NULL PRIMARY KEY `Dialog_`, `Control_`, `Event`)'
sql 'CREATE TABLE `ControlCondition` (`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL, `Action` CHAR(50) NOT NULL,
     `Condition` CHAR(255) NOT NULL PRIMARY KEY `Dialog_`, `Control_`, `Action`, `Condition`)'

# Text styles: the controls' default (DefaultUIFont) and a bold heading.
sql "INSERT INTO \`TextStyle\` (\`TextStyle\`, \`FaceName\`, \`Size\`, \`StyleBits\`) VALUES ('TarnwickText', 'Tahoma', 8, 0)"
sql "INSERT INTO \`TextStyle\` (\`TextStyle\`, \`FaceName\`, \`Size\`, \`StyleBits\`) VALUES ('TarnwickHeading', 'Tahoma', 10, 1)"
sql "INSERT INTO \`Property\` (\`Property\`, \`Value\`) VALUES ('DefaultUIFont', 'TarnwickText')"

# Dialog style bits: Visible 1, Modal 2, Minimize 4, KeepModeless 16.
# Control attributes: Visible 1, Enabled 2; Progress95 65536 (a bar).
dialog() { # NAME ATTRIBUTES FIRST DEFAULT CANCEL
  sql "INSERT INTO \`Dialog\` (\`Dialog\`, \`HCentering\`, \`VCentering\`, \`Width\`, \`Height\`, \`Attributes\`,
       \`Title\`, \`Control_First\`, \`Control_Default\`, \`Control_Cancel\`)
       VALUES ('$1', 50, 50, 300, 120, $2, '[ProductName]', '$3', '$4', '$5')"
}
control() { # DIALOG NAME TYPE X Y WIDTH HEIGHT ATTRIBUTES TEXT
  sql "INSERT INTO \`Control\` (\`Dialog_\`, \`Control\`, \`Type\`, \`X\`, \`Y\`, \`Width\`, \`Height\`, \`Attributes\`, \`Text\`)
       VALUES ('$1', '$2', '$3', $4, $5, $6, $7, $8, '$9')"
}
event() { # DIALOG CONTROL EVENT ARGUMENT
  sql "INSERT INTO \`ControlEvent\` (\`Dialog_\`, \`Control_\`, \`Event\`, \`Argument\`, \`Condition\`, \`Ordering\`)
       VALUES ('$1', '$2', '$3', '$4', '1', 1)"
}
# Two texts in one place: the first while installing, the second while removing.
install_or_removal() { # DIALOG INSTALL_CONTROL REMOVAL_CONTROL
  local removal='REMOVE = "ALL"' row
  for row in "$2','Hide','$removal" "$2','Show','NOT ($removal)" "$3','Show','$removal" "$3','Hide','NOT ($removal)"; do
    sql "INSERT INTO \`ControlCondition\` (\`Dialog_\`, \`Control_\`, \`Action\`, \`Condition\`) VALUES ('$1', '$row')"
  done
}
heading() { control "$1" "$2" Text 15 12 270 16 3 "{\\TarnwickHeading}$3"; }
body() { control "$1" "$2" Text 15 34 270 40 3 "$3"; }
button() { control "$1" "$2" PushButton 225 92 60 17 3 "$3"; }

# While it works: what it does now, and how far it is.
dialog ProgressDlg 5 Cancel '' Cancel
heading ProgressDlg Installing 'Installing Tarnwick'
heading ProgressDlg Removing 'Removing Tarnwick'
install_or_removal ProgressDlg Installing Removing
control ProgressDlg ActionText Text 15 40 270 12 3 ''
control ProgressDlg ProgressBar ProgressBar 15 56 270 12 65537 'Progress'
button ProgressDlg Cancel Cancel
sql "INSERT INTO \`EventMapping\` (\`Dialog_\`, \`Control_\`, \`Event\`, \`Attribute\`) VALUES ('ProgressDlg', 'ActionText', 'ActionText', 'Text')"
sql "INSERT INTO \`EventMapping\` (\`Dialog_\`, \`Control_\`, \`Event\`, \`Attribute\`) VALUES ('ProgressDlg', 'ProgressBar', 'SetProgress', 'Progress')"
event ProgressDlg Cancel SpawnDialog CancelDlg

# Cancel asks once more; the progress window stays meanwhile.
dialog CancelDlg 19 No No No
body CancelDlg Question 'Stop now? Whatever was changed so far is undone.'
control CancelDlg Yes PushButton 155 92 60 17 3 'Yes'
button CancelDlg No No
event CancelDlg Yes EndDialog Exit
event CancelDlg No EndDialog Return

# The last window: done, cancelled or failed.
end_dialog() { # NAME HEADING TEXT
  dialog "$1" 3 Close Close Close
  heading "$1" Heading "$2"
  body "$1" Text "$3"
  button "$1" Close Close
  event "$1" Close EndDialog Return
}
end_dialog ExitDlg 'Tarnwick is ready' 'Start it from the Start menu.'
control ExitDlg Removed Text 15 34 270 40 3 'Tarnwick has been removed.'
install_or_removal ExitDlg Text Removed
end_dialog UserExitDlg 'Cancelled' 'Nothing was changed.'
end_dialog FatalErrorDlg 'Tarnwick could not be installed' 'The installer stopped on an error and undid its changes.'

# The progress window before the installing itself; the last ones by their
# documented sequence numbers: -1 success, -2 cancelled, -3 failed.
ui_sequence() { sql "INSERT INTO \`InstallUISequence\` (\`Action\`, \`Sequence\`) VALUES ('$1', $2)"; }
ui_sequence ProgressDlg 1290
ui_sequence ExitDlg -1
ui_sequence UserExitDlg -2
ui_sequence FatalErrorDlg -3

msibuild "$out" "${queries[@]}"
