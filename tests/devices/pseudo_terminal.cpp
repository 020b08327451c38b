/*
 * Opens a non-blocking pseudo-terminal pair with no controlling terminal. The test reads the
 * master side while the program opens the slave path, and the test's own slave handle serves
 * tcgetattr and the Xoff probe.
 */
#include "tests/devices/pseudo_terminal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
    : m_master(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
{
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return;
    const char *name = ptsname(m_master);
    if (!name)
        return;
    m_devicePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

QByteArray PseudoTerminal::received()
{
    char buffer[4096];
    ssize_t count = 0;
    // Once nothing is waiting, a non-blocking read returns -1, ending the loop; bytes pile up in
    // m_received across calls.
    while ((count = ::read(m_master, buffer, sizeof buffer)) > 0)
        m_received.append(buffer, count);
    return m_received;
}

bool PseudoTerminal::holdOutput()
{
    const char xoff = '\x13';
    if (::write(m_master, &xoff, 1) != 1)
        return false;
    // The Xoff takes effect a moment later; until then a probe byte still gets through.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const char probe = 'p';
        // A write to the non-blocking slave fails with EAGAIN once Xoff has stopped output. Probe
        // bytes that still got through are read off and dropped, for up to 1000 tries a
        // millisecond apart.
        if (::write(m_slave, &probe, 1) < 0 && errno == EAGAIN)
            return true;
        char discard[16];
        while (::read(m_master, discard, sizeof discard) > 0) {
        }
        usleep(1000);
    }
    return false;
}

termios PseudoTerminal::attributes() const
{
    termios attributes{};
    tcgetattr(m_slave, &attributes);
    return attributes;
}
