#!/usr/bin/env bash
# Checks that every path the docs name in backticks exists in the source tree.
# Usage: tools/doc_paths.sh <source root> [doc ...]
#   (default docs: README.md, docs/*.md, bench/README.md; a doc is named relative to the root)
# The first word of a span is taken for a path of the tree when its first part is an entry at
# the root (`hand/game.h`, `./run.sh`) or it ends in a source file's extension. A word with a
# placeholder (`<dir>/luodui/`) or a wildcard, the build trees (`build/...`) and what lies
# beside the program (`../common/`) are not paths of the tree and are not checked. Prints each missing path; exits 1 if there is one.
set -euo pipefail
root=${1:?usage: doc_paths.sh <source root> [doc ...]}
shift
. "$(dirname "$0")/doc_spans.sh"
cd "$root"
mapfile -t docs < <(doc_list "$@")
source_ext='\.(h|cpp|cmake|md|sh|py|txt)$'
missing=0
for doc in "${docs[@]}"; do
  while IFS= read -r span; do
    read -r word _ <<<"$span" || true
    word=${word#./}
    word=${word%/}
    [[ -n $word && $word =~ ^[A-Za-z0-9_.][A-Za-z0-9_./+-]*$ ]] || continue
    [[ $word == build/* || $word == build || $word == build-* || $word == ..* ]] && continue
    first=${word%%/*}
    if [[ $word == */* && -e $first ]] || [[ $word =~ $source_ext ]]; then
      if [[ ! -e $word && ! -e $(dirname "$doc")/$word ]]; then
        echo "$doc: \`$word\` does not exist"
        missing=1
      fi
    fi
  done < <(doc_spans "$doc")
done
exit $missing
