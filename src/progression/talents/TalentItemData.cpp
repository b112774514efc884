/*
 * Answers what state a slot is in by comparing its number with three saved indexes: the last slot
 * unlocked by level, the last normal talent bought and the last special one. Nothing is cached, so
 * an answer changes as soon as the save data does. Buying in order is what lets a single index
 * stand for all the slots below it.
 */
#include "progression/talents/TalentItemData.h"

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/ProgressionData.h"

namespace quarnix {
namespace {

const TalentData& Saved() { return ServiceAccess::DataController().GetTalentData(); }

}  // namespace

std::optional<TalentItemData> TalentItemData::NextToBuy(bool isSpecial) {
  if (!isSpecial) {
    // With nothing bought the index is -1 and slot 0 comes next. In a table of 60 slots, a saved
    // 59 gives 60, which is past the end, so there is none.
    const TalentItemData next(Saved().lastestAvailableTalentIndex + 1);
    return next.talentIndex < DataFactory().GetTalentCount() ? std::optional(next) : std::nullopt;
  }
  // With no special slot left, the table answers its last slot.
  const TalentItemData next(DataFactory().GetNextSpecialTalentIndex(Saved().lastestAvailableSpecialIndex));
  // That last slot is then already bought, which is how the end is recognised. Level and price are
  // not considered here.
  if (next.IsSpecialAvailable() || next.SpecialType() == TalentSpecialType::None) return std::nullopt;
  return next;
}

TalentType TalentItemData::Type() const { return DataFactory().GetTalentType(talentIndex); }

TalentSpecialType TalentItemData::SpecialType() const {
  return DataFactory().GetTalentSpecialType(talentIndex);
}

int TalentItemData::Price(bool isSpecial) const {
  return isSpecial ? DataFactory().GetTalentSpecialPrice(talentIndex)
                   : DataFactory().GetTalentPrice(talentIndex);
}

// Compares money only; whose turn it is and the account level are tested by IsOnSale.
bool TalentItemData::IsAffordable(bool isSpecial) const {
  return (isSpecial ? DataController().Ticket() : DataController().Coin()) >= Price(isSpecial);
}

bool TalentItemData::IsOnSale(bool isSpecial) const {
  const std::optional<TalentItemData> next = NextToBuy(isSpecial);
  return next && next->talentIndex == talentIndex && IsUnlocked();
}

bool TalentItemData::IsTopRow() const { return talentIndex == DataFactory().GetTalentCount() - 1; }

// Both ends belong to the range, and so do slots between them without a special talent.
bool TalentItemData::IsInsideSpecialRange() const {
  return talentIndex >= DataFactory().GetFirstSpecialTalentIndex() &&
         talentIndex <= DataFactory().GetLastSpecialTalentIndex();
}

bool TalentItemData::IsUnlocked() const { return talentIndex <= Saved().lastestUnlockedTalentIndex; }
bool TalentItemData::IsLastestUnlockedTalent() const {
  return talentIndex == Saved().lastestUnlockedTalentIndex;
}
bool TalentItemData::IsAvailable() const { return talentIndex <= Saved().lastestAvailableTalentIndex; }
bool TalentItemData::IsTheLastestAvailable() const {
  return talentIndex == Saved().lastestAvailableTalentIndex;
}
// Also true for slots without a special talent at or below the index, so it does not show that the
// slot has one.
bool TalentItemData::IsSpecialAvailable() const {
  return talentIndex <= Saved().lastestAvailableSpecialIndex;
}

bool TalentItemData::IsTheLastestSpecialAvailable() const {
  return talentIndex == Saved().lastestAvailableSpecialIndex;
}

}  // namespace quarnix
