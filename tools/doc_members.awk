# Sourced by tools/doc_names.sh: prints "Owner::name" for each pair the C++ sources hold, one a
# line: each qualified name written in the code (`Game::EndPiece` of a definition, `Fate::kEnds`)
# and each name declared directly in a named scope (a namespace, class, struct, union or enum; an
# unnamed namespace counts as its enclosing one): the words at the scope's own brace depth, not
# those of the bodies within it; and "Class:Base" for each name in a class's list of bases, whose
# members are the class's too. Comments, strings and preprocessor lines are skipped.
function push(name, open) {
  depth++
  scope[depth] = name
  transparent[depth] = open
}
function owner(d) {
  for (d = depth; d > 0; d--) {
    if (scope[d] != "") return scope[d]
    if (!transparent[d]) return ""
  }
  return ""
}
function token(t) {
  if (t == "namespace" || t == "class" || t == "struct" || t == "union" || t == "enum") {
    if (state != 1) { state = 1; keyword = t }
  } else if (state == 1) {
    if (t ~ /^[A-Za-z_]/) {
      pending = t
      state = 2
      if (prev != "::" && (o = owner()) != "") print o "::" t
    }
    else if (t == "{") { push("", keyword == "namespace"); state = 0 }
    else state = 0
  } else if (state == 2 && t == "::") {
    state = 1
  } else if (state == 2 && t == "final") {
  } else if (state >= 2 && t == ":") {
    state = 3
  } else if (state >= 2 && t == "{") {
    push(pending, 0)
    state = 0
  } else if (state == 3 && t != ";") {
    if (t ~ /^[A-Za-z_]/ && t !~ /^(public|protected|private|virtual)$/) print pending ":" t
  } else {
    state = 0
    if (t == "{") push("", 0)
    else if (t == "}") { if (depth > 0) depth-- }
    else if (t ~ /^[A-Za-z_]/) {
      if (prev == "::" && prev2 ~ /^[A-Za-z_]/) print prev2 "::" t
      else if (prev != "::" && (o = owner()) != "") print o "::" t
    }
  }
  prev2 = prev
  prev = t
}
FNR == 1 { depth = 0; state = 0; incomment = 0; rawend = ""; prev = ""; prev2 = "" }
{
  line = $0
  if (!incomment && rawend == "" && line ~ /^[ \t]*#/) next
  code = ""
  n = length(line)
  i = 1
  while (i <= n) {
    if (incomment) {
      j = index(substr(line, i), "*/")
      if (j == 0) break
      i += j + 1
      incomment = 0
      continue
    }
    if (rawend != "") {
      j = index(substr(line, i), rawend)
      if (j == 0) break
      i += j + length(rawend) - 1
      rawend = ""
      code = code " \"\" "
      continue
    }
    c = substr(line, i, 1)
    c2 = substr(line, i, 2)
    if (c2 == "//") break
    if (c2 == "/*") { incomment = 1; i += 2; continue }
    if (c2 == "R\"" && (i == 1 || substr(line, i - 1, 1) !~ /[A-Za-z0-9_]/)) {
      rest = substr(line, i + 2)
      p = index(rest, "(")
      rawend = ")" substr(rest, 1, p - 1) "\""
      i += 2 + p
      continue
    }
    if (c == "\"" || (c == "'" && substr(line, i - 1, 1) !~ /[0-9A-Fa-f]/)) {
      for (i++; i <= n && substr(line, i, 1) != c; i++) if (substr(line, i, 1) == "\\") i++
      i++
      code = code " \"\" "
      continue
    }
    code = code c
    i++
  }
  while (code != "") {
    if (match(code, /^[ \t]+/)) { code = substr(code, RLENGTH + 1); continue }
    if (match(code, /^[A-Za-z_][A-Za-z0-9_]*/) || match(code, /^::/) || match(code, /^./)) {
      token(substr(code, 1, RLENGTH))
      code = substr(code, RLENGTH + 1)
    }
  }
}
