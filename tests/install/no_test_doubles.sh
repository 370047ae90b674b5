#!/usr/bin/env bash
# Fails when a shipped binary holds a test double: a symbol of one of the fakes in tests/support,
# or of any class or namespace named as the tests name their doubles and helpers.
#   no_test_doubles.sh <nm> <binary>...
set -euo pipefail
nm=${1:?usage: no_test_doubles.sh <nm> <binary>...}
shift
command -v "$nm" >/dev/null || { echo "no nm at '$nm' (binutils)"; exit 2; }
# The fakes by name; then the names the tests give their doubles, and the tests' namespaces
# (GoogleTest's among them).
doubles='FakeClock|FakeSound|FakeSocket|FakeProxy|FakeHallLink|FakeHttp|FakeWebPage|FakeUrlOpener'
doubles+='|FakeLibrary|FakeMatchView|RecordingShell'
kinds='Fake|Recording|Scripted|testing::|_test::'
status=0
for binary in "$@"; do
  symbols=$("$nm" -C "$binary")
  # A binary without the project's names (stripped) would pass unseen.
  if ! grep -q 'platform::' <<<"$symbols"; then
    echo "$binary: no symbol of the project to look at"
    status=1
    continue
  fi
  # Each class or namespace that matched, once.
  found=$(grep -oE "[A-Za-z0-9_:]*($doubles|$kinds)[A-Za-z0-9_]*" <<<"$symbols" | sort -u || true)
  if [ -n "$found" ]; then
    echo "$binary: test doubles linked in:"
    echo "$found"
    status=1
  fi
done
exit $status
