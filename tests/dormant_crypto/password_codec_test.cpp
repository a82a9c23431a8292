// Password codec and request token: outputs checked against `openssl enc
// -des-ede3` and `openssl base64` under the key-set settings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>

#include "dormant/crypto_settings.h"
#include "dormant/des.h"
#include "dormant/password_codec.h"
#include "dormant/text_encoding.h"
#include "dormant_crypto/openssl_cli.h"

namespace {

std::vector<uint8_t> keyBytes(const vl::DesKeySet& k) { return {k.begin(), k.end()}; }

// Restores the built-in key sets after each test.
class PasswordCodec : public ::testing::Test {
protected:
    // The settings are process-wide, so a key changed by one test would otherwise reach the tests
    // after it.
    void TearDown() override { vl::setDormantCryptoSettings(vl::DormantCryptoSettings{}); }
};

std::string encrypt(const std::string& text, std::size_t* size = nullptr) {
    char* out = nullptr;
    const std::size_t n = password_codec_encrypt(text.c_str(), &out);
    std::string s(out);
    EXPECT_EQ(n, s.size() + 1);
    if (size) *size = n;
    std::free(out);
    return s;
}

std::string decrypt(const std::string& text, std::size_t* decoded = nullptr) {
    uint8_t* out = nullptr;
    const std::size_t n = password_codec_decrypt(text.c_str(), &out);
    // Zero padding ends the string here, so the text comes back without it, while the returned
    // count still includes the padding.
    std::string s(reinterpret_cast<char*>(out));
    if (decoded) *decoded = n;
    std::free(out);
    return s;
}

// The reference: zero-pad to whole blocks, openssl triple DES, openssl Base64.
std::string reference(const std::string& text, const vl::DesKeySet& keys) {
    std::vector<uint8_t> padded(text.begin(), text.end());
    // Rounds up to whole blocks: 9 bytes become 16, while 8 stay 8, so a full block gets no
    // padding block after it.
    padded.resize((padded.size() + 7) / 8 * 8, 0);
    if (padded.empty()) return "";
    const auto cipher = vl::test::opensslEnc("-des-ede3", keyBytes(keys), padded, false);
    EXPECT_TRUE(cipher.has_value());
    return cipher ? vl::test::opensslBase64(*cipher) : "";
}

TEST_F(PasswordCodec, SizesByBlockCount) {
    std::size_t size = 0;
    EXPECT_EQ(encrypt("", &size), "");
    EXPECT_EQ(size, 1u);
    // One block of 8 bytes takes three Base64 groups, 12 characters, and the terminator makes 13.
    // A ninth character starts a second block: 16 bytes, six groups, 24 characters.
    EXPECT_EQ(encrypt("abcdefgh", &size).size(), 12u);
    EXPECT_EQ(size, 13u);
    EXPECT_EQ(encrypt("abcdefghi").size(), 24u);
    EXPECT_EQ(encrypt("a").size(), 12u);
}

TEST_F(PasswordCodec, MatchesOpensslAndRoundTrips) {
    const auto keys = vl::dormantCryptoSettings().password_key_set;
    for (const std::string text : {"a", "secret", "abcdefgh", "abcdefghi", "pässwörd with blanks & symbols!"}) {
        SCOPED_TRACE(text);
        const std::string ours = encrypt(text);
        EXPECT_EQ(ours, reference(text, keys));
        std::size_t decoded = 0;
        EXPECT_EQ(decrypt(ours, &decoded), text);
        // The count covers the padding: "secret" has 6 characters but decodes to 8 bytes.
        EXPECT_EQ(decoded, (text.size() + 7) / 8 * 8);
    }
}

TEST_F(PasswordCodec, KeySetComesFromTheSettings) {
    const std::string before = encrypt("secret");
    auto settings = vl::dormantCryptoSettings();
    // Byte 5 lies in the first of the three keys. The flipped bit must not be the low one, a
    // parity bit that DES ignores, or the ciphertext would stay the same.
    settings.password_key_set[5] ^= 0x40;
    vl::setDormantCryptoSettings(settings);
    const std::string after = encrypt("secret");
    EXPECT_NE(after, before);
    EXPECT_EQ(after, reference("secret", settings.password_key_set));
    EXPECT_EQ(decrypt(after), "secret");
    EXPECT_NE(vl::DormantCryptoSettings{}.password_key_set, vl::DormantCryptoSettings{}.token_key_set);
}

TEST_F(PasswordCodec, CiphertextWithZeroBytesIsKeptWhole) {
    // Find a text whose ciphertext holds a zero byte; it must survive Base64.
    des3_context ctx;
    des3_set_three_keys(ctx, vl::dormantCryptoSettings().password_key_set.data());
    std::string text;
    // On average about 3 in 100 blocks hold a zero byte, so the search should end long before the
    // limit. The names have at most 6 characters, which leaves zeros in the block to end the
    // string when it is copied to text.
    for (int i = 0; i < 100000 && text.empty(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "p%d", i);
        uint8_t block[8] = {}, cipher[8];
        std::memcpy(block, name, std::strlen(name));
        des3_encrypt_block(ctx, block, cipher);
        if (std::memchr(cipher, 0, 8)) text = reinterpret_cast<char*>(block);
    }
    ASSERT_FALSE(text.empty());
    const std::string ours = encrypt(text);
    EXPECT_EQ(ours.size(), 12u);
    EXPECT_EQ(decrypt(ours), text);
}

TEST_F(PasswordCodec, DecryptOfMalformedTextStaysInItsBuffers) {
    // Wrong bytes are the documented outcome; what matters is no overrun and
    // a terminated result (checked under ASan).
    for (const std::string& text :
         std::vector<std::string>{"", "!", "YQ", "YWJjZA", "####====", std::string(1000, 'A'), "YWJj\nZGVm ZWZn"}) {
        std::size_t decoded = 0;
        uint8_t* out = nullptr;
        decoded = password_codec_decrypt(text.c_str(), &out);
        ASSERT_NE(out, nullptr);
        EXPECT_LE(decoded, text.size());
        // The buffer reaches one byte past the whole blocks: 4 decoded bytes round up to 8, and
        // the terminator sits at index 8. With nothing decoded it is the first byte.
        EXPECT_EQ(out[(decoded + 7) / 8 * 8], 0);  // the terminator after the last block
        std::free(out);
    }
}

// --- request token ------------------------------------------------------------

std::string token(const char* chars, std::time_t when) {
    char* out = nullptr;
    // At most ten characters may be read from chars, as the tests pass arrays without a
    // terminator. The length returned here leaves out the terminator, unlike that of the password
    // encoder.
    const std::size_t n = vl::request_token_build_at(chars, when, &out);
    std::string s(out);
    EXPECT_EQ(n, s.size());
    std::free(out);
    return s;
}

std::string percentDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Needs two characters after the sign: in "%2B" i + 2 is 2 and the size is 3, so it is
        // decoded. A sign with fewer behind it is copied as it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

TEST(RequestToken, SameSecondSameTokenOtherwiseDifferent) {
    const char chars[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    const std::time_t t = 1700000000;
    EXPECT_EQ(token(chars, t), token(chars, t));
    EXPECT_NE(token(chars, t), token(chars, t + 1));
    EXPECT_NE(token(chars, t), token("ABCDEFGHIJ", t));
    std::set<std::size_t> lengths;
    for (int i = 0; i < 40; ++i) lengths.insert(token(chars, t + i).size());
    EXPECT_GT(lengths.size(), 1u);  // the block length varies
}

TEST(RequestToken, DecryptsWithOpensslToTheReversedCharacters) {
    const char chars[10] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
    const auto keys = vl::dormantCryptoSettings().token_key_set;
    for (std::time_t t : {std::time_t(0), std::time_t(1700000000), std::time_t(1700000123)}) {
        SCOPED_TRACE(t);
        const std::string tok = token(chars, t);
        for (char c : tok) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%') << c;
        // The layers come off in the reverse order of building: percent-encoding, Base64, triple
        // DES.
        const auto cipher = vl::test::opensslBase64Decode(percentDecode(tok));
        ASSERT_TRUE(cipher.has_value());
        ASSERT_EQ(cipher->size() % 8, 0u);
        ASSERT_GE(cipher->size(), vl::kTokenMinBlock);
        ASSERT_LE(cipher->size(), vl::kTokenMaxBlock);
        const auto block = vl::test::opensslEnc("-des-ede3", keyBytes(keys), *cipher, true);
        ASSERT_TRUE(block.has_value());
        // The plain block starts with three header bytes: its own length, the offset of the
        // characters and their count. The characters stand at that offset in reversed order. One
        // byte holds the length, so a block can't exceed 255 bytes.
        EXPECT_EQ((*block)[0], block->size());
        EXPECT_EQ((*block)[2], 10);
        const std::size_t start = (*block)[1];
        // Asserted, not just expected, as the range taken below would otherwise run past the
        // block.
        ASSERT_LE(start + 10, block->size());
        EXPECT_GE(start, 3u);
        EXPECT_EQ(std::string(block->begin() + long(start), block->begin() + long(start + 10)), "JIHGFEDCBA");
    }
}

// The clock decides this token, so its text can't be predicted; only the pointer and the length
// are checked.
TEST(RequestToken, CurrentTimeEntryPoint) {
    char* out = nullptr;
    const std::size_t n = request_token_build("0123456789", &out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::strlen(out), n);
    EXPECT_GT(n, 0u);
    std::free(out);
}

}  // namespace
