#!/usr/bin/env bash
# Signs Windows programs and installers in place with the owner's
# code-signing certificate, when one is given:
#   TARNWICK_SIGN_PKCS12         the certificate and its key (a PKCS#12 file)
#   TARNWICK_SIGN_PASSWORD_FILE  a file holding the PKCS#12 file's password
#   TARNWICK_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server (optional, but
#                                without it a warning: see below)
#   scripts/sign-windows.sh FILE...
# Without TARNWICK_SIGN_PKCS12 it signs nothing and says so. The password is
# read by osslsigncode from its file: it never reaches a command line or a log.
set -euo pipefail

if [ -z "${TARNWICK_SIGN_PKCS12:-}" ]; then
  echo "Not signed (no certificate given in TARNWICK_SIGN_PKCS12): $*"
  exit 0
fi
fail() { echo "sign-windows.sh: $*" >&2; exit 1; }
[ -r "$TARNWICK_SIGN_PKCS12" ] || fail "cannot read TARNWICK_SIGN_PKCS12"
[ -r "${TARNWICK_SIGN_PASSWORD_FILE:-}" ] || fail "TARNWICK_SIGN_PASSWORD_FILE names no readable file"

# A time stamp proves the signature was made while the certificate was
# valid; without one the signature lapses when the certificate expires.
timestamp=()
if [ -n "${TARNWICK_SIGN_TIMESTAMP_URL:-}" ]; then
  timestamp=(-ts "$TARNWICK_SIGN_TIMESTAMP_URL")
else
  echo "sign-windows.sh: WARNING: no time stamp (TARNWICK_SIGN_TIMESTAMP_URL is not set):" \
    "these signatures stop being valid when the certificate expires" >&2
fi

for file in "$@"; do
  signed="$file.signed"
  rm -f "$signed"
  if ! osslsigncode sign -pkcs12 "$TARNWICK_SIGN_PKCS12" -readpass "$TARNWICK_SIGN_PASSWORD_FILE" \
      -h sha256 -n Tarnwick -i https://tarnwick.org/ "${timestamp[@]}" \
      -in "$file" -out "$signed" >/dev/null; then
    rm -f "$signed"
    fail "signing failed: $file"
  fi
  mv "$signed" "$file"
  echo "Signed: $file"
done
