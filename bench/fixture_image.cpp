// The pictures of the benchmarks' large CV (bench/make-large-cv.mjs): a photograph-like JPEG made
// with Qt alone, so that it compresses as a photo or a scan does and the benchmarks need no image
// program of their own.
//
//   bench_fixture_image WIDTH HEIGHT SEED GRAIN QUALITY FILE
//
// The picture is soft light (a vertical gradient and blurred patches of colour), a fractal texture
// and per-pixel Gaussian grain of GRAIN × 32 levels standard deviation; the grain is what makes the
// JPEG as large as a photograph's. Same arguments, same bytes: every random choice comes from SEED.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every platform (std's distributions are not).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // A pair of standard normal values (Box–Muller).
  std::pair<double, double> normals() {
    const double r = std::sqrt(-2.0 * std::log(1.0 - uniform()));
    const double a = 2.0 * M_PI * uniform();
    return {r * std::cos(a), r * std::sin(a)};
  }

 private:
  uint64_t state_;
};

QColor randomColor(Random& rng, int alpha = 255) {
  return QColor::fromHsvF(float(rng.uniform()), float(rng.between(0.2, 0.7)), float(rng.between(0.35, 0.95)),
                          float(alpha / 255.0));
}

// A grey fractal texture (diamond–square) of (2^k + 1)² cells, values 0–255.
QImage plasma(Random& rng, int k, double roughness) {
  const int n = (1 << k) + 1;
  std::vector<double> v(size_t(n) * n, 0.0);
  auto at = [&](int x, int y) -> double& { return v[size_t(y) * n + x]; };
  at(0, 0) = rng.uniform(); at(n - 1, 0) = rng.uniform();
  at(0, n - 1) = rng.uniform(); at(n - 1, n - 1) = rng.uniform();
  double amplitude = 1.0;
  for (int step = n - 1; step > 1; step /= 2, amplitude *= roughness) {
    const int half = step / 2;
    for (int y = half; y < n; y += step) {
      for (int x = half; x < n; x += step) {
        at(x, y) = (at(x - half, y - half) + at(x + half, y - half) + at(x - half, y + half) + at(x + half, y + half)) / 4 +
                   amplitude * rng.between(-0.5, 0.5);
      }
    }
    for (int y = 0; y < n; y += half) {
      for (int x = (y / half) % 2 ? 0 : half; x < n; x += step) {
        double sum = 0;
        int count = 0;
        for (auto [dx, dy] : {std::pair{-half, 0}, std::pair{half, 0}, std::pair{0, -half}, std::pair{0, half}}) {
          if (x + dx < 0 || x + dx >= n || y + dy < 0 || y + dy >= n) continue;
          sum += at(x + dx, y + dy);
          ++count;
        }
        at(x, y) = sum / count + amplitude * rng.between(-0.5, 0.5);
      }
    }
  }
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  QImage out(n, n, QImage::Format_Grayscale8);
  for (int y = 0; y < n; ++y) {
    uchar* line = out.scanLine(y);
    for (int x = 0; x < n; ++x) line[x] = uchar(std::lround(255.0 * (at(x, y) - *lo) / (*hi - *lo + 1e-12)));
  }
  return out;
}

QImage picture(int width, int height, uint64_t seed, double grain) {
  Random rng(seed);
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  // Light: a vertical gradient, then soft patches of colour.
  QLinearGradient sky(0, 0, width * rng.between(0.0, 0.4), height);
  sky.setColorAt(0, randomColor(rng));
  sky.setColorAt(0.55, randomColor(rng));
  sky.setColorAt(1, randomColor(rng));
  painter.fillRect(image.rect(), sky);
  const int extent = std::max(width, height);
  for (int i = 0; i < 14; ++i) {
    const QPointF centre(rng.between(-0.1, 1.1) * width, rng.between(-0.1, 1.1) * height);
    const double radius = extent * rng.between(0.08, 0.35);
    QRadialGradient patch(QPointF(), radius);
    patch.setColorAt(0, randomColor(rng, 200));
    patch.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(centre);
    painter.scale(1.0, rng.between(0.6, 1.4));  // an oval patch, fading to nothing at its edge
    painter.setBrush(patch);
    painter.drawEllipse(QPointF(), radius, radius);
    painter.restore();
  }

  // Texture: a fractal pattern laid over the light, like foliage or paper fibre.
  painter.setCompositionMode(QPainter::CompositionMode_Overlay);
  painter.setOpacity(0.55);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(image.rect(), plasma(rng, 8, 0.62));
  painter.end();

  // Grain: independent Gaussian noise on each channel of each pixel.
  const double sigma = grain * 32.0;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const auto [n1, n2] = rng.normals();
      const double n3 = rng.normals().first;
      const auto channel = [&](int value, double n) { return std::clamp(int(std::lround(value + sigma * n)), 0, 255); };
      const QRgb p = line[x];
      line[x] = qRgb(channel(qRed(p), n1), channel(qGreen(p), n2), channel(qBlue(p), n3));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);  // for the image format plugins
  const QStringList args = app.arguments();
  bool ok[5] = {false, false, false, false, false};
  if (args.size() == 7) {
    const int width = args[1].toInt(&ok[0]), height = args[2].toInt(&ok[1]);
    const qulonglong seed = args[3].toULongLong(&ok[2]);
    const double grain = args[4].toDouble(&ok[3]);
    const int quality = args[5].toInt(&ok[4]);
    if (std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) && width > 0 && height > 0 &&
        grain >= 0 && quality >= 0 && quality <= 100) {
      if (picture(width, height, seed, grain).save(args[6], "JPG", quality)) return 0;
      std::fprintf(stderr, "bench_fixture_image: cannot write %s\n", qPrintable(args[6]));
      return 1;
    }
  }
  std::fprintf(stderr, "usage: bench_fixture_image WIDTH HEIGHT SEED GRAIN QUALITY FILE\n");
  return 2;
}
