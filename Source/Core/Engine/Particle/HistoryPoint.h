#pragma once
// The on-position polyline's recorded path: points in recording order,
// handed out fourteen to an instance-pool block.
#include <cstdint>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

struct HistoryPoint {
    HistoryPoint* m_pPrev;  // older; null at the head
    HistoryPoint* m_pNext;  // newer; null at the tail
    Vector3 m_Position;
    Vector3 m_Direction;  // older neighbour minus newer, not normalised
    float m_Distance;     // path length from the first recorded point
};

constexpr uint32_t kHistoryPointsPerBlock = 14;

struct HistoryPointBlock {
    HistoryPoint m_Points[kHistoryPointsPerBlock];
    uint32_t m_UseCount;  // handed out in index order
    HistoryPointBlock* m_pPrevBlock;
};
static_assert(sizeof(HistoryPointBlock::m_Points) / sizeof(HistoryPoint) == 14, "fourteen points a block");

}  // namespace MIRNCore
