#include "output/WideToLatin1.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void WideToLatin1Plain(const wchar_t* in, size_t n, char* out)
{
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<uint32_t>(in[i]);
        out[i] = c <= 0xFF ? static_cast<char>(c) : '?';
    }
}

void WideToLatin1(const wchar_t* in, size_t n, char* out)
{
    size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    // The sixteen characters from `at` on; false, writing nothing, when one is past U+00FF.
    auto block = [in, out](size_t at) {
        const __m128i notLatin1 = _mm_set1_epi32(-0x100);
        const auto* from = reinterpret_cast<const __m128i*>(in + at);
        const __m128i a = _mm_loadu_si128(from);
        const __m128i b = _mm_loadu_si128(from + 1);
        const __m128i c = _mm_loadu_si128(from + 2);
        const __m128i d = _mm_loadu_si128(from + 3);
        const __m128i high = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), notLatin1);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(high, _mm_setzero_si128())) != 0xFFFF)
            return false;
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), bytes);
        return true;
    };
    for (; i + 16 <= n; i += 16)
        if (!block(i))
            break;
    // The rest of a line of sixteen or more in one block that overlaps the one before.
    if (i + 16 > n && i < n && n >= 16 && block(n - 16))
        return;
#endif
    WideToLatin1Plain(in + i, n - i, out + i);
}
