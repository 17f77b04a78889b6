// The fax cover's settings section: defaults, the round trip and the line-break marker.
#include <gtest/gtest.h>

#include "FaxCoverOptions.h"
#include "IniFile.h"
#include "ReportTestSupport.h"
#include "TempDir.h"

namespace {

using report_test::cp;

TEST(FaxCoverOptionsTest, SettingsRoundTripWithLineBreaksAsMarkers) {
    TempDir dir;
    IniFile ini(dir.File("config.ini"));
    FaxCoverOptions defaults;
    LoadFaxCoverOptions(ini, defaults);
    EXPECT_EQ(defaults.pages, 1);
    EXPECT_EQ(defaults.senderIndex, 0);
    EXPECT_TRUE(defaults.message.empty());

    FaxCoverOptions saved;
    saved.senderIndex = 2;
    saved.title = cp("ご案内");
    saved.pages = 12;
    saved.ticks = {false, true, true, false};
    saved.message = cp("一行目\r\n二行目");
    ASSERT_TRUE(SaveFaxCoverOptions(ini, saved));
    EXPECT_EQ(ini.ReadString("FAX_CONF", "CONTENT", ""), cp("一行目#CRLF#二行目"));
    EXPECT_EQ(ini.ReadString("FAX_CONF", "OPTION_2", ""), "1");

    FaxCoverOptions loaded;
    LoadFaxCoverOptions(ini, loaded);
    EXPECT_EQ(loaded.senderIndex, 2);
    EXPECT_EQ(loaded.title, saved.title);
    EXPECT_EQ(loaded.pages, 12);
    EXPECT_EQ(loaded.ticks, saved.ticks);
    EXPECT_EQ(loaded.message, saved.message);

    // A marker typed by the user comes back as a line break, in any letter case.
    ASSERT_TRUE(ini.WriteString("FAX_CONF", "CONTENT", "a#crlf#b#CrLf#c"));
    LoadFaxCoverOptions(ini, loaded);
    EXPECT_EQ(loaded.message, "a\r\nb\r\nc");
}

} // namespace
