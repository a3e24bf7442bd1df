/* nami_gen.cpp: writes the chart data file NAMI, the contour lines
   alphaI1 = 0.0, 0.1, ..., 1.0 of the impulsive-pressure coefficient over
   the chart's axes a = 100 (h-d)/h (0..100) and b = 200 BM/L (0..80) */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

struct pt {
  double a, b;
};

/* the coefficient alphaI1 at a chart point, as the wave stage computes it */
static double ai1(double a, double b)
{
  double bml = b / 200.0, hdh = a / 100.0;
  double d11 = 0.93 * (bml - 0.12) + 0.36 * (hdh - 0.6);
  double d22 = -0.36 * (bml - 0.12) + 0.93 * (hdh - 0.6);
  double d1 = d11 <= 0 ? 20.0 * d11 : 15.0 * d11;
  double d2 = d22 <= 0 ? 4.9 * d22 : 3.0 * d22;
  return d2 <= 0 ? std::cos(d2) / std::cosh(d1) : 1.0 / (std::cosh(d1) * std::sqrt(std::cosh(d2)));
}

static const double a_pk = 60.0, b_pk = 24.0; /* alphaI1 = 1 there and below 1 elsewhere */
static const double r_max = 100.0;             /* beyond every corner of the chart */
static const int n_ray = 20000;

static bool inside(const pt &p) { return p.a >= 0 && p.a <= 100 && p.b >= 0 && p.b <= 80; }

/* first point of the ray from the peak where the coefficient falls to c */
static bool on_ray(double th, double c, pt &p)
{
  double ca = std::cos(th), sb = std::sin(th);
  double lo = 0.0, hi = -1.0;
  /* along a ray both deltas grow in proportion, so the coefficient falls
     steadily over the chart and a coarse march finds the crossing */
  for (double r = 1.0; r <= r_max; r += 1.0)
    if (ai1(a_pk + r * ca, b_pk + r * sb) <= c) {
      hi = r;
      lo = r - 1.0;
      break;
    }
  if (hi < 0)
    return false;
  for (int k = 0; k < 60; k++) {
    double m = 0.5 * (lo + hi);
    if (ai1(a_pk + m * ca, b_pk + m * sb) > c)
      lo = m;
    else
      hi = m;
  }
  double r = 0.5 * (lo + hi);
  p = {a_pk + r * ca, b_pk + r * sb};
  return true;
}

/* where the chord from p (inside) to q (outside) meets the frame */
static pt to_frame(pt p, pt q)
{
  double t = 1.0;
  auto lim = [&](double u0, double u1, double bound) {
    if ((u1 - bound) * (u0 - bound) < 0) {
      double s = (bound - u0) / (u1 - u0);
      if (s < t)
        t = s;
    }
  };
  lim(p.a, q.a, 0.0);
  lim(p.a, q.a, 100.0);
  lim(p.b, q.b, 0.0);
  lim(p.b, q.b, 80.0);
  pt f{p.a + t * (q.a - p.a), p.b + t * (q.b - p.b)};
  f.a = std::fmin(std::fmax(f.a, 0.0), 100.0); /* exactly on the frame */
  f.b = std::fmin(std::fmax(f.b, 0.0), 80.0);
  return f;
}

/* the part of the level-c contour inside the chart, as runs of points */
static std::vector<std::vector<pt>> trace(double c)
{
  std::vector<pt> ray(n_ray);
  std::vector<char> hit(n_ray);
  for (int k = 0; k < n_ray; k++)
    hit[k] = on_ray(2.0 * M_PI * k / n_ray, c, ray[k]);
  auto in = [&](int k) { return hit[k] && inside(ray[k]); };
  /* start the walk at a ray outside the chart so that no run wraps around */
  int s0 = -1;
  for (int k = 0; k < n_ray && s0 < 0; k++)
    if (!in(k))
      s0 = k;
  std::vector<std::vector<pt>> runs;
  if (s0 < 0) { /* a closed loop wholly inside the chart */
    std::vector<pt> loop(ray);
    loop.push_back(ray[0]);
    runs.push_back(loop);
    return runs;
  }
  std::vector<pt> cur;
  for (int j = 1; j <= n_ray; j++) {
    int k = (s0 + j) % n_ray, kp = (s0 + j - 1) % n_ray;
    if (in(k)) {
      if (cur.empty() && hit[kp])
        cur.push_back(to_frame(ray[k], ray[kp]));
      cur.push_back(ray[k]);
    } else if (!cur.empty()) {
      if (hit[k])
        cur.push_back(to_frame(ray[kp], ray[k]));
      runs.push_back(cur);
      cur.clear();
    }
  }
  return runs;
}

/* points per curve: chords of a few sheet units, well inside the file's 1000 */
static const size_t n_pt = 200;

/* at most n_pt points, evenly spread along the run, ends kept */
static std::vector<pt> thin(const std::vector<pt> &run)
{
  if (run.size() <= n_pt)
    return run;
  double len = 0;
  for (size_t k = 1; k < run.size(); k++)
    len += std::hypot(run[k].a - run[k - 1].a, run[k].b - run[k - 1].b);
  double step = len / (double)(n_pt - 1), acc = 0;
  std::vector<pt> out{run[0]};
  for (size_t k = 1; k + 1 < run.size(); k++) {
    acc += std::hypot(run[k].a - run[k - 1].a, run[k].b - run[k - 1].b);
    if (acc >= step * (double)out.size() && out.size() < n_pt - 1)
      out.push_back(run[k]);
  }
  out.push_back(run.back());
  return out;
}

static void put(FILE *fp, const void *v, int n)
{
  unsigned char b[8];
  uint64_t u = 0;
  std::memcpy(&u, v, n);
  for (int k = 0; k < n; k++)
    b[k] = (unsigned char)(u >> (8 * k)); /* little-endian on every host */
  fwrite(b, 1, n, fp);
}

int main(int argc, char **argv)
{
  const char *nm = argc > 1 ? argv[1] : "NAMI";
  FILE *fp = fopen(nm, "wb");
  if (!fp) {
    fprintf(stderr, "nami_gen: cannot create %s\n", nm);
    return 1;
  }
  for (int i = 0; i <= 10; i++) {
    std::vector<pt> crv;
    if (i == 10) {
      crv.push_back({a_pk, b_pk}); /* the level 1.0 is the peak alone */
    } else {
      std::vector<std::vector<pt>> runs = trace(0.1 * i);
      if (runs.size() != 1) {
        fprintf(stderr, "nami_gen: level %.1f has %zu pieces in the chart\n", 0.1 * i, runs.size());
        return 1;
      }
      crv = thin(runs[0]);
    }
    int32_t n = (int32_t)crv.size();
    put(fp, &n, 4);
    for (const pt &p : crv) {
      put(fp, &p.a, 8);
      put(fp, &p.b, 8);
    }
  }
  if (fclose(fp) != 0) {
    fprintf(stderr, "nami_gen: cannot write %s\n", nm);
    return 1;
  }
  return 0;
}
