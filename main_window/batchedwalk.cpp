#include "batchedwalk.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

void finish(PointBatch &batch, const HalfCircle &half, int count, bool atVertex)
{
    batch.count = count;
    batch.endsAtVertex = atVertex;
    batch.nextX = walk::stepped(batch.x[count - 1], half.step);
}

// One point after another, as the walk itself goes.
void walkBaseline(const HalfCircle &half, float radius, const WalkState &from, PointBatch &batch)
{
    float x = from.x;
    for (int n = 0;; ++n) {
        const float y = half.plotted(walk::height(radius, x));
        batch.x[n] = x;
        batch.y[n] = y;
        const double d = std::sqrt(walk::squaredDistance(x, y, from.lastVertexX, from.lastVertexY));
        const bool atVertex = walk::isVertex(from.k, d);
        x = walk::stepped(x, half.step);
        if (atVertex || n + 1 == PointBatch::capacity || !half.passes(x)) {
            finish(batch, half, n + 1, atVertex);
            return;
        }
    }
}

#if defined(__x86_64__)

// Four points at a time. Their x would come one from another (each the single
// sum of the one before and the step), a chain that no two points could
// compute side by side. Within a run where the singles are evenly spaced,
// x_i = x_0 + i * gap instead; each lane checks that the chain's own sum
// gives the next lane's x, and the batch ends where it does not (near a power
// of two the spacing of singles changes).
__attribute__((target("avx2"))) void walkAvx2(const HalfCircle &half, float radius, const WalkState &from,
                                               PointBatch &batch)
{
    const double x0 = from.x;
    const __m256d first = _mm256_set1_pd(x0);
    const __m256d gap = _mm256_set1_pd(double(walk::stepped(from.x, half.step)) - x0);
    const __m256d step = _mm256_set1_pd(half.step);
    const __m256d bound = _mm256_set1_pd(half.bound);
    const __m256d r = _mm256_set1_pd(radius);
    const __m256d rr = _mm256_mul_pd(r, r);
    const __m256d vertexX = _mm256_set1_pd(from.lastVertexX);
    const __m256d vertexY = _mm256_set1_pd(from.lastVertexY);
    const __m256d k = _mm256_set1_pd(double(from.k));
    const __m256d tolerance = _mm256_set1_pd(walk::vertexTolerance);
    const __m128 sign = _mm_set1_ps(half.below ? -0.0f : 0.0f);
    const __m256d lane = _mm256_set_pd(3, 2, 1, 0);
    const __m256d one = _mm256_set1_pd(1);

    unsigned linkedIn = 1; // lane 0 of the batch is the walk's own x
    for (int base = 0; base < PointBatch::capacity; base += 4) {
        const __m256d index = _mm256_add_pd(_mm256_set1_pd(base), lane);
        const __m256d x = _mm256_add_pd(first, _mm256_mul_pd(index, gap));
        const __m256d nextLaneX = _mm256_add_pd(first, _mm256_mul_pd(_mm256_add_pd(index, one), gap));
        const __m256d chainX = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(x, step)));
        const unsigned linked = unsigned(_mm256_movemask_pd(_mm256_cmp_pd(chainX, nextLaneX, _CMP_EQ_OQ)));
        const __m256d inBound = half.below ? _mm256_cmp_pd(x, bound, _CMP_GE_OQ) : _mm256_cmp_pd(x, bound, _CMP_LE_OQ);
        const unsigned valid = unsigned(_mm256_movemask_pd(inBound)) & ((linked << 1) | linkedIn);
        const int run = std::countr_one(valid & 0xFu);

        // Lanes past the run hold a copy of the first x, which raises no
        // floating-point flag that lane 0 would not.
        const __m256d usable = _mm256_cmp_pd(lane, _mm256_set1_pd(run), _CMP_LT_OQ);
        const __m256d xs = _mm256_blendv_pd(first, x, usable);
        const __m256d h = _mm256_sqrt_pd(_mm256_sub_pd(rr, _mm256_mul_pd(xs, xs)));
        const __m128 ys = _mm_xor_ps(_mm256_cvtpd_ps(h), sign);
        const __m256d dy = _mm256_sub_pd(_mm256_cvtps_pd(ys), vertexY);
        const __m256d dx = _mm256_sub_pd(xs, vertexX);
        const __m256d d = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dy, dy), _mm256_mul_pd(dx, dx)));
        const __m256d farFromVertex = _mm256_cmp_pd(_mm256_sub_pd(k, d), tolerance, _CMP_GT_OQ);
        const unsigned vertices = ~unsigned(_mm256_movemask_pd(farFromVertex)) & ((1u << run) - 1);

        _mm_storeu_ps(&batch.x[base], _mm256_cvtpd_ps(xs));
        _mm_storeu_ps(&batch.y[base], ys);
        if (vertices != 0) {
            finish(batch, half, base + std::countr_zero(vertices) + 1, true);
            return;
        }
        if (run < 4) {
            finish(batch, half, base + run, false);
            return;
        }
        linkedIn = linked >> 3;
    }
    finish(batch, half, PointBatch::capacity, false);
}

BatchedWalk::Kernel fastestKernel()
{
    return __builtin_cpu_supports("avx2") ? walkAvx2 : walkBaseline;
}

#else

BatchedWalk::Kernel fastestKernel()
{
    return walkBaseline;
}

#endif

} // namespace

BatchedWalk::BatchedWalk(WalkPath path)
    : kernel(path == WalkPath::Fastest ? fastestKernel() : walkBaseline)
{
}
