#!/usr/bin/env bash
# Checks that every name of the code the docs give in backticks exists in the code.
# Usage: tools/doc_names.sh <source root> [doc ...]
#   (default docs: README.md, docs/*.md, bench/README.md; a doc is named relative to the root)
# A span is taken for a name of the code when all of it is an identifier or a qualified name,
# with or without a call's parentheses: `Foo`, `ns::Foo`, `Foo::Bar`, `Foo()`. Each part of it
# must occur as a whole word in the sources: *.h, *.cpp, *.sh, *.py, CMakeLists.txt and *.cmake
# files anywhere but in the build trees. A path, a command line or a text is no name and is not
# checked here (tools/doc_paths.sh checks the paths). Prints each missing name; exits 1 if there
# is one.
set -euo pipefail
root=${1:?usage: doc_names.sh <source root> [doc ...]}
shift
. "$(dirname "$0")/doc_spans.sh"
cd "$root"
mapfile -t docs < <(doc_list "$@")

# Every word of the sources, once.
declare -A known=()
while read -r word; do
  known[$word]=1
done < <(find . \( -path ./.git -o -path './build' -o -path './build-*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.cpp' -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt \
  -o -name '*.cmake' \) -print0 | xargs -0 grep -ohE '[A-Za-z_][A-Za-z0-9_]*' | sort -u)

name='[A-Za-z_][A-Za-z0-9_]*'
missing=0
for doc in "${docs[@]}"; do
  while IFS= read -r span; do
    [[ $span =~ ^$name(::$name)*(\(\))?$ ]] || continue
    for part in ${span//::/ }; do
      part=${part%()}
      if [[ -z ${known[$part]:-} ]]; then
        echo "$doc: \`$span\` is not in the code"
        missing=1
        break
      fi
    done
  done < <(doc_spans "$doc")
done
exit $missing
