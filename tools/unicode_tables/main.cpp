// Writes the Unicode tables of the host names' processing (platform/unicode_tables.h) from Qt's
// own answers, so that the address check and the downloads go by one definition: what
// QUrl::toAce makes of each code point, and the decompositions, combining classes and
// compositions of QChar and QString::normalized.
// Usage: unicode_tables <output .cpp>
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/punycode.h"

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHangulFirst = 0xAC00, kHangulLast = 0xD7A3;

[[noreturn]] void Fail(const char* what, char32_t c) {
  std::fprintf(stderr, "unicode_tables: %s at U+%04X\n", what, static_cast<unsigned>(c));
  std::exit(1);
}

// c as a text (QString::fromUcs4 would drop a byte order mark).
QString Text(char32_t c) { return QStringView(QChar::fromUcs4(c)).toString(); }

// The code points of an ASCII host name, its "xn--" labels decoded.
std::u32string Decoded(const QByteArray& ace, char32_t c) {
  std::u32string out;
  const QList<QByteArray> labels = ace.split('.');
  for (qsizetype i = 0; i < labels.size(); ++i) {
    if (i > 0) out += U'.';
    const QByteArray& label = labels[i];
    if (!label.startsWith("xn--")) {
      out.append(label.begin(), label.end());
      continue;
    }
    const std::optional<std::u32string> decoded =
        platform::PunycodeDecoded(label.mid(4).toStdString());
    if (!decoded) Fail("QUrl::toAce wrote no Punycode", c);
    out += *decoded;
  }
  return out;
}

// The text QUrl::toAce makes of c, in NFC, asked between two "_" (which join nothing, see main);
// nothing when it refuses c: a code point it refuses, or a text no host name may hold wherever
// it stands (ASCII other than letters, digits, "-", "_" and ".", a "." beside "-" or ".").
std::optional<std::u32string> Mapped(char32_t c) {
  const QByteArray ace = QUrl::toAce(u'_' + Text(c) + u'_');
  if (ace.isEmpty()) return std::nullopt;
  const std::u32string text = Decoded(ace, c);
  if (!text.starts_with(U'_') || !text.ends_with(U'_')) Fail("a neighbour changed", c);
  return text.substr(1, text.size() - 2);
}

struct IdnaRange {
  char32_t first;
  char32_t last;
  bool shifted;
  int32_t shift;
  std::u32string text;
};

std::vector<IdnaRange> IdnaRanges() {
  std::vector<IdnaRange> ranges;
  for (char32_t c = 0x80; c <= kLastCodePoint; ++c) {
    if (QChar::isSurrogate(c)) continue;
    const std::optional<std::u32string> text = Mapped(c);
    if (!text) continue;
    IdnaRange range{c, c, text->size() == 1, 0, {}};
    if (range.shifted) {
      range.shift = static_cast<int32_t>((*text)[0]) - static_cast<int32_t>(c);
    } else {
      range.text = *text;
    }
    IdnaRange* last = ranges.empty() ? nullptr : &ranges.back();
    if (last && last->last + 1 == c && last->shifted == range.shifted &&
        last->shift == range.shift && last->text == range.text) {
      last->last = c;
    } else {
      ranges.push_back(range);
    }
  }
  return ranges;
}

struct ClassRange {
  char32_t first;
  char32_t last;
  int ccc;
};

std::vector<ClassRange> CombiningClasses() {
  std::vector<ClassRange> ranges;
  for (char32_t c = 0; c <= kLastCodePoint; ++c) {
    const int ccc = QChar::combiningClass(c);
    if (ccc == 0) continue;
    if (!ranges.empty() && ranges.back().last + 1 == c && ranges.back().ccc == ccc) {
      ranges.back().last = c;
    } else {
      ranges.push_back({c, c, ccc});
    }
  }
  return ranges;
}

