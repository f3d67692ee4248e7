#pragma once

#include "BlockStore.h"

#include <memory>

// The setting blocks of a simulated relay's names, master trip output, breaker failure and programmable logic:
// blocks of bytes the host reads with function 3 or 4 and writes with function 10 or 11. The relay keeps what
// an accepted write carried and answers reads from it (block sum and echo included). A write is refused when its
// password, head byte, code byte or block sum is wrong. The register, message, name and logic memory areas
// behind these data sets are relay memory (CRelaySim's words), changed by committed memory writes.
class CLogicBlockDataSets : public CBlockStore
{
public:
    // Installs the blocks in sim, all zero. The sim keeps the object alive.
    static std::shared_ptr<CLogicBlockDataSets> Install(CRelaySim& sim);

private:
    CLogicBlockDataSets() = default;
};
