/*
 * Checks the word reader and the number rule on in-memory streams. AlleTokens drains a CTokenLeser
 * until Lies returns false, which gives the splitting test plain lists to compare; the other
 * reader tests go step by step, because the state between two reads is what they check. Zahl
 * converts a finished word, while LiesGanzzahl takes a number straight from the input and can stop
 * inside a word.
 */
#include "basis/token.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace wm;

namespace {

std::vector<std::string> AlleTokens(const std::string& text) {
  std::istringstream ein(text);
  CTokenLeser leser(ein);
  std::vector<std::string> tokens;
  while (leser.Lies()) tokens.push_back(leser.Token());
  return tokens;
}

TEST(TokenLeser, JederZwischenraumTrenntUndZeilenumbruecheBedeutenNichts) {
  EXPECT_EQ(AlleTokens("  a\tb\r\nc\n\n  d  "), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(AlleTokens(""), std::vector<std::string>{});
  EXPECT_EQ(AlleTokens(" \r\n\t "), std::vector<std::string>{});
}

TEST(TokenLeser, EndeIstErreichtWennEinWortMitDemLetztenByteEndet) {
  std::istringstream ohneUmbruch("a b");
  CTokenLeser leser(ohneUmbruch);
  ASSERT_TRUE(leser.Lies());
  EXPECT_FALSE(leser.Ende());
  ASSERT_TRUE(leser.Lies());
  EXPECT_EQ(leser.Token(), "b");
  EXPECT_TRUE(leser.Ende());

  std::istringstream mitUmbruch("a b\n");
  CTokenLeser zweiter(mitUmbruch);
  zweiter.Lies();
  zweiter.Lies();
  // The newline after b is still unread, so the end shows only once a further Lies has searched
  // for a word and found none. In the stream without it, reading b itself ran into the end.
  EXPECT_FALSE(zweiter.Ende());
  EXPECT_FALSE(zweiter.Lies());
  EXPECT_TRUE(zweiter.Ende());
  EXPECT_EQ(zweiter.Token(), "b") << "a read that finds nothing keeps the previous token";
}

TEST(Zahl, FolgtDerZahlenregel) {
  struct Fall {
    const char* token;
    std::int32_t wert;
  };
  // Digits count from the front up to the first other character, after an optional sign: 90% gives
  // 90, x5 gives 0. Values beyond 32 bits stop at the nearer limit.
  const Fall faelle[] = {{"820", 820},
                         {"-7", -7},
                         {"+5", 5},
                         {"90%", 90},
                         {"11er", 11},
                         {"Brasilien", 0},
                         {"0", 0},
                         {"-", 0},
                         {"5x", 5},
                         {"x5", 0},
                         {"2147483647", 2147483647},
                         {"99999999999", 2147483647},
                         {"-99999999999", -2147483647 - 1},
                         {"-1", -1}};
  for (const Fall& fall : faelle) EXPECT_EQ(Zahl(fall.token), fall.wert) << fall.token;
}

TEST(TokenLeser, ZahlLesenLaesstDenRestUndVerwirftEinFehlerhaftesWort) {
  std::istringstream ein("3x 12 abc 7 -y 4");
  CTokenLeser leser(ein);
  std::int32_t wert = -1;
  ASSERT_TRUE(leser.LiesGanzzahl(wert));
  EXPECT_EQ(wert, 3);
  ASSERT_TRUE(leser.Lies());
  EXPECT_EQ(leser.Token(), "x") << "the character after the digits stays in the input";
  ASSERT_TRUE(leser.LiesGanzzahl(wert));
  EXPECT_EQ(wert, 12);
  ASSERT_TRUE(leser.LiesGanzzahl(wert));
  EXPECT_EQ(wert, 0) << "no digits: the place counts as 0";
  ASSERT_TRUE(leser.LiesGanzzahl(wert));
  EXPECT_EQ(wert, 7) << "the faulty token abc was dropped";
  // A sign without digits is handled like abc: the call succeeds with 0 and drops the whole word,
  // so the next call finds 4 and not y.
  ASSERT_TRUE(leser.LiesGanzzahl(wert));
  EXPECT_EQ(wert, 0);
  ASSERT_TRUE(leser.LiesGanzzahl(wert));
  EXPECT_EQ(wert, 4);
  EXPECT_FALSE(leser.LiesGanzzahl(wert)) << "end of input";
}

}  // namespace
