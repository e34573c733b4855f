// The thread the store of copies keeps its work on: jobs run one at a time in
// the order posted, a wait ends only once the job running has ended too, and
// the jobs left when it goes are run first.
#include "serial_worker.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace bindsmith;

// Each test posts jobs that record into locals captured by reference, and reads those records only
// after waitIdle has returned or the worker has been destroyed.
class TestSerialWorker final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsTheJobsOneAtATimeInTheirOrder();
    void aWaitEndsOnlyWithTheJobRunning();
    void runsWhatIsLeftBeforeItGoes();
};

void TestSerialWorker::runsTheJobsOneAtATimeInTheirOrder()
{
    constexpr int kJobs = 200;
    std::mutex guard;
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::vector<std::thread::id> threads;
    // Declared after the locals its jobs refer to, so it is destroyed before them.
    SerialWorker worker;
    for (int job = 0; job < kJobs; ++job) {
        worker.post([&, job] {
            // Counted before the lock is taken: two jobs running at once would show as 2 here,
            // while under the lock they could never overlap.
            mostAtOnce = std::max(mostAtOnce.load(), ++running);
            const std::lock_guard lock(guard);
            order.push_back(job);
            threads.push_back(std::this_thread::get_id());
            --running;
        });
    }
    // The vectors are read below without the lock, which holds only because no job is left running
    // after this.
    worker.waitIdle();
    QCOMPARE(int(order.size()), kJobs);
    for (int job = 0; job < kJobs; ++job)
        QCOMPARE(order[std::size_t(job)], job);
    QCOMPARE(mostAtOnce.load(), 1);
    QVERIFY(threads.front() != std::this_thread::get_id());
    QVERIFY(std::all_of(threads.cbegin(), threads.cend(),
                        [&](std::thread::id id) { return id == threads.front(); }));
}

void TestSerialWorker::aWaitEndsOnlyWithTheJobRunning()
{
    SerialWorker worker;
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> ended = false;
    // The job lasts until the test sets release, so its length does not depend on timing.
    worker.post([&] {
        started.set_value();
        release.get_future().wait();
        ended = true;
    });
    // The job is now running and no longer queued, so the waiter meets an empty queue with a job
    // still under way.
    started.get_future().wait();
    std::atomic<bool> waited = false;
    bool endedWhenWaited = false;
    std::thread waiter([&] {
        worker.waitIdle();
        // Taken the moment the wait returns; the join below makes this plain bool readable by the
        // test's thread.
        endedWhenWaited = ended;
        waited = true;
    });
    // However long the job runs, the waiter waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QVERIFY(!waited);
    release.set_value();
    waiter.join();
    QVERIFY(endedWhenWaited);
}

void TestSerialWorker::runsWhatIsLeftBeforeItGoes()
{
    constexpr int kJobs = 50;
    std::atomic<int> done = 0;
    {
        // Nothing calls waitIdle here. Fifty jobs of at least 200 microseconds need 10 ms or more,
        // far longer than posting them, so the destructor finds jobs still queued.
        SerialWorker worker;
        for (int job = 0; job < kJobs; ++job) {
            worker.post([&done] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++done;
            });
        }
    }
    QCOMPARE(done.load(), kJobs);
}

QTEST_GUILESS_MAIN(TestSerialWorker)
#include "test_serial_worker.moc"
