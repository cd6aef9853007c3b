#!/usr/bin/env bash
# The signing step with a throwaway self-signed certificate made here: every
# file given gets a signature that osslsigncode verifies against that
# certificate, the password never shows in the step's output, a signed
# program still runs, without a certificate nothing is touched, and without
# a time stamp a warning says so. Then the downloads made from STAGE with
# MAKE_DIST: a complete signed set, or none at all when signing fails.
#   signing_test.sh SIGN_SCRIPT MAKE_DIST STAGE WINE_RUN PREFIX PROGRAM.exe... INSTALLER.msi
set -euo pipefail
sign=$1 make_dist=$2 stage=$3 wine_run=$4 prefix=$5
shift 5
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
# No time stamp: the signatures lapse with the certificate, and the step says so.
grep -q 'WARNING: no time stamp' <<<"$output" || fail "no warning of the missing time stamp"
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
# The downloads: dist/ holds the earlier build's set; a signing that fails
# leaves none of it (nothing that looks current), one that works a complete
# set whose sums and signatures check.
dist=$work/dist
version=1.0.1
earlier() {
  mkdir -p "$dist"
  for file in tarnwick-0.9-win64.zip tarnwick-0.9-win64.msi SHA256SUMS; do echo earlier >"$dist/$file"; done
}
downloads() { (cd "$dist" && ls -A | tr '\n' ' '); }
earlier
if TARNWICK_SIGN_PKCS12=$work/signer.p12 TARNWICK_SIGN_PASSWORD_FILE=$work/wrong \
    "$make_dist" "$stage" "$dist" tarnwick-test-win64 "$version" >/dev/null 2>&1; then
  fail "the downloads were made with a wrong password"
fi
[ -z "$(downloads)" ] || fail "a failed signed build left downloads: $(downloads)"
earlier
TARNWICK_SIGN_PKCS12=$work/signer.p12 TARNWICK_SIGN_PASSWORD_FILE=$work/password \
  "$make_dist" "$stage" "$dist" tarnwick-test-win64 "$version" >/dev/null 2>&1 || fail "make-dist failed"
[ "$(downloads)" = "SHA256SUMS tarnwick-test-win64.msi tarnwick-test-win64.zip " ] ||
  fail "downloads: $(downloads)"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check"
verify "$dist/tarnwick-test-win64.msi" || fail "the installer in dist is not signed"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$dist/tarnwick-test-win64.zip")
for file in tarnwick.exe tarnwick-find.exe frame_demo.exe; do
  verify "$work/unpacked/tarnwick-test-win64/$file" || fail "$file in the zip is not signed"
done
# The documents with Windows' line ends: every line ends in CR LF.
for file in README.txt LICENSE.txt; do
  if [ ! -s "$work/unpacked/tarnwick-test-win64/$file" ]; then fail "no $file in the zip"
  elif grep -qv $'\r$' "$work/unpacked/tarnwick-test-win64/$file"; then fail "$file has lines without CR LF"; fi
done
exit "$failed"
