// The docs' copies of the tables the code holds are the code's, cell for cell. On a mismatch the
// test prints the table to paste.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "flow/session_table.h"
#include "hand/interruptions.h"

namespace {

std::string ArchitectureDoc() {
  std::ifstream in(LUODUI_ARCHITECTURE_DOC);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DocTables, TheDocsShowTheCodesTables) {
  const std::string doc = ArchitectureDoc();
  ASSERT_FALSE(doc.empty());
  for (const std::string& table : {hand::InterruptionTableMarkdown(), flow::SessionTableMarkdown()}) {
    EXPECT_NE(doc.find(table), std::string::npos) << "docs/architecture.md lacks:\n" << table;
  }
}

}  // namespace
