#include "uikit/ini.h"

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

namespace uikit {
namespace {

constexpr size_t kMaxValueBytes = 1023;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A GBK name as names are compared: ASCII letters in lower case. The second byte of a two-byte
// character can look like a letter, so it is kept as it is.
std::string FoldName(std::string_view name) {
  std::string out(name);
  for (size_t i = 0; i < out.size(); ++i) {
    if (IsGbkLead(static_cast<unsigned char>(out[i]))) {
      ++i;
    } else {
      out[i] = Lower(out[i]);
    }
  }
  return out;
}

// Text up to the first line break, converted to GBK.
std::string OneLineGbk(std::string_view text) {
  return ToGbk(text.substr(0, text.find_first_of("\r\n")));
}

// One line of the file: its bytes up to the line break, the break, and its trimmed text.
struct Line {
  size_t begin = 0, end = 0;  // end: before the "\r\n" or "\n"
  size_t next = 0;            // the next line's first byte
  std::string_view text;
};

thread_local uint64_t linesVisited = 0;

// Every walk over the lines goes through here.
Line LineAt(std::string_view file, size_t pos) {
  ++linesVisited;
  const size_t eol = file.find('\n', pos);
  Line l;
  l.begin = pos;
  l.next = eol == std::string_view::npos ? file.size() : eol + 1;
  l.end = eol == std::string_view::npos ? file.size() : eol;
  if (l.end > pos && file[l.end - 1] == '\r') --l.end;
  l.text = Trim(file.substr(pos, l.end - pos));
  return l;
}

// The name of a section header: a line that starts with "[", the name running to the first "]"
// or, when there is none, to the line's end. Readers and the writer go by this one rule.
std::optional<std::string_view> HeaderName(std::string_view text) {
  if (text.empty() || text.front() != '[') return std::nullopt;
  const std::string_view name = text.substr(1);
  return Trim(name.substr(0, name.find(']')));
}

// A "key=value" line: the trimmed key and value.
std::optional<std::pair<std::string_view, std::string_view>> KeyLine(std::string_view text) {
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::pair{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

// The first section of that name: its lines run from bodyBegin to end (the next header or the
// end of the file).
struct Section {
  bool found = false;
  size_t bodyBegin = 0, end = 0;
};

Section FindSection(std::string_view file, std::string_view gbkName) {
  const std::string wanted = FoldName(gbkName);
  Section s;
  for (size_t pos = 0; pos < file.size();) {
    const Line l = LineAt(file, pos);
    pos = l.next;
    const std::optional<std::string_view> name = HeaderName(l.text);
    if (!name) continue;
    if (s.found) {
      s.end = l.begin;
      return s;
    }
    if (FoldName(*name) == wanted) {
      s.found = true;
      s.bodyBegin = l.next;
    }
  }
  s.end = file.size();
  return s;
}

// Calls visit(line) for each line of the section.
template <typename Visit>
void ForEachLine(std::string_view file, const Section& s, Visit visit) {
  for (size_t pos = s.bodyBegin; pos < s.end;) {
    const Line l = LineAt(file, pos);
    pos = l.next;
    visit(l);
  }
}

// The value as the readers give it: trimmed, at most kMaxValueBytes GBK bytes, in UTF-8.
std::string ValueText(std::string_view value) {
  value = value.substr(0, GbkPrefixLength(value, kMaxValueBytes));
  std::string text = FromGbk(Trim(value));
  std::erase(text, '\0');
  return text;
}

// The section with the keys set, in one pass over its lines: a key's first line is replaced in
// place; new keys go behind the section's last non-blank line.
std::string WriteSection(std::string_view file, const Section& s,
                         const std::vector<std::pair<std::string, std::string>>& keys) {
  struct Entry {
    Line line;
    std::optional<std::string> replacement;
  };
  std::vector<Entry> lines;
  std::unordered_map<std::string, size_t> lineOfKey;  // folded key -> its first line
  size_t insertAt = s.bodyBegin;
  ForEachLine(file, s, [&](const Line& l) {
    if (!l.text.empty()) insertAt = l.next;
    if (const auto kv = KeyLine(l.text)) lineOfKey.emplace(FoldName(kv->first), lines.size());
    lines.push_back({l, std::nullopt});
  });
  std::vector<std::string> added;
  std::unordered_map<std::string, size_t> addedOfKey;
  for (const auto& [key, value] : keys) {
    const std::string name = OneLineGbk(key);
    std::string text = name + "=" + OneLineGbk(value);
    const std::string folded = FoldName(name);
    if (const auto it = lineOfKey.find(folded); it != lineOfKey.end()) {
      lines[it->second].replacement = std::move(text);
    } else if (const auto at = addedOfKey.find(folded); at != addedOfKey.end()) {
      added[at->second] = std::move(text);
    } else {
      addedOfKey.emplace(folded, added.size());
      added.push_back(std::move(text));
    }
  }

  std::string out;
  auto addNew = [&] {
    if (added.empty()) return;
    if (insertAt > 0 && file[insertAt - 1] != '\n') out += "\r\n";
    for (const std::string& text : added) out += text + "\r\n";
  };
  if (insertAt == s.bodyBegin) addNew();
  for (const Entry& e : lines) {
    const Line& l = e.line;
    if (e.replacement) {
      out += *e.replacement;
      out += file.substr(l.end, l.next - l.end);
    } else {
      out += file.substr(l.begin, l.next - l.begin);
    }
    if (l.next == insertAt) addNew();
  }
  return out;
}

}  // namespace

uint64_t IniLinesVisited() { return linesVisited; }

std::string ClassIniFile::GetIniKey(std::string_view strSection, std::string_view strKey) const {
  std::optional<std::string> file = ReadFileBytes(INIFileName);
  if (!file) return "";
  const Section s = FindSection(*file, ToGbk(strSection));
  if (!s.found) return "";
  const std::string key = FoldName(ToGbk(strKey));
  std::optional<std::string_view> value;
  ForEachLine(*file, s, [&](const Line& l) {
    const auto kv = KeyLine(l.text);
    if (!value && kv && FoldName(kv->first) == key) value = kv->second;
  });
  return value ? ValueText(*value) : "";
}

std::vector<std::pair<std::string, std::string>> ClassIniFile::GetIniSection(
    std::string_view strSection) const {
  std::vector<std::pair<std::string, std::string>> keys;
  std::optional<std::string> file = ReadFileBytes(INIFileName);
  if (!file) return keys;
  const Section s = FindSection(*file, ToGbk(strSection));
  if (!s.found) return keys;
  ForEachLine(*file, s, [&](const Line& l) {
    if (const auto kv = KeyLine(l.text)) {
      keys.emplace_back(FromGbk(kv->first), ValueText(kv->second));
    }
  });
  return keys;
}

std::string IniValueAsRead(std::string_view value) { return ValueText(OneLineGbk(value)); }

void ClassIniFile::WriteIniKey(std::string_view strSection, std::string_view strKey,
                               std::string_view strValue) const {
  WriteIniKeys(strSection, {{std::string(strKey), std::string(strValue)}});
}

bool ClassIniFile::WriteIniKeys(
    std::string_view strSection,
    const std::vector<std::pair<std::string, std::string>>& keys) const {
  // A file that exists but cannot be read is left alone rather than replaced by these keys.
  std::optional<std::string> read = ReadFileBytes(INIFileName);
  std::error_code ec;
  if (!read && std::filesystem::exists(INIFileName, ec)) return false;
  std::string file = read.value_or("");
  const std::string section = OneLineGbk(strSection);
  Section s = FindSection(file, section);
  if (!s.found) {
    if (!file.empty() && file.back() != '\n') file += "\r\n";
    file += "[" + section + "]\r\n";
    s = {true, file.size(), file.size()};
  }
  file.replace(s.bodyBegin, s.end - s.bodyBegin, WriteSection(file, s, keys));
  return WriteFileAtomic(INIFileName, file);
}

}  // namespace uikit
