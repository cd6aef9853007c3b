#!/usr/bin/env bash
# The signing step with a throwaway self-signed certificate made here: every
# file given gets a signature that osslsigncode verifies against that
# certificate, the password never shows in the step's output, a signed
# program still runs, and without a certificate nothing is touched.
#   signing_test.sh SIGN_SCRIPT WINE_RUN PREFIX PROGRAM.exe... INSTALLER.msi
set -euo pipefail
sign=$1 wine_run=$2 prefix=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

password=$(openssl rand -hex 16)
printf '%s' "$password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tarnwick throwaway test signer" \
  -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.p12" \
  -passout "file:$work/password"

files=()
for file in "$@"; do
  cp "$file" "$work/"
  files+=("$work/$(basename "$file")")
done

# Without a certificate: said so, nothing changed.
sums=$(sha256sum "${files[@]}")
env -u TARNWICK_SIGN_PKCS12 "$sign" "${files[@]}" | grep -q '^Not signed' || fail "no word of not signing"
[ "$(sha256sum "${files[@]}")" = "$sums" ] || fail "files changed without a certificate"

verify() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >/dev/null 2>&1; }
for file in "${files[@]}"; do
  if verify "$file"; then fail "$(basename "$file") verifies before signing"; fi
done

output=$(TARNWICK_SIGN_PKCS12=$work/signer.p12 TARNWICK_SIGN_PASSWORD_FILE=$work/password \
  "$sign" "${files[@]}" 2>&1) || fail "signing failed: $output"
case $output in *"$password"*) fail "the password shows in the output";; esac
for file in "${files[@]}"; do
  verify "$file" || fail "$(basename "$file") does not verify after signing"
done

# A wrong password fails loudly and leaves the file as it was.
printf 'wrong' >"$work/wrong"
cp "$1" "$work/again.exe"
if TARNWICK_SIGN_PKCS12=$work/signer.p12 TARNWICK_SIGN_PASSWORD_FILE=$work/wrong \
    "$sign" "$work/again.exe" >/dev/null 2>&1; then fail "signed with a wrong password"; fi
cmp -s "$1" "$work/again.exe" || fail "a failed signing changed the file"

# A signed tarnwick-find still runs.
for file in "${files[@]}"; do
  case $file in
    */tarnwick-find.exe)
      "$wine_run" "$prefix" "$file" --version 2>/dev/null | grep -q '^tarnwick-find ' || fail "signed tarnwick-find.exe does not run";;
  esac
done
exit "$failed"
