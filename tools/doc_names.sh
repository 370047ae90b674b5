#!/usr/bin/env bash
# Checks that every name of the code the docs give in backticks exists in the code.
# Usage: tools/doc_names.sh <source root> [doc ...]
#   (default docs: README.md, docs/*.md, bench/README.md; a doc is named relative to the root)
# A span is taken for a name of the code when all of it is an identifier or a qualified name,
# with or without a call's parentheses: `Foo`, `ns::Foo`, `Foo::Bar`, `Foo()`. Each part of it
# must occur as a whole word in the sources: *.h, *.cpp, *.sh, *.py, CMakeLists.txt and *.cmake
# files anywhere but in the build trees; and in a qualified name each part must belong to the one
# before it, the owner and the member together: the code writes `Owner::member`, or the member is
# declared in the owner's own scope (tools/doc_members.awk). A path, a command line or a text is no
# name and is not checked here (tools/doc_paths.sh checks the paths). Prints each missing name or
# member; exits 1 if there is one.
set -euo pipefail
root=${1:?usage: doc_names.sh <source root> [doc ...]}
shift
tools=$(cd "$(dirname "$0")" && pwd)
. "$tools/doc_spans.sh"
cd "$root"
mapfile -t docs < <(doc_list "$@")

# Every word of the sources, once.
declare -A known=()
while read -r word; do
  known[$word]=1
done < <(find . \( -path ./.git -o -path './build' -o -path './build-*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.cpp' -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt \
  -o -name '*.cmake' \) -print0 | xargs -0 grep -ohE '[A-Za-z_][A-Za-z0-9_]*' | sort -u)

# Every owner and member together: the C++ sources' pairs, and the qualified names the other
# sources write (`Qt6::Widgets` in CMakeLists.txt).
declare -A members=() bases=()
while read -r pair; do
  if [[ $pair == *::* ]]; then
    members[$pair]=1
  else
    bases[${pair%%:*}]+=" ${pair#*:}"
  fi
done < <({
  find . \( -path ./.git -o -path './build' -o -path './build-*' \) -prune -o -type f \
    \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 awk -f "$tools/doc_members.awk"
  find . \( -path ./.git -o -path './build' -o -path './build-*' \) -prune -o -type f \
    \( -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt -o -name '*.cmake' \) -print0 |
    xargs -0 grep -ohE '[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)+' |
    sed -E ':a; s/^([A-Za-z0-9_]+)::([A-Za-z0-9_]+)(::.*)$/\1::\2\n\2\3/; ta'
} | sort -u)

# member <owner> <name>: whether the owner, or a class it derives from, holds the name.
member() {
  [[ -n ${members[$1::$2]:-} ]] && return 0
  local base
  for base in ${bases[$1]:-}; do
    [[ $base != "$1" ]] && member "$base" "$2" && return 0
  done
  return 1
}

name='[A-Za-z_][A-Za-z0-9_]*'
missing=0
for doc in "${docs[@]}"; do
  while IFS= read -r span; do
    [[ $span =~ ^$name(::$name)*(\(\))?$ ]] || continue
    owner=""
    for part in ${span//::/ }; do
      part=${part%()}
      if [[ -z ${known[$part]:-} ]]; then
        echo "$doc: \`$span\` is not in the code"
        missing=1
        break
      fi
      if [[ -n $owner ]] && ! member "$owner" "$part"; then
        echo "$doc: \`$span\`: \`$part\` is no member of \`$owner\` in the code"
        missing=1
        break
      fi
      owner=$part
    done
  done < <(doc_spans "$doc")
done
exit $missing
