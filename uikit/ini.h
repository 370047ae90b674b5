#pragma once
// Settings and record files in the INI format: "[section]" lines open a section, "key=value"
// lines hold values. Section and key names match without regard to case; names and values are
// stored as GBK bytes (what GBK lacks becomes "?"). Each call reads or rewrites the whole file
// and keeps nothing open.
#include <string>
#include <string_view>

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
};

}  // namespace uikit
