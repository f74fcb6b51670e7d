#pragma once
// A digest of a sequence of drawing calls: equal sequences give equal
// digests, and any change in a call's kind, coordinates, colour or text
// almost surely changes it.

#include "drawingobserver.h"

#include <bit>
#include <cstdint>

class CallDigest
{
public:
    void add(const forms::DrawingCall &call)
    {
        mix(std::uint64_t(call.kind));
        for (float value : {call.x1, call.y1, call.x2, call.y2})
            mix(std::bit_cast<std::uint32_t>(value));
        mix(call.colour ? 0x100000000ull | *call.colour : 0);
        for (QChar c : call.text)
            mix(c.unicode());
    }
    std::uint64_t value() const { return hash; }

private:
    // FNV-1a, a 64-bit word at a time.
    void mix(std::uint64_t word)
    {
        hash = (hash ^ word) * 0x100000001B3ull;
    }

    std::uint64_t hash = 0xCBF29CE484222325ull;
};
