// Writes the benchmarks' full designs as JSON Lines, for timing the built
// program by hand:  orvet-bench-designs FILE [COUNT]  (1000 by default).
#include "FullDesigns.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: orvet-bench-designs FILE [COUNT]\n");
        return 2;
    }
    const int count = argc == 3 ? std::atoi(argv[2]) : 1000;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (count <= 0 || !file.open(QIODevice::WriteOnly) || file.write(Bench::FullDesignLines(count)) < 0) {
        std::fprintf(stderr, "orvet-bench-designs: cannot write %s\n", argv[1]);
        return 2;
    }
    return 0;
}
