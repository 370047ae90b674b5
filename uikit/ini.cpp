#include "uikit/ini.h"

#include <filesystem>
#include <optional>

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

// Compares GBK names without regard to ASCII case; the second byte of a two-byte character can
// look like a letter, so it is compared exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (static_cast<unsigned char>(a[i]) & 0x80) {
      if (a[i] != b[i]) return false;
      if (++i < a.size() && a[i] != b[i]) return false;
    } else if (Lower(a[i]) != Lower(b[i])) {
      return false;
    }
  }
  return true;
}

// Text up to the first line break, converted to GBK.
std::string OneLineGbk(std::string_view text) {
  return ToGbk(text.substr(0, text.find_first_of("\r\n")));
}

// Where a section and a key stand in the file's bytes.
struct Place {
  bool sectionFound = false;
  size_t insertAt = 0;  // just behind the last non-blank line of the section
  bool keyFound = false;
  size_t keyBegin = 0, keyEnd = 0;  // the key's line without its line break
  std::string_view value;
};

// Looks in the first section of that name for the first line with that key.
Place Find(std::string_view file, std::string_view section, std::string_view key) {
  Place p;
  bool inSection = false;
  size_t pos = 0;
  while (pos < file.size()) {
    size_t eol = file.find('\n', pos);
    size_t next = eol == std::string_view::npos ? file.size() : eol + 1;
    std::string_view raw = file.substr(pos, next - pos - (eol == std::string_view::npos ? 0 : 1));
    std::string_view line = Trim(raw);
    if (!line.empty() && line.front() == '[') {
      if (inSection) break;  // the section ended
      std::string_view name = line.substr(1, line.find(']') - 1);
      inSection = SameName(Trim(name), section);
      if (inSection) {
        p.sectionFound = true;
        p.insertAt = next;
      }
    } else if (inSection && !line.empty()) {
      p.insertAt = next;
      size_t eq = line.find('=');
      if (eq != std::string_view::npos && SameName(Trim(line.substr(0, eq)), key)) {
        p.keyFound = true;
        p.keyBegin = pos;
        p.keyEnd = pos + raw.size() - (raw.ends_with('\r') ? 1 : 0);
        p.value = Trim(line.substr(eq + 1));
        break;
      }
    }
    pos = next;
  }
  return p;
}

// The value as the readers give it: trimmed, at most kMaxValueBytes GBK bytes, in UTF-8.
std::string ValueText(std::string_view value) {
  value = value.substr(0, GbkPrefixLength(value, kMaxValueBytes));
  std::string text = FromGbk(Trim(value));
  std::erase(text, '\0');
  return text;
}

// Sets one key in the file's bytes, adding the section as needed.
void SetKey(std::string& file, std::string_view strSection, std::string_view strKey,
            std::string_view strValue) {
  const std::string section = OneLineGbk(strSection), key = OneLineGbk(strKey);
  const std::string line = key + "=" + OneLineGbk(strValue);
  Place p = Find(file, section, key);
  if (p.keyFound) {
    file.replace(p.keyBegin, p.keyEnd - p.keyBegin, line);
  } else if (p.sectionFound) {
    std::string add = line + "\r\n";
    if (p.insertAt > 0 && file[p.insertAt - 1] != '\n') add = "\r\n" + add;
    file.insert(p.insertAt, add);
  } else {
    if (!file.empty() && file.back() != '\n') file += "\r\n";
    file += "[" + section + "]\r\n" + line + "\r\n";
  }
}

// The bytes of the first section of that name, from its header to the next header (or the end);
// {size, size} when there is none.
std::pair<size_t, size_t> SectionRange(std::string_view file, std::string_view section) {
  size_t begin = file.size();
  for (size_t pos = 0; pos < file.size();) {
    const size_t eol = file.find('\n', pos);
    const size_t next = eol == std::string_view::npos ? file.size() : eol + 1;
    const std::string_view line = Trim(file.substr(pos, next - pos));
    if (!line.empty() && line.front() == '[') {
      if (begin != file.size()) return {begin, pos};
      if (SameName(Trim(line.substr(1, line.find(']') - 1)), section)) begin = pos;
    }
    pos = next;
  }
  return {begin, file.size()};
}

}  // namespace

std::string ClassIniFile::GetIniKey(std::string_view strSection, std::string_view strKey) const {
  std::optional<std::string> file = ReadFileBytes(INIFileName);
  if (!file) return "";
  Place p = Find(*file, ToGbk(strSection), ToGbk(strKey));
  if (!p.keyFound) return "";
  return ValueText(p.value);
}

std::vector<std::pair<std::string, std::string>> ClassIniFile::GetIniSection(
    std::string_view strSection) const {
  std::vector<std::pair<std::string, std::string>> keys;
  std::optional<std::string> read = ReadFileBytes(INIFileName);
  if (!read) return keys;
  const std::string section = ToGbk(strSection);
  std::string_view file = *read;
  bool inSection = false;
  for (size_t pos = 0; pos < file.size();) {
    const size_t eol = file.find('\n', pos);
    const size_t next = eol == std::string_view::npos ? file.size() : eol + 1;
    std::string_view line =
        Trim(file.substr(pos, next - pos - (eol == std::string_view::npos ? 0 : 1)));
    pos = next;
    if (!line.empty() && line.front() == '[') {
      if (inSection) break;  // only the first section of that name counts, as for one key
      inSection = SameName(Trim(line.substr(1, line.find(']') - 1)), section);
    } else if (inSection) {
      const size_t eq = line.find('=');
      if (eq == std::string_view::npos) continue;
      keys.emplace_back(FromGbk(Trim(line.substr(0, eq))), ValueText(line.substr(eq + 1)));
    }
  }
  return keys;
}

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
  // Only the section changes: its keys are set in its own bytes, which then go back in place
  // (a new section at the end), so a long file costs one pass, not one per key.
  auto [begin, end] = SectionRange(file, OneLineGbk(strSection));
  if (begin == file.size()) {
    if (!file.empty() && file.back() != '\n') file += "\r\n";
    begin = end = file.size();
  }
  std::string part = file.substr(begin, end - begin);
  for (const auto& [key, value] : keys) SetKey(part, strSection, key, value);
  file.replace(begin, end - begin, part);
  return WriteFileAtomic(INIFileName, file);
}

}  // namespace uikit
