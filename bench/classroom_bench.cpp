// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom's load run: 100 machines, each with 40 sheets of 30 answers waiting, upload
// at once to one PostgreSQL server on 127.0.0.1 that flushes every commit to disk as a
// production server does and checks every row it takes by its own rules. Prints the time until every queue is drained,
// the answers per second, and the server's bytes per answer stored (tables and indexes), for the school's schema and
// the district's (answers partitioned by month).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QtGlobal>

#include "support/LoadRun.h"

namespace {

void drainQueues(benchmark::State& state) {
  const bool district = state.range(0) == 1;
  qputenv("CLASSROOM_DISTRICT", district ? "1" : "0");
  const classroomtest::LoadRun::Size size{100, 40, 30};
  const double answers = double(size.machines) * size.sheets * size.answers;
  double bytesPerAnswer = 0;
  for (auto _ : state) {
    classroomtest::ClassroomDatabase classroom(/*durable=*/true);
    if (!classroom.start()) return state.SkipWithError(classroom.error().toStdString().c_str());
    classroomtest::LoadRun run(classroom, size);
    if (!run.prepare()) return state.SkipWithError(run.error().toStdString().c_str());
    const qint64 millis = run.drain(600000);
    if (millis < 0) return state.SkipWithError("the queues did not drain");
    state.SetIterationTime(double(millis) / 1000.0);
    if (run.serverAnswers() != run.localAnswers()) return state.SkipWithError("not every answer arrived exactly once");
    const QString bytes = classroom.scalar(QStringLiteral(
        "SELECT pg_total_relation_size('zorbin.answers') + coalesce((SELECT sum(pg_total_relation_size(inhrelid)) "
        "FROM pg_inherits WHERE inhparent = 'zorbin.answers'::regclass), 0) + "
        "pg_total_relation_size('zorbin.sheets')"));
    bytesPerAnswer = bytes.toDouble() / answers;
  }
  state.counters["answers_per_second"] = benchmark::Counter(answers, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_answer"] = bytesPerAnswer;
  state.SetLabel(district ? "district schema" : "school schema");
}

BENCHMARK(drainQueues)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
