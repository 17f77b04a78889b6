// The PDF output writes where a save dialog's answer points: a file, or the file behind a link;
// a pipe, a device, a folder or a dangling link is refused and left as it was.
#include "PageOutput.h"
#include "WriteTargets.h"
#include "fileio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PageOutputTest, APdfGoesOnlyIntoARegularFileOrTheFileBehindALink) {
    const TempDir dir;
    for (const WriteTarget& t : MakeWriteTargets(dir)) {
        SCOPED_TRACE(t.path);
        QString error;
        std::unique_ptr<PrintJob> job =
            OpenPdfOutput(QString::fromStdString(t.path), QSizeF(100, 148), 300, &error);
        if (!t.accepted) {
            const char* why = t.path.ends_with("dangling") ? DanglingLinkMessage : NotARegularFileMessage;
            EXPECT_EQ(job, nullptr);
            EXPECT_EQ(error.toStdString(), t.path + ": " + why);
        } else {
            ASSERT_NE(job, nullptr) << error.toStdString();
            EXPECT_TRUE(OutputSheets(
                *job, 1, [](int) { return PagePicture(); }, &error))
                << error.toStdString();
            EXPECT_EQ(ReadAll(t.holder).substr(0, 5), "%PDF-");
        }
        if (!t.accepted || t.kind == S_IFLNK) {
            EXPECT_EQ(WriteTarget::KindOf(t.path), t.kind);
        }
    }
}

} // namespace
