#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// One user-programmable time-current curve, moved whole in nine transfers with the curve commands of function
// 13: the header, seven blocks of eight points and the tail. Reads name the curve in an address unit
// (3-13-5, 3-13-6, 3-13-7; block sum and echo checked); writes carry the password and the curve number in
// their head (3-13-1, 3-13-2 for the first point block, 3-13-3 for the others, 3-13-4; block sum, retried except
// 3-13-3, which the link never repeats) and take no commit. Multi-byte values are big-endian. The transfers
// work on the members of the caller's curve record and stop at the first failure: a read keeps what the
// transfers before it stored, a write leaves what the relay accepted before it.

inline constexpr int kCurveHeaderValues = 4;
inline constexpr int kCurvePoints = 56;
inline constexpr int kCurvePointBlocks = 7;
inline constexpr int kCurvePointsPerBlock = 8;
inline constexpr int kCurveTailValues = 69;
inline constexpr int kCurvePointBytes = 10; // P (2 bytes), Q (4), R (4)
inline constexpr uint8_t kCurveHeadByte = 0x00;

inline constexpr CRelayCommand kCmdWriteCurveHeader{13, 1};
inline constexpr CRelayCommand kCmdWriteCurveFirstPoints{13, 2};
inline constexpr CRelayCommand kCmdWriteCurveNextPoints{13, 3};
inline constexpr CRelayCommand kCmdWriteCurveTail{13, 4};
inline constexpr CRelayCommand kCmdReadCurveHeader{13, 5};
inline constexpr CRelayCommand kCmdReadCurvePoints{13, 6};
inline constexpr CRelayCommand kCmdReadCurveTail{13, 7};

inline constexpr int kCurveHeaderReadUnits = 8;
inline constexpr int kCurvePointsReadUnits = 29;
inline constexpr int kCurveTailReadUnits = 25;
inline constexpr int kCurveHeaderWriteUnits = 9;
inline constexpr int kCurvePointsWriteUnits = 30;
inline constexpr int kCurveTailWriteUnits = 26;

// The members of the curve record that the transfers move.
struct CCurveValues
{
    int32_t m_nCurveNumber;                          // its low byte names the curve (1 to 3)
    std::span<int32_t, kCurveHeaderValues> m_header; // 32 bits each
    std::span<int32_t, kCurvePoints> m_word;         // P: 16 bits, unsigned
    std::span<int32_t, kCurvePoints> m_longA;        // Q: 32 bits
    std::span<int32_t, kCurvePoints> m_longB;        // R: 32 bits
    std::span<int32_t, kCurveTailValues> m_bytes;    // T: one byte each, unsigned
};

CTransferResult ReadCurve(CMessObj& link, const CCurveValues& curve);
// Sends nothing unless the password has exactly 4 characters.
CTransferResult WriteCurve(CMessObj& link, std::string_view password, const CCurveValues& curve);
