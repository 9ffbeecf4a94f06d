/*
 * Holds, as fixed data, what a search of each stage is expected to find and how far that search
 * may go. One lookup gives a stage's failure pictures and its known dead ends, the other its
 * search bounds. Both take the stage number and share no state. The random player reads only
 * whether the pictures are empty, to decide if a stage's runs must show a game-over panel.
 */
#include "tests/explorer/stage_ends.h"

#include <map>

namespace explorer {

const StageEnds& endsOf(int stage) {
    // Stage 1's two items on one person: the same rule, whichever items and person.
    const std::string onePerson =
        "both items given to one person: no person is left whose two fellows each hold one, so every touch of a "
        "person fails";
    // Stage 16 lists this under both hu1amc and hu2amc, since either may be the second item
    // dropped.
    const std::string cutConversion =
        "the second item dropped on syu while the first one's conversion still plays cuts that conversion short: "
        "its token is lost, and the third conversion, which gives hu4mc, never comes";
    const std::string wastedCarrot =
        "a carrot dropped on a target whose feeding still plays is used up all the same: with only three carrots "
        "the third feeding can no longer come, and dBox does not answer without it";
    // Built once, on the first call, with its own copies of the reasons above. A row reads stage,
    // pictures, then dead ends as action and reason: stage 5 has picture 7 and one dead end. Empty
    // pictures, as for stages 23 and 24, mean the stage has no failure to show.
    static const std::map<int, StageEnds> table = {
        {1,
         {{1, 2, 3},
          {{"drop amc on dBox.hMc", onePerson},
           {"drop amc on dBox2.hMc", onePerson},
           {"drop amc on dBox3.hMc", onePerson},
           {"drop jjmc on dBox.hMc", onePerson},
           {"drop jjmc on dBox2.hMc", onePerson},
           {"drop jjmc on dBox3.hMc", onePerson}}}},
        {2, {{4}, {}}},
        {3, {{5}, {}}},
        {4, {{6}, {}}},
        {5,
         {{7},
          {{"drop hibimc on hibi",
            "hibi takes only the first item dropped on it: with hibimc there, hutamc is turned away for good and "
            "dBox can only fail"}}}},
        {6, {{5}, {}}},
        {7, {{25, 28}, {}}},
        {8, {{8, 9, 24}, {}}},
        {9,
         {{10},
          {{"drop yasemc on syu",
            "yasemc on syu before the third danmc drop rules danmc out for the rest of the play, and dBox clears "
            "the stage only after that third drop"}}}},
        {10, {{11}, {}}},
        {11, {{12}, {}}},
        {12, {{13}, {}}},
        {13, {{11}, {}}},
        {14,
         {{14},
          {{"tap game.bg.dBox",
            "a touch on dBox before both items are on it starts the failure's lead-in, which runs on to the "
            "game-over panel whatever is dropped or touched meanwhile"}}}},
        {15, {{15}, {}}},
        {16, {{4, 14, 15}, {{"drop hu1amc on syu", cutConversion}, {"drop hu2amc on syu", cutConversion}}}},
        {17, {{17}, {}}},
        {18, {{18}, {}}},
        {19, {{29}, {{"drop ninjinmc on t1.hMc", wastedCarrot}, {"drop ninjinmc on t2.hMc", wastedCarrot}}}},
        {20,
         {{19},
          {{"drop katu2mc on syu.hMc",
            "syu's hMc takes the first of katu1mc and katu2mc only: with katu2mc there, katu1mc is turned away, "
            "and only katu1mc with hukumc wins"}}}},
        {21, {{16, 20, 21}, {}}},
        {22,
         {{22, 23},
          {{"drop fsmc on dqn.hMc",
            "the fish on dqn decides 29 frames later: unless y2box has finished its catch by then, the play fails, "
            "and the fish cannot be given again"}}}},
        {23, {{}, {}}},
        {24, {{}, {}}},
        {25,
         {{26, 27},
          {{"drop aohuumc on doll.h2Mc",
            "the first aohuumc dropped on the cut doll is used up there: aflag can no longer be set, and the final "
            "touch on dBox does nothing without it"}}}},
    };
    // Static like the table, so the reference handed back stays valid after the return.
    static const StageEnds none;
    auto it = table.find(stage);
    // A stage without a row, such as 26, gets empty sets and so counts as one that cannot fail.
    return it == table.end() ? none : it->second;
}

Bounds boundsOf(int stage) {
    // Starts from the header's defaults (depth 40, states 5000, settle 2500); only the state count
    // is raised below, so depth and settle are the same for every stage.
    Bounds b;
    // Stage 22's win takes the pole through two boxes and the fish to dqn: sixteen
    // actions, past the states of every other stage.
    if (stage == 22) b.states = 12000;
    // Stage 23's catch of four fish in turn: its whole search is a little past the states
    // of the others.
    if (stage == 23) b.states = 6000;
    return b;
}

}  // namespace explorer
