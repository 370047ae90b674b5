#pragma once
// Settings and record files in the INI format: "[section]" lines open a section (a line that
// starts with "[" but lacks the "]" opens one named by the rest of the line), "key=value" lines
// hold values. Section and key names match without regard to case; names and values are
// stored as GBK bytes (what GBK lacks becomes "?"). Each call reads or rewrites the whole file
// and keeps nothing open; a rewrite replaces the file in one step (WriteFileAtomic).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace uikit {

class ClassIniFile {
 public:
  // Full path of the file; empty until the caller sets it.
  std::string INIFileName;

  // The value of strKey in strSection, trimmed, at most 1023 GBK bytes (cut between
  // characters); "" when the file, the section or the key is missing.
  std::string GetIniKey(std::string_view strSection, std::string_view strKey) const;

  // Replaces or adds the key (adding the section and the file as needed). A line break in a name
  // or the value ends it there, so a value cannot add lines of its own. Failures are silent.
  void WriteIniKey(std::string_view strSection, std::string_view strKey,
                   std::string_view strValue) const;

  // Every key of the first section of that name with its value, in file order, read as
  // GetIniKey reads one; empty when the file or the section is missing.
  std::vector<std::pair<std::string, std::string>> GetIniSection(std::string_view strSection) const;

  // Writes several keys of one section in one step: the whole new file replaces the old one at
  // once, so a reader never sees some keys written and others not. False when it fails.
  bool WriteIniKeys(std::string_view strSection,
                    const std::vector<std::pair<std::string, std::string>>& keys) const;
};

// The text a value written here reads back as: its first line, trimmed, cut as the readers cut
// it. A caller that looks up a value it wrote compares in this form.
std::string IniValueAsRead(std::string_view value);

// Lines of INI files stepped over by this thread so far, reading or writing: every walk over a
// file's lines counts here, so tests can bound the work of a call.
uint64_t IniLinesVisited();

}  // namespace uikit
