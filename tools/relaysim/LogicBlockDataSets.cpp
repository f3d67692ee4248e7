#include "LogicBlockDataSets.h"

std::shared_ptr<CLogicBlockDataSets> CLogicBlockDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CLogicBlockDataSets> self(new CLogicBlockDataSets());
    const CBlock blocks[] = {
        {{3, 3}, {10, 3}, 5, {0x00}},         // master trip output mask
        {{3, 4}, {10, 4}, 7, {0x20}},         // breaker failure
        {{4, 1}, {11, 1}, 31, {0xFF}},        // programmable inputs: masks A and B
        {{4, 2}, {11, 2}, 21, {0xFF}},        // programmable inputs: masks C
        {{4, 3}, {11, 3}, 3, {0xFF}},         // programmable inputs: input sense
        {{4, 4}, {11, 4}, 37, {0xFF}},        // input contact names
        {{4, 5}, {11, 5}, 21, {0xFF}},        // programmable outputs: AND and OR masks
        {{4, 6}, {11, 6}, 13, {0xFF}},        // programmable outputs: option and output indexes
        {{4, 7}, {11, 7}, 39, {0xFF}},        // output contact names
        {{4, 15}, {11, 15}, 8, {0xFF, 0x00}}, // output timers, written with either head
    };
    InstallBlocks(sim, self, blocks);
    return self;
}
