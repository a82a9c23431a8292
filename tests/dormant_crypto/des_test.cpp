// DES and triple DES against published vectors and against `openssl enc`
// (single DES needs OpenSSL 3's legacy provider; triple DES is in the default one).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dormant/des.h"
#include "dormant_crypto/openssl_cli.h"

namespace {

using vl::test::hex;
using vl::test::opensslEnc;

std::vector<uint8_t> h(const std::string& s) { return vl::test::fromHex(s); }

// Runs ECB by hand: the key is scheduled once, then each 8-byte block is handled on its own. The
// data must be a whole number of blocks, since the loop steps by 8 and a short tail would be read
// and written past the vectors.
std::vector<uint8_t> desEncrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& data, bool decrypt) {
    des_context ctx;
    des_set_key(ctx, key.data());
    std::vector<uint8_t> out(data.size());
    for (std::size_t i = 0; i < data.size(); i += 8)
        (decrypt ? des_decrypt_block : des_encrypt_block)(ctx, data.data() + i, out.data() + i);
    return out;
}

std::vector<uint8_t> des3Encrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& data, bool decrypt) {
    des3_context ctx;
    // Key length picks the schedule: 16 bytes means two keys, and every other length is read as
    // three, so callers must pass 24 bytes there.
    if (key.size() == 16)
        des3_set_two_keys(ctx, key.data());
    else
        des3_set_three_keys(ctx, key.data());
    std::vector<uint8_t> out(data.size());
    for (std::size_t i = 0; i < data.size(); i += 8)
        (decrypt ? des3_decrypt_block : des3_encrypt_block)(ctx, data.data() + i, out.data() + i);
    return out;
}

// Advances the caller's generator, so successive calls differ, while the fixed seeds in the tests
// give the same bytes on each run.
std::vector<uint8_t> randomBytes(std::mt19937& rng, std::size_t n) {
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = uint8_t(rng());
    return v;
}

TEST(Des, PublishedVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    // FIPS 81 / classic worked example, and the NBS variable-plaintext start.
    for (const Case c : {Case{"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
                         Case{"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
                         Case{"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
                         Case{"8001010101010101", "0000000000000000", "95A8D72813DAA94D"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(desEncrypt(h(c.key), h(c.plain), false), h(c.cipher));
        EXPECT_EQ(desEncrypt(h(c.key), h(c.cipher), true), h(c.plain));
    }
}

// DES uses only the top seven bits of each key byte. The second key is the first with every low
// bit cleared, 13 to 12, 57 to 56, F1 to F0, so both must give the same ciphertext.
TEST(Des, ParityBitsAreIgnored) {
    const auto data = h("0123456789ABCDEF");
    EXPECT_EQ(desEncrypt(h("133457799BBCDFF1"), data, false), desEncrypt(h("123456789ABCDEF0"), data, false));
}

TEST(Des, DecryptionScheduleIsTheReverse) {
    des_context ctx;
    const auto key = h("0E329232EA6D0D73");
    des_set_key(ctx, key.data());
    // DES decrypts with the same rounds as it encrypts but takes the subkeys backwards, so dsk[0]
    // must equal esk[15]. Each subkey has 48 bits, hence the upper bound.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ctx.dsk[i], ctx.esk[15 - i]);
        EXPECT_LT(ctx.esk[i], uint64_t(1) << 48);
    }
}

TEST(Des, SingleMatchesOpensslLegacy) {
    std::mt19937 rng(1);
    for (int round = 0; round < 4; ++round) {
        const auto key = randomBytes(rng, 8);
        const auto data = randomBytes(rng, 8 * (1 + round * 3));
        const auto theirs = opensslEnc("-des-ecb", key, data, false, /*legacy=*/true);
        ASSERT_TRUE(theirs.has_value()) << "openssl -des-ecb with the legacy provider failed";
        EXPECT_EQ(desEncrypt(key, data, false), *theirs) << hex(key);
        EXPECT_EQ(desEncrypt(key, *theirs, true), data);
    }
}

TEST(Des3, ThreeAndTwoKeysMatchOpenssl) {
    std::mt19937 rng(2);
    for (int round = 0; round < 4; ++round) {
        const auto data = randomBytes(rng, 8 * (1 + round * 5));
        const auto key3 = randomBytes(rng, 24);
        const auto key2 = randomBytes(rng, 16);
        SCOPED_TRACE(round);
        const auto ede3 = opensslEnc("-des-ede3", key3, data, false);
        ASSERT_TRUE(ede3.has_value());
        EXPECT_EQ(des3Encrypt(key3, data, false), *ede3);
        EXPECT_EQ(des3Encrypt(key3, *ede3, true), data);
        // Without padding any 8-byte block is valid ciphertext, so random data can also be fed
        // straight to decryption.
        const auto ede3d = opensslEnc("-des-ede3", key3, data, true);
        ASSERT_TRUE(ede3d.has_value());
        EXPECT_EQ(des3Encrypt(key3, data, true), *ede3d);

        // The 16-byte key takes the two-key path, where the first key serves again for the third
        // stage.
        const auto ede = opensslEnc("-des-ede", key2, data, false);
        ASSERT_TRUE(ede.has_value());
        EXPECT_EQ(des3Encrypt(key2, data, false), *ede);
        EXPECT_EQ(des3Encrypt(key2, *ede, true), data);
    }
}

// Triple DES encrypts, decrypts and encrypts again; with three equal keys the middle stage undoes
// the first, leaving one encryption. The expected block is thus the first single DES vector above.
TEST(Des3, EqualKeysDegradeToSingleDes) {
    const auto k = h("133457799BBCDFF1");
    std::vector<uint8_t> k3(k);
    k3.insert(k3.end(), k.begin(), k.end());
    k3.insert(k3.end(), k.begin(), k.end());
    EXPECT_EQ(des3Encrypt(k3, h("0123456789ABCDEF"), false), h("85E813540F0AB405"));
}

}  // namespace
