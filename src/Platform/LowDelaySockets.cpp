// Every TCP socket of this process sends what it is given at once.
//
// Qt's HTTP stack writes a request's head with the first 16 KB of its body,
// then the rest 16 KB at a time, and keeps Nagle's algorithm on its socket
// without giving the socket to anyone who could turn it off. A piece shorter
// than a segment then waits until the peer acknowledges the one before,
// and a peer that delays its acknowledgements, as most do, holds every
// request of more than 16 KB about 40 ms. Setting TCP_NODELAY where the
// socket is made, as browsers and curl do for HTTP, is the one place the
// option can be set; this definition takes the C library's place for every
// library of the process.

#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

extern "C" int socket(int domain, int type, int protocol) noexcept
{
    using Socket = int (*)(int, int, int);
    static const auto systemSocket = reinterpret_cast<Socket>(dlsym(RTLD_NEXT, "socket"));
    const int descriptor = systemSocket(domain, type, protocol);
    const bool tcp = (domain == AF_INET || domain == AF_INET6)
        && (type & ~(SOCK_NONBLOCK | SOCK_CLOEXEC)) == SOCK_STREAM;
    if (descriptor >= 0 && tcp) {
        const int on = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return descriptor;
}
