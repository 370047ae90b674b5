// Writes a UTF-8 text file as GBK: gbk_text <source, UTF-8> <target>. The sample rule.ini.
#include <cstdio>

#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gbk_text <source, UTF-8> <target>\n");
    return 2;
  }
  const std::optional<std::string> text = uikit::ReadFileBytes(argv[1]);
  if (!text) {
    std::fprintf(stderr, "gbk_text: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!uikit::WriteFileAtomic(argv[2], uikit::ToGbk(*text))) {
    std::fprintf(stderr, "gbk_text: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