// The canonical decompositions (composite, first, second or 0) and, of those of two code
// points that NFC keeps composed, the compositions (first, second, composite).
using Triple = std::array<char32_t, 3>;
void Decompositions(std::vector<Triple>& decompositions, std::vector<Triple>& compositions) {
  for (char32_t c = 0; c <= kLastCodePoint; ++c) {
    if ((c >= kHangulFirst && c <= kHangulLast) || QChar::decompositionTag(c) != QChar::Canonical) {
      continue;
    }
    const std::u32string parts = QChar::decomposition(c).toStdU32String();
    if (parts.empty() || parts.size() > 2) Fail("a canonical decomposition of more than two", c);
    decompositions.push_back({c, parts[0], parts.size() == 2 ? parts[1] : 0});
    if (parts.size() == 2 && Text(c).normalized(QString::NormalizationForm_C) == Text(c)) {
      compositions.push_back({parts[0], parts[1], c});
    }
  }
  std::sort(compositions.begin(), compositions.end());
}

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(c));
  return text;
}

std::string Row(std::initializer_list<std::string> fields) {
  std::string row;
  for (const std::string& field : fields) row += (row.empty() ? "{" : ", ") + field;
  return row + "}";
}

// One array of the generated file and the span the header declares over it.
void WriteArray(std::string& out, const std::string& type, const std::string& name,
                const std::vector<std::string>& rows) {
  out += "constexpr " + type + " " + name + "Data[] = {\n";
  for (const std::string& row : rows) out += "    " + row + ",\n";
  out += "};\nconst std::span<const " + type + "> " + name + "(" + name + "Data);\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: unicode_tables <output .cpp>\n");
    return 2;
  }

  std::vector<Triple> decompositions, compositions;
  Decompositions(decompositions, compositions);
  if (std::any_of(compositions.begin(), compositions.end(),
                  [](const Triple& t) { return t[0] == U'_' || t[1] == U'_'; })) {
    Fail("a composition joins", U'_');
  }
  std::vector<std::string> decomposition_rows, composition_rows, classes;
  for (const auto& [c, a, b] : decompositions) {
    decomposition_rows.push_back(Row({Hex(c), Hex(a), Hex(b)}));
  }
  for (const auto& [a, b, c] : compositions) {
    composition_rows.push_back(Row({Hex(a), Hex(b), Hex(c)}));
  }
  for (const ClassRange& range : CombiningClasses()) {
    classes.push_back(Row({Hex(range.first), Hex(range.last), std::to_string(range.ccc)}));
  }

  std::vector<std::string> idna, text;
  std::map<std::u32string, size_t> offsets;  // each text once
  std::u32string pool;
  for (const IdnaRange& range : IdnaRanges()) {
    const auto [at, added] = offsets.try_emplace(range.text, pool.size());
    if (added) pool += range.text;
    if (at->second > 0xFFFF || range.text.size() > 0xFF) Fail("a text too long", range.first);
    idna.push_back(Row({Hex(range.first), Hex(range.last), std::to_string(range.shift),
                        std::to_string(at->second), std::to_string(range.text.size()),
                        range.shifted ? "true" : "false"}));
  }
  for (char32_t c : pool) text.push_back(Hex(c));

  std::string out = "// Written by tools/unicode_tables from Qt " + std::string(qVersion()) +
                    ": not to be edited.\n#include \"platform/unicode_tables.h\"\n\n"
                    "namespace platform::unicode {\n\n";
  WriteArray(out, "IdnaRange", "kIdnaRanges", idna);
  WriteArray(out, "char32_t", "kIdnaText", text);
  WriteArray(out, "CombiningClassRange", "kCombiningClasses", classes);
  WriteArray(out, "Decomposition", "kDecompositions", decomposition_rows);
  WriteArray(out, "Composition", "kCompositions", composition_rows);
  out += "}  // namespace platform::unicode\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out;
  if (!file.flush()) {
    std::fprintf(stderr, "unicode_tables: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
