# Sourced by the doc checks: the docs to read and their backtick spans.
# doc_list [doc ...]: the docs named, or README.md, docs/*.md and bench/README.md.
doc_list() {
  if [ $# -eq 0 ]; then
    printf '%s\n' README.md docs/*.md bench/README.md
  else
    printf '%s\n' "$@"
  fi
}

# doc_spans <doc>: each backtick span of the doc on a line of its own. Code fences are not
# spans; a span may run over a line break.
doc_spans() {
  local text
  text=$(sed 's/```[a-z]*//g' "$1" | tr '\n' ' ')
  while [[ $text =~ \`([^\`]*)\` ]]; do
    text=${text#*"${BASH_REMATCH[0]}"}
    printf '%s\n' "${BASH_REMATCH[1]}"
  done
}
