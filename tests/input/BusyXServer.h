#pragma once
// Another client that keeps the X server busy, as a desktop with other programs drawing does:
// it reads the whole screen back over and over on a connection of its own, until destroyed.
// Events for the drill window then come late and in bursts.

#include <atomic>
#include <thread>

namespace parumin::testing {

class BusyXServer {
public:
    BusyXServer();
    ~BusyXServer();
    BusyXServer(const BusyXServer&) = delete;
    BusyXServer& operator=(const BusyXServer&) = delete;

    // How many screens it has read so far: more than none shows that it is working.
    int Reads() const { return m_reads.load(); }

private:
    void Run();
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_reads{0};
    std::thread m_thread;
};

}  // namespace parumin::testing
