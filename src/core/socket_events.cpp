#include "core/socket_events.h"

#include "core/lobby_window.h"
#include "core/rings.h"
#include "core/socks5.h"

#include "app/client.h"

#include <algorithm>

namespace brask::core {

namespace {

// The ring or buffer has run full: an orderly fatal stop.
void endOnFullBuffer(Client& c)
{
    RestoreLobbyWindow(c);
    c.svc.app.End(0);
}

void storeInProxyBuffer(Client& c, const std::vector<std::uint8_t>& bytes)
{
    constexpr int size = static_cast<int>(kProxyBufferSize);
    for (const std::uint8_t byte : bytes) {
        c.ProxyBuffer[static_cast<std::size_t>(c.ProxyWritePos)] = byte;
        c.ProxyWritePos = (c.ProxyWritePos + 1) % size;
        if (c.ProxyWritePos == c.ProxyReadPos)
            endOnFullBuffer(c);
    }
    OnSock5Reply(c, c.ProxyStep, c.svc.winsock);
}

} // namespace

// Copied in runs up to the wrap or up to the byte that fills the ring, whichever comes
// first; the byte whose storing makes the write position meet the read position ends the
// program, as it would stored one at a time.
void StoreInRecvRing(Client& c, std::span<const std::uint8_t> bytes)
{
    constexpr int size = static_cast<int>(kRingSize);
    while (!bytes.empty()) {
        // Bytes until the write position meets the read position (a whole ring when empty).
        const int untilFull = (c.g_nRecvRead - c.g_nRecvWrite + size - 1) % size + 1;
        const int untilWrap = size - c.g_nRecvWrite;
        const int run = static_cast<int>(std::min<std::size_t>(bytes.size(), std::min(untilFull, untilWrap)));
        std::copy_n(bytes.begin(), run, c.g_byRecvRing.begin() + c.g_nRecvWrite);
        c.g_nRecvWrite = (c.g_nRecvWrite + run) % size;
        bytes = bytes.subspan(static_cast<std::size_t>(run));
        if (run == untilFull)
            endOnFullBuffer(c);
    }
    c.Recv_Flag = true;
    c.Recv_Num = 0;
}

void Winsock1_DataArrival(Client& c, std::size_t /*bytesTotal*/)
{
    // Every byte taken is stored, also those that arrived after the event was raised:
    // the count the event carries may already be short of what GetData hands over.
    c.svc.winsock.GetData(c.m_arrivedBytes);
    if (c.ProxyDone)
        StoreInRecvRing(c, c.m_arrivedBytes);
    else
        storeInProxyBuffer(c, c.m_arrivedBytes);
}

void Winsock1_Close(Client& c)
{
    c.svc.winsock.Close();
    OnSock5LinkEnded(c);
}

void Winsock1_Connect(Client& c)
{
    OnSock5Connected(c);
}

void Winsock1_Error(Client& c)
{
    OnSock5LinkEnded(c);
}

void TimerKeepAlive_Timer(Client& c)
{
    MessageFrame keepAlive(kCodeKeepAlive);
    keepAlive.setSeatBit(static_cast<std::uint8_t>(c.custom[0].seatBit));
    SendCommand(c, keepAlive);
}

} // namespace brask::core
