// The statue garden's three virtues, bravery, greatness and courage, each
// on the same three screens: the statue in the garden, the inscription at
// its foot where the offering is made, and the base that opens on a gold
// medallion with an arrow mark under it.

#pragma once

#include "core/patterns/patterns.h"

namespace act2 {

struct Virtue {
  // The statue in the garden.
  const char* statueView;
  const char* statueBackground;
  const char* offeringOnStatue;
  patterns::Box offeringOnStatueBox;
  patterns::Box statueSpot;
  // The inscription and the offering.
  const char* closeUp;
  const char* offeringInCloseUp;
  patterns::Box offeringInCloseUpBox;
  patterns::Box offeringSpot;
  patterns::ItemStem item;
  patterns::Field offered;
  const char* offeringSound;
  double offeringDelayMs;
  patterns::BannerLine inscription[2];
  bool moveClosesTray;
  bool closeUpArrowClosesTray;
  // The base.
  const char* base;
  const char* medallion;
  patterns::Box medallionBox;
  const char* cover;
  patterns::Box coverBox;
  const char* baseFront;
  patterns::Box baseFrontBox;
  patterns::Field revealed;
  patterns::Field taken;
  patterns::ItemStem medallionItem;
  patterns::BannerLine medallionBanner[2];
};

extern const Virtue kBravery;
extern const Virtue kGreatness;
extern const Virtue kCourage;

void statueView(patterns::Scene& s, const Virtue& v);
void offeringCloseUp(patterns::Scene& s, const Virtue& v);
void statueBase(patterns::Scene& s, const Virtue& v);

}  // namespace act2
