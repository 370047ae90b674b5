#!/usr/bin/env bash
# Every build checks the generated sounds: after an effect is deleted and another cut short, the
# next build makes both again, byte for byte. On failure the originals are put back, so the build
# tree stays whole for the other tests.
#   sound_build_test.sh <builddir> <workdir>
set -euo pipefail
build="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
deleted="$build/common/pelovan/start.wav"
cut="$build/common/pk/sys010.wav"
cp "$deleted" "$work/deleted.wav"
cp "$cut" "$work/cut.wav"
put_back() {
  cmp -s "$work/deleted.wav" "$deleted" || cp "$work/deleted.wav" "$deleted"
  cmp -s "$work/cut.wav" "$cut" || cp "$work/cut.wav" "$cut"
}
trap put_back EXIT
fail() { echo "FAILED: $*" >&2; cat "$work/build.out" >&2; exit 1; }

rm "$deleted"
truncate -s 100 "$cut"
cmake --build "$build" --parallel 2 >"$work/build.out" 2>&1 || fail "the build failed"
cmp -s "$work/deleted.wav" "$deleted" || fail "the deleted file was not made again"
cmp -s "$work/cut.wav" "$cut" || fail "the file cut short was not made again"
echo "the build made both sounds again"
