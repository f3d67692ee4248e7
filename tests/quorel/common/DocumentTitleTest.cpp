#include "quorel/common/DocumentTitle.h"
#include "quorel/common/ProposedFileName.h"

#include <gtest/gtest.h>

namespace
{
// Mended: a document that no file named proposed an empty name when the save question's Yes opened Save As.
TEST(DocumentTitleTest, SaveDialogsProposeTheTitleUpToTheFirstCharacterNoFileNameTakes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Untitled"}, {"feeder", "feeder"}, {"feeder 7", "feeder"}, {"bay#2", "bay"},         {"50%;60", "50"},
        {"a;b", "a"},     {"a/b", "a"},         {"a\\b", "a"},          {"Untitled", "Untitled"},
    };
    for (const auto& [title, proposed] : cases)
        EXPECT_EQ(ProposedFileName(title), proposed) << '"' << title << '"';
    EXPECT_EQ(DocumentTitle(""), "Untitled");
    EXPECT_EQ(TitleOfPath("/data/feeder 7.qrl"), "feeder 7");
}
} // namespace
