// The clue photos that show an answer in digits show the one that the
// puzzle takes: the drawers and the puzzles keep their own copies.

#include <gtest/gtest.h>

#include <string_view>

#include "act1/telephone_dial.h"
#include "assetgen/clue_answers.h"
#include "core/patterns/keypad.h"

TEST(CluePhotos, ShowTheAnswersThePuzzlesTake) {
  EXPECT_EQ(assetgen::kPhotoTelephoneNumber, act1::kTelephoneNumber);
  EXPECT_EQ(assetgen::kPhotoFilmDigits, std::string_view(patterns::kSafeCode));
}
