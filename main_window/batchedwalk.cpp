#include "batchedwalk.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

void finish(PointBatch &batch, const HalfCircle &half, int count)
{
    batch.count = count;
    batch.nextX = walk::stepped(batch.x[count - 1], half.step);
}

// The vertex at `index` of the batch; true when it is side N + 1.
bool addVertex(PointBatch &batch, int index, std::int16_t &k, std::uint8_t sides)
{
    batch.vertices[batch.vertexCount++] = index;
    return ++k - 2 == sides;
}

// One point after another, as the walk itself goes. Locals throughout: the
// stores into the batch could otherwise alias every input.
void walkBaseline(const HalfCircle &half, float radius, const WalkState &from, PointBatch &batch)
{
    const HalfCircle walking = half;
    const std::uint8_t sides = from.sides;
    float vertexX = from.lastVertexX;
    float vertexY = from.lastVertexY;
    std::int16_t k = from.k;
    batch.vertexCount = 0;
    float x = from.x;
    for (int n = 0;; ++n) {
        const float y = walking.plotted(walk::height(radius, x));
        batch.x[n] = x;
        batch.y[n] = y;
        bool sideNPlusOne = false;
        if (walk::isVertex(k, std::sqrt(walk::squaredDistance(x, y, vertexX, vertexY)))) {
            sideNPlusOne = addVertex(batch, n, k, sides);
            vertexX = x;
            vertexY = y;
        }
        x = walk::stepped(x, walking.step);
        if (sideNPlusOne || n + 1 == PointBatch::capacity || !walking.passes(x)) {
            finish(batch, walking, n + 1);
            return;
        }
    }
}

#if defined(__x86_64__)

// Four points to a vector, four vectors at a time. Their x would come one
// from another (each the single sum of the one before and the step), a chain
// that no two points could compute side by side. Within a run where the
// singles are evenly spaced, x_i = x_0 + i * gap instead; each lane checks
// that the chain's own sum gives the next lane's x, and the batch ends where
// it does not (near a power of two the spacing of singles changes).
__attribute__((target("avx2"))) void walkAvx2(const HalfCircle &half, float radius, const WalkState &from,
                                               PointBatch &batch)
{
    constexpr int vectors = 4;
    constexpr int lanes = 4 * vectors;
    static_assert(PointBatch::capacity % lanes == 0);

    const double x0 = from.x;
    const __m256d first = _mm256_set1_pd(x0);
    const __m256d gap = _mm256_set1_pd(double(walk::stepped(from.x, half.step)) - x0);
    const __m256d step = _mm256_set1_pd(half.step);
    const __m256d bound = _mm256_set1_pd(half.bound);
    const __m256d r = _mm256_set1_pd(radius);
    const __m256d rr = _mm256_mul_pd(r, r);
    const __m256d tolerance = _mm256_set1_pd(walk::vertexTolerance);
    const __m128 sign = _mm_set1_ps(half.below ? -0.0f : 0.0f);
    const __m256d laneIndex = _mm256_set_pd(3, 2, 1, 0);
    const __m256d one = _mm256_set1_pd(1);

    float vertexX = from.lastVertexX;
    float vertexY = from.lastVertexY;
    std::int16_t k = from.k;
    batch.vertexCount = 0;
    unsigned linkedIn = 1; // lane 0 of the batch is the walk's own x
    for (int base = 0; base < PointBatch::capacity; base += lanes) {
        __m256d x[vectors];
        unsigned linked = 0;
        unsigned inBound = 0;
        for (int v = 0; v < vectors; ++v) {
            const __m256d index = _mm256_add_pd(_mm256_set1_pd(base + 4 * v), laneIndex);
            __m256d laneX = _mm256_add_pd(first, _mm256_mul_pd(index, gap));
            // x_0 + 0 would turn a first x of -0 into +0.
            if (base + v == 0)
                laneX = _mm256_blend_pd(laneX, first, 1);
            const __m256d nextLaneX = _mm256_add_pd(first, _mm256_mul_pd(_mm256_add_pd(index, one), gap));
            const __m256d chainX = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(laneX, step)));
            linked |= unsigned(_mm256_movemask_pd(_mm256_cmp_pd(chainX, nextLaneX, _CMP_EQ_OQ))) << (4 * v);
            const __m256d within = half.below ? _mm256_cmp_pd(laneX, bound, _CMP_GE_OQ)
                                              : _mm256_cmp_pd(laneX, bound, _CMP_LE_OQ);
            inBound |= unsigned(_mm256_movemask_pd(within)) << (4 * v);
            // Lanes past the bound are clamped to it: their R² - x² would be
            // negative, an invalid operation that the walk never makes.
            // Every other lane lies between -R and R and keeps its x, the
            // sign of a zero included: of two zeros, min and max give the second.
            x[v] = half.below ? _mm256_max_pd(bound, laneX) : _mm256_min_pd(bound, laneX);
        }
        const unsigned valid = inBound & ((linked << 1) | linkedIn);
        const int run = std::countr_one(valid & ((1u << lanes) - 1));

        __m256d y[vectors];
        for (int v = 0; v < vectors; ++v) {
            const __m256d h = _mm256_sqrt_pd(_mm256_sub_pd(rr, _mm256_mul_pd(x[v], x[v])));
            const __m128 ys = _mm_xor_ps(_mm256_cvtpd_ps(h), sign);
            y[v] = _mm256_cvtps_pd(ys);
            _mm_storeu_ps(&batch.x[base + 4 * v], _mm256_cvtpd_ps(x[v]));
            _mm_storeu_ps(&batch.y[base + 4 * v], ys);
        }

        // The distances from the last vertex, again from each new vertex for
        // the lanes after it.
        for (int next = 0; next < run;) {
            const __m256d vx = _mm256_set1_pd(vertexX);
            const __m256d vy = _mm256_set1_pd(vertexY);
            const __m256d side = _mm256_set1_pd(double(k));
            unsigned near = 0;
            for (int v = next / 4; v < vectors; ++v) {
                const __m256d dy = _mm256_sub_pd(y[v], vy);
                const __m256d dx = _mm256_sub_pd(x[v], vx);
                const __m256d d = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dy, dy), _mm256_mul_pd(dx, dx)));
                const __m256d far = _mm256_cmp_pd(_mm256_sub_pd(side, d), tolerance, _CMP_GT_OQ);
                near |= (~unsigned(_mm256_movemask_pd(far)) & 0xFu) << (4 * v);
            }
            near &= ((1u << run) - 1) & (~0u << next);
            if (near == 0)
                break;
            const int lane = std::countr_zero(near);
            const int index = base + lane;
            if (addVertex(batch, index, k, from.sides)) {
                finish(batch, half, index + 1);
                return;
            }
            vertexX = batch.x[index];
            vertexY = batch.y[index];
            next = lane + 1;
        }
        if (run < lanes) {
            finish(batch, half, base + run);
            return;
        }
        linkedIn = linked >> (lanes - 1);
    }
    finish(batch, half, PointBatch::capacity);
}

#endif

} // namespace

BatchedWalk::BatchedWalk(forms::Instructions instructions)
    : kernel(walkBaseline)
{
#if defined(__x86_64__)
    if (forms::usesAvx2(instructions))
        kernel = walkAvx2;
#endif
}
