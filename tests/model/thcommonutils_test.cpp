// The string and picture codec, and the picture header check.
#include "ModelTestSupport.h"

#include "PictureFormat.h"

#include <climits>

namespace {

using model_test::int32le;

const char K = static_cast<char>(TthCommonUtils::ScrambleKey);

TEST(TthCommonUtilsTest, ScrambleIsItsOwnInverseAndKeepsTheLength) {
    EXPECT_NE(TthCommonUtils::ScrambleKey, 0);
    const std::string text = sjis::fromUtf8("山田 Taro ") + std::string(1, K) + std::string(1, '\0');
    const std::string scrambled = TthCommonUtils::Scramble(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(scrambled[text.size() - 2], '\0'); // the key byte becomes a zero byte
    EXPECT_EQ(TthCommonUtils::Scramble(scrambled), text);
}

TEST(TthCommonUtilsTest, StringsAreLengthPrefixed) {
    ByteWriter out;
    TthCommonUtils::WriteString("AB", out);
    TthCommonUtils::WriteString("", out);
    TthCommonUtils::WriteString(std::string("\0x", 2), out);
    EXPECT_EQ(out.Bytes(), int32le(2) + "AB" + int32le(0) + int32le(2) + std::string("\0x", 2));

    ByteReader in(out.Bytes());
    std::string s;
    ASSERT_TRUE(TthCommonUtils::ReadString(in, s));
    EXPECT_EQ(s, "AB");
    ASSERT_TRUE(TthCommonUtils::ReadString(in, s));
    EXPECT_EQ(s, "");
    ASSERT_TRUE(TthCommonUtils::ReadString(in, s));
    EXPECT_EQ(s, std::string("\0x", 2));
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(TthCommonUtilsTest, ANonPositiveLengthIsEmptyWithNoBytesFollowing) {
    for (std::int32_t length : {0, -1, INT_MIN}) {
        SCOPED_TRACE(length);
        const std::string bytes = int32le(length) + "rest";
        ByteReader in(bytes);
        std::string s = "old";
        ASSERT_TRUE(TthCommonUtils::ReadString(in, s));
        EXPECT_EQ(s, "");
        EXPECT_EQ(in.Remaining(), 4u);
    }
}

TEST(TthCommonUtilsTest, AStringRunningPastTheEndFails) {
    for (const std::string& bytes :
         {std::string(), std::string("\x05\0\0", 3), int32le(5) + "abcd", int32le(INT_MAX) + "abcd"}) {
        ByteReader in(bytes);
        std::string s;
        EXPECT_FALSE(TthCommonUtils::ReadString(in, s));
    }
}

struct KindSample {
    int kind;
    std::string data;
};

std::vector<KindSample> samples() {
    return {{TPicture::Bitmap, model_test::sampleBitmap()},
            {TPicture::Metafile, model_test::sampleEmf()},
            {TPicture::Metafile, model_test::sampleWmf()},
            {TPicture::Jpeg, model_test::sampleJpeg()},
            {TPicture::Png, model_test::samplePng()}};
}

TEST(TthCommonUtilsTest, PicturesOfEachKindRoundTrip) {
    for (const KindSample& sample : samples()) {
        SCOPED_TRACE(sample.kind);
        ByteWriter out;
        TthCommonUtils::WritePicture(model_test::picture(sample.kind, sample.data), out);
        EXPECT_EQ(out.Bytes(), int32le(static_cast<std::int32_t>(sample.data.size())) + int32le(sample.kind) +
                                   sample.data);
        ByteReader in(out.Bytes());
        TPicture read;
        ASSERT_TRUE(TthCommonUtils::ReadPicture(read, in));
        EXPECT_EQ(read.kind, sample.kind);
        EXPECT_EQ(read.data, sample.data);
        EXPECT_EQ(PictureKindOfData(sample.data), sample.kind);
    }
}

TEST(TthCommonUtilsTest, PicturesTheFileDoesNotKeepAreWrittenEmpty) {
    const TPicture cases[] = {
        TPicture{},                                                   // no graphic
        model_test::picture(TPicture::Png, ""),                       // an empty graphic
        model_test::picture(5, "icon bytes"),                         // another kind
        model_test::picture(TPicture::Png, model_test::sampleJpeg()), // bytes of another kind
    };
    for (const TPicture& p : cases) {
        ByteWriter out;
        TthCommonUtils::WritePicture(p, out);
        EXPECT_EQ(out.Bytes(), int32le(0));
    }
}

TEST(TthCommonUtilsTest, AnUnknownKindIsSkippedAndLeavesThePictureEmpty) {
    const std::string bytes = int32le(3) + int32le(7) + "xyz" + "after";
    ByteReader in(bytes);
    TPicture p = model_test::picture(TPicture::Png, model_test::samplePng());
    ASSERT_TRUE(TthCommonUtils::ReadPicture(p, in));
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(in.Remaining(), 5u);
}

TEST(TthCommonUtilsTest, DamagedPictureBlocksFail) {
    const std::string png = model_test::samplePng();
    const std::string cases[] = {
        int32le(-1) + int32le(4) + png,                                        // negative size
        int32le(10),                                                           // no kind
        int32le(static_cast<std::int32_t>(png.size()) + 1) + int32le(4) + png, // data cut short
        int32le(INT_MAX) + int32le(4) + png,                                   // absurd size
        int32le(INT_MAX) + int32le(9) + png,                                   // absurd size, unknown kind
        int32le(static_cast<std::int32_t>(png.size())) + int32le(1) + png,     // PNG bytes labelled bitmap
        int32le(4) + int32le(3) + "JFIF",                                      // not a JPEG
        std::string("\0\0", 2),                                                // size cut short
    };
    for (const std::string& bytes : cases) {
        ByteReader in(bytes);
        TPicture p;
        EXPECT_FALSE(TthCommonUtils::ReadPicture(p, in)) << testing::PrintToString(bytes.substr(0, 8));
        EXPECT_TRUE(p.empty());
    }
}

TEST(PictureFormatTest, HeadersThatAreNotOneOfTheFourKinds) {
    const std::string cases[] = {
        "", "B", "GIF89a", "\xFF", std::string(60, '\0'), std::string("\x89PNG\r\n", 6), "<svg/>"};
    for (const std::string& data : cases) {
        EXPECT_EQ(PictureKindOfData(data), 0) << testing::PrintToString(data);
        for (int kind = 1; kind <= 4; ++kind)
            EXPECT_FALSE(PictureDataMatchesKind(kind, data));
    }
    std::string emfWithoutSignature = model_test::sampleEmf();
    emfWithoutSignature[41] = 'X';
    EXPECT_FALSE(PictureDataMatchesKind(TPicture::Metafile, emfWithoutSignature));
    EXPECT_FALSE(PictureDataMatchesKind(0, model_test::sampleBitmap()));
    EXPECT_FALSE(PictureDataMatchesKind(5, model_test::sampleBitmap()));
}

} // namespace
