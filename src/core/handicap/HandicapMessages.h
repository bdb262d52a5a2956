// Messages of the handicap computations and their files (UTF-8).
#pragma once

namespace ll {

enum class EHandicapMessage {
    JgaTooFewRounds,          // fewer than ten rounds with a differential
    JgaNoCardInWindow,        // no card within the two years, older ones would count
    FgolfFirstTooFewRounds,   // fewer than five rounds with a rating
    FgolfRevisedTooFewRounds, // fewer than ten declared rounds
    CannotCreateFile,         // a text file cannot be written
    FgolfNewRoundNotice,      // a revised declaration would lower the handicap
    ChooseDifferentHalves,    // front and back half are the same
    ChoosePlayedHalf,         // the third half is chosen but the round has none
};

const char* HandicapMessage(EHandicapMessage id);

} // namespace ll
